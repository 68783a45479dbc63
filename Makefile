# make run        build the game alone and start it
# make test       build everything and run every test (warnings are errors)
# make test-unit  only the unit tests, in seconds (after a build)
# make test-asan  every test with AddressSanitizer and UndefinedBehaviorSanitizer
# make fuzz       build the libFuzzer targets with clang and fuzz each for FUZZ_SECONDS (1200)
# make bench      build the benchmarks in Release and print their table (bench/run_all.sh)
# Each first installs the Debian packages it needs and lacks (scripts/install-deps.sh).
# The configurations are those of CMakePresets.json.

JOBS ?= 2
# a JPEG frame that escaped the cap took the jpeg target 250 to 400 s from the
# seeds, and not every 400 s run found it: 20 minutes a target, 120 in all
FUZZ_SECONDS ?= 1200

.PHONY: run test test-unit test-asan fuzz bench build build-asan

# A tree configured before (by make test) is only built for the game; a new
# one is configured without the tests and the picture tool.
run:
	@bash scripts/install-deps.sh run
	@test -f build/CMakeCache.txt || cmake --preset game
	cmake --build build -j$(JOBS) --target krombat
	build/bin/krombat

build:
	@bash scripts/install-deps.sh test
	cmake --preset dev
	cmake --build build -j$(JOBS)

build-asan:
	@bash scripts/install-deps.sh test
	cmake --preset asan
	cmake --build build-asan -j$(JOBS)

test: build
	ctest --test-dir build --output-on-failure -j$(JOBS)

# each unit test program once, not one process per case
test-unit:
	@bash scripts/unit_tests.sh build

# leaks of the system's libraries that Qt loads are not ours
test-asan: build-asan
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/window/lsan.supp ctest --test-dir build-asan --output-on-failure -j$(JOBS)

fuzz:
	@bash scripts/install-deps.sh fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j$(JOBS)
	bash fuzz/run_all.sh build-fuzz $(FUZZ_SECONDS)

bench:
	@bash scripts/install-deps.sh bench
	cmake --preset bench
	cmake --build --preset bench -j$(JOBS)
	bash bench/run_all.sh build-bench
