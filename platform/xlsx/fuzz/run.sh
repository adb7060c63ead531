#!/bin/sh
# Builds the template reader fuzzer with clang (ASan + UBSan + libFuzzer) in its own build folder
# and runs it on seeds made from the test fixtures. Usage: run.sh [seconds] (default 600). Not part
# of the normal build. BIFF files are read in a forked child; the BIFF library's own memory faults
# show up as sanitizer reports (and crash files) of that child while the fuzzed process goes on. A
# fault of the reader itself stops the run.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
secs=${1:-600}
. "$here/../../../scripts/fuzzbuild.sh"
FUZZ_BUILD=${XLSXFUZZ_BUILD:-${FUZZ_BUILD:-}}
fuzz_build xlsx "platform/text;platform/xlsx" vorn_xlsx
qt=$(pkg-config --cflags --libs Qt6Core)
clang++ -std=c++20 $flags -fsanitize=fuzzer -fPIC -I"$root/platform" \
  "$here/XlsTemplateFuzz.cpp" "$build/platform/xlsx/libvorn_xlsx.a" "$build/platform/text/libvorn_text.a" \
  $(pkg-config --cflags --libs xlsxwriter freexl minizip) $qt -o "$build/xlsx_fuzz"
corpus="$build/xlsx_corpus"
mkdir -p "$corpus"
# Seeds: the BIFF fixture as a whole file (mode byte 0) and one of each package part (1-3).
python3 - "$corpus" "$root/platform/xlsx/tests/data/template.xls" <<'PY' || true
import os, sys
ns = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
out, xls = sys.argv[1], sys.argv[2]
seeds = {
    "biff": b"\0" + open(xls, "rb").read(),
    "sheet": b"\1" + f'<worksheet {ns}><cols><col min="1" max="2" width="9"/></cols><sheetData><row r="1" ht="20"><c r="A1" t="s"><v>0</v></c><c t="inlineStr"><is><t>z</t></is></c><c r="C1"><v>1.5</v></c><c r="D1" t="b"><v>1</v></c></row></sheetData><pageMargins left="1" right="1" top="1" bottom="1"/><pageSetup paperSize="9" orientation="landscape"/></worksheet>'.encode(),
    "shared": b"\2" + f'<sst {ns}><si><t>{{{{x}}}}</t><rPh sb="0"><t>y</t></rPh></si><si><r><t>a</t></r></si></sst>'.encode(),
    "book": b"\3" + f'<workbook {ns}><bookViews><workbookView activeTab="0"/></bookViews><sheets><sheet name="a" sheetId="1" r:id="rId1"/></sheets></workbook>'.encode(),
}
for name, data in seeds.items():
    open(os.path.join(out, name), "wb").write(data)
PY
# libfreexl loses a small block on some damaged files it refuses; that is the library's, not ours.
supp="$build/lsan.supp"
cat "$root/scripts/lsan.supp" > "$supp"
echo "leak:libfreexl" >> "$supp"
LSAN_OPTIONS=suppressions=$supp QT_QPA_PLATFORM=offscreen \
  "$build/xlsx_fuzz" -artifact_prefix="$build/" -max_total_time="$secs" -max_len=65536 -rss_limit_mb=4096 -timeout=20 "$corpus"
