# Shared by the folders' fuzz/run.sh: configures and builds the libraries a fuzzer links with
# clang (ASan + UBSan, with libFuzzer's coverage) in a build folder of its own.
# usage: fuzz_build <name> <folders for VORN_ONLY> <targets...>
# Sets: root, build (FUZZ_BUILD or <root>/build-<name>fuzz), flags (for the fuzzer's own compile).
fuzz_build() {
  name=$1; only=$2; shift 2
  root=$(cd "$(dirname "$0")/../../.." && pwd)
  build=${FUZZ_BUILD:-$root/build-${name}fuzz}
  flags="-O1 -g -fsanitize=address,undefined,fuzzer-no-link -fno-omit-frame-pointer"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS_DEBUG="$flags" -DVORN_TESTS=OFF -DVORN_BENCH=OFF \
    -DVORN_ONLY="$only" >/dev/null
  cmake --build "$build" -j"${JOBS:-6}" --target "$@"
}
