#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest; try -R Bank.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages
build release build
run_tests build "$@"
