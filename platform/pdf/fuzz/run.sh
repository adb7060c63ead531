#!/bin/sh
# Builds the PDF reader fuzzer with clang (ASan + UBSan + libFuzzer) in its own build folder and
# runs it. Usage: run.sh [seconds] (default 600). Not part of the normal build.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
secs=${1:-600}
. "$here/../../../scripts/fuzzbuild.sh"
FUZZ_BUILD=${PDFFUZZ_BUILD:-${FUZZ_BUILD:-}}
fuzz_build pdf "platform/pdf" vorn_pdf
qt=$(pkg-config --cflags --libs Qt6Gui)
clang++ -std=c++20 $flags -fsanitize=fuzzer -fPIC -I"$root/platform" \
  "$here/PdfReaderFuzz.cpp" "$build/platform/pdf/libvorn_pdf.a" \
  $(pkg-config --libs --static mupdf) $(pkg-config --libs harfbuzz) $qt -o "$build/pdf_fuzz"
corpus="$build/pdf_corpus"
mkdir -p "$corpus"
LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp PDFFUZZ_SEED_DIR="$corpus" QT_QPA_PLATFORM=offscreen \
  "$build/pdf_fuzz" -artifact_prefix="$build/" -max_total_time="$secs" -max_len=65536 -rss_limit_mb=4096 -timeout=20 "$corpus"
