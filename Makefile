# The two set-up commands: `make play` and `make test`. Each installs what it is missing
# first (scripts/deps.sh: play, test, bench or fuzz). JOBS=N picks the parallel compile
# jobs (default: every core).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: deps build build-asan game play test test-fast bench fuzz fuzz-smoke web web-test web-serve web-node-modules web-browser-test web-bench clean

deps:
	@./scripts/deps.sh

# The game alone: no tests compiled (a build folder that has them keeps them configured).
game:
	@./scripts/deps.sh play
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	@cmake --build build --target lompat -j $(JOBS)

build:
	@./scripts/deps.sh test
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOMPAT_TESTS=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build build -j $(JOBS)

build-asan:
	@./scripts/deps.sh test
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DLOMPAT_SANITIZE=ON -DLOMPAT_TESTS=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build build-asan -j $(JOBS)

play: game
	./build/lompat play

# Every test, in a normal build and again under AddressSanitizer and UBSan.
test: build build-asan
	cd build && ctest --output-on-failure -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# Normal build only, for a quick loop while working.
test-fast: build
	cd build && ctest --output-on-failure -j $(JOBS)

bench:
	@./scripts/deps.sh bench
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DLOMPAT_BENCH=ON >/dev/null
	@cmake --build build-bench -j $(JOBS)
	@# The render benchmark draws on a display (a virtual one when xvfb-run is installed).
	@for b in build-bench/bench_*; do echo "== $$b"; case $$b in *bench_render) ./scripts/with_display.sh $$b;; *) $$b;; esac; done

# Fuzz targets (fuzz/), built with clang++ and libFuzzer in their own folder, so the
# normal g++ builds are untouched.
# The picture decoders are built there too, from their Debian sources with the same flags,
# so the fuzzer sees inside them (scripts/fuzz_decoders.sh).
FUZZ_FLAGS = -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
DECODERS = $(CURDIR)/build-fuzz/decoders/prefix
fuzz:
	@./scripts/deps.sh fuzz
	@JOBS=$(JOBS) ./scripts/fuzz_decoders.sh build-fuzz/decoders "$(FUZZ_FLAGS)"
	@cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	    -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" -DLOMPAT_FUZZ=ON \
	    -DPNG_LIBRARY_RELEASE=$(DECODERS)/lib/libpng16.a -DPNG_PNG_INCLUDE_DIR=$(DECODERS)/include \
	    -DJPEG_LIBRARY_RELEASE=$(DECODERS)/lib/libjpeg.a -DJPEG_INCLUDE_DIR=$(DECODERS)/include $(CMAKE_FLAGS) >/dev/null
	@cmake --build build-fuzz --target fuzzers -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS (default 5) over its seeds; CI runs it after `make test`.
FUZZ_SECONDS ?= 5
fuzz-smoke: fuzz
	@./scripts/fuzz_smoke.sh build-fuzz $(FUZZ_SECONDS)

# The browser build (docs/web.md) in build-web/, with Debian's emscripten: its libraries
# come from Debian's sources, built once into build-web/cache (scripts/web_libs.sh).
# The packaged toolchain finds its JavaScript helpers only through NODE_PATH.
WEB_ENV = NODE_PATH=/usr/share/nodejs
web:
	@./scripts/deps.sh web
	@JOBS=$(JOBS) ./scripts/web_libs.sh build-web/cache
	@$(WEB_ENV) emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
	    -DCMAKE_EXE_LINKER_FLAGS_RELEASE=-O2 $(CMAKE_FLAGS) >/dev/null
	@$(WEB_ENV) cmake --build build-web -j $(JOBS)

# Every scenario of tests/scenarios through the browser build's program in node.
web-test: web
	@JOBS=$(JOBS) ./scripts/web_test.sh build-web

# The page in Debian's headless chromium: played by touch, elements tapped by name through
# its test hooks, its store, HTTP client and offline copy (tests/web/page_test.mjs); and
# its figures (bench/web_figures.mjs).
# puppeteer-core comes from npm by its lockfile.
web-node-modules:
	@./scripts/deps.sh web-browser
	@command -v npm >/dev/null || { echo "the browser test needs npm (apt-get install npm)" >&2; exit 1; }
	@cd tests/web && { [ node_modules/.package-lock.json -nt package-lock.json ] || npm ci --no-audit --no-fund; }
web-browser-test: web web-node-modules
	@node tests/web/page_test.mjs build-web build-web/page-test
web-bench: web web-node-modules
	@node bench/web_figures.mjs build-web

# Serves the page on 127.0.0.1 (WEB_HOST=0.0.0.0 for a phone on the same network; WEB_PORT).
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8000
web-serve: web
	@python3 scripts/web_serve.py build-web $(WEB_HOST) $(WEB_PORT)

clean:
	rm -rf build build-asan build-bench build-fuzz build-web
