#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in its working
# folder (made from runtime/ on first run; files changed there are kept).
set -euo pipefail
cd "$(dirname "$0")"
./install-deps.sh
./build.sh
WORK_DIR=${STRAVIK_WORK_DIR:-$HOME/Stravik++}
mkdir -p "$WORK_DIR"
# Copy only what is not there yet, so a user's edits survive.
cp -rn runtime/. "$WORK_DIR"/
cd "$WORK_DIR"
exec "$OLDPWD/${BUILD_DIR:-build}/app/stravik++" "$@"
