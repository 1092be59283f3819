# The usual ways in: `make play` and `make test` install what is missing, build and run.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: play test build bench deps configure clean

play: build
	./$(BUILD)/velkaro

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/velkaro_bench

build: configure
	cmake --build $(BUILD) -j $(JOBS)

configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

deps:
	@scripts/install-deps

clean:
	rm -rf $(BUILD)
