#!/usr/bin/env python3
"""Every layout record and node that the code names exists, of the kind that the code asks for.

    named_layouts.py ROOT

Reads each layout table of content/scripts/gameui/config/ and each pair of source files of src/
(a .h and its .cpp are one). A file that names a table must find there every record that it names,
by name or by number from 1, and every node that it asks for (Text, Rich, Image, Button, GetNode,
Place<...> ...) in one of the tables it names, records that they include with "use" counted. A name
is a literal, a path of them ("layout_next/lbl_level", whose last step is looked for), or a
constant of the file that holds one. The node must be of a kind that the finder takes: a Text is a
text, a Rich a rich text, an Image an image or a layout with a picture, a Button a button, a toggle
or a check box; GetNode, OnClick, Show and Place take any node. The kind is the layout's own
(`kind`, else its style's, else the name's prefix, else a text for words and an image for a lone
picture), as the client reads it.

A node that the file first probes with FindNode may be absent; a call on another object
(`row->Text(...)`) asks that object's tree, which this check cannot see, and is skipped. A name
that code builds at run time is not seen here either: the window's own test opens that path, and a
missing node logs an error there.
"""

import json
import pathlib
import re
import sys

LAYOUTS = "content/scripts/gameui/config"
COMMENT_LINE = re.compile(r"^\s*//.*$", re.M)
THEME = "content/theme.json"
COMMENT = re.compile(r"//.*")
WORD = re.compile(r'"(\w+)"')
RECORD = re.compile(r'"(\w+)",\s*(?:"(\w+)"|(\d+))\s*[)}]')
# The finder, and the name: a literal, a path or a constant.
ASKED = re.compile(r'(?<!->)\b(Text|Rich|Image|Button|GetNode|OnClick|Toggle|Radio|Edit|Scroll|'
                   r'Show|Arrange|Template|Place<.*?>|Get<\w+>)\(\s*(?:"([\w/]+)"|(k\w+))[,)]')
# A class that a file declares, and the classes that a window places into its placeholders.
DECLARED = re.compile(r"^(?:class|struct) (\w+)(?: final)?\s*:", re.M)
PLACED = re.compile(r"\bPlace<(.*?)>\(")
# A row template that a window takes from its host's layout: RowTemplate("ph_list_render").
HOSTED_TEMPLATE = re.compile(r'\bRowTemplate\(\s*"(\w+)"')
# A finder asked with a parameter: Show(list, closed) in ToggleList(std::string_view list, ...).
PARAMETER_ASKED = re.compile(ASKED.pattern.replace(r'(?:"([\w/]+)"|(k\w+))', r"([a-z]\w*)"))
SIGNATURE = re.compile(r"\b(\w+)\(((?:[^()]*?\bstd::string_view \w+)[^()]*)\)")
ARGUMENT = re.compile(r'\s*(?:"([\w/]+)"|(k\w+))\s*')
PROBED = re.compile(r'\bFindNode\(\s*(?:"([\w/]+)"|(k\w+))')
CONSTANT = re.compile(
    r'\bconstexpr (?:std::string_view|const char\*|char) (k\w+)(?:\[\])? = "([\w/]+)";')

# The kinds of node that each finder takes; a finder not named here takes any node.
IMAGE = "image"  # also a layout or placeholder that shows a picture
TAKES = {
    "Text": {"text"}, "Rich": {"rich"}, "Image": {IMAGE}, "Button": {"button", "toggle", "check"},
    "Toggle": {"toggle", "check"}, "Radio": {"radio"}, "Edit": {"edit"}, "Scroll": {"scroll"},
    "Get<Slider>": {"slider"}, "Get<Label>": {"text"}, "Get<RichText>": {"rich"},
    "Get<Sprite>": {IMAGE}, "Get<PushButton>": {"button", "toggle", "check"},
    "Get<ToggleButton>": {"toggle", "check"}, "Get<ScrollView>": {"scroll"},
    "Get<EditBox>": {"edit"},
}
# A list placed into a node draws its rows from the node's children: only a placeholder leaves them
# unbuilt, where any other node would show the template itself beside the rows.
LIST = re.compile(r"Place<(?:ListView|GridScroll|BaseGrid|ScrollGrid|PageScrollView|Accordion)\b")
# The kind that a name's prefix gives a node with neither `kind` nor a style that has one.
PREFIXES = [("ph_", "placeholder"), ("img", "image"), ("lbl_", "text"), ("label_", "text"),
            ("text_", "text"), ("rich_", "rich"), ("btn_", "button"), ("toggle_", "toggle"),
            ("check_", "check"), ("radio_", "radio"), ("slider_", "slider"), ("edit_", "edit"),
            ("scroll_", "scroll"), ("layout_", "layout")]


