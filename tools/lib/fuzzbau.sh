# Shared by tools/fuzz and tools/test: the libFuzzer build of the fuzz targets with clang and
# the sanitizers, configured once, and one run of a target.
# Usage: fuzzbau_konfigurieren   (then build the targets "dachvis_fuzz_<Ziel>" in "$FUZZBAU")
#        fuzzbau_lauf ZIEL SEKUNDEN LOG [KORPUS]   (the target's fuzzer; its exit status)
FUZZBAU=build/fuzz

# Every target, with the largest input it is given: a settings file, a file of 100
# disturbances with a header and mouse actions, a help text, a few hundred keystrokes, a
# scenario with its header and 100 disturbances.
FUZZ_ZIELE=(ini par rtf zahl szenario)
declare -A FUZZ_LAENGE=([ini]=4096 [par]=8192 [rtf]=16384 [zahl]=2048 [szenario]=8192)

# Line tables only (-g1): a finding's stack still names file and line.
fuzzbau_konfigurieren() {
  cmake -S . -B "$FUZZBAU" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
    -DDACHVIS_SANITIZE=ON -DDACHVIS_WERROR=ON -DDACHVIS_FUZZ=ON \
    -DDACHVIS_BUILD_UI=OFF -DDACHVIS_BUILD_TESTS=OFF -DDACHVIS_BUILD_BENCH=OFF >/dev/null
}

# New inputs collect in KORPUS (default build/fuzz/corpus/<Ziel>), the committed seeds and
# regression inputs are read only; a crashing input lands in build/fuzz/funde/<Ziel>/.
fuzzbau_lauf() {
  local ziel=$1 sekunden=$2 log=$3
  local korpus=${4:-$FUZZBAU/corpus/$ziel} funde="$FUZZBAU/funde/$ziel"
  mkdir -p "$korpus" "$funde" "$(dirname "$log")"
  local quellen=("fuzz/corpus/$ziel")
  [ -d "fuzz/regressions/$ziel" ] && quellen+=("fuzz/regressions/$ziel")
  ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$FUZZBAU/fuzz/dachvis_fuzz_$ziel" "$korpus" "${quellen[@]}" \
    -max_total_time="$sekunden" -max_len="${FUZZ_LAENGE[$ziel]}" -timeout=30 -rss_limit_mb=4096 \
    -artifact_prefix="$funde/" -print_final_stats=1 >"$log" 2>&1
}
