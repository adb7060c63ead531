#!/bin/sh
# Builds the cabinet fuzzer with clang (ASan + UBSan + libFuzzer) in its own build folder and
# runs it. Usage: run.sh [seconds] (default 600). Not part of the normal build.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
secs=${1:-600}
. "$here/../../../scripts/fuzzbuild.sh"
FUZZ_BUILD=${CABFUZZ_BUILD:-${FUZZ_BUILD:-}}
fuzz_build cab "platform/text;platform/cab" vorn_cab
qt=$(pkg-config --cflags --libs Qt6Core)
clang++ -std=c++20 $flags -fsanitize=fuzzer -fPIC -I"$root/platform" \
  "$here/CabFuzz.cpp" "$build/platform/cab/libvorn_cab.a" "$build/platform/text/libvorn_text.a" \
  $(pkg-config --libs libgcab-1.0) $qt -o "$build/cab_fuzz"
corpus="$build/cab_corpus"
mkdir -p "$corpus"
# Extraction writes files: keep inputs small so one run stays a few megabytes on disk.
LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp CABFUZZ_SEED_DIR="$corpus" \
  "$build/cab_fuzz" -artifact_prefix="$build/" -max_total_time="$secs" -max_len=16384 -rss_limit_mb=4096 -timeout=20 "$corpus"
