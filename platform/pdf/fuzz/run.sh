#!/bin/sh
# Builds the PDF reader fuzzer with clang (ASan + UBSan + libFuzzer) in its own build folder and
# runs it. Usage: run.sh [seconds] (default 600). Not part of the normal build.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=${PDFFUZZ_BUILD:-$root/build-pdffuzz}
secs=${1:-600}
flags="-O1 -g -fsanitize=address,undefined,fuzzer-no-link -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_DEBUG="$flags" -DVORN_TESTS=OFF -DVORN_BENCH=OFF \
  -DVORN_ONLY="platform/pdf" >/dev/null
cmake --build "$build" -j"${JOBS:-6}" --target vorn_pdf
qt=$(pkg-config --cflags --libs Qt6Gui)
clang++ -std=c++20 $flags -fsanitize=fuzzer -fPIC -I"$root/platform" \
  "$here/PdfReaderFuzz.cpp" "$build/platform/pdf/libvorn_pdf.a" \
  $(pkg-config --libs --static mupdf) $(pkg-config --libs harfbuzz) $qt -o "$build/pdf_fuzz"
corpus="$build/pdf_corpus"
mkdir -p "$corpus"
LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp PDFFUZZ_SEED_DIR="$corpus" QT_QPA_PLATFORM=offscreen \
  "$build/pdf_fuzz" -artifact_prefix="$build/" -max_total_time="$secs" -max_len=65536 -rss_limit_mb=4096 -timeout=20 "$corpus"
