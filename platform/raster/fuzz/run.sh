#!/bin/sh
# Builds the picture-loader fuzzer with clang (ASan + UBSan + libFuzzer) in its own build folder
# and runs it. Usage: run.sh [seconds] (default 600). Not part of the normal build.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
secs=${1:-600}
. "$here/../../../scripts/fuzzbuild.sh"
FUZZ_BUILD=${RASTERFUZZ_BUILD:-${FUZZ_BUILD:-}}
fuzz_build raster "platform/text;platform/raster" vorn_raster
qt=$(pkg-config --cflags --libs Qt6Gui)
clang++ -std=c++20 $flags -fsanitize=fuzzer -fPIC -I"$root/platform" \
  "$here/RasterFuzz.cpp" "$build/platform/raster/libvorn_raster.a" "$build/platform/text/libvorn_text.a" \
  -ljpeg $qt -o "$build/raster_fuzz"
corpus="$build/raster_corpus"
mkdir -p "$corpus"
LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp RASTERFUZZ_SEED_DIR="$corpus" QT_QPA_PLATFORM=offscreen \
  "$build/raster_fuzz" -artifact_prefix="$build/" -max_total_time="$secs" -max_len=65536 -rss_limit_mb=4096 -timeout=20 "$corpus"
