#!/usr/bin/env python3
"""How long a sheet takes, as a user waits for it: zorvik-cal YEAR --sheet FILE, whole process.

Usage: bench/zorvik_cal_sheet_bench.py [ZORVIK_CAL] [RUNS]   (default build/native/zorvik-cal/zorvik-cal, 9)

Writes 2026 on A4 as PDF, SVG and PNG (at the default 150 dpi, and at 300 dpi) into a temporary
folder, each form in turn, A B C D E A B C D E ..., with the year printed as text in the terminal
(zorvik-cal 2026) among them as the floor: the same program's start-up and arithmetic without a page.
Prints each median wall time, its ratio to the floor, and for each form at its defaults whether it
is under the goal of 0.2 s.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
program = sys.argv[1] if len(sys.argv) > 1 else os.path.join(top, "build/native/zorvik-cal/zorvik-cal")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 9
goal = 0.2   # for each form at its defaults; 300 dpi is shown for comparison
goal_forms = ["PDF", "SVG", "PNG 150 dpi"]
# The leap-second list of the system, if it can be read; its warning, if any, goes nowhere.
env = dict(os.environ, TZ="UTC0")

with tempfile.TemporaryDirectory() as folder:
    commands = {
        "terminal grid (floor)": [program, "2026"],
        "PDF": [program, "2026", "--sheet", os.path.join(folder, "sheet.pdf")],
        "SVG": [program, "2026", "--sheet", os.path.join(folder, "sheet.svg")],
        "PNG 150 dpi": [program, "2026", "--sheet", os.path.join(folder, "sheet.png")],
        "PNG 300 dpi": [program, "2026", "--sheet", os.path.join(folder, "sheet-300.png"), "--dpi", "300"],
    }

    def timed(command):
        start = time.perf_counter()
        subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        return time.perf_counter() - start

    for command in commands.values():   # warm the page cache and the font cache
        timed(command)
    times = {name: [] for name in commands}
    for _ in range(runs):
        for name, command in commands.items():
            times[name].append(timed(command))
    sizes = {name: os.path.getsize(command[3]) for name, command in commands.items() if len(command) > 3}

floor = statistics.median(times["terminal grid (floor)"])
for name, values in times.items():
    median = statistics.median(values)
    size = f", {sizes[name] // 1024} KiB" if name in sizes else ""
    verdict = "" if name not in goal_forms else ("  under 0.2 s" if median < goal else "  OVER 0.2 s")
    print(f"{name:22s} median {median * 1000:4.0f} ms (min {min(values) * 1000:.0f}, max {max(values) * 1000:.0f})"
          f"  {median / floor:5.1f} x floor{size}{verdict}")
