# make run        build the game and start it
# make test       build everything and run every test
# make test-asan  the same with AddressSanitizer and UndefinedBehaviorSanitizer
# make bench      build the benchmarks in Release and print their table (bench/run_all.sh)
# Missing Debian packages are installed first (scripts/install-deps.sh).

JOBS ?= 2

.PHONY: run test test-asan bench deps build build-asan

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B build -G Ninja
	cmake --build build -j$(JOBS)

build-asan: deps
	cmake -S . -B build-asan -G Ninja -DKROMBAT_SANITIZE=ON
	cmake --build build-asan -j$(JOBS)

run: build
	build/bin/krombat

test: build
	ctest --test-dir build --output-on-failure -j$(JOBS)

test-asan: build-asan
	ctest --test-dir build-asan --output-on-failure -j$(JOBS)

bench: deps
	cmake -S . -B build-bench -G Ninja -DKROMBAT_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=Release
	cmake --build build-bench -j$(JOBS) --target krombat krombat-bench bare-window first-frame timer-lateness
	bash bench/run_all.sh build-bench