def read_json(path):
    return json.loads(COMMENT_LINE.sub("", path.read_text(encoding="utf-8")))


def load_styles(root):
    """Each style of the theme: (its kind or None, whether it shows a picture)."""
    path = root / THEME
    styles = read_json(path).get("styles", {}) if path.exists() else {}

    def resolve(name, depth=0):
        style = styles.get(name, {})
        deeper = "style" in style and depth < 16
        base = resolve(style["style"], depth + 1) if deeper else (None, False)
        return style.get("kind", base[0]), "picture" in style or base[1]

    return {name: resolve(name) for name in styles}


def kind_of(node, styles):
    """The node's kind as the client reads it, and whether it shows a picture."""
    style_kind, style_picture = styles.get(node.get("style", ""), (None, False))
    picture = "picture" in node or style_picture
    if "kind" in node:
        return node["kind"], picture
    if style_kind:
        return style_kind, picture
    name = node.get("name", "")
    for prefix, kind in PREFIXES:
        if name.startswith(prefix):
            return kind, picture
    if "text" in node or "literal" in node:
        return "text", picture
    return ("image" if picture and "children" not in node else "layout"), picture


def load_tables(root):
    tables = {}
    for path in sorted((root / LAYOUTS).glob("*.json")):
        tables[path.stem] = read_json(path)
    return tables


def find_record(tables, table, name):
    return next((r for r in tables.get(table, []) if r.get("name") == name), None)


def add_names(tables, styles, table, node, out, seen):
    """Adds each name below `node` to `out`, with the kinds that it has there."""
    used, used_table = None, table
    if "use" in node and id(node) not in seen:
        seen.add(id(node))
        other, _, record = node["use"].rpartition("/")
        used_table = other or table
        used = find_record(tables, used_table, record)
    # The node's own keys win over those of the record that it starts from.
    merged = {**(used or {}), **{k: v for k, v in node.items() if k not in ("use", "children")}}
    name = merged.get("name", "")
    kind = kind_of(merged, styles)
    if "repeat" in node and "#" in name:
        start = node.get("from", 1)
        for i in range(start, start + node["repeat"]):
            out.setdefault(name.replace("#", str(i)), set()).add(kind)
    elif name:
        out.setdefault(name, set()).add(kind)
    if used is not None:
        for child in used.get("children", []):
            add_names(tables, styles, used_table, child, out, seen)
    for child in node.get("children", []):
        add_names(tables, styles, table, child, out, seen)


def table_names(tables, styles, table):
    """Each name of a table's records, with its kinds."""
    names = {}
    for record in tables[table]:
        add_names(tables, styles, table, record, names, set())
    return names


def wanted_kinds(finder):
    if LIST.match(finder):
        return {"placeholder"}
    return TAKES.get(finder)


def takes(finder, kinds):
    wanted = wanted_kinds(finder)
    if wanted is None:
        return True
    return any(kind in wanted or (IMAGE in wanted and picture and kind in ("layout", "placeholder"))
               for kind, picture in kinds)


def body_after(text, start):
    """The braced body that begins at the first "{" after `start`, or "" when a ";" comes first."""
    opening = re.compile(r"[{;]").search(text, start)
    if not opening or opening.group() == ";":
        return ""
    depth = 0
    for at in range(opening.start(), len(text)):
        depth += {"{": 1, "}": -1}.get(text[at], 0)
        if depth == 0:
            return text[opening.start():at]
    return ""


def handed_on(text):
    """(finder, literal, constant) of the names that the file hands to one of its own functions,
    which hands that parameter on to a finder: ToggleList(kColorList) and Show(list, ...)."""
    found = []
    for match in SIGNATURE.finditer(text):
        function, parameters = match.groups()
        finders = {}
        for finder, parameter in PARAMETER_ASKED.findall(body_after(text, match.end())):
            finders.setdefault(parameter, finder)
        names = [part.strip().rpartition(" ")[2] for part in parameters.split(",")]
        for place, parameter in enumerate(names):
            if parameter not in finders:
                continue
            for arguments in re.findall(rf"\b{function}\(([^;{{}}]*?)\)", text):
                parts = arguments.split(",")
                argument = ARGUMENT.fullmatch(parts[place]) if place < len(parts) else None
                if argument:
                    found.append((finders[parameter], *argument.groups()))
    return found


