#!/usr/bin/env bash
# Benchmark of lumaro-diff's folder mode under Wine against GNU diff and
# against Wine's own floor, on two pairs of trees:
#   - two copies of a real tree (default /usr/include);
#   - two folders of 100,000 small files each, all in one folder;
# where each second copy has 1 % of its files edited, 0.5 % deleted, 0.5 %
# added and 2 % touched (same text, later time). Drawn from fixed seeds.
#
# Usage: bench/folder_compare.sh [runs [tree]]        (defaults 3, /usr/include)
#   Builds Release x86_64 (mingw-w64) into build/bench-win64 and times, on
#   each pair, round by round so that the load of the machine falls on all
#   alike (medians of the rounds):
#     floor_list  folder_walk_floor (bench/folder_walk_floor.cpp): listing
#                 both trees, what Wine's own calls cost before any comparing;
#     floor_read  the same, also opening and reading every file once;
#     quick       lumaro-diff.exe -r --quick, and diff -rq;
#     thorough    lumaro-diff.exe -r (contents), and diff -r;
#   and prints quick / floor_list and thorough / floor_read, the factors
#   lumaro-diff is held to (1.3 and 1.1). It also checks that each mode
#   reports exactly the expected files:
#     thorough: the files `diff -r` reports as differing or only in one tree;
#     quick: the files whose size or time differ, and those in one tree only.
# Environment:
#   BENCH_WIN_BUILD_DIR   build folder (default build/bench-win64);
#   BENCH_WORK_DIR        scratch folder (default /tmp/lumaro-folder-bench);
#   BENCH_FLAT_FILES      files of the one-folder pair (default 100000; 0: no such pair);
#   BENCH_OTHER_EXE       another lumaro-diff.exe (an earlier build) timed beside
#                         this one, whose output of both modes must be
#                         byte-identical.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-3}
tree=${2:-/usr/include}
build=${BENCH_WIN_BUILD_DIR:-$root/build/bench-win64}
work=${BENCH_WORK_DIR:-/tmp/lumaro-folder-bench}
flat_files=${BENCH_FLAT_FILES:-100000}
other=${BENCH_OTHER_EXE:-}
loader=/usr/lib/wine/wine64
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

nice cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-x86_64-w64-mingw32.cmake" \
  -DLUMARO_TESTS=OFF -DLUMARO_BENCH=OFF -DLUMARO_WINDOWS_BENCH=ON >/dev/null
nice ninja -C "$build" -j2 lumaro-diff folder_walk_floor >/dev/null
exe=$build/tools/lumaro-diff/lumaro-diff.exe
floor=$build/bench/windows/folder_walk_floor.exe

# The second copy's edits, the same share of files for every pair.
edit_second_copy() {  # folder holding a and b; seed
  python3 - "$1" "$2" <<'PY'
import os, random, sys
work, seed = sys.argv[1], int(sys.argv[2])
random.seed(seed)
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
}

# The pairs, each made once per source and seed.
tree_pair=$work/tree
if [ ! -f "$tree_pair/ready" ] || [ "$(cat "$tree_pair/ready")" != "$tree" ]; then
  rm -rf "$tree_pair"
  mkdir -p "$tree_pair"
  cp -a "$tree" "$tree_pair/a"
  cp -a "$tree_pair/a" "$tree_pair/b"
  edit_second_copy "$tree_pair" 20261215
  echo "$tree" >"$tree_pair/ready"
fi
flat_pair=$work/flat
if [ "$flat_files" -gt 0 ] && { [ ! -f "$flat_pair/ready" ] || [ "$(cat "$flat_pair/ready")" != "$flat_files" ]; }; then
  rm -rf "$flat_pair"
  mkdir -p "$flat_pair/a"
  python3 - "$flat_pair/a" "$flat_files" <<'PY'
import os, random, sys
folder, count = sys.argv[1], int(sys.argv[2])
random.seed(20261216)
for i in range(count):
    with open(os.path.join(folder, "file_%06d.txt" % i), "w") as out:
        for line in range(random.randrange(1, 8)):
            out.write("line %d of file %d: %08x\n" % (line, i, random.getrandbits(32)))
PY
  cp -a "$flat_pair/a" "$flat_pair/b"
  edit_second_copy "$flat_pair" 20261215
  echo "$flat_files" >"$flat_pair/ready"
fi

# A persistent wineserver: the timings do not pay for starting Wine's server.
wineserver -p 120 2>/dev/null || true  # or one already running
trap 'wineserver -k 2>/dev/null || true' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
seconds() {  # command...: the wall time of one run
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1 || true
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.2f\n", e - s }'
}

