#!/usr/bin/env python3
"""Every table that the code reads ships rows.

    shipped_tables.py ROOT

Finds each record of src/ that names its file with a kTable, and each of its sheets that is a list
or a map of rows, and fails on a sheet whose file has no rows for it, unless
tests/framework/empty_sheets.txt names it with its reason. It fails as well on a line of that list
that names no such sheet, so the list only shrinks as the content grows.

A table that ships no file is one that no feature reads yet: no file of src/ but its own header
and source names its record, and its test reads a sample sheet at the same place under
tests/samples/. It fails on a table with neither, and on one that a feature reads from a sample.
"""

import json
import pathlib
import re
import sys

FOLDERS = {
    "kAuto": "scripts/config/auto_new/",
    "kItem": "scripts/config/auto_new/item/",
    "kOlder": "scripts/config/auto/",
    "kScenes": "scripts/config/scenes/",
    "kLayouts": "scripts/gameui/config/",
}
ALLOWED = "tests/framework/empty_sheets.txt"
SAMPLES = "tests/samples/"
STRUCT = re.compile(r"\bstruct\s+(\w+)\s*(?::\s*(?:public\s+)?([\w:<>]+))?\s*\{")
TABLE_NAME = re.compile(r'kTable\{\s*(?:\.name\s*=\s*)?"([^"]+)"\s*(?:,\s*(?:\.folder\s*=\s*)?'
                        r'(?:TableFolder::(\w+)|"([^"]+)"))?')
COMMENT_LINE = re.compile(r"^\s*//.*$", re.M)
FIELDS = re.compile(r"\bFIELDS\(([^)]*)\)")
ROWS = re.compile(r"^\s*std::(?:vector|map)<.*>\s+(\w+)\s*(?:=.*|\{.*\})?$", re.S)


def matching_brace(text, start):
    depth = 0
    for i in range(start, len(text)):
        depth += {"{": 1, "}": -1}.get(text[i], 0)
        if depth == 0:
            return i
    return len(text)


def body_at(text, start):
    """The text between the brace at `start` and its partner, without the records inside it."""
    body = text[start + 1:matching_brace(text, start)]
    while match := STRUCT.search(body):
        body = body[:match.start()] + body[matching_brace(body, match.end() - 1) + 1:]
    return body


def records(root):
    """name -> (base, body) for every struct of src/, and the bodies in order."""
    found = {}
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        text = COMMENT_LINE.sub("", path.read_text(encoding="utf-8"))
        for match in STRUCT.finditer(text):
            body = body_at(text, match.end() - 1)
            found.setdefault(match.group(1), []).append((match.group(2), body, path))
    return found


def sheets_of(name, found, seen=()):
    """The fields of the record that hold rows, its bases' included."""
    if name not in found or name in seen:
        return []
    base, body, _ = found[name][0]
    names = set()
    for match in FIELDS.finditer(body):
        names |= {field.strip() for field in match.group(1).split(",")}
    rows = {match.group(1) for statement in body.split(";") if (match := ROWS.match(statement))}
    inherited = sheets_of(base.split("::")[-1], found, seen + (name,)) if base else []
    return sorted(names & rows) + inherited


def read_json(path):
    """A table file may begin with lines of comment."""
    lines = path.read_text(encoding="utf-8").splitlines()
    return json.loads("\n".join(line for line in lines if not line.lstrip().startswith("//")))


def has_rows(sheet):
    return isinstance(sheet, (list, dict)) and len(sheet) > 0


def read_elsewhere(root, name, path):
    """Whether a file of src/ besides the record's own header and source names the record."""
    own = {path.with_suffix(".h"), path.with_suffix(".cpp")}
    word = re.compile(rf"\b{name}\b")
    return any(word.search(other.read_text(encoding="utf-8"))
               for other in (root / "src").rglob("*")
               if other.suffix in (".h", ".cpp") and other not in own)


def empty_sheets(root, found):
    content = root / "content"
    empty, missing = set(), []
    for name, versions in found.items():
        for base, body, path in versions:
            table = TABLE_NAME.search(body)
            if not table:
                continue
            file, folder_name, folder_path = table.groups()
            folder = folder_path or FOLDERS[folder_name or "kAuto"]
            location = content / folder / (file + ".json")
            if not location.exists():
                sample = root / SAMPLES / folder / (file + ".json")
                if not sample.exists():
                    missing.append(f"{file}: {path.relative_to(root)} reads it, and it has no file")
                elif read_elsewhere(root, name, path):
                    missing.append(f"{file}: read beyond {path.relative_to(root)}, and only a "
                                   "test's sample has it")
                continue
            data = read_json(location)
            for sheet in sheets_of(name, {**found, name: [(base, body, path)]}):
                if sheet == "rows":
                    shipped = [key for key in data if key != "default_table"]
                else:
                    shipped = data.get(sheet)
                if not has_rows(shipped):
                    empty.add(f"{file}.{sheet}")
    return empty, missing


def allowed(root):
    listed = {}
    for number, line in enumerate((root / ALLOWED).read_text().splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        sheet, _, reason = line.partition(" ")
        if not reason.strip():
            sys.exit(f"{ALLOWED}:{number}: {sheet} needs a reason")
        listed[sheet] = reason
    return listed


def check(root):
    """The faults of the tree at root, one line each."""
    empty, missing = empty_sheets(root, records(root))
    listed = allowed(root)
    faults = missing + [f"{sheet} is read but ships no rows"
                        for sheet in sorted(empty - listed.keys())]
    faults += [f"{ALLOWED} names {sheet}, which is no empty sheet that code reads"
               for sheet in sorted(listed.keys() - empty)]
    return faults


def main():
    faults = check(pathlib.Path(sys.argv[1]))
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
