#!/usr/bin/env bash
# Set up, build (with AddressSanitizer and UndefinedBehaviorSanitizer) and run every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
source scripts/common.sh

vorn_build build/test -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DVORN_SANITIZE=ON -DVORN_TESTS=ON -DVORN_BENCH=ON

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$ROOT/scripts/ubsan.supp"
export QT_QPA_PLATFORM=offscreen
cd build/test
ctest --output-on-failure --parallel "$(nproc)" "$@"
