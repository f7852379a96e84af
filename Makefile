# The two commands of the README: `make play` and `make test`.
.PHONY: setup play test bench test-asan test-clang build-release build-debug clean

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Until the front-end screens exist, play starts in the flight level.
ARGS ?= --scene flighttest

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

# The same tests built with clang (the compiler of the phone toolchains).
test-clang: setup
	cmake --preset clang
	cmake --build --preset clang -j $(JOBS)
	ctest --preset clang -j $(JOBS)

bench: build-release
	./build/release/bench/run_benchmarks.sh ./build/release/bench

clean:
	rm -rf build
