#!/usr/bin/env python3
"""The peer of bench_merge: numpy merging the same two logs on the depth.

Makes the same logs as the benchmark (ROWS rows, CURVES curves each, file 2
starting half way down file 1 at another step, a null in every 89th sample)
and times, with the logs already in memory, the merge the program does: the
rows of file 1 down to the end of the shared depths, then the rows of file 2
beyond them, every column of file 1 and every column of file 2, the columns
of file 2 interpolated (numpy.interp, a null on either side gives a null)
at the depths of file 1 inside the shared depths. Prints the median of
RUNS runs in milliseconds on one line: "peer: N ms".

usage: merge_peer.py ROWS CURVES RUNS
"""
import sys
import time

import numpy as np

NULL = -999.25


def make_log(rows, curves, start, step):
    r = np.arange(rows)
    depth = start + r * step
    columns = []
    for c in range(1, curves):
        values = 100 + 50 * np.sin(r * 0.001 * c)
        values[(r + c) % 89 == 0] = NULL
        columns.append(values)
    return depth, columns


def merge(depth1, columns1, depth2, columns2):
    top = max(depth1[0], depth2[0])
    bottom = min(depth1[-1], depth2[-1])
    # File 1 starts first and is the one whose data are used where both have
    # data; file 2 ends last.
    own = depth1 <= bottom
    after = depth2 > bottom
    inside = own & (depth1 >= top)
    shared = depth1[inside]
    before = int(np.count_nonzero(own)) - len(shared)
    tail = int(np.count_nonzero(after))
    merged = [np.concatenate((depth1[own], depth2[after]))]
    for values in columns1:
        merged.append(np.concatenate((values[own], np.full(tail, NULL))))
    for values in columns2:
        known = np.where(values == NULL, np.nan, values)
        inner = np.interp(shared, depth2, known)
        inner[np.isnan(inner)] = NULL
        merged.append(np.concatenate((np.full(before, NULL), inner, values[after])))
    return merged


def main():
    rows, curves, runs = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
    step1 = 0.1524
    depth1, columns1 = make_log(rows, curves, 1000, step1)
    depth2, columns2 = make_log(rows, curves, 1000 + rows // 2 * step1, 0.1)
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        merged = merge(depth1, columns1, depth2, columns2)
        times.append((time.perf_counter() - start) * 1000)
        del merged
    times.sort()
    print("peer: %.1f ms" % times[len(times) // 2])


if __name__ == "__main__":
    main()