# What each tool reports, as sorted relative paths with forward slashes.
lumaro_files() {  # exe, options...: files reported as changed, newer, inserted or removed
  local tool=$1
  shift
  { "$loader" "$tool" -r "$@" "$win_a" "$win_b" 2>/dev/null || true; } | tr -d '\r' |
    awk -F'\t' '$4 !~ /\\$/ && ($2 != "unchanged" || $3 != "unchanged") { print $4 }' |
    tr '\\' '/' | sort
}
diff_files() {  # diff options...
  (cd "$pair" && diff "$@" a b 2>/dev/null || true) | sed -n \
    -e 's|^Files a/\(.*\) and b/.* differ$|\1|p' \
    -e 's|^diff [-a-z ]*a/\(.*\) b/.*$|\1|p' \
    -e 's|^Only in [ab]/\{0,1\}\([^:]*\): \(.*\)$|\1/\2|p' -e 's|^Only in [ab]: \(.*\)$|\1|p' |
    sed 's|^/||' | sort -u
}
stat_files() {  # files whose size or time differ, or that one tree lacks
  python3 - "$pair" <<'PY'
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
check() {  # what, expected file, actual file
  if cmp -s "$2" "$3"; then
    echo "  $1: the same $(wc -l <"$2") files"
  else
    echo "  $1: DIFFERENT file lists:"
    diff "$2" "$3" | head -20
  fi
}
same_output() {  # options...: this build's output against the other exe's, byte for byte
  local tool stream
  for tool in this other; do
    "$loader" "$([ $tool = this ] && echo "$exe" || echo "$other")" -r "$@" "$win_a" "$win_b" \
      >"$pair/out-$tool.txt" 2>"$pair/err-$tool.txt" || true
  done
  for stream in out err; do
    if cmp -s "$pair/$stream-this.txt" "$pair/$stream-other.txt"; then
      echo "  lumaro-diff -r${*:+ $*}: std$stream byte-identical to the other exe's ($(wc -l <"$pair/$stream-this.txt") lines)"
    else
      echo "  lumaro-diff -r${*:+ $*}: std$stream DIFFERS from the other exe's"
    fi
  done
}

measure_pair() {  # pair folder, title
  pair=$1
  win_a=$(cd "$pair" && "$loader" winepath -w "$pair/a" 2>/dev/null)
  win_b=$(cd "$pair" && "$loader" winepath -w "$pair/b" 2>/dev/null)
  echo
  echo "$2: $(find "$pair/a" -type f | wc -l) files, $runs runs each"
  lumaro_files "$exe" >"$pair/lumaro-thorough.txt"
  diff_files -r >"$pair/diff-r.txt"
  check "thorough lumaro-diff -r vs diff -r" "$pair/diff-r.txt" "$pair/lumaro-thorough.txt"
  lumaro_files "$exe" --quick >"$pair/lumaro-quick.txt"
  stat_files | tr '\\' '/' | sort >"$pair/stat.txt"
  check "quick lumaro-diff -r --quick vs size or time" "$pair/stat.txt" "$pair/lumaro-quick.txt"
  if [ -n "$other" ]; then
    same_output
    same_output --quick
  fi

  local names=(floor_list floor_read diff_rq quick diff_r thorough)
  [ -n "$other" ] && names+=(other_quick other_thorough)
  local i name
  for name in "${names[@]}"; do : >"$pair/times-$name"; done
  for ((i = 0; i < runs; i++)); do
    seconds "$loader" "$floor" "$win_a" "$win_b" >>"$pair/times-floor_list"
    seconds "$loader" "$exe" -r --quick "$win_a" "$win_b" >>"$pair/times-quick"
    seconds bash -c "cd '$pair' && diff -rq a b" >>"$pair/times-diff_rq"
    seconds "$loader" "$floor" --read "$win_a" "$win_b" >>"$pair/times-floor_read"
    seconds "$loader" "$exe" -r "$win_a" "$win_b" >>"$pair/times-thorough"
    seconds bash -c "cd '$pair' && diff -r a b" >>"$pair/times-diff_r"
    if [ -n "$other" ]; then
      seconds "$loader" "$other" -r --quick "$win_a" "$win_b" >>"$pair/times-other_quick"
      seconds "$loader" "$other" -r "$win_a" "$win_b" >>"$pair/times-other_thorough"
    fi
  done
  declare -A t
  for name in "${names[@]}"; do t[$name]=$(median <"$pair/times-$name"); done
  ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
  printf '  %-38s %7s s\n' "floor: listing both (Wine)" "${t[floor_list]}"
  printf '  %-38s %7s s\n' "floor: listing and reading (Wine)" "${t[floor_read]}"
  printf '  %-38s %7s s\n' "diff -rq" "${t[diff_rq]}"
  printf '  %-38s %7s s  %s x listing floor (at most 1.3)\n' "lumaro-diff -r --quick (Wine)" "${t[quick]}" \
    "$(ratio "${t[quick]}" "${t[floor_list]}")"
  printf '  %-38s %7s s\n' "diff -r" "${t[diff_r]}"
  printf '  %-38s %7s s  %s x reading floor (at most 1.1)\n' "lumaro-diff -r (Wine)" "${t[thorough]}" \
    "$(ratio "${t[thorough]}" "${t[floor_read]}")"
  if [ -n "$other" ]; then
    printf '  %-38s %7s s  %s x listing floor\n' "other lumaro-diff -r --quick (Wine)" "${t[other_quick]}" \
      "$(ratio "${t[other_quick]}" "${t[floor_list]}")"
    printf '  %-38s %7s s  %s x reading floor\n' "other lumaro-diff -r (Wine)" "${t[other_thorough]}" \
      "$(ratio "${t[other_thorough]}" "${t[floor_read]}")"
  fi
}

measure_pair "$tree_pair" "tree: $tree"
if [ "$flat_files" -gt 0 ]; then
  measure_pair "$flat_pair" "one folder of $flat_files small files"
fi
