#!/usr/bin/env python3
"""Reports the widest headers of src/ outside base/, and fails when one passes its allowance.

A header's reach is the number of translation units that include it, directly or not: the ones
that a touch of it recompiles. It is read from the compiler's own dependency lists in the build's
ninja log, so the build must have run first. Allowances are shares of all translation units, so
that they hold as the tree grows and still catch a header that suddenly reaches further
(docs/speed.md says how to raise one).

Each feature adds readers of the headers it needs: its controller, model, windows, practice-server
file and tests. The folders where features add units are named in the allowances ('features'), and
those units neither count nor are counted: a share is of the units outside them, so adding a
feature never means raising an allowance. What fails is a header that spreads through the rest.

The window and controller toolkits are read by every window and controller by design, so their
share grows with those of the core too. Such a header is given an audience, a group of translation
units named by the header that makes them what they are (a window is what reads the window base),
and only its reach beyond that audience counts against its allowance.
"""
import os
import subprocess
import sys
from pathlib import Path

SHOWN = 10


def source_of(name):
    """CMakeFiles/features.dir/src/features/x.cpp.o -> src/features/x.cpp; a test's object names
    its file from tests/."""
    source = name.split(".dir/", 1)[-1].removesuffix(".o")
    return source if name.split("/")[0] != "tests" else f"tests/{source}"


def object_files(build, feature_folders=()):
    """The objects that the build makes now; the log may still remember removed ones. The tables
    and catalogues that the build writes (registered/) read every header of their kind by design,
    so they are left out, and so are the units that features add."""
    listing = subprocess.run(["ninja", "-C", build, "-t", "targets", "all"], check=True,
                             capture_output=True, text=True).stdout
    objects = {line.split(":")[0] for line in listing.splitlines()}
    return {name for name in objects if name.endswith(".o") and "/registered/" not in name
            and not source_of(name).startswith(tuple(feature_folders))}


def reach(build, src, feature_folders=()):
    """Maps each header under src/ outside base/ to the set of objects that depend on it."""
    log = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True, capture_output=True,
                         text=True).stdout
    wanted = object_files(build, feature_folders)
    prefix = str(src) + "/"
    build = os.path.abspath(build)
    readers = {}
    target = None
    for line in log.splitlines():
        if not line.startswith(" "):
            name = line.split(":")[0] if ":" in line else None
            target = name if name in wanted else None
        elif target:
            # With a compiler cache the paths may be relative to the build.
            path = os.path.normpath(os.path.join(build, line.strip()))
            if path.startswith(prefix) and path.endswith(".h"):
                header = path[len(prefix):]
                if not header.startswith("base/"):
                    readers.setdefault(header, set()).add(target)
    return readers, len(wanted)


class Allowance:
    def __init__(self, share, audience=()):
        self.share = share
        self.audience = tuple(audience)

    def describe(self):
        beyond = f" beyond {' and '.join(self.audience)}" if self.audience else ""
        return f"{self.share:g}%{beyond}"


def read_allowances(path):
    """Lines of 'HEADER PERCENT [beyond GROUP...]  # reason', where '*' gives the share for every
    header not named, 'group NAME HEADER' names the translation units that read HEADER, and
    'features FOLDER...' the folders where features add units."""
    allowances = {}
    groups = {"features": []}
    for number, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        words = line.split("#")[0].split()
        if not words:
            continue
        if words[0] == "features":
            groups["features"] += words[1:]
        elif words[0] == "group" and len(words) == 3:
            groups[words[1]] = words[2]
        elif len(words) == 2 or (len(words) > 3 and words[2] == "beyond"):
            allowances[words[0]] = Allowance(float(words[1]), words[3:])
        else:
            raise SystemExit(f"{path}:{number}: error: cannot read '{line.strip()}'")
    for header, allowance in allowances.items():
        for name in allowance.audience:
            if name not in groups or name == "features":
                raise SystemExit(f"{path}: error: {header} names an unknown group '{name}'")
    return allowances, groups


def counted(objects, allowance, readers, groups):
    """The objects that count against an allowance: those outside its audience."""
    for name in allowance.audience:
        objects = objects - readers.get(groups[name], set())
    return objects


def main(build, allowances_file, src=Path(__file__).resolve().parent.parent / "src"):
    allowances, groups = read_allowances(allowances_file)
    readers, units = reach(build, src, groups.pop("features"))
    if not units or not readers:
        print(f"{build} holds no dependency lists yet: build it first")
        return 1
    default = allowances.get("*", Allowance(100))
    widest = sorted(readers.items(), key=lambda item: (-len(item[1]), item[0]))
    print(f"The widest headers outside base/, of the {units} translation units that features do "
          f"not add:")
    for header, objects in widest[:SHOWN]:
        share = 100 * len(objects) / units
        allowed = allowances.get(header, default)
        beyond = ""
        if allowed.audience:
            reached = counted(objects, allowed, readers, groups)
            beyond = f", {100 * len(reached) / units:.1f}% beyond"
        print(f"  {len(objects):5} {share:5.1f}%  (allowed {allowed.describe()}{beyond})  {header}")
    faults = 0
    for header, objects in widest:
        allowed = allowances.get(header, default)
        reached = counted(objects, allowed, readers, groups)
        share = 100 * len(reached) / units
        if share > allowed.share:
            print(f"src/{header}: error: reaches {len(reached)} translation units, {share:.1f}%,"
                  f" past its allowance of {allowed.describe()} in {allowances_file}")
            faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
