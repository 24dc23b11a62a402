# The two entry points: `make run` builds and runs the game, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
BUILD_DIR ?= build
TEST_BUILD_DIR ?= build-test
RUN_ARGS ?=

.PHONY: run test bench deps build build-tests clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOVA_BUILD_TESTS=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/turv $(RUN_ARGS)

build-tests: deps
	cmake -S . -B $(TEST_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOVA_SANITIZE=ON -DKOVA_BUILD_TESTS=ON
	cmake --build $(TEST_BUILD_DIR) -j $(JOBS)

test: build-tests
	cd $(TEST_BUILD_DIR) && ctest -j $(JOBS) --output-on-failure --no-tests=error

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOVA_BUILD_TESTS=ON
	cmake --build build-bench -j $(JOBS)
	for b in build-bench/bench/*; do "$$b"; done

clean:
	rm -rf $(BUILD_DIR) $(TEST_BUILD_DIR) build-bench
