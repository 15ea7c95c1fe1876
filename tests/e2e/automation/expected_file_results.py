"""Prints what tests/e2e/automation/file_comparison.vbs should read: the
blocks lumaro-diff --blocks gives for each set of flags, and every line of
both files with its state, length and bytes (line end included).
Usage: expected_file_results.py FIRST SECOND BLOCKS_DIR
BLOCKS_DIR holds one lumaro-diff --blocks output per flag set, named
"E_W_C.txt" after the flags (expand tabs, whitespace rule, case)."""
import re
import sys

FLAG_SETS = [(-1, 0, 0), (4, 0, 0), (-1, 1, 0), (-1, 2, 0), (-1, 0, 1)]
STATES = {"unchanged": (0, 0), "changed": (1, 1), "inserted": (None, 2), "removed": (3, None)}


def lines_of(path):
    data = open(path, "rb").read().decode("latin-1")
    return re.findall(r"[^\r\n]*(?:\r\n|\n\r|\r|\n)|[^\r\n]+$", data)


def blocks(directory, flags):
    with open("%s/%d_%d_%d.txt" % ((directory,) + flags)) as f:
        return [line.split() for line in f.read().replace("\r", "").splitlines() if line.strip()]


def shown(text):
    return text.replace("\r", "\\r").replace("\n", "\\n")


def main():
    first, second, directory = sys.argv[1:4]
    for flags in FLAG_SETS:
        print("flags %d %d %d" % flags)
        for state, start1, start2, count1, count2 in blocks(directory, flags):
            print("block %s %s %s %s" % (start1, start2, count1, count2))
    texts = [lines_of(first), lines_of(second)]
    states = [[None] * len(texts[0]), [None] * len(texts[1])]
    for state, start1, start2, count1, count2 in blocks(directory, FLAG_SETS[0]):
        for side, start, count in ((0, int(start1), int(count1)), (1, int(start2), int(count2))):
            for line in range(start, start + count):
                states[side][line] = STATES[state][side]
    for side in (0, 1):
        for number, text in enumerate(texts[side]):
            print("line %d %d %d %d [%s]" % (side, number, states[side][number], len(text), shown(text)))


main()
