# make run        build the game alone (build-game/, or build/ once make test made it) and start it
# make test       build everything in build/ and run every test (warnings are errors)
# make test-unit  only the unit tests, in seconds (after a build)
# make test-asan  every test with AddressSanitizer and UndefinedBehaviorSanitizer
# make fuzz       build the libFuzzer targets with clang and fuzz each for FUZZ_SECONDS (1200)
# make bench      build the benchmarks in Release and print their table (bench/run_all.sh)
# Each first installs the Debian packages it needs and lacks (scripts/install-deps.sh).
# The configurations are those of CMakePresets.json, each in its own folder.
# Builds and tests run as many jobs as the machine has cores (nproc); JOBS=4
# (make test JOBS=4) sets another number.

JOBS ?= $(shell nproc)
# a JPEG frame that escaped the cap took the jpeg target 250 to 400 s from the
# seeds, and not every 400 s run found it: 20 minutes a target, 140 in all
FUZZ_SECONDS ?= 1200

.PHONY: run test test-unit test-asan fuzz bench build build-asan

# The game alone is a unity build of its own in build-game/ (the game preset).
# Where make test has configured build/, the game is built there instead: one
# tree, never a second build of the same sources.
RUN_TREE = $(if $(wildcard build/CMakeCache.txt),build,build-game)

run:
	@bash scripts/install-deps.sh run
	@test -f $(RUN_TREE)/CMakeCache.txt || cmake --preset game
	cmake --build $(RUN_TREE) -j$(JOBS) --target krombat
	$(RUN_TREE)/bin/krombat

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
