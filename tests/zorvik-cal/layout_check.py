#!/usr/bin/env python3
"""Checks the shape of zorvik-cal's code: its folders depend on each other in one direction only,
and no unit (a header with its source file) includes, directly or around several others, a unit
that includes it back.

Usage: layout_check.py ROOT   (the top of the source tree)

The order, from the top: program uses reading, writing and sheet; those three use record; all of
them use calendar/.  reading and writing never include each other, and the sheet neither of them.
A new folder must be given its place in ORDER before it can be included.  Prints what is wrong and
exits 1, or prints a one-line summary and exits 0."""
import os
import re
import sys

# Each folder and the folders it may include, besides itself.
ORDER = {
    "calendar": set(),
    "zorvik-cal/record": {"calendar"},
    "zorvik-cal/reading": {"zorvik-cal/record", "calendar"},
    "zorvik-cal/writing": {"zorvik-cal/record", "calendar"},
    "zorvik-cal/sheet": {"zorvik-cal/record", "calendar"},
    "zorvik-cal/program": {"zorvik-cal/reading", "zorvik-cal/writing", "zorvik-cal/sheet", "zorvik-cal/record",
                           "calendar"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCES = (".h", ".cpp")


def folder_of(path):
    parts = path.split("/")
    return "/".join(parts[:2]) if parts[0] == "zorvik-cal" else parts[0]


def read_tree(root):
    """{file: [included files]} for every source file under calendar/ and zorvik-cal/."""
    files = {}
    for top in ("calendar", "zorvik-cal"):
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if name.endswith(SOURCES):
                    path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
                    with open(os.path.join(root, path), encoding="utf-8") as f:
                        files[path] = INCLUDE.findall(f.read())
    return files


def unit_of(path):
    return os.path.splitext(path)[0]


def circles(graph):
    """The strongly connected components of more than one node, or of one that uses itself."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        # An explicit stack would serve deeper graphs; a few hundred units recurse safely.
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for other in sorted(graph.get(node, ())):
            if other not in index:
                visit(other)
                low[node] = min(low[node], low[other])
            elif other in on_stack:
                low[node] = min(low[node], index[other])
        if low[node] == index[node]:
            component = []
            while True:
                other = stack.pop()
                on_stack.discard(other)
                component.append(other)
                if other == node:
                    break
            if len(component) > 1 or node in graph.get(node, ()):
                found.append(sorted(component))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def cycle_through(component, graph):
    """One way round the component, from its first node back to it."""
    members, start = set(component), component[0]
    path, seen = [start], {start}

    def walk(node):
        for other in sorted(graph.get(node, ())):
            if other == start:
                return True
            if other in members and other not in seen:
                seen.add(other)
                path.append(other)
                if walk(other):
                    return True
                path.pop()
        return False

    walk(start)
    return path + [start]


def check(root):
    files = read_tree(root)
    faults = []
    units, folders = {}, {}
    for path, includes in sorted(files.items()):
        folder = folder_of(path)
        if folder not in ORDER:
            faults.append(f"{path}: folder {folder} has no place in the order of folders (layout_check.py)")
            continue
        for included in includes:
            if not included.startswith(("calendar/", "zorvik-cal/")):
                continue   # the tests' own headers and the like
            if included not in files:
                faults.append(f"{path}: includes {included}, which does not exist")
                continue
            target = folder_of(included)
            if target != folder and target not in ORDER[folder]:
                faults.append(f"{path}: includes {included}, against the order: {folder} may include "
                              f"{', '.join(sorted(ORDER[folder])) or 'nothing of zorvik-cal'}")
            if unit_of(included) != unit_of(path):
                units.setdefault(unit_of(path), set()).add(unit_of(included))
            if target != folder:
                folders.setdefault(folder, set()).add(target)
    for component in circles(units):
        faults.append("a circle of units, each using the next: " + " -> ".join(cycle_through(component, units)))
    for component in circles(folders):
        faults.append("a circle of folders: " + " -> ".join(cycle_through(component, folders)))
    return files, faults


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    files, faults = check(sys.argv[1])
    if faults:
        print("\n".join(faults))
        sys.exit(1)
    units = {unit_of(p) for p in files}
    print(f"layout: {len(files)} files, {len(units)} units in {len({folder_of(p) for p in files})} folders, "
          "no circle, every include in order")


if __name__ == "__main__":
    main()
