# One-command entry points, each of which works as the first command in a fresh clone; each target
# that builds or runs installs what is missing first, and only what it needs (format and clean
# install nothing).
# Each step runs as its own make, one after the other, so "make -jN test" never configures before
# the packages are in place; -jN still reaches the compilers through $(JOBS).
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 30
PACKAGE_DIR ?= build/package
SUBMAKE = $(MAKE) --no-print-directory

.PHONY: all deps deps-run deps-package deps-windows program build run test test-release test-asan \
	bench fuzz package test-debian13 soak format clean windows-program windows test-windows \
	test-windows-package bench-windows deps-web web serve-web test-web bench-web

all: program

# What building and running the program needs; "deps" is everything, tests included.
deps-run:
	@scripts/install-deps.sh run

deps-package:
	@scripts/install-deps.sh package

deps-windows:
	@scripts/install-deps.sh windows

deps-web:
	@scripts/install-deps.sh web

deps:
	@scripts/install-deps.sh test

# The program alone, optimised and hardened, without tests or benchmarks.
program:
	@$(SUBMAKE) deps-run
	cmake --preset program
	cmake --build --preset program -j $(JOBS) --target zevoderaviz

run:
	@$(SUBMAKE) program
	./build/program/src/app/zevoderaviz

# The optimised build with every test and benchmark.
build:
	@$(SUBMAKE) deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

test:
	@$(SUBMAKE) deps
	@$(SUBMAKE) test-release
	@$(SUBMAKE) test-asan

test-release:
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	ctest --preset release -j $(JOBS)

test-asan:
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench:
	@$(SUBMAKE) build
	scripts/run-benchmarks.sh build/release

fuzz:
	@$(SUBMAKE) deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	scripts/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)

# The program for 64-bit Windows, cross-built with MinGW-w64 against a Qt for Windows that
# scripts/windows-qt.sh keeps in a cache outside the clone (ZEV_QT_WINDOWS_ARCHIVE: a ready one).
windows-program:
	@$(SUBMAKE) deps-windows
	qt=$$(scripts/windows-qt.sh) && ZEV_QT_WINDOWS=$$qt cmake --preset windows
	cmake --build --preset windows -j $(JOBS) --target zevoderaviz

# The Windows program handed over: a portable folder and its zip, and a per-user installer, in
# $(WINDOWS_DIST_DIR); the last two lines printed are the paths of the zip and of the installer.
WINDOWS_DIST_DIR ?= build/windows-dist
windows:
	@$(SUBMAKE) windows-program
	@scripts/windows-package.sh build/windows "$$(scripts/windows-qt.sh)" $(WINDOWS_DIST_DIR)

# "make windows", then its zip and installer under Wine: the binaries are 64-bit and hardened,
# the zip's program starts, the installer installs silently, also over an older version (built
# here from the same program), stops while the program runs, and uninstalls leaving nothing.
test-windows-package:
	@mkdir -p build
	@bash -o pipefail -c '$(SUBMAKE) windows | tee build/windows-dist.log'
	@tail -n 2 build/windows-dist.log >build/windows-dist.paths
	@ZEV_PACKAGE_TEST_VERSION=0.0.1 ZEV_PACKAGE_TEST_EXTRA_FILE=solo-0.0.1.txt bash -o pipefail -c \
		'scripts/windows-package.sh build/windows "$$(scripts/windows-qt.sh)" \
		build/windows-package-older | tail -n 1 >build/windows-package-older.path'
	scripts/test-windows-package.sh "$$(sed -n 1p build/windows-dist.paths)" \
		"$$(sed -n 2p build/windows-dist.paths)" build/windows-package-test \
		"$$(cat build/windows-package-older.path)"

# The Windows build's tests under Wine, each on a private X display: the number and recipe suites,
# the window suites, and the Windows-only checks (locale, shell, manifest, DPI, the real program).
# One at a time: the runs share one Wine prefix (build/windows-test/wine).
test-windows:
	@$(SUBMAKE) deps-windows
	qt=$$(scripts/windows-qt.sh) && ZEV_QT_WINDOWS=$$qt cmake --preset windows-test
	cmake --build --preset windows-test -j $(JOBS)
	ctest --test-dir build/windows-test --output-on-failure

# Start-up of the Windows program under Wine against a plain Qt window built the same way.
bench-windows:
	@$(SUBMAKE) deps-windows
	qt=$$(scripts/windows-qt.sh) && ZEV_QT_WINDOWS=$$qt cmake --preset windows-test
	cmake --build --preset windows-test -j $(JOBS) --target startup_probe_app startup_probe_floor
	scripts/bench-windows.sh build/windows-test

