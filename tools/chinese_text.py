#!/usr/bin/env python3
"""What the game ships reads in English.

    chinese_text.py ROOT

Fails on a Chinese character in any file under content/, or in a string or character literal of
src/ (comments are not read), unless tools/chinese_allowed.txt names the file with its reason.
It fails as well on a line of that list whose file holds no Chinese, so the list only shrinks.
"""

import pathlib
import re
import sys

ALLOWED = "tools/chinese_allowed.txt"
HAN = re.compile("[\u3007\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff\U00020000-\U0003134f]")
RAW_OPEN = re.compile(r'R"([^()\\\s]{0,16})\(')


def literals(source):
    """(line, text) for each string or character literal of a C++ source, comments skipped."""
    i, line, n = 0, 1, len(source)
    while i < n:
        c = source[i]
        if source.startswith("//", i):
            i = source.find("\n", i)
            i = n if i < 0 else i
        elif source.startswith("/*", i):
            end = source.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += source.count("\n", i, end)
            i = end
        elif c == "R" and (raw := RAW_OPEN.match(source, i)):
            close = ")" + raw.group(1) + '"'
            end = source.find(close, raw.end())
            end = n if end < 0 else end
            yield line, source[raw.end():end]
            line += source.count("\n", i, end)
            i = end + len(close)
        elif c in "\"'" and not (c == "'" and i > 0 and source[i - 1].isalnum()):
            j = i + 1
            while j < n and source[j] != c and source[j] != "\n":
                j += 2 if source[j] == "\\" else 1
            yield line, source[i + 1:j]
            i = j + 1
        else:
            line += c == "\n"
            i += 1


def findings(root):
    """path -> [(line, text)] of every Chinese text that ships."""
    found = {}
    for path in sorted((root / "content").rglob("*")):
        if not path.is_file():
            continue
        try:
            text = path.read_text(encoding="utf-8")
        except UnicodeDecodeError:
            continue
        hits = [(number, row.strip()) for number, row in enumerate(text.splitlines(), 1)
                if HAN.search(row)]
        if hits:
            found[path.relative_to(root).as_posix()] = hits
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        hits = [(number, text) for number, text in literals(path.read_text(encoding="utf-8"))
                if HAN.search(text)]
        if hits:
            found[path.relative_to(root).as_posix()] = hits
    return found


def allowed(root):
    entries = {}
    for row in (root / ALLOWED).read_text(encoding="utf-8").splitlines():
        if row.strip() and not row.startswith("#"):
            path, _, reason = row.partition(" ")
            if not reason.strip():
                sys.exit(f"{ALLOWED}: {path} gives no reason")
            entries[path] = reason
    return entries


def main():
    root = pathlib.Path(sys.argv[1])
    found, allow = findings(root), allowed(root)
    failed = False
    for path, hits in found.items():
        if path in allow:
            continue
        failed = True
        for number, text in hits:
            print(f"{path}:{number}: Chinese text: {text[:100]}")
    for path in allow:
        if path not in found:
            failed = True
            print(f"{ALLOWED}: {path} holds no Chinese text; take its line out")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
