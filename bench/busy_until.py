#!/usr/bin/env python3
"""Waits until a process has used no processor time for a while and prints
the seconds from a start moment to the last moment it was seen busy.

Usage: busy_until.py PID START [QUIET]
  START: the start moment, seconds since the epoch (date +%s.%N);
  QUIET: how long the process must stay idle, in seconds (default 0.3).
Polls /proc every 5 ms from one process, so that the measuring takes next to
no processor time from what it measures. Fails when the process ends first.
"""
import sys
import time


def ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        # Fields after the command name, which may hold spaces: utime and
        # stime are the 14th and 15th fields of the line.
        rest = stat.read().rsplit(")", 1)[1].split()
    return int(rest[11]) + int(rest[12])


def main():
    pid = int(sys.argv[1])
    start = float(sys.argv[2])
    quiet = float(sys.argv[3]) if len(sys.argv) > 3 else 0.3
    last_busy = time.time()
    previous = ticks(pid)
    while time.time() - last_busy < quiet:
        time.sleep(0.005)
        current = ticks(pid)
        if current != previous:
            last_busy = time.time()
            previous = current
    print(f"{last_busy - start:.2f}")


if __name__ == "__main__":
    try:
        main()
    except FileNotFoundError:
        sys.exit("the process ended before it went idle")
