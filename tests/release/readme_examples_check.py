#!/usr/bin/env python3
"""Runs every "> zorvik-cal.exe ..." example of the zip's README.txt as a user would: the line
as typed into cmd (a batch file of that one line, so that cmd itself parses its quotes), in a
folder that holds zorvik-cal.exe, on 2026-12-12 (ZORVIK_CAL_NOW); and compares what it prints,
standard error first, with the output shown under it.  Each must end with exit status 0, and a
sheet it names must be there afterwards.

Usage: readme_examples_check.py README_TXT_IN WINE_RUN ZORVIK_CAL_EXE SCRATCH_FOLDER"""
import os
import shutil
import subprocess
import sys

readme, wine_run, program, scratch = sys.argv[1:5]


def examples(path):
    """(command, output lines) of each "  > " line; its output is the indented lines under it."""
    found, command, output = [], None, []
    for line in open(path, encoding="utf-8").read().splitlines() + [""]:
        if line.startswith("  > "):
            command, output = line[4:], []
        elif command is not None and line.startswith("  "):
            output.append(line[2:])
        elif command is not None:
            found.append((command, output))
            command = None
    return found


shutil.rmtree(scratch, ignore_errors=True)
os.makedirs(scratch)
shutil.copy(program, os.path.join(scratch, "zorvik-cal.exe"))
env = dict(os.environ, ZORVIK_CAL_NOW="1797076800", TZ="UTC0")
env.pop("NO_COLOR", None)
failures = 0
found = examples(readme)
if len(found) < 3:
    print("FAIL: only %d examples found" % len(found))
    failures += 1
for command, shown in found:
    with open(os.path.join(scratch, "example.cmd"), "w", newline="\r\n") as batch:
        batch.write("@echo off\n%s\n" % command)
    done = subprocess.run([wine_run, "cmd", "/c", "example.cmd"], cwd=scratch, env=env, stdin=subprocess.DEVNULL,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    printed = done.stdout.replace("\r", "").splitlines()
    words = command.split()
    sheet = words[words.index("--sheet") + 1] if "--sheet" in words else None
    if printed != shown:
        print("FAIL: > %s\n--- shown\n%s\n--- printed\n%s" % (command, "\n".join(shown), "\n".join(printed)))
        failures += 1
    elif done.returncode != 0:
        print("FAIL: > %s: exit status %d" % (command, done.returncode))
        failures += 1
    elif sheet and not open(os.path.join(scratch, sheet), "rb").read().startswith(b"<?xml"):
        print("FAIL: > %s: no SVG sheet in %s" % (command, sheet))
        failures += 1
    else:
        print("ok: > %s" % command)
print("%d failure(s)" % failures if failures else "README.txt examples: all passed")
sys.exit(1 if failures else 0)
