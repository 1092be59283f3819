# The usual ways in: `make play` and `make test` install what is missing, build and run.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: play test build bench data screens deps configure clean

play: build
	./$(BUILD)/velkaro

# The drawing tests need a display: without one they run under a virtual one.
XVFB := $(if $(DISPLAY),,$(shell command -v xvfb-run >/dev/null 2>&1 && echo 'xvfb-run -a -s "-screen 0 1280x720x24"'))

test: build
	cd $(BUILD) && $(XVFB) ctest --output-on-failure -j $(JOBS)

# Every generator of tools/, in order, writes data/ again (data/README.md).
data:
	tools/make-data

# A fresh picture of every screen in docs/screens/ (docs/look.md).
screens: build
	tools/make-screens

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
