#!/usr/bin/env bash
# The layer check on a small tree of its own: a clean tree passes; an include
# across the table, an include from a folder outside it and a bare include
# each fail with the file, the line and the include named; so does a table
# row that allows a layer not below it. A folder inside the lowest layer is a
# layer above the top one, as options/sheet is.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/low/top" "$tree/high/inner" "$tree/high" "$tree/tests"
cat >"$tree/README.md" <<'MD'
## Layers

| layer | folder | what it holds | may include |
| --- | --- | --- | --- |
| 1 | `low` | the bottom | — |
| 2 | `high/inner` | a layer inside a folder | `low` |
| 3 | `high` | the top | `high/inner` `low` |
| 4 | `low/top` | a layer inside the bottom folder, above the top | `high` `low` |

## Next
MD
echo '#pragma once' >"$tree/low/a.h"
echo '#include "low/a.h"' >"$tree/high/inner/b.h"
printf '#include "high/inner/b.h"\n#include "low/a.h"\n#include <vector>\n' >"$tree/high/c.cpp"
printf '#include "high/inner/b.h"\n#include "low/a.h"\n' >"$tree/tests/t.cpp"
printf '#include "high/c.cpp"\n#include "low/a.h"\n' >"$tree/low/top/d.cpp"

fail() { echo "FAIL: $*"; exit 1; }
python3 "$check" --root "$tree" >"$tree/out" || fail "a clean tree was refused: $(cat "$tree/out")"

expect_fault() {  # file, line to add, expected text
    cp "$tree/$1" "$tree/saved"
    echo "$2" >>"$tree/$1"
    if python3 "$check" --root "$tree" >"$tree/out"; then fail "$1 with $2 passed"; fi
    grep -qF "$3" "$tree/out" || fail "expected '$3', got: $(cat "$tree/out")"
    mv "$tree/saved" "$tree/$1"
}
expect_fault low/a.h '#include "high/c.cpp"' 'low/a.h:2: #include "high/c.cpp": layer low may not include from high'
expect_fault high/inner/b.h '#include "high/c.cpp"' 'high/inner/b.h:2: #include "high/c.cpp": layer high/inner may not include from high'
expect_fault high/c.cpp '#include "tests/t.cpp"' 'high/c.cpp:4: #include "tests/t.cpp": layer high includes from tests, which is no layer'
expect_fault high/c.cpp '#include "a.h"' 'high/c.cpp:4: #include "a.h" does not name a file from the repository'
expect_fault low/a.h '#include "low/top/d.cpp"' 'low/a.h:2: #include "low/top/d.cpp": layer low may not include from low/top'
expect_fault high/c.cpp '#include "low/top/d.cpp"' 'high/c.cpp:4: #include "low/top/d.cpp": layer high may not include from low/top'

# A row that allows a layer of its own number or above.
cp "$tree/README.md" "$tree/saved"
sed -i 's/| 2 | `high\/inner` | a layer inside a folder | `low` |/| 2 | `high\/inner` | a layer inside a folder | `low` `high` |/' "$tree/README.md"
if python3 "$check" --root "$tree" >"$tree/out"; then fail "a row allowing a higher layer passed"; fi
grep -qF 'layer high/inner (2) may include high (3), which is not below it' "$tree/out" ||
    fail "expected the row to be refused, got: $(cat "$tree/out")"
mv "$tree/saved" "$tree/README.md"
echo "layer check: all cases behave"
