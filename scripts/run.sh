#!/usr/bin/env bash
# Set up, build and start the drafting program on the bundled data.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
source scripts/common.sh

vorn_build build/run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORN_TESTS=OFF -DVORN_BENCH=OFF

BIN="$ROOT/build/run/bin"
for prog in vorn3 pwview; do
  if [ -x "$BIN/$prog" ]; then
    exec "$BIN/$prog" "$@"
  fi
done
echo "起動できるプログラムがまだありません。" >&2
exit 1
