# The two commands of the README: `make play` and `make test`.
.PHONY: setup play test bench test-asan test-tsan test-clang fuzz build-release build-debug clean

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# With no arguments the game starts at the splash, as a player sees it.
ARGS ?=

setup:
	@bash scripts/setup.sh

build-release: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-debug: setup
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

play: build-release
	./build/release/app/zerathon $(ARGS)

test: build-debug
	ctest --preset debug -j $(JOBS)

test-asan: setup
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# The ads tests and a headless run with flaky ads under the thread sanitizer.
TSAN_RUN = TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ./build/tsan/app/zerathon --headless \
	--fixed-dt 0.02 --seed 3 --data-dir build/tsan/run --ads flaky
test-tsan: setup
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS) --target content_tests platform_tests zerathon
	TSAN_OPTIONS=halt_on_error=1 ./build/tsan/tests/content_tests --gtest_filter='Ads*:Admob*:Zentri*:OnMain*:SkipByVideo*'
	TSAN_OPTIONS=halt_on_error=1 ./build/tsan/tests/platform_tests --gtest_filter='TestAds*'
	$(TSAN_RUN) --frames 1500

# The same tests built with clang (the compiler of the phone toolchains).
test-clang: setup
	cmake --preset clang
	cmake --build --preset clang -j $(JOBS)
	ctest --preset clang -j $(JOBS)

# Each fuzz target for FUZZ_RUNS runs from its corpus in fuzz/corpus (clang, libFuzzer and
# the sanitizers, in build/fuzz).
FUZZ_RUNS ?= 20000
FUZZ_TARGETS = store font wav options
fuzz: setup
	cmake --preset fuzz
	cmake --build --preset fuzz --target fuzzers -j $(JOBS)
	@for t in $(FUZZ_TARGETS); do fuzz/run.sh build/fuzz/fuzz $$t $(FUZZ_RUNS) || exit 1; done

bench: build-release
	./build/release/bench/run_benchmarks.sh ./build/release/bench

clean:
	rm -rf build
