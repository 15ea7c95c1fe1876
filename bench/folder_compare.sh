#!/usr/bin/env bash
# Benchmark of lumaro-diff's folder mode under Wine against GNU diff, on two
# copies of a real tree (default /usr/include) where the second copy has 1 %
# of its files edited, 0.5 % deleted, 0.5 % added and 2 % touched (same text,
# later time). The edits are drawn from a fixed seed.
#
# Usage: bench/folder_compare.sh [runs [tree]]        (defaults 3, /usr/include)
#   Builds Release x86_64 (mingw-w64) into build/bench-win64 and runs
#   lumaro-diff.exe -r (thorough, the default) against `diff -r`, and
#   lumaro-diff.exe -r --quick against `diff -rq`; prints the median times
#   and checks that each reports exactly the expected files:
#     thorough: the files `diff -r` reports as differing or only in one tree;
#     quick: the files whose size or time differ, and those in one tree only.
#   Also times folder_walk_floor (bench/folder_walk_floor.cpp) under Wine:
#   listing both trees, and listing them while reading every file once; what
#   Wine's own calls cost before any comparing, the floor for each mode.
# Environment: BENCH_WIN_BUILD_DIR overrides build/bench-win64,
#   BENCH_WORK_DIR the scratch folder (default /tmp/lumaro-folder-bench).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-3}
tree=${2:-/usr/include}
build=${BENCH_WIN_BUILD_DIR:-$root/build/bench-win64}
work=${BENCH_WORK_DIR:-/tmp/lumaro-folder-bench}
loader=/usr/lib/wine/wine64
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

nice cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-x86_64-w64-mingw32.cmake" \
  -DLUMARO_TESTS=OFF -DLUMARO_BENCH=OFF -DLUMARO_WINDOWS_BENCH=ON >/dev/null
nice ninja -C "$build" -j2 lumaro-diff folder_walk_floor >/dev/null
exe=$build/tools/lumaro-diff/lumaro-diff.exe
floor=$build/bench/windows/folder_walk_floor.exe

# The two trees, made once per tree and seed.
if [ ! -f "$work/ready" ] || [ "$(cat "$work/ready")" != "$tree" ]; then
  rm -rf "$work"
  mkdir -p "$work"
  cp -a "$tree" "$work/a"
  cp -a "$work/a" "$work/b"
  python3 - "$work" <<'PY'
import os, random, sys
work = sys.argv[1]
random.seed(20261215)
files = sorted(os.path.relpath(os.path.join(d, f), work + "/b")
               for d, _, fs in os.walk(work + "/b") for f in fs
               if not os.path.islink(os.path.join(d, f)))
random.shuffle(files)
n = len(files)
edited = files[: n // 100]
deleted = files[n // 100 : n // 100 + n // 200]
touched = files[n // 100 + n // 200 : n // 100 + n // 200 + n // 50]
for f in edited:
    with open(os.path.join(work, "b", f), "a") as out:
        out.write("/* edited for the benchmark */\n")
for f in deleted:
    os.remove(os.path.join(work, "b", f))
for i, f in enumerate(files[-(n // 200):]):
    d = os.path.dirname(os.path.join(work, "b", f))
    with open(os.path.join(d, "added_for_benchmark_%d.h" % i), "w") as out:
        out.write("/* added for the benchmark */\n")
for f in touched:
    p = os.path.join(work, "b", f)
    st = os.stat(p)
    os.utime(p, (st.st_atime, st.st_mtime + 100))
PY
  echo "$tree" >"$work/ready"
fi

# A persistent wineserver: the timings do not pay for starting Wine's server.
wineserver -p 120 2>/dev/null || true  # or one already running
trap 'wineserver -k 2>/dev/null || true' EXIT
win_a=$(cd "$work" && "$loader" winepath -w "$work/a" 2>/dev/null)
win_b=$(cd "$work" && "$loader" winepath -w "$work/b" 2>/dev/null)

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
time_runs() {  # command...: prints the median wall time in seconds over $runs runs
  local i start end
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s.%N)
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.2f\n", e - s }'
  done | median
}

# What each tool reports, as sorted relative paths with forward slashes.
lumaro_files() {  # options...: files reported as changed, newer, inserted or removed
  { "$loader" "$exe" -r "$@" "$win_a" "$win_b" 2>/dev/null || true; } | tr -d '\r' |
    awk -F'\t' '$4 !~ /\\$/ && ($2 != "unchanged" || $3 != "unchanged") { print $4 }' |
    tr '\\' '/' | sort
}
diff_files() {  # diff options...
  (cd "$work" && diff "$@" a b 2>/dev/null || true) | sed -n \
    -e 's|^Files a/\(.*\) and b/.* differ$|\1|p' \
    -e 's|^diff [-a-z ]*a/\(.*\) b/.*$|\1|p' \
    -e 's|^Only in [ab]/\{0,1\}\([^:]*\): \(.*\)$|\1/\2|p' -e 's|^Only in [ab]: \(.*\)$|\1|p' |
    sed 's|^/||' | sort -u
}
stat_files() {  # files whose size or time differ, or that one tree lacks
  python3 - "$work" <<'PY'
import os, sys
work = sys.argv[1]
def status(path):
    try:
        return os.stat(path)
    except OSError:  # a link that leads nowhere: its own times and size
        return os.lstat(path)
def listing(side):
    top = os.path.join(work, side)
    return {os.path.relpath(os.path.join(d, f), top): status(os.path.join(d, f))
            for d, _, fs in os.walk(top, followlinks=True) for f in fs}
a, b = listing("a"), listing("b")
for name in sorted(set(a) | set(b)):
    if name not in a or name not in b or a[name].st_size != b[name].st_size \
            or int(a[name].st_mtime) != int(b[name].st_mtime):
        print(name)
PY
}

echo "tree: $tree ($(find "$work/a" -type f | wc -l) files), $runs runs each"
check() {  # what, expected file, actual file
  if cmp -s "$2" "$3"; then
    echo "  $1: the same $(wc -l <"$2") files"
  else
    echo "  $1: DIFFERENT file lists:"
    diff "$2" "$3" | head -20
  fi
}

lumaro_files >"$work/lumaro-thorough.txt"
diff_files -r >"$work/diff-r.txt"
check "thorough lumaro-diff -r vs diff -r" "$work/diff-r.txt" "$work/lumaro-thorough.txt"
lumaro_files --quick >"$work/lumaro-quick.txt"
stat_files | tr '\\' '/' | sort >"$work/stat.txt"
check "quick lumaro-diff -r --quick vs size or time" "$work/stat.txt" "$work/lumaro-quick.txt"

printf '%-34s %8s s\n' "floor: listing both (Wine)" "$(time_runs "$loader" "$floor" "$win_a" "$win_b")"
printf '%-34s %8s s\n' "floor: listing and reading (Wine)" "$(time_runs "$loader" "$floor" --read "$win_a" "$win_b")"
printf '%-34s %8s s\n' "diff -rq" "$(time_runs bash -c "cd '$work' && diff -rq a b")"
printf '%-34s %8s s\n' "lumaro-diff -r --quick (Wine)" "$(time_runs "$loader" "$exe" -r --quick "$win_a" "$win_b")"
printf '%-34s %8s s\n' "diff -r" "$(time_runs bash -c "cd '$work' && diff -r a b")"
printf '%-34s %8s s\n' "lumaro-diff -r (Wine)" "$(time_runs "$loader" "$exe" -r "$win_a" "$win_b")"
