# Scorewarden: `make run` builds and starts the program, `make test` builds and runs every test headless,
# `make install` / `make uninstall` put the program in / take it out of PREFIX (default /usr/local).
# Building installs the Debian packages the build needs when they are missing.

BUILD ?= build
PREFIX ?= /usr/local
# The program and its shipped files live together; bin/ holds a link to the program.
APP_DIR = $(DESTDIR)$(PREFIX)/lib/scorewarden
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# Real packages only: dpkg never reports a virtual package installed, which would re-run apt-get every time.
# Qt6Charts' CMake files need Qt6OpenGL's, which qt6-base-dev only recommends.
PACKAGES := cmake ninja-build g++ make pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libzip-dev \
	libgtest-dev libgmock-dev googletest libbenchmark-dev fonts-liberation fontconfig xvfb xauth poppler-utils

.PHONY: all deps missing-packages configure build program run test bench test-asan fuzz format clean install \
	install-files uninstall

all: build

# The packages of the list that dpkg does not report installed, one a line. A shell loop, not a recursive make:
# make runs any recipe line naming $(MAKE) even in a dry run (make -n).
list-missing = for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || echo $$p; \
	done

missing-packages:
	@$(list-missing)

deps:
	@missing="$$($(list-missing) | tr '\n' ' ')"; \
	if [ -n "$$missing" ]; then \
		echo "Installing: $$missing"; \
		$(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

# Ninja and a light optimisation keep a clean build of the program and its tests short; `make bench` builds
# fully optimised in its own folder. A build folder made by another generator is made afresh.
ninja-folder = if [ -f $(1)/CMakeCache.txt ] && ! grep -q "CMAKE_GENERATOR:INTERNAL=Ninja" $(1)/CMakeCache.txt; then \
	rm -rf $(1); fi

configure: deps
	@$(call ninja-folder,$(BUILD))
	cmake -G Ninja -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG"

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program and its shipped files, without the tests.
program: configure
	cmake --build $(BUILD) -j $(JOBS) --target scorewarden

run: program
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then \
		cd $(BUILD) && ./scorewarden; \
	else \
		echo "No display: Scorewarden runs on a virtual screen (Xvfb), unseen; run 'make run' in a desktop session, or over 'ssh -X', to see it."; \
		cd $(BUILD) && xvfb-run -a -s "-screen 0 1600x1000x24" ./scorewarden; \
	fi

install: program
	@$(MAKE) --no-print-directory install-files

# Copies what `make program` built; the menu entry and icon make it appear in the desktop's menu.
install-files:
	install -d $(APP_DIR) $(DESTDIR)$(PREFIX)/bin $(DESTDIR)$(PREFIX)/share/applications \
		$(DESTDIR)$(PREFIX)/share/icons/hicolor/scalable/apps
	install -m 755 $(BUILD)/scorewarden $(APP_DIR)/scorewarden
	rm -rf $(APP_DIR)/data
	cp -R data $(APP_DIR)/data
	chmod -R u=rwX,go=rX $(APP_DIR)/data
	ln -sfn ../lib/scorewarden/scorewarden $(DESTDIR)$(PREFIX)/bin/scorewarden
	install -m 644 dist/scorewarden.desktop $(DESTDIR)$(PREFIX)/share/applications/scorewarden.desktop
	install -m 644 dist/scorewarden.svg $(DESTDIR)$(PREFIX)/share/icons/hicolor/scalable/apps/scorewarden.svg
	-command -v update-desktop-database >/dev/null 2>&1 && update-desktop-database -q $(DESTDIR)$(PREFIX)/share/applications

uninstall:
	rm -rf $(APP_DIR)
	rm -f $(DESTDIR)$(PREFIX)/bin/scorewarden $(DESTDIR)$(PREFIX)/share/applications/scorewarden.desktop \
		$(DESTDIR)$(PREFIX)/share/icons/hicolor/scalable/apps/scorewarden.svg

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	@$(call ninja-folder,$(BUILD)-bench)
	cmake -G Ninja -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DSCOREWARDEN_BENCH=ON -DSCOREWARDEN_TESTS=OFF
	cmake --build $(BUILD)-bench -j $(JOBS)
	@for b in $(BUILD)-bench/bench/*_bench; do [ -x "$$b" ] && "$$b"; done

test-asan: deps
	@$(call ninja-folder,$(BUILD)-asan)
	cmake -G Ninja -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DSCOREWARDEN_SANITIZE=ON
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS)

# Fuzzing: every league reader and the restore under libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer
# (float-cast-overflow included), each for FUZZ_SECONDS, seeded from a small league that fuzz_seeds writes with the
# program's own writers and from small hostile archives; then the kill test with 200 trials.
# `make fuzz FUZZ_SECONDS=600` for the long runs.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := dt0 dt1 dt2 dt3 dt4 dt5 dt6 dt7 dt8 restore
fuzz: build
	@command -v clang++ >/dev/null || { $(SUDO) apt-get update -qq && \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq clang; }
	@$(call ninja-folder,$(BUILD)-fuzz)
	cmake -G Ninja -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
		-DSCOREWARDEN_FUZZ=ON -DSCOREWARDEN_TESTS=OFF
	cmake --build $(BUILD)-fuzz -j $(JOBS) $(addprefix --target fuzz_,$(FUZZ_TARGETS) seeds)
	rm -rf $(BUILD)-fuzz/seeds && ASAN_OPTIONS=detect_leaks=0 $(BUILD)-fuzz/tests/fuzz/fuzz_seeds $(BUILD)-fuzz/seeds
	@for t in $(FUZZ_TARGETS); do \
		corpus=$(BUILD)-fuzz/corpus/$$t; mkdir -p $$corpus; \
		if [ $$t = restore ]; then cp tests/fuzz/seeds/restore/* $$corpus/; \
		else cp "$(BUILD)-fuzz/seeds/Fuzz League.$$(echo $$t | tr a-z A-Z)" $$corpus/; fi; \
		echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
		UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=0 \
			$(BUILD)-fuzz/tests/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			-artifact_prefix=$(BUILD)-fuzz/fuzz_$$t- $$corpus || exit 1; \
	done
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen SCOREWARDEN_KILL_TRIALS=200 ./tests/store_tests --gtest_filter='SaveKill.*'

format:
	@command -v clang-format >/dev/null || { $(SUDO) apt-get update -qq && \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq clang-format; }
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-bench $(BUILD)-fuzz
