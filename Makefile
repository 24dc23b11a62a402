# The two entry points: `make run` builds and runs the game, `make test` builds and runs every test.
# `make edit` is the edit loop: the test build with every file compiled alone, in its own folder.
JOBS ?= $(shell nproc)
BUILD_DIR ?= build
TEST_BUILD_DIR ?= build-test
EDIT_BUILD_DIR ?= build-edit
RUN_ARGS ?=
# ON compiles the game, the platform, the writers and the tests in batches of files: a clean
# build's fast path.
UNITY ?= ON
# The tests `make edit` runs after building, a ctest regular expression (none when empty).
TESTS ?=
# Through ccache when it is installed. Every test file includes the suite's precompiled header,
# which ccache takes only with these sloppiness settings (and -fpch-preprocess, tests/CMakeLists.txt).
CCACHE_PCH := env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;ccache
CCACHE := $(if $(shell command -v ccache),"-DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE_PCH)" -DCMAKE_C_COMPILER_LAUNCHER=ccache)

.PHONY: run test edit bench deps build build-tests clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOVA_BUILD_TESTS=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/turv $(RUN_ARGS)

build-tests: deps
	cmake -S . -B $(TEST_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOVA_SANITIZE=ON -DKOVA_BUILD_TESTS=ON -DKOVA_UNITY=$(UNITY)
	cmake --build $(TEST_BUILD_DIR) -j $(JOBS)

test: build-tests
	cd $(TEST_BUILD_DIR) && ctest -j $(JOBS) --output-on-failure --no-tests=error

edit: deps
	cmake -S . -B $(EDIT_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOVA_SANITIZE=ON -DKOVA_BUILD_TESTS=ON -DKOVA_UNITY=OFF $(CCACHE)
	cmake --build $(EDIT_BUILD_DIR) -j $(JOBS)
	$(if $(TESTS),cd $(EDIT_BUILD_DIR) && ctest -R '$(TESTS)' -j $(JOBS) --output-on-failure --no-tests=error)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOVA_BUILD_TESTS=ON
	cmake --build build-bench -j $(JOBS)
	for b in build-bench/bench/*; do "$$b"; done

clean:
	rm -rf $(BUILD_DIR) $(TEST_BUILD_DIR) $(EDIT_BUILD_DIR) build-bench
