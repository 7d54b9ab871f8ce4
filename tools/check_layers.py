#!/usr/bin/env python3
"""Checks that every #include under src/ respects the order of layers (docs/architecture.md)."""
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
WINDOW_HEADER = re.compile(r"_(view|page|render|panel)\.h$")
INCLUDE = re.compile(r'^#include (["<])([^">]+)[">]', re.M)


def feature_of(path):
    """features/dungeons/tower/x.h -> dungeons/tower; login, hud and common are whole features."""
    folders = path.split("/")[1:-1]
    whole = folders[:1] in (["login"], ["hud"], ["common"])
    return "/".join(folders[:1 if whole else 2])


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
    if own == other == "features" and WINDOW_HEADER.search(header):
        if feature_of(header) not in ("common", feature_of(source)):
            return "a feature's windows are its own"
    return None


def main(root):
    faults = 0
    for path in sorted([*root.rglob("*.h"), *root.rglob("*.cpp")]):
        source = path.relative_to(root).as_posix()
        for quote, header in INCLUDE.findall(path.read_text(encoding="utf-8")):
            fault = (library_fault if quote == "<" else layer_fault)(source, header)
            if fault:
                print(f"src/{source}: error: includes {header}: {fault}")
                faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
