#!/usr/bin/env python3
"""The layout check catches what it is for: in a copy of the sources it passes, and each planted
fault (a circle of two units within a folder, a circle around three, an include against the order
of folders, a folder circle, a missing header, a new folder without a place) makes it fail and
name the fault.

Usage: layout_check_test.py ROOT"""
import os
import shutil
import subprocess
import sys
import tempfile

root = sys.argv[1]
check = os.path.join(os.path.dirname(os.path.abspath(__file__)), "layout_check.py")

# (what is planted, file to add an include to, the include, a text the report must hold)
PLANTED = [
    ("two units of reading using each other", "zorvik-cal/reading/parts.h", "zorvik-cal/reading/inputs.h",
     "zorvik-cal/reading/parts -> zorvik-cal/reading/inputs"),
    ("a circle around three units of the program", "zorvik-cal/program/run_clock.h", "zorvik-cal/program/run.h",
     "a circle of units"),
    ("writing including reading", "zorvik-cal/writing/texts.cpp", "zorvik-cal/reading/parts.h",
     "zorvik-cal/writing/texts.cpp: includes zorvik-cal/reading/parts.h, against the order"),
    ("the record including the program, a circle of folders", "zorvik-cal/record/record.h",
     "zorvik-cal/program/convert.h", "a circle of folders"),
    ("the calendar including zorvik-cal", "calendar/civil.cpp", "zorvik-cal/record/record.h",
     "calendar/civil.cpp: includes zorvik-cal/record/record.h, against the order"),
    ("a header that does not exist", "zorvik-cal/sheet/layout.cpp", "zorvik-cal/sheet/no_such.h",
     "includes zorvik-cal/sheet/no_such.h, which does not exist"),
    ("a folder without a place in the order", "zorvik-cal/extras/thing.h", "calendar/civil.h",
     "folder zorvik-cal/extras has no place in the order"),
]


def run(tree):
    return subprocess.run([sys.executable, check, tree], capture_output=True, text=True)


failures = 0
with tempfile.TemporaryDirectory() as folder:
    clean = os.path.join(folder, "clean")
    for top in ("calendar", "zorvik-cal"):
        shutil.copytree(os.path.join(root, top), os.path.join(clean, top))
    done = run(clean)
    if done.returncode != 0:
        print("FAIL: the sources as they are:\n" + done.stdout)
        failures += 1
    for number, (what, path, include, expected) in enumerate(PLANTED):
        tree = os.path.join(folder, str(number))
        shutil.copytree(clean, tree)
        target = os.path.join(tree, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "a", encoding="utf-8") as f:
            f.write(f'\n#include "{include}"\n')
        done = run(tree)
        if done.returncode != 1 or expected not in done.stdout:
            print(f"FAIL: {what}: exit {done.returncode}, expected 1 and a report with: {expected}\n{done.stdout}")
            failures += 1
        else:
            print(f"caught: {what}")
sys.exit(1 if failures else 0)
