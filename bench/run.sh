#!/usr/bin/env bash
# Benchmark of lumaro-diff against `diff --minimal -u` and `git diff --no-index
# --minimal`, with a read/split/hash floor program for scale.
#
# Usage: bench/run.sh [runner options]
#   Builds the project natively in Release with -O2 into build/bench, generates
#   the missing file pairs into build/bench/bench/data, then runs bench_runner
#   with the options given (they also select which pairs to generate).
# Runner options:
#   --only SUBSTRING     pairs whose name contains it, e.g. -100000- or code-;
#                        several separated by commas select any of them
#   --runs N             runs per command (5); times are medians, memory the max
#   --skip-slow SECONDS  a command slower than this on its first run runs once
#   --timeout SECONDS    kill a command after this long (600; 0 = never)
#   --lumaro PATH        lumaro-diff to time (default: the one built here)
#   --lumaro-arg ARG     extra argument for it, before the two paths (repeatable)
#   --floor PATH, --data DIR
# Examples:
#   bench/run.sh --only -100000-
#   bench/run.sh --skip-slow 20 --only -1000000-0.1pct,-1000000-1pct
#   bench/run.sh --runs 3 --lumaro /usr/bin/diff --lumaro-arg -u   # a stand-in
# Environment: BENCH_BUILD_DIR overrides build/bench.
# Pairs are named <kind>-<lines>-<density>; kinds: code, unique, disjoint.
# Slow ones: diff --minimal needs minutes per run on the 10 % 1,000,000-line
# pairs and, being quadratic there, about a minute on disjoint-100000-none and
# far past the timeout on disjoint-1000000-none: use --skip-slow.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD_DIR:-$root/build/bench}
data=$build/bench/data
only=
args=("$@")
for ((i = 0; i + 1 < ${#args[@]}; i++)); do
  case ${args[i]} in
    --data) data=${args[i + 1]} ;;
    --only) only=${args[i + 1]} ;;
  esac
done

# -O2 for every program timed, as distributions build diff and git.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DLUMARO_WERROR=ON -DLUMARO_TESTS=OFF -DLUMARO_BENCH=ON >/dev/null
cmake --build "$build"

"$build/bench/generate_pairs" --out "$data" --only "$only"
exec "$build/bench/bench_runner" --data "$data" "$@"
