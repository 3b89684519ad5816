# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Two commands for a fresh Debian/Ubuntu machine:
#   make run      installs what the game needs, builds it in Release and starts it
#   make test     installs what is missing, builds and runs every test, the Windows ones too
# one for installing it:
#   make package  builds the Debian package build/release/package/krestiki-noliki_*.deb
# and for Windows:
#   make windows  installs MinGW-w64 and Wine and cross-builds build/windows/: the game, its
#                 installer and zip, and the tests
#   make windows-release          the game, its installer and zip alone
#   make windows-reproducible     checks that two clean builds give the same installer, zip
#                                 and exe (two whole builds: slow, not part of make test)
# and for the browser:
#   make web        builds the browser edition's site into build/web/ (static files)
#   make web-run    builds it and serves build/web/ on localhost (WEB_PORT, 8080), printing
#                   the address
#   make web-tests  builds build/web-tests/: the game's libraries in WebAssembly and their
#                   tests, which run under Node.js, with the browser tests' tools (npm ci),
#                   and the site (build/web/)

SHELL := /bin/bash
BUILD := build/release
SANITIZE_BUILD := build/sanitize
WINDOWS_BUILD := build/windows
WEB_TESTS_BUILD := build/web-tests
WEB_PORT := 8080
GAME_DIR := game
EXECUTABLE := $(BUILD)/src/app/krestiki-noliki

# What the game needs to build and run, and what only the tests, tools and package need.
# One package a line, so that changes to the lists stay readable.
RUN_PACKAGES := \
  cmake \
  make \
  g++ \
  pkgconf \
  qt6-base-dev \
  qt6-multimedia-dev \
  qt6-wayland \
  gstreamer1.0-plugins-base \
  gstreamer1.0-plugins-good \
  gstreamer1.0-plugins-bad \
  gstreamer1.0-libav \
  timgm6mb-soundfont \
  ffmpeg \
  fonts-dejavu-core \
  fonts-liberation2 \
  librsvg2-bin \
  qt6-translations-l10n \
  dpkg-dev
TEST_PACKAGES := \
  libgtest-dev \
  libgmock-dev \
  libbenchmark-dev \
  xvfb \
  xauth \
  xdotool \
  imagemagick \
  qt6ct \
  weston \
  kwin-wayland \
  mutter \
  x11-utils \
  desktop-file-utils \
  appstream \
  groff-base \
  lintian \
  devscripts \
  reuse \
  libxcb1-dev \
  libxcb-xtest0-dev \
  dbus \
  at-spi2-core \
  python3-pyatspi \
  orca \
  speech-dispatcher \
  libao4 \
  faketime \
  strace
# The Windows build: the cross-compiler, GoogleTest's sources, and Wine on Xvfb to run the
# tests, with a font that has Cyrillic letters for Wine to draw the captions in and Wine's own
# faces of the Windows fonts (menus, dialogs, the title bar's buttons); ffmpeg makes the media
# pack (the same font writes the clips' captions); rsvg-convert and Python the exe's icon and
# the installer's pictures, which ImageMagick compares with their drawings; NSIS and Python the
# installer and the zip.
WINDOWS_PACKAGES := \
  cmake \
  make \
  g++-mingw-w64-x86-64-posix \
  googletest \
  librsvg2-bin \
  python3 \
  nsis \
  wine64 \
  ffmpeg \
  fonts-dejavu-core \
  xvfb \
  xauth \
  xdotool \
  imagemagick \
  fonts-wine
# The browser build: Debian's Emscripten, GoogleTest's sources, the Node.js the tests run on,
# and npm and Chromium for the browser's tests. A Node.js packaged elsewhere comes with an
# npm of its own and conflicts with Debian's, so npm is asked for only where none is installed.
# ffmpeg, the font of the clips' captions, and fluidsynth with the desktop's soundfont make the
# media pack (the music played once at build time); rsvg-convert and Python the icons.
WEB_PACKAGES := \
  cmake \
  make \
  emscripten \
  googletest \
  nodejs \
  $(if $(shell command -v npm),,npm) \
  chromium \
  ffmpeg \
  fonts-dejavu-core \
  fluidsynth \
  timgm6mb-soundfont \
  librsvg2-bin \
  python3
PACKAGES := $(RUN_PACKAGES) $(TEST_PACKAGES) $(WINDOWS_PACKAGES) $(WEB_PACKAGES)
# Two builds of the same commit give the same bytes (dist/source-date-epoch.sh).
export SOURCE_DATE_EPOCH := $(shell dist/source-date-epoch.sh)
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: run test deps build game package windows windows-build windows-release \
  windows-reproducible web web-run web-tests game-folder screenshot bench clean

run: PACKAGES := $(RUN_PACKAGES)
run: deps game game-folder
	cd $(GAME_DIR) && exec ../$(EXECUTABLE)

test: deps build
	cd $(BUILD) && ctest --output-on-failure
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j2
	cd $(SANITIZE_BUILD) && ctest --output-on-failure
	$(MAKE) --no-print-directory web-tests
	cd $(WEB_TESTS_BUILD) && ctest --output-on-failure
	$(MAKE) --no-print-directory windows-build
	cd $(WINDOWS_BUILD) && ctest --output-on-failure

deps:
	@missing=$$(for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get -o DPkg::Lock::Timeout=600 update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends $$missing; \
	fi

build:
	cmake --preset release >/dev/null
	cmake --build --preset release -j2

# The game alone, in the same tree: the program, its media module and the media pack.
game:
	cmake --preset game >/dev/null
	cmake --build --preset game -j2

package: PACKAGES := $(RUN_PACKAGES)
package: deps game
	cmake --build --preset game --target deb

windows: PACKAGES := $(WINDOWS_PACKAGES)
windows: deps windows-build

windows-build:
	cmake --preset windows >/dev/null
	cmake --build --preset windows -j2

windows-release: PACKAGES := $(WINDOWS_PACKAGES)
windows-release: deps
	cmake --preset windows-game >/dev/null
	cmake --build --preset windows-game -j2

# The browser tests' tools come from the lock file (package-lock.json) into node_modules/.
web-tests:
	npm ci --no-audit --no-fund
	cmake --preset web >/dev/null
	cmake --build --preset web -j2

web: PACKAGES := $(WEB_PACKAGES)
web: deps
	cmake --preset web >/dev/null
	cmake --build --preset web -j2 --target kn_web_site

web-run: web
	node tools/serve_web.mjs $(WEB_PORT) build/web

windows-reproducible:
	tests/install/check_reproducible.sh . windows-release \
	  'build/windows/krestiki-noliki-*-setup.exe' 'build/windows/krestiki-noliki-*-windows.zip' \
	  build/windows/krestiki-noliki.exe

# The game runs from its own portable folder outside build/, so statistics survive rebuilds.
# Its media come from the build tree's pack; a file put into game/Data base replaces one.
game-folder:
	mkdir -p "$(GAME_DIR)/Save"
	[ -f "$(GAME_DIR)/Save/AutoSave.ini" ] || cp data/AutoSave.ini "$(GAME_DIR)/Save/AutoSave.ini"

screenshot: deps build
	$(MAKE) deps PACKAGES="x11-utils imagemagick"
	tools/screenshot.sh $(EXECUTABLE) docs/screenshot.png

bench: deps build
	bench/startup.sh $(EXECUTABLE)
	bench/idle.sh $(EXECUTABLE)
	bench/stall.sh $(EXECUTABLE)
	bench/history.sh

clean:
	rm -rf build