def asked_names(text):
    """(finder, name) of each node that the text asks for, and the names that it probes."""
    constants = dict(CONSTANT.findall(text))

    def name_of(literal, constant):
        return (literal or constants.get(constant, "")).rpartition("/")[2]

    asked = {(finder, name_of(literal, constant))
             for finder, literal, constant in ASKED.findall(text)}
    asked |= {(finder, name_of(literal, constant)) for finder, literal, constant in
              handed_on(text)}
    probed = {name_of(literal, constant) for literal, constant in PROBED.findall(text)}
    return {(finder, name) for finder, name in asked if name}, probed


def source_groups(root):
    groups = {}
    for path in sorted((root / "src").rglob("*")):
        if path.suffix in (".h", ".cpp"):
            groups.setdefault(path.with_suffix(""), []).append(path)
    return groups


def hosted_rows(texts, tables):
    """{(file, row class): the tables of the windows that place it}, for the row classes of files
    that name no table of their own: Place<ListView<BossRow>>("ph_list") hands BossRow the layout
    of its window, and the tables of the row templates that the window takes from its host."""
    declared = {}
    for stem, text in texts.items():
        for name in DECLARED.findall(text):
            declared.setdefault(name, stem)
    hosts = {}
    for stem, text in texts.items():
        named = {t for t in WORD.findall(text) if t in tables}
        named |= {table for record in HOSTED_TEMPLATE.findall(text) for table in tables
                  if find_record(tables, table, record) is not None}
        for arguments in PLACED.findall(text) if named else []:
            for name in re.findall(r"\w+", arguments):
                row = declared.get(name)
                if row and row != stem:
                    hosts.setdefault((row, name), set()).update(named)
    return hosts


def class_bodies(text, name):
    """The bodies of the methods that the text defines for class `name`."""
    return "\n".join(body_after(text, match.end())
                     for match in re.finditer(rf"\b{name}::~?\w+\([^;{{}}]*\)[^;{{}}]*", text))


def check(root):
    tables = load_tables(root)
    styles = load_styles(root)
    faults = []
    texts = {stem: "".join(COMMENT.sub("", p.read_text(encoding="utf-8")) for p in paths)
             for stem, paths in source_groups(root).items()}
    units = []  # (file, text, the tables that it names or is placed by)
    for stem, text in texts.items():
        named = sorted({t for t in WORD.findall(text) if t in tables})
        if named:
            units.append((stem, text, named))
    for (stem, row), named in sorted(hosted_rows(texts, tables).items()):
        if not any(unit[0] == stem for unit in units):
            units.append((stem, class_bodies(texts[stem], row), sorted(named)))
    for stem, text, named in units:
        where = stem.relative_to(root).as_posix()
        for table, record, number in RECORD.findall(text):
            if table not in tables:
                continue
            if record and find_record(tables, table, record) is None:
                faults.append(f"{where}: {table} has no record \"{record}\"")
            if number and not 1 <= int(number) <= len(tables[table]):
                faults.append(f"{where}: {table} has no record {number}")
        known = {}
        for table in named:
            for name, kinds in table_names(tables, styles, table).items():
                known.setdefault(name, set()).update(kinds)
        asked, probed = asked_names(text)
        for finder, node in sorted(asked, key=lambda pair: (pair[1], pair[0])):
            if node in probed:
                continue
            if node not in known:
                faults.append(f"{where}: no node \"{node}\" in {', '.join(named)}")
            elif not takes(finder, known[node]):
                found = "/".join(sorted({kind for kind, _ in known[node]}))
                faults.append(f"{where}: {finder}(\"{node}\") asks for a {describe(finder)}, and "
                              f"{', '.join(named)} has it as a {found}")
    return faults


def describe(finder):
    if LIST.match(finder):
        return "placeholder, which keeps the rows' template unbuilt (a ph_ name or \"kind\": " \
               "\"placeholder\")"
    return " or ".join(sorted(TAKES[finder])).replace(IMAGE, "image or a layout with a picture")


def main():
    faults = check(pathlib.Path(sys.argv[1]))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} node(s) that the code asks for are missing or of another kind. Add "
              f"each to the layout that the window loads ({LAYOUTS}/TABLE.json), with the kind "
              f"that the code asks for (a style or a name prefix that gives it: lbl_ text, rich_ "
              f"rich text, img image, btn_ button; docs/layouts.md), or ask with the finder of the "
              f"kind that the layout holds.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