# The page for the browser: one folder of static files, whose path is the last line printed: the
# page's HTML, CSS and script over the calculator's core built with emscripten. Built here on
# Debian 13, in a Debian 13 root on Debian 12 (scripts/web-env.sh).
WEB_DIST_DIR ?= build/web-dist
WEB_PORT ?= 8080
export URL_Sitio URL_Calculadora ZEV_ABOUT_ATTRIBUTION
web:
	@$(SUBMAKE) deps-web
	@JOBS=$(JOBS) scripts/web-env.sh scripts/web-build.sh $(WEB_DIST_DIR)

# That folder on http://127.0.0.1:$(WEB_PORT)/ until Ctrl+C (not built first).
serve-web:
	/usr/bin/python3 scripts/web-serve.py $(WEB_DIST_DIR) --port $(WEB_PORT)

# "make web", then the page's compressed files as its server sends them, and the page in headless
# Chromium and headless Firefox ESR: the scenarios the window plays too (tests/scenarios), the
# dialogs, the separators, phones, links, offline, the wake lock switch.
# On Debian 12 the number core's suites under Node run in the same Debian 13 root, when the
# project has them (make test-web-numbers).
test-web:
	@$(SUBMAKE) deps-web
	@JOBS=$(JOBS) scripts/web-env.sh sh -c 'scripts/web-build.sh $(WEB_DIST_DIR) && \
		if make -n test-web-numbers >/dev/null 2>&1; then make --no-print-directory test-web-numbers; fi'
	/usr/bin/python3 tests/install/web_serve.py --dist $(WEB_DIST_DIR)
	/usr/bin/python3 tests/web/browser_check.py $(WEB_DIST_DIR)

# The page beside today's Qt page: what a first visit loads, the .wasm raw and compressed,
# Lighthouse mobile (pinned, installed from npm into build/lighthouse on first use), and the time
# to the first computed result under Lighthouse's mobile throttling. Today's page is the folder
# of its last build, ZEV_OLD_WEB_DIST (outside the clone); without it, its figures from issue 33.
# Then the page in WebKitGTK (WebKitWebDriver under Xvfb): its checks reported, not stopping it.
bench-web:
	@scripts/install-deps.sh bench-web
	@JOBS=$(JOBS) scripts/web-env.sh scripts/web-build.sh $(WEB_DIST_DIR)
	/usr/bin/python3 bench/web/compare.py $(WEB_DIST_DIR) $(if $(ZEV_OLD_WEB_DIST),--old $(ZEV_OLD_WEB_DIST))
	@if command -v WebKitWebDriver >/dev/null && command -v xvfb-run >/dev/null; then \
		/usr/bin/python3 bench/web/webkit_check.py $(WEB_DIST_DIR) || \
			echo "bench-web: WebKitGTK: some checks failed (above)"; \
	else \
		echo "bench-web: WebKitGTK skipped: no WebKitWebDriver (webkit2gtk-driver) or xvfb-run"; \
	fi

# The Debian package from debian/; the last line of output is the path of the .deb.
package:
	@$(SUBMAKE) deps-package
	@JOBS=$(JOBS) scripts/build-package.sh $(PACKAGE_DIR)

# A fresh minimal Debian 13 root (debootstrap) where a clone of the current commit installs its
# packages, runs the optimised build's whole test suite, builds its package and installs it.
test-debian13:
	@scripts/install-deps.sh debian13
	scripts/test-debian13.sh

# The random-input test for SECONDS seconds with fresh seeds (on the sanitizer build if built,
# else on the optimised one, built first when there is none).
SECONDS ?= 60
RANDOM_INPUT_TEST = tests/app/any_input/test_random_input
soak:
	@[ -x build/asan/$(RANDOM_INPUT_TEST) ] || [ -x build/release/$(RANDOM_INPUT_TEST) ] || \
		$(SUBMAKE) build
	scripts/soak.sh $(SECONDS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build

# The number, recipe and link suites and the fuzz seeds built as WebAssembly (emscripten) and run under
# Node: on Debian 13 with emscripten, nodejs, cmake and googletest.
.PHONY: test-web-numbers
test-web-numbers:
	cmake --preset web-numbers
	cmake --build --preset web-numbers -j $(JOBS)
	ctest --preset web-numbers -j $(JOBS)
