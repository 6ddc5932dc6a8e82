# The two everyday commands. Both install whatever Debian packages are missing first.
#   make run    builds the program and starts it on the example project
#   make check  builds everything with the sanitizers and the release program, compiles each changed source file
#               on its own, runs every test and checks the format of changed files
#   make fuzz   builds the fuzz targets with clang and runs each for FUZZ_SECONDS seconds

JOBS ?= $(shell nproc)
RUN_DIR := build/release
CHECK_DIR := build/check
CMAKE_GEN := -G Ninja
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := table_reader project_loader entry_clipboard registry_file

# One compiler cache for developers and CI, with hits independent of where the repository was cloned. The GUI sources
# use a precompiled header, which ccache only caches with these sloppiness settings.
QV_CCACHE_DIR := $(shell d=/var/cache/quorvel-ccache; mkdir -p $$d 2>/dev/null && [ -w $$d ] && echo $$d || echo $$HOME/.cache/quorvel-ccache)
export CCACHE_DIR ?= $(QV_CCACHE_DIR)
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime

.PHONY: all deps run check check-format check-alone build-release build-check bench fuzz build-fuzz clean format print-ccache-dir

all: build-release

deps:
	@bash scripts/install-deps.sh

build-release: deps
	cmake -S . -B $(RUN_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(RUN_DIR) --target quorvel -j $(JOBS)

run: build-release
	cd examples && ../$(RUN_DIR)/quorvel kunden.quorv

build-check: deps
	cmake -S . -B $(CHECK_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_SANITIZE=ON -DQUORVEL_WERROR=ON -DQUORVEL_UNITY_TESTS=ON
	cmake --build $(CHECK_DIR) -j $(JOBS)

# The sanitizer build cannot start under an address space limit (ulimit -v): the command-line test of running out
# of memory runs the release program, built here after the check build.
check: check-alone build-release
	cd $(CHECK_DIR) && QUORVEL_RELEASE_PROGRAM=$(CURDIR)/$(RUN_DIR)/quorvel ctest --output-on-failure -j $(JOBS)
	@bash scripts/check-format.sh

# The C++ source files changed against main (on main: those of the last commit) must compile on their own, outside
# the unity batches of the check build.
check-alone: build-check
	@JOBS=$(JOBS) bash scripts/check-alone.sh $(CHECK_DIR)

# The C++ files changed against main (on main: those of the last commit) must follow .clang-format.
check-format: deps
	@bash scripts/check-format.sh

bench: deps
	cmake -S . -B build/bench $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BENCH=ON
	cmake --build build/bench -j $(JOBS) --target quorvel quorvel_bench quorvel_handwritten quorvel_gui_bench \
		quorvel_report_bench quorvel_importexport_bench quorvel_reader_bench
	# One bench at a time, so that none is timed while another keeps the machine busy.
	for target in run_bench run_gui_bench run_report_bench run_importexport_bench run_reader_bench; do \
		cmake --build build/bench -j 1 --target $$target || exit 1; \
	done

# Inputs the fuzzers find go to $(FUZZ_DIR)/corpus/<target> (the seeds in fuzz/corpus stay as they are), crashing
# inputs to $(FUZZ_DIR)/artifacts.
build-fuzz:
	@bash scripts/install-deps.sh --fuzz
	CXX=clang++-14 cmake -S . -B $(FUZZ_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS)

fuzz: build-fuzz
	@mkdir -p $(FUZZ_DIR)/artifacts
	@set -e; for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$t; \
	  echo "== $$t for $(FUZZ_SECONDS) s"; \
	  $(FUZZ_DIR)/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_DIR)/artifacts/$$t- $(FUZZ_DIR)/corpus/$$t fuzz/corpus/$$t; \
	done

format:
	find src tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build

print-ccache-dir:
	@echo $(CCACHE_DIR)
