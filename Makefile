# The usual ways in: `make play` and `make test` install what is missing, build and run.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: play test build bench data screens deps configure clean install package

play: build
	./$(BUILD)/velkaro

# The drawing tests need a display: without one they run under a virtual one.
XVFB := $(if $(DISPLAY),,$(shell command -v xvfb-run >/dev/null 2>&1 && echo 'xvfb-run -a -s "-screen 0 1280x720x24"'))

test: configure
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && $(XVFB) ctest --output-on-failure -j $(JOBS)

# Every generator of tools/, in order, writes data/ again (data/README.md).
data:
	tools/make-data

# A fresh picture of every screen in docs/screens/ (docs/look.md).
screens: build
	tools/make-screens

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target velkaro_bench
	./$(BUILD)/velkaro_bench

# The game, its data, desktop entry, icons, metainfo and manual page under
# PREFIX (/usr/local unless given: `make install PREFIX=~/.local`).
PREFIX ?= /usr/local
install: configure
	cmake --build $(BUILD) -j $(JOBS) --target velkaro velkaro_manual
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package of the same, in $(BUILD)/.
package: configure
	cmake --build $(BUILD) -j $(JOBS) --target velkaro velkaro_manual
	cd $(BUILD) && cpack -G DEB

# The game alone; `make test` builds the suites too.
build: configure
	cmake --build $(BUILD) -j $(JOBS) --target velkaro

# WERROR=ON (as CI builds) turns compiler warnings into errors; left out, the
# build keeps what it was configured with.
configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	@[ -z "$(WERROR)" ] || cmake $(BUILD) -DVELKARO_WERROR=$(WERROR) >/dev/null

deps:
	@scripts/install-deps

# Every suite under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer, in a build folder of its own.
SANITIZE_BUILD ?= build-sanitize
# tests/sanitizers/keep_libraries_loaded.c says why libraries stay loaded.
SANITIZE_KEEP_LOADED := $(CURDIR)/$(SANITIZE_BUILD)/keep_libraries_loaded.so
SANITIZE_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:verify_asan_link_order=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

sanitize: deps
	@[ -f $(SANITIZE_BUILD)/CMakeCache.txt ] || cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DVELKARO_SANITIZE=ON $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cc -shared -fPIC -o $(SANITIZE_KEEP_LOADED) tests/sanitizers/keep_libraries_loaded.c
	cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) LD_PRELOAD=$(SANITIZE_KEEP_LOADED) $(XVFB) ctest --output-on-failure -j $(JOBS) --timeout 600

# The libFuzzer targets of tests/fuzz (clang), FUZZ_SECONDS each.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60

fuzz:
	@scripts/install-deps --fuzz
	@[ -f $(FUZZ_BUILD)/CMakeCache.txt ] || CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKARO_FUZZ=ON $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	$(SANITIZE_ENV) tests/fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD)
