#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game; try --help.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages
build release build nimbo
exec "$root/build/nimbo" "$@"
