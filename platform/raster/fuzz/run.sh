#!/bin/sh
# Builds the picture-loader fuzzer with clang (ASan + UBSan + libFuzzer) in its own build folder
# and runs it. Usage: run.sh [seconds] (default 600). Not part of the normal build.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=${RASTERFUZZ_BUILD:-$root/build-rasterfuzz}
secs=${1:-600}
flags="-O1 -g -fsanitize=address,undefined,fuzzer-no-link -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_DEBUG="$flags" -DVORN_TESTS=OFF -DVORN_BENCH=OFF \
  -DVORN_ONLY="platform/text;platform/raster" >/dev/null
cmake --build "$build" -j"${JOBS:-6}" --target vorn_raster
qt=$(pkg-config --cflags --libs Qt6Gui)
clang++ -std=c++20 $flags -fsanitize=fuzzer -fPIC -I"$root/platform" \
  "$here/RasterFuzz.cpp" "$build/platform/raster/libvorn_raster.a" "$build/platform/text/libvorn_text.a" \
  -ljpeg $qt -o "$build/raster_fuzz"
corpus="$build/raster_corpus"
mkdir -p "$corpus"
LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp RASTERFUZZ_SEED_DIR="$corpus" QT_QPA_PLATFORM=offscreen \
  "$build/raster_fuzz" -artifact_prefix="$build/" -max_total_time="$secs" -max_len=65536 -rss_limit_mb=4096 -timeout=20 "$corpus"
