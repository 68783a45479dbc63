#!/usr/bin/env python3
"""The battle's concerns stay apart in the build: no battle/ header includes
itself through others, and a change to a concern's own header recompiles at
most a few files of the default build, read from the build's dependency log.

concern_headers.py <source dir> <build dir> <most> <header>...
"""
import os
import re
import subprocess
import sys

source, build, most, headers = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]
failed = False

# the include graph of battle/'s headers, as written
include = re.compile(r'^\s*#\s*include\s+"(battle/[^"]+\.h)"', re.M)
graph = {}
for name in sorted(os.listdir(os.path.join(source, "battle"))):
    if name.endswith(".h"):
        with open(os.path.join(source, "battle", name), encoding="utf-8") as f:
            graph["battle/" + name] = include.findall(f.read())


def cycle_from(start, node, path):
    for next_header in graph.get(node, []):
        if next_header == start:
            return path + [next_header]
        if next_header not in path:
            found = cycle_from(start, next_header, path + [next_header])
            if found:
                return found
    return None


for header in graph:
    found = cycle_from(header, header, [header])
    if found:
        print("an include cycle: " + " -> ".join(found))
        failed = True
        break

# every object the default build makes, and the files each was compiled from
def ninja(*tool):
    return subprocess.run(["ninja", "-C", build, "-t", *tool], check=True, capture_output=True, text=True).stdout


made = {line.strip() for line in ninja("inputs", "all").splitlines() if line.strip().endswith(".o")}
dependants = {}
obj = None
for line in ninja("deps").splitlines():
    if line and not line[0].isspace():
        obj = line.split(":")[0] if "#deps" in line else None
    elif obj in made and line.strip():
        dependants.setdefault(os.path.realpath(line.strip()), set()).add(obj)

for header in headers:
    path = os.path.realpath(os.path.join(source, header))
    if not os.path.exists(path):
        print(f"{header}: no such header")
        failed = True
        continue
    objects = sorted(dependants.get(path, set()))
    print(f"{header}: {len(objects)} files of the build see it")
    if len(objects) > most:
        print("  more than %d: %s" % (most, " ".join(objects)))
        failed = True

sys.exit(1 if failed else 0)
