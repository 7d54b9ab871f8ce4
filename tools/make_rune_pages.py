#!/usr/bin/env python3
"""Writes the rune page table, its rune items and their pictures.

Run from the project's root. Items take ids 62300 to 62399: rune k of TYPES at quality q is
62300 + 4 k + q, and the lottery token is 62340.
"""
import json
import re

TABLE = "content/scripts/config/auto_new/shenge_system_cfg_auto.json"
ITEMS = "content/scripts/config/auto_new/item/other_auto.json"
SKIN = "content/skin/rune_pages.json"
FIRST_ITEM, TOKEN = 62300, 62340
MAX_LEVEL = 10
QUALITIES = ["Azure", "Violet", "Amber", "Crimson"]
COLOURS = ["blue", "purple", "orange", "red"]

# (type, name, zone, [(attribute type, base value)], sign). Type 13 shows a third attribute.
TYPES = [
    (0, "Ember", 1, [(1, 40), (4, 60)], "flame"),
    (1, "Bulwark", 1, [(2, 30), (7, 12)], "shield"),
    (2, "Vigour", 2, [(0, 600), (4, 90)], "heart"),
    (3, "Gale", 2, [(6, 20), (5, 50)], "wind"),
    (4, "Fang", 3, [(3, 25), (1, 20)], "beast"),
    (5, "Ward", 3, [(7, 22), (2, 18)], "orb"),
    (6, "Tide", 4, [(0, 800), (1, 30)], "wave"),
    (13, "Sovereign", 4, [(1, 50), (2, 40), (11, 15)], "crown"),
]
QUALITY_HUES = ["#4da6ff", "#b07cff", "#ff9a3d", "#ff4d4d"]
# Levels of the rune level at which each cell opens within a page, cells 0 to 15.
CELL_OPEN = [1, 1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 19, 22, 26, 30]
COMBO_SIGNS = ["flame", "heart", "beast", "crown"]
COMBOS = [
    ({0: 2, 1: 2}, [(1, 5)], [(10, 200)]),
    ({2: 2, 3: 1}, [(0, 8), (4, 6)], []),
    ({4: 2, 5: 2}, [(3, 6)], [(10, 150)]),
    ({6: 2, 13: 1, 0: 1}, [(1, 10), (2, 10)], [(10, 300)]),
]


def item_of(k, quality):
    return FIRST_ITEM + 4 * k + quality


def rune_name(name, quality):
    return f"{QUALITIES[quality]} {name} Rune"


def attribute_rows():
    rows = []
    for rune_type, name, zone, attrs, _ in TYPES:
        for quality in range(4):
            for level in range(1, MAX_LEVEL + 1):
                grow = (1 + quality * 0.6) * (1 + 0.15 * (level - 1))
                values = [(t, int(round(v * grow))) for t, v in attrs] + [(0, 0)] * 3
                row = {"types": rune_type, "quality": quality, "level": level,
                       "name": rune_name(name, quality), "quyu": zone}
                for i in range(3):
                    row[f"attr_type_{i}"], row[f"add_attributes_{i}"] = values[i]
                row["return_score"] = 10 * (quality + 1) * level
                row["next_level_need_marrow_score"] = (
                    20 * (quality + 1) * level if level < MAX_LEVEL else 0)
                rows.append(row)
    return rows


def combination_rows():
    rows = []
    for seq, (needs, bonuses, effects) in enumerate(COMBOS):
        row = {"seq": seq}
        for rune_type in range(18):
            row[f"type_{rune_type}"] = needs.get(rune_type, 0)
        for i in range(3):
            attr, percent = bonuses[i] if i < len(bonuses) else (0, 0)
            row[f"attr_type_{i}"], row[f"add_attr_percen_{i}"] = attr, percent
        for i in range(2):
            effect, value = effects[i] if i < len(effects) else (0, 0)
            row[f"effect_type_{i}"], row[f"percen_value_{i}"] = effect, value
        rows.append(row)
    return rows


def table():
    grooves = [{"rune_groove": cell, "rune_open": level,
                "open_groove": min(cell + 1, len(CELL_OPEN) - 1)}
               for cell, level in enumerate(CELL_OPEN)]
    return {
        "attributescfg": attribute_rows(),
        "item_id_to_rune": [
            {"types": t, "quality": q, "item_id": item_of(k, q), "fu_name": rune_name(name, q)}
            for k, (t, name, _, _, _) in enumerate(TYPES) for q in range(4)],
        "combination": combination_rows(),
        "runegroove": grooves,
        "show": [{"item_id": item_of(k, 3)} for k in (7, 6, 4, 2, 0, 5)],
        "other": [{"free_choujiang_times": 1, "one_chou_need_gold": 50,
                   "ten_chou_need_gold": 450, "ten_chou_stuff_id": TOKEN}],
    }


def write_rows(path, sheets):
    lines = ["// Written by tools/make_rune_pages.py.", "{"]
    names = list(sheets)
    for n, name in enumerate(names):
        lines.append(f'  "{name}": [')
        rows = sheets[name]
        for i, row in enumerate(rows):
            comma = "," if i + 1 < len(rows) else ""
            lines.append("    " + json.dumps(row, ensure_ascii=False) + comma)
        lines.append("  ]" + ("," if n + 1 < len(names) else ""))
    lines.append("}")
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


