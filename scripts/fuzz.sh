#!/bin/sh
# Builds the readers' fuzzers with clang (ASan + UBSan + libFuzzer) in their own build folder and
# runs them side by side, each on its own corpus; a run longer than -timeout counts as a fault.
# Usage: fuzz.sh [seconds] [target...]   (default 600 seconds, every target below)
# Targets: keyword smd script csv vrn ini cp932. Not part of the normal build; the drawing-file
# and PDF fuzzers keep their own scripts in their folders. JOBS sets the build jobs.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build-fuzz}
secs=${1:-600}
[ $# -gt 0 ] && shift
targets=${*:-keyword smd script csv vrn ini cp932}
flags="-O1 -g -fsanitize=address,undefined,fuzzer-no-link -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_DEBUG="$flags" -DVORN_TESTS=OFF -DVORN_BENCH=OFF \
  -DVORN_ONLY="platform/text;platform/sys;packages/vorn150d;packages/vorn150" >/dev/null
cmake --build "$build" -j"${JOBS:-4}" --target vorn150 vorn_sys vorn_text
qt=$(pkg-config --cflags --libs Qt6Widgets)
libs="$build/platform/sys/libvorn_sys.a $build/platform/text/libvorn_text.a"
inc="-I$root/platform -I$root/packages -I$root/packages/vorn150 -I$root/packages/vorn150d -I$root/drafting"
for t in $targets; do
  case $t in
    keyword) src=packages/vorn150/fuzz/KeywordFuzz.cpp; extra="-L$build/bin -lvorn150 -lvorn150d" ;;
    smd) src=packages/vorn150/fuzz/SmdFuzz.cpp; extra="-L$build/bin -lvorn150 -lvorn150d" ;;
    script) src=packages/vorn150/fuzz/ScriptFuzz.cpp; extra="-L$build/bin -lvorn150 -lvorn150d" ;;
    csv) src=packages/vorn150d/fuzz/CsvSheetFuzz.cpp; extra="-L$build/bin -lvorn150d" ;;
    vrn) src="drafting/settings/fuzz/RecordFileFuzz.cpp drafting/settings/mdlRecordFile.cpp"; extra="" ;;
    ini) src=platform/sys/fuzz/ProfileFuzz.cpp; extra="" ;;
    cp932) src=platform/text/fuzz/Cp932Fuzz.cpp; extra="" ;;
    *) echo "unknown target $t" >&2; exit 2 ;;
  esac
  (cd "$root" && clang++ -std=c++20 $flags -fsanitize=fuzzer -fPIC $inc $src $extra $libs $qt \
     -Wl,-rpath,"$build/bin" -o "$build/${t}_fuzz")
done
export ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$root/scripts/ubsan.supp"
export QT_QPA_PLATFORM=offscreen
for t in $targets; do
  corpus="$build/${t}_corpus"
  mkdir -p "$corpus" "$build/${t}_artifacts"
  FUZZ_SEED_DIR="$corpus" "$build/${t}_fuzz" -artifact_prefix="$build/${t}_artifacts/" \
    -max_total_time="$secs" -max_len=65536 -rss_limit_mb=2048 -timeout=20 -print_final_stats=1 \
    "$corpus" >"$build/${t}_fuzz.log" 2>&1 &
done
wait
for t in $targets; do
  printf '%s: ' "$t"
  grep -E '^stat::number_of_executed_units' "$build/${t}_fuzz.log" | tail -1 || true
  grep -lE 'ERROR: |SUMMARY: |timeout' "$build/${t}_fuzz.log" >/dev/null 2>&1 && echo "  $t found a fault: see $build/${t}_fuzz.log"
done
