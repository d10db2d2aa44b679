#!/usr/bin/env bash
# Runs clang-tidy on the sources named, or on all but the tests, and fails if it has anything to say.
# The whole tree takes about an hour of processor time, which is why CI leaves it out. JOBS limits the processes.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

install_packages clang-tidy-16
cmake --preset tidy --log-level=WARNING >/dev/null

sources=("$@")
[ $# -gt 0 ] || mapfile -t sources < <(git ls-files --cached --others --exclude-standard '*.cpp' ':!tests/')
printf '%s\0' "${sources[@]}" | xargs -0 -n 1 -P "${JOBS:-$(nproc)}" clang-tidy-16 -p build/tidy --quiet
