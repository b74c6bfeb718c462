#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
./install-deps.sh
./build.sh
cd "${BUILD_DIR:-build}"
export NO_AT_BRIDGE=1
# No reruns: a test that fails once fails the run (the test main itself
# waits for the display to accept its connection).
xvfb-run -a -s '-screen 0 1600x1200x24' ctest --output-on-failure -j"$(nproc)" "$@"
