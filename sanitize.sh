#!/usr/bin/env bash
# Builds every test executable and the replays of the fuzz corpora with
# AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ (or
# $ASAN_BUILD_DIR) and runs them headless: the model, user-interface,
# renderer, logs, zones-and-completions and application tests (the GUI ones
# and those that read the screen included) and the fuzz replays. Any
# finding fails; leak reports from the system's libraries are suppressed
# (.ci/lsan.supp).
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$PWD
./install-deps.sh
BUILD_DIR=${ASAN_BUILD_DIR:-build-asan}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTRAVIK_SANITIZE=ON \
  -DSTRAVIK_BUILD_FUZZ_REPLAY=ON -DSTRAVIK_BUILD_BENCH=OFF >/dev/null
# The program itself too: a start-up test runs it.
cmake --build "$BUILD_DIR" --target stravik model_tests ui_tests plot_tests logs_tests \
  zonecomp_tests app_tests fuzz_replays -j"$(nproc)"
cd "$BUILD_DIR"
export NO_AT_BRIDGE=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
# The build folder may lie anywhere ($ASAN_BUILD_DIR): the suppressions are
# found from the checkout.
export LSAN_OPTIONS=suppressions=$ROOT/.ci/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
xvfb-run -a -s '-screen 0 1600x1200x24' \
  ctest --output-on-failure -j"$(nproc)" -L '^(model|ui|plot|logs|zonecomp|app|sanitize)$' "$@"
