#!/usr/bin/env python3
"""Runs every `$ zorvik-cal ...` example of the README's "Command line" section and of the man
page's EXAMPLES, exactly as written, and compares what it prints with the output shown there.

Usage: doc_examples_check.py README MAN_PAGE LEAP_LIST PROGRAM [EMULATOR]

The examples are runs on 2026-12-12 (ZORVIK_CAL_NOW fixes the clock at 12:00 UTC) on a machine whose
leap-second list, /usr/share/zoneinfo/leap-seconds.list, expired on 2026-06-28: `zorvik-cal` here is
the program given that list, LEAP_LIST, whose path the output then shows as the system's.  Standard
error comes before standard output, as on a terminal, since zorvik-cal writes its output last."""
import os
import re
import subprocess
import sys
import tempfile

readme, manual, leap_list, program = sys.argv[1:5]
emulator = sys.argv[5] if len(sys.argv) > 5 else ""
SYSTEM_LIST = "/usr/share/zoneinfo/leap-seconds.list"


def examples_of(lines):
    """(command, output lines) of each "$ " line in lines of a block."""
    found, i = [], 0
    while i < len(lines):
        if lines[i] is None or not lines[i].startswith("$ "):
            i += 1
            continue
        command, output = lines[i][2:], []
        i += 1
        while i < len(lines) and lines[i] is not None and not lines[i].startswith("$ "):
            output.append(lines[i])
            i += 1
        while output and output[-1] == "":
            output.pop()
        found.append((command, output))
    return found


def readme_examples(path):
    text = open(path, encoding="utf-8").read()
    section = text[text.index("## Command line"):]
    section = section[:section.index("\n## ", 1)]
    # Indented lines are the code; other text ends a block (None).
    lines = [l[4:] if l.startswith("    ") else ("" if l == "" else None) for l in section.splitlines()]
    return examples_of(lines)


def unescape(line):
    return line.replace("\\-", "-").replace("\\e", "\\").replace("\\(aq", "'").replace("\\&", "")


def manual_examples(path):
    text = open(path, encoding="utf-8").read()
    section = text[text.index(".SH EXAMPLES"):]
    lines, literal = [], False
    for line in section.splitlines()[1:]:
        if line.startswith(".SH"):
            break
        if line in (".nf", ".fi"):
            literal = line == ".nf"
            lines.append(None)
        elif literal:
            lines.append(unescape(line))
    return examples_of(lines)


def run(folder, command):
    env = dict(os.environ, PATH=folder + os.pathsep + os.environ["PATH"], ZORVIK_CAL_NOW="1797076800", TZ="UTC0")
    env.pop("NO_COLOR", None)
    done = subprocess.run(["bash", "-c", command], cwd=folder, env=env, stdin=subprocess.DEVNULL,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    text = done.stdout.replace("\r", "")
    for shown in ("Z:" + leap_list, leap_list):
        text = text.replace(shown, SYSTEM_LIST)
    return text.splitlines()


failures = 0
with tempfile.TemporaryDirectory() as folder:
    given = ("Z:" if emulator else "") + leap_list
    with open(os.path.join(folder, "zorvik-cal"), "w") as wrapper:
        wrapper.write('#!/usr/bin/env bash\nexec %s"%s" --leap-seconds "%s" "$@"\n'
                      % ('"%s" ' % emulator if emulator else "", program, given))
    os.chmod(os.path.join(folder, "zorvik-cal"), 0o755)
    for name, examples, least in [("README", readme_examples(readme), 10), ("man page", manual_examples(manual), 4)]:
        if len(examples) < least:
            print("FAIL: %s: only %d examples found" % (name, len(examples)))
            failures += 1
        for command, shown in examples:
            got = run(folder, command)
            if got != shown:
                print("FAIL: %s: $ %s\n--- shown\n%s\n--- printed\n%s" % (name, command, "\n".join(shown), "\n".join(got)))
                failures += 1
        print("%s: %d examples" % (name, len(examples)))
print("%d failure(s)" % failures if failures else "documentation examples: all passed")
sys.exit(1 if failures else 0)
