#!/bin/sh
# Builds the native-file fuzzer with clang (ASan + UBSan + libFuzzer) in its own build folder
# and runs it. Usage: run.sh [seconds] [native|dxf|jwc|sxf] (default 600 seconds of the native reader).
# Not part of the normal build.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=${PWFUZZ_BUILD:-$root/build-pwfuzz}
secs=${1:-600}
what=${2:-native}
flags="-O1 -g -fsanitize=address,undefined,fuzzer-no-link -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_DEBUG="$flags" -DVORN_TESTS=OFF -DVORN_BENCH=OFF \
  -DVORN_ONLY="platform/text;platform/fonts;platform/raster;platform/plotweaver" >/dev/null
cmake --build "$build" -j"${JOBS:-6}" --target vorn_plotweaver
qt=$(pkg-config --cflags --libs Qt6Widgets Qt6PrintSupport Qt6Svg)
case $what in
  dxf) src=PwDxfFuzz.cpp ;;
  jwc) src=PwJwcFuzz.cpp ;;
  sxf) src=PwSxfFuzz.cpp ;;
  *) src=PwFileFuzz.cpp ;;
esac
clang++ -std=c++20 $flags -fsanitize=fuzzer -fPIC -I"$root/platform" -I"$root/platform/plotweaver" \
  "$here/$src" \
  "$build/platform/plotweaver/libvorn_plotweaver.a" "$build/platform/text/libvorn_text.a" \
  "$build/platform/raster/libvorn_raster.a" "$build/platform/fonts/libvorn_fonts.a" \
  $qt -ljpeg -o "$build/pw${what}_fuzz"
corpus="$build/pw${what}_corpus"
mkdir -p "$corpus"
PWFUZZ_SEED_DIR="$corpus" QT_QPA_PLATFORM=offscreen \
  "$build/pw${what}_fuzz" -max_total_time="$secs" -max_len=65536 -rss_limit_mb=4096 -timeout=20 "$corpus"
