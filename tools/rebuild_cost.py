#!/usr/bin/env python3
"""Prints what an edit of each header costs the dev build, as a table for docs/speed.md.

    tools/rebuild_cost.py [--time] [HEADER...]     headers from src/; without any, those that
                                                   docs/speed.md follows

For each header: the translation units that an edit recompiles (from the compiler's dependency
lists in the build, so the build must have run), the sum of their compile times as ninja last
logged them and the slowest of them. A unit that the compiler cache served is logged short, so for
true figures build once with CCACHE_DISABLE=1. With --time it touches the header and recompiles
those units with the cache off ($JOBS jobs, 3 by default), and gives the seconds beside the load
average as it began: the machine may be shared, so the seconds are only a guide.
"""
import os
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build" / "dev"
FOLLOWED = ["features/hud/hud.h", "features/dungeons/runtime/fu_ben_ctrl.h", "framework/mirror.h",
            "base/fields.h", "protocol/message_blocks.h", "features/character/talents/talent_ctrl.h"]


def ninja(*arguments, **options):
    return subprocess.run(["ninja", "-C", str(BUILD), *arguments], check=True, text=True,
                          capture_output=True, **options).stdout


def readers():
    """Maps each file to the units (objects and precompiled headers) whose dependencies name it."""
    found = {}
    unit = None
    for line in ninja("-t", "deps").splitlines():
        if not line.startswith(" "):
            unit = line.split(":")[0] if line.endswith("(VALID)") else None
        elif unit:
            path = os.path.normpath(os.path.join(BUILD, line.strip()))
            found.setdefault(path, set()).add(unit)
    return found


def logged_seconds():
    """The last logged compile time of each output, in seconds."""
    seconds = {}
    for line in (BUILD / ".ninja_log").read_text(encoding="utf-8").splitlines()[1:]:
        start, end, _, output, _ = line.split("\t")
        seconds[output] = (int(end) - int(start)) / 1000
    return seconds


def shown(unit):
    """CMakeFiles/features.dir/src/features/x.cpp.o -> src/features/x.cpp; tests from tests/."""
    source = unit.split(".dir/", 1)[-1].removesuffix(".o")
    return f"tests/{source}" if unit.startswith("tests/") else source


def recompile(header, units):
    (ROOT / "src" / header).touch()
    load = os.getloadavg()[0]
    start = time.monotonic()
    subprocess.run(["ninja", "-C", str(BUILD), "-j", os.environ.get("JOBS", "3"), *sorted(units)],
                   check=True, stdout=subprocess.DEVNULL,
                   env={**os.environ, "CCACHE_DISABLE": "1"})
    return time.monotonic() - start, load


def main(arguments):
    timed = arguments[:1] == ["--time"]
    headers = arguments[1 if timed else 0:] or FOLLOWED
    if not (BUILD / ".ninja_log").exists():
        print("build/dev has not been built: run ./check first", file=sys.stderr)
        return 1
    found = readers()
    head = "| header | units | logged compile time | slowest unit |"
    rule = "|---|---|---|---|"
    if timed:
        head += f" recompiled, {os.environ.get('JOBS', '3')} jobs | load average |"
        rule += "---|---|"
    print(head)
    print(rule)
    for header in headers:
        units = found.get(str(ROOT / "src" / header), set())
        seconds = logged_seconds()
        took = {unit: seconds.get(unit, 0) for unit in units}
        slowest = max(took, key=took.get, default=None)
        row = (f"| `{header}` | {len(units)} | {sum(took.values()):.0f} s | "
               + (f"{took[slowest]:.0f} s, `{shown(slowest)}` |" if slowest else "|"))
        if timed and units:
            wall, load = recompile(header, units)
            row += f" {wall:.0f} s | {load:.1f} |"
        print(row, flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
