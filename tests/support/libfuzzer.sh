# libfuzzer.sh: sourced by each fuzz target's run_fuzz.sh, so that all targets build and
# run alike. fuzz_build OUT ARGS... builds a libFuzzer target with clang 14, AddressSanitizer
# and UndefinedBehaviorSanitizer (ARGS: sources and flags). fuzz_run BINARY SECONDS ARGS...
# runs it for SECONDS (ARGS: options, then corpus folders) and exits non-zero on a crash,
# a hang (an input that takes over 20 s of wall time, so that a loaded machine does not
# pass for one) or a sanitizer report.
fuzz_build() {
  local out=$1; shift
  clang++-14 -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    "$@" -o "$out"
}
fuzz_run() {
  local binary=$1 seconds=$2; shift 2
  exec "$binary" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=4096 \
    -print_final_stats=1 "$@"
}
