#!/usr/bin/env python3
"""The peer of bench_crosssection: matplotlib drawing the same cross section.

Reads the same template file, makes the same synthetic logs (numpy's own
random numbers), and draws every column side by side as the program does:
each log track's curves on their scales, the value and depth grids, depth
labels, the zone lines across the tracks and between the wells. Prints the
time matplotlib takes to draw the figure (Agg), in milliseconds, on one line:
"peer: N ms".

usage: crosssection_peer.py WELLS ROWS TEMPLATE
"""
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402


def read_template(path):
    values = {}
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if "=" in line:
                key, value = line.strip().split("=", 1)
                values.setdefault(key.strip(), value.strip())
    return values


def colour(text):
    inner = text[text.find("(") + 1:text.find(")")]
    r, g, b = (int(float(v)) for v in inner.split(","))
    return (r / 255, g / 255, b / 255)


def make_log(rows, top, seed):
    random = np.random.default_rng(seed)
    i = np.arange(rows)
    shale = np.where(((i // 200 + seed) % 3) == 0, 0.8, 0.2)
    porosity = (1 - shale) * 0.25 + 0.02
    return {
        "DEPT": top + i * 0.1524,
        "GR": 20 + 110 * shale + 4 * random.normal(size=rows),
        "CALI": 8.5 + shale + 0.1 * random.normal(size=rows),
        "ILD": 10 ** (0.3 + 1.5 * (1 - shale) + 0.1 * random.normal(size=rows)),
        "RHOB": 2.65 - 1.65 * porosity + 0.02 * random.normal(size=rows),
        "NPHI": porosity + 0.28 * shale + 0.01 * random.normal(size=rows),
    }


def main():
    wells, rows, template_path = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    t = read_template(template_path)
    scale = float(t.get("All.Scale", 50))
    pos_y = float(t.get("All.PosY", 100))
    tracks = []
    edges = []
    for k in range(1, int(t.get("All.nTrack", 0)) + 1):
        p = f"Track{k}."
        edges.append((float(t[p + "PosX"]), float(t[p + "PosX"]) + float(t[p + "Width"])))
        if t.get(p + "Type", "0") != "0":
            continue
        curves = []
        for c in range(1, int(t.get(p + "nCurve", 0)) + 1):
            q = f"{p}Curve{c}."
            curves.append({
                "name": t.get(q + "NameX", ""),
                "colour": colour(t.get(q + "Color", "rgb(0,0,0)")),
                "width": float(t.get(q + "LineWidth", 1)),
                "log": t.get(q + "Logaritmic", "0") == "1",
                "reverse": t.get(q + "Reverse", "0") == "1",
                "min": float(t.get(q + "ScaleXMin", 0)),
                "max": float(t.get(q + "ScaleXMax", 1)),
                "micro": float(t.get(q + "GridY.MicroStep", 0)),
                "macro": float(t.get(q + "GridY.MacroStep", 0)),
            })
        tracks.append((float(t[p + "PosX"]), float(t[p + "Width"]), curves))
    # The plot's width as the program measures it: the left margin equals
    # the right one.
    plot_width = min(e[0] for e in edges) + max(e[1] for e in edges) + 10

    logs = [make_log(rows, 37.0 * w, w) for w in range(wells)]
    # Each well over its own depth range, as the program plots a log.
    span = rows * 0.1524
    track_height = span * 125 / scale
    height = pos_y + track_height + 100
    width = 20 + wells * (plot_width + 20)

    start = time.perf_counter()
    fig = plt.figure(figsize=(width / 100, height / 100), dpi=100)
    for w, log in enumerate(logs):
        x0 = 20 + w * (plot_width + 20)
        for posx, tw, curves in tracks:
            ax = fig.add_axes([(x0 + posx) / width, 100 / height, tw / width,
                               track_height / height])
            top = log["DEPT"][0]
            ax.set_ylim(top + span, top)
            for i, c in enumerate(curves):
                axis = ax if i == 0 else ax.twiny()
                axis.plot(log[c["name"]], log["DEPT"], color=c["colour"], linewidth=c["width"])
                lo, hi = (c["max"], c["min"]) if c["reverse"] else (c["min"], c["max"])
                if c["log"]:
                    axis.set_xscale("log")
                axis.set_xlim(lo, hi)
                axis.set_xlabel(c["name"], color=c["colour"])
            # The macro depth grid with its labels; the micro one as plain
            # lines, without ticks of its own.
            if curves and curves[0]["macro"] > 0:
                ax.set_yticks(np.arange(top, top + span, curves[0]["macro"]))
            if curves and curves[0]["micro"] > 0:
                ax.hlines(np.arange(top, top + span, curves[0]["micro"]), *ax.get_xlim(),
                          colors=[(0.86, 0.86, 0.86)], linewidths=0.5)
            ax.grid(True, which="major", color=(0.6, 0.6, 0.6), linewidth=0.5)
            ax.tick_params(labelsize=6)
        fig.text(x0 / width + plot_width / 2 / width, 1 - 15 / height, f"W{w + 1} - BENCH",
                 ha="center")
    fig.canvas.draw()
    elapsed = (time.perf_counter() - start) * 1000
    print(f"peer: {elapsed:.0f} ms ({int(width)} x {int(height)} pixels)")


if __name__ == "__main__":
    main()
