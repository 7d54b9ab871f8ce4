#!/usr/bin/env python3
"""Checks that every #include under src/ respects the order of layers (docs/architecture.md), keeps
each library behind its layer, and reaches into another feature only through that feature's faces.

    check_layers.py [SRC]                    fails on each fault, with its file and line
    check_layers.py [SRC] --trim-exceptions  drops the exceptions that no longer happen, and names
                                             them (SRC is the checkout's src/ unless named)

The includes of other features that were there before the faces are listed in
tools/layer_exceptions.txt, a list that only shrinks: an include that is not listed fails, and so
does a listed one that is gone, until the list is trimmed.
"""
import re
import sys
from pathlib import Path

LAYERS = ["base", "engine", "platform", "protocol", "framework", "ui", "player", "world",
          "features", "app"]
PRACTICE_MAY_INCLUDE = ("base/", "engine/", "platform/", "protocol/", "practice/",
                        "framework/tables/")
# The program's entry point is the one place where the client and the practice server meet.
MAY_INCLUDE_PRACTICE = {"app/main.cpp"}
# Each library stays behind the folders that wrap it, and out of their headers.
LIBRARY_HOMES = {"SDL": ["engine/"], "pugixml": ["engine/"], "asio": ["platform/"],
                 "curl/": ["platform/"], "openssl/": ["platform/"], "nlohmann/": ["base/"],
                 "fmt/": ["base/"], "httplib": ["practice/"], "CLI/": ["app/", "practice/"]}
# What a feature shows the others. Its seam groups, its one header of plain request functions, the
# read-only views of its mirrors, the registries that others fill, and the header named after its
# folder, which holds the specs that others hand it (features/hud/hud.h).
FACE_SUFFIXES = ("_seams.h", "_api.h", "_mirrors.h", "_registry.h")
SHARED_FEATURE = "common"
INCLUDE = re.compile(r'^#include (["<])([^">]+)[">]', re.M)
EXCEPTIONS = Path(__file__).resolve().parent / "layer_exceptions.txt"
SRC = Path(__file__).resolve().parent.parent / "src"


def feature_of(path):
    """features/dungeons/tower/x.h -> dungeons/tower; login, hud and common are whole features."""
    folders = path.split("/")[1:-1]
    whole = folders[:1] in (["login"], ["hud"], [SHARED_FEATURE])
    return "/".join(folders[:1 if whole else 2])


def is_face(header):
    name = header.rsplit("/", 1)[-1]
    feature = feature_of(header)
    return name.endswith(FACE_SUFFIXES) or header == f"features/{feature}/{Path(feature).name}.h"


def library_fault(source, header):
    for prefix, homes in LIBRARY_HOMES.items():
        if header.startswith(prefix):
            if not source.startswith(tuple(homes)):
                return f"this library belongs behind {' or '.join(homes)}"
            if source.endswith(".h"):
                return "library headers stay out of our headers"
    return None


def layer_fault(source, header):
    own, other = source.split("/")[0], header.split("/")[0]
    if own == "practice":
        return None if header.startswith(PRACTICE_MAY_INCLUDE) else "past the practice server's reach"
    if other == "practice":
        return None if source in MAY_INCLUDE_PRACTICE else "the client knows no practice server"
    if other not in LAYERS or ".." in header:
        return "include by the path from src/"
    if LAYERS.index(other) > LAYERS.index(own):
        return f"{other}/ lies above {own}/"
    return None


def face_fault(source, header):
    """An include of another feature's insides, which may be a listed exception."""
    if not (source.startswith("features/") and header.startswith("features/")):
        return None
    if feature_of(header) in (SHARED_FEATURE, feature_of(source)) or is_face(header):
        return None
    return (f"features/{feature_of(header)} is reached through its faces only: "
            f"*{', *'.join(FACE_SUFFIXES)} or {Path(feature_of(header)).name}.h")


def pair(line):
    return tuple(line.split("#")[0].split())


def read_exceptions(path):
    """Lines of 'src/FILE HEADER'; '#' starts a comment."""
    if not path.exists():
        return []
    lines = path.read_text(encoding="utf-8").splitlines()
    return [pair(line) for line in lines if pair(line)]


def scan(root):
    """Returns the faults that always fail, and the includes of other features' insides: the fault
    of each, by ('src/FILE', HEADER)."""
    faults, reaches = [], {}
    apis = {}
    for path in sorted([*root.rglob("*.h"), *root.rglob("*.cpp")]):
        source = path.relative_to(root).as_posix()
        if source.startswith("features/") and source.endswith("_api.h"):
            apis.setdefault(feature_of(source), []).append(source)
        text = path.read_text(encoding="utf-8")
        for match in INCLUDE.finditer(text):
            quote, header = match.groups()
            where = f"src/{source}:{text.count(chr(10), 0, match.start()) + 1}"
            fault = (library_fault if quote == "<" else layer_fault)(source, header)
            if fault:
                faults.append(f"{where}: error: includes {header}: {fault}")
            elif quote == '"' and (fault := face_fault(source, header)):
                reaches.setdefault((f"src/{source}", header), f"{where}: error: includes "
                                   f"{header}: {fault}")
    for feature, sources in sorted(apis.items()):
        if len(sources) > 1:
            faults.append(f"src/{sources[1]}: error: features/{feature} has one *_api.h, and "
                          f"also src/{sources[0]}")
    return faults, reaches


def check(root, exceptions_file):
    faults, reaches = scan(root)
    listed = read_exceptions(exceptions_file)
    faults += [fault for pair, fault in reaches.items() if pair not in listed]
    faults += [f"{exceptions_file}: error: {' '.join(pair)} no longer happens: run "
               f"tools/check_layers.py --trim-exceptions" for pair in listed
               if pair not in reaches]
    return faults


def trim(root, exceptions_file):
    """Drops the listed exceptions that no longer happen and returns them."""
    _, reaches = scan(root)
    text = exceptions_file.read_text(encoding="utf-8")
    kept, stale = [], []
    for line in text.splitlines():
        if pair(line) and pair(line) not in reaches:
            stale.append(line)
        else:
            kept.append(line)
    exceptions_file.write_text("\n".join(kept) + "\n", encoding="utf-8")
    return stale


def main(arguments):
    trimming = "--trim-exceptions" in arguments
    named = [argument for argument in arguments if argument != "--trim-exceptions"]
    root = Path(named[0]) if named else SRC
    if trimming:
        stale = trim(root, EXCEPTIONS)
        for line in stale:
            print(f"trimmed: {line}")
        print(f"{len(stale)} exceptions trimmed, {len(read_exceptions(EXCEPTIONS))} left")
        return 0
    faults = check(root, EXCEPTIONS)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