def item_lines():
    lines = []
    for k, (_, name, _, _, _) in enumerate(TYPES):
        for q in range(4):
            entry = {"name": rune_name(name, q), "color": q + 2, "icon_id": item_of(k, q),
                     "limit_level": 1, "pile_limit": 1,
                     "description": "A rune of the rune pages. Set it in a cell of its zone."}
            lines.append(f'  "{item_of(k, q)}": ' + json.dumps(entry, ensure_ascii=False))
    token = {"name": "Rune Lot Token", "color": 4, "icon_id": TOKEN, "limit_level": 1,
             "pile_limit": 999, "description": "Pays for ten draws of the rune lottery."}
    lines.append(f'  "{TOKEN}": ' + json.dumps(token, ensure_ascii=False))
    return lines


def write_items():
    with open(ITEMS, encoding="utf-8") as f:
        kept = [line.rstrip("\n") for line in f
                if not re.match(r'\s*"623\d\d":', line)]
    end = max(i for i, line in enumerate(kept) if line.strip() == "}")
    body = kept[:end]
    while body and not body[-1].strip():
        body.pop()
    body[-1] = body[-1].rstrip(",") + ","
    new = item_lines()
    new = [line + "," for line in new[:-1]] + [new[-1]]
    with open(ITEMS, "w", encoding="utf-8") as out:
        out.write("\n".join(body + new + kept[end:]) + "\n")


def skin():
    pictures = {}
    for rune_type, _, _, _, sign in TYPES:
        for q, hue in enumerate(QUALITY_HUES):
            pictures[f"fuwen_{rune_type}_{q}"] = {"size": 80, "layers": [
                {"oval": True, "size": 74, "radial": ["#3d2812", "#120a04"],
                 "outline": [hue, 3], "glow": [hue, 5]},
                {"use": ["hud_sign", sign, 46, hue]}]}
    pictures["aocao"] = {"size": 80, "layers": [
        {"oval": True, "size": 74, "radial": ["#2a1a0c", "#0e0804"], "outline": ["#6b5a3a", 2]},
        {"use": ["hud_sign", "key", 32, "alpha(#c9a04a,0.7)"]}]}
    pictures["aocao2"] = {"size": 80, "layers": [
        {"rect": 8, "size": 70, "radial": ["#2a1a0c", "#0e0804"], "outline": ["#6b5a3a", 2]},
        {"use": ["hud_sign", "key", 32, "alpha(#c9a04a,0.7)"]}]}
    for zone, colour in zip(range(1, 5), ["#4da6ff", "#b07cff", "#ff9a3d", "#ff4d4d"]):
        pictures[f"aocao{zone + 2}"] = {"size": 80, "layers": [
            {"oval": True, "size": 74, "radial": ["#3d2812", "#160c05"],
             "outline": [colour, 3], "glow": [colour, 4]}]}
    for q, colour in enumerate(QUALITY_HUES):
        pictures[f"suipian_{q}"] = ["hud_sign", "crystal", 48, colour]
    for n in range(1, len(COMBOS) + 1):
        pictures[f"fuwen_item_{n}"] = {"size": [520, 96], "layers": [
            {"rect": 10, "fill": ["#4a3018", "#1e1208"], "outline": ["#c9a04a", 2]},
            {"use": ["hud_sign", COMBO_SIGNS[n - 1], 56, "#ffc94d"], "at": [-210, 0]}]}
    pictures["img_yijihuo"] = ["headline", "Active", "gold", 26]
    pictures["img_zhanli"] = ["word", "Power", "gold", 24]
    pictures["itemcell_bg"] = {"size": 80, "layers": [
        {"rect": 8, "radial": ["#2a1a0c", "#0e0804"], "outline": ["#6b5a3a", 2]}]}
    first = f"{{id:{FIRST_ITEM}-{item_of(len(TYPES) - 1, 3)}}}"
    icons = {
        first: {"from": {"rune_page_sign": f"{{floor((id-{FIRST_ITEM})/4)}}",
                         "quality": "{id%4+2}"},
                "example": f"res/xui/item/{item_of(3, 1)}.png",
                "use": ["rune_icon", "{rune_page_sign}", "color"]},
        str(TOKEN): ["item_icon", "ticket", "orange"]}
    folders = {"res/xui/fuwen_t38/": pictures, "res/xui/item/": icons}
    signs = json.dumps([sign for *_, sign in TYPES])
    lines = ["// Rune pages: cells, rune pictures, quality shards and the rune items.", "{",
             '  "tables": {', "    // What each kind of page rune gives, as the sign carved on it.",
             f'    "rune_page_sign": {signs}', "  },", '  "pictures": {']
    for f, (folder, entries) in enumerate(folders.items()):
        lines.append(f'    "{folder}": {{')
        items = list(entries.items())
        for i, (name, recipe) in enumerate(items):
            comma = "," if i + 1 < len(items) else ""
            lines.append(f'      "{name}": ' + json.dumps(recipe, ensure_ascii=False) + comma)
        lines.append("    }" + ("," if f + 1 < len(folders) else ""))
    lines += ["  }", "}"]
    with open(SKIN, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    write_rows(TABLE, table())
    write_items()
    skin()
