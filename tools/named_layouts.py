#!/usr/bin/env python3
"""Every layout record and node that the code names exists.

    named_layouts.py ROOT

Reads each layout table of content/scripts/gameui/config/ and each pair of source files of src/
(a .h and its .cpp are one). A file that names a table must find there every record that it names,
by name or by number from 1, and every node that it asks for by a literal name (Text, Rich, Image,
Button, GetNode, Place<...> ...) in one of the tables it names, records that they include with
"use" counted. A node that the file first probes with FindNode may be absent; a call on another
object (`row->Text(...)`) asks that object's tree, which this check cannot see, and is skipped.
"""

import json
import pathlib
import re
import sys

LAYOUTS = "content/scripts/gameui/config"
COMMENT_LINE = re.compile(r"^\s*//.*$", re.M)
COMMENT = re.compile(r"//.*")
WORD = re.compile(r'"(\w+)"')
RECORD = re.compile(r'"(\w+)",\s*(?:"(\w+)"|(\d+))\s*[)}]')
ASKED = re.compile(r'(?<!->)\b(?:Text|Rich|Image|Button|GetNode|OnClick|Toggle|Radio|Edit|Scroll|'
                   r'Show|Arrange|Template|Place<.*?>)\(\s*"(\w+)"[,)]')
PROBED = re.compile(r'\bFindNode\(\s*"(\w+)"')


def load_tables(root):
    tables = {}
    for path in sorted((root / LAYOUTS).glob("*.json")):
        tables[path.stem] = json.loads(COMMENT_LINE.sub("", path.read_text(encoding="utf-8")))
    return tables


def find_record(tables, table, name):
    return next((r for r in tables.get(table, []) if r.get("name") == name), None)


def add_names(tables, table, node, out, seen):
    name = node.get("name", "")
    if "repeat" in node and "#" in name:
        start = node.get("from", 1)
        out.update(name.replace("#", str(i)) for i in range(start, start + node["repeat"]))
    elif name:
        out.add(name)
    if "use" in node and id(node) not in seen:
        seen.add(id(node))
        other, _, record = node["use"].rpartition("/")
        used = find_record(tables, other or table, record)
        if used is not None:
            add_names(tables, other or table, used, out, seen)
    for child in node.get("children", []):
        add_names(tables, table, child, out, seen)


def table_names(tables, table):
    names = set()
    for record in tables[table]:
        add_names(tables, table, record, names, set())
    return names


def source_groups(root):
    groups = {}
    for path in sorted((root / "src").rglob("*")):
        if path.suffix in (".h", ".cpp"):
            groups.setdefault(path.with_suffix(""), []).append(path)
    return groups


def check(root):
    tables = load_tables(root)
    faults = []
    for stem, paths in source_groups(root).items():
        text = "".join(COMMENT.sub("", p.read_text(encoding="utf-8")) for p in paths)
        named = sorted({t for t in WORD.findall(text) if t in tables})
        if not named:
            continue
        where = stem.relative_to(root).as_posix()
        for table, record, number in RECORD.findall(text):
            if table not in tables:
                continue
            if record and find_record(tables, table, record) is None:
                faults.append(f"{where}: {table} has no record \"{record}\"")
            if number and not 1 <= int(number) <= len(tables[table]):
                faults.append(f"{where}: {table} has no record {number}")
        known = set().union(*(table_names(tables, t) for t in named)) | set(PROBED.findall(text))
        for node in sorted(set(ASKED.findall(text)) - known):
            faults.append(f"{where}: no node \"{node}\" in {', '.join(named)}")
    return faults


def main():
    faults = check(pathlib.Path(sys.argv[1]))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
