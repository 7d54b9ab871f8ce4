#!/usr/bin/env python3
"""Writes the rune table, the rune items and their icons.

Run from the project's root. The tower's rows of rune_fetch (pandect 2) and its twelve runes are
kept as the tower's generator wrote them; every other row is written here. The items share their
table with others: each rune's line is rewritten where it stands, and a new one joins the end.
"""
import json

FOLDER = "content/scripts/config/auto_new/"
FIRST_ITEM = 61500
HUNT_ITEM, AWAKEN_ITEM = 61590, 61591
RUNE_BOX, ESSENCE_BOX = 61548, 61549
RUNE_BOX_USE, ESSENCE_BOX_USE = 12, 13  # the items' use kinds: param1 runes, param2 crystals
TOWER_FIRST, TOWER_COUNT = 23001, 12
MAX_LEVEL = 30
ESSENCE, SPECIAL = 9, 10
QUALITIES = 4  # 0-3, item colours 1-4; the tower's runes are quality 4.

# type: (name, [(attribute type, base value), ...], sign)
TYPES = {
    1: ("Vigour", [(1, 600)], "heart"), 2: ("Fang", [(2, 80)], "swords"), 3: ("Bulwark", [(3, 60)], "shield"),
    4: ("Wisdom", [(16, 200)], "scroll"), 5: ("Fury", [(4, 150)], "flame"), 6: ("Piercing", [(15, 30)], "bow"),
    7: ("Mist", [(6, 120)], "cloud"), 8: ("Ward", [(5, 60)], "orb"), ESSENCE: ("Essence", [], "crystal"),
    SPECIAL: ("Heaven", [(10, 150)], "star"), 11: ("Warlord", [(2, 120), (4, 200)], "dragon"),
    12: ("Guardian", [(1, 900), (3, 90)], "turtle"),
}
QUALITY_NAMES = ["Lesser", "Greater", "Grand", "Supreme"]
COLOURS = ["green", "blue", "purple", "orange"]
TOWER_TYPES = [1, 2, 3, 4, 5, 6, 7, 8, 11, 12, SPECIAL, SPECIAL]


def item_of(rune_type, quality):
    return FIRST_ITEM + (rune_type - 1) * QUALITIES + quality


def runes():
    """(item id, type, quality, name) of every rune."""
    for rune_type, (name, _, _) in TYPES.items():
        for quality in range(QUALITIES if rune_type != ESSENCE else 2):
            yield item_of(rune_type, quality), rune_type, quality, f"{QUALITY_NAMES[quality]} {name} Rune"
    for offset, rune_type in enumerate(TOWER_TYPES):
        yield TOWER_FIRST + offset, rune_type, 4 + (offset == TOWER_COUNT - 1), None


def attr_rows():
    rows = []
    for _, rune_type, quality, _ in runes():
        attrs = TYPES[rune_type][1]
        for level in range(1, MAX_LEVEL + 1):
            grow = (1 + quality * 0.6) * (1 + (level - 1) * 0.15)
            row = {"level": level, "types": rune_type, "quality": quality}
            for k in range(2):
                kind, base = attrs[k] if k < len(attrs) else (0, 0)
                row[f"attr_type_{k}"] = kind
                row[f"add_attributes_{k}"] = int(base * grow)
            row["uplevel_need_jinghua"] = 0 if level == MAX_LEVEL else 40 * level * (quality + 1)
            row["dispose_fetch_jinghua"] = (150 if rune_type == ESSENCE else 20) * (quality + 1) * level
            row["dispose_fetch_mojing"] = 5 * (quality + 1)
            rows.append(row)
    return rows


def fetch_rows(kept):
    rows = [row for row in kept if row.get("pandect") == 2]
    floors = [0, 0, 10, 20, 30, 40, 60, 80]
    for index, rune_type in enumerate([1, 2, 3, 4, 5, 6, 7, 8]):
        for quality in range(QUALITIES):
            rows.append({"rune_id": item_of(rune_type, quality), "in_layer_open": floors[index],
                         "pandect": 1, "convert_consume_rune_suipian": 20 * (quality + 1) ** 2,
                         "boss_fuwen": 0})
    for rune_type, floor in ((SPECIAL, 50), (11, 80), (12, 90)):
        for quality in range(QUALITIES):
            rows.append({"rune_id": item_of(rune_type, quality), "in_layer_open": floor,
                         "pandect": 1, "convert_consume_rune_suipian": 1 if rune_type != SPECIAL else 500,
                         "boss_fuwen": 1})
    rows.append({"rune_id": item_of(ESSENCE, 0), "in_layer_open": 0, "pandect": 0,
                 "convert_consume_rune_suipian": 1, "boss_fuwen": 0})
    return rows


def compose():
    show, recipes = [], []
    for rune_type, parts, title in ((11, (2, 5), "Warlord"), (12, (1, 3), "Guardian")):
        for quality in range(QUALITIES):
            product = item_of(rune_type, quality)
            show.append({"type": rune_type, "type_name": f"{title} Runes", "sub_type": rune_type,
                         "sub_name": f"{QUALITY_NAMES[quality]} {title}", "item_id": product})
            recipes.append({"get_rune_id": product, "rune1_id": item_of(parts[0], quality),
                            "rune2_id": item_of(parts[1], quality),
                            "magic_crystal_num": 200 * (quality + 1)})
    # One recipe of two copies of one rune.
    product = item_of(SPECIAL, 1)
    show.append({"type": SPECIAL, "type_name": "Heaven Runes", "sub_type": SPECIAL,
                 "sub_name": "Greater Heaven", "item_id": product})
    recipes.append({"get_rune_id": product, "rune1_id": item_of(SPECIAL, 0),
                    "rune2_id": item_of(SPECIAL, 0), "magic_crystal_num": 300})
    return show, recipes


def write(path, sheets):
    parts = []
    for key, rows in sheets.items():
        lines = ",\n".join("    " + json.dumps(row, ensure_ascii=False) for row in rows)
        parts.append(f'  "{key}": [\n{lines}\n  ]')
    with open(path, "w") as file:
        file.write("// Written by tools/make_runes.py.\n{\n" + ",\n".join(parts) + "\n}\n")


def read_json(path):
    text = open(path).read()
    return json.loads("\n".join(line for line in text.split("\n") if not line.startswith("//")))


def write_table():
    path = FOLDER + "rune_system_cfg_auto.json"
    kept = read_json(path).get("rune_fetch", [])
    show, recipes = compose()
    # A rune's name is the same in every colour, as the item's is not: the red dots that offer a
    # better rune look for one of the same name in a higher colour.
    names = [{"rune_id": item, "type": t, "quality": q, "fu_name": f"{TYPES[t][0]} Rune"}
             for item, t, q, _ in runes()]
    awaken_names = ["Might", "Guard", "Life", "Fortune", "Calm", "Stillness", "Echo", "Spirit",
                    "Rend", "Void"]
    awaken = [{"layer": layer, "awaken_type": kind, "awaken_name": awaken_names[kind - 1]}
              for layer in (0, 1) for kind in ([1, 2, 3, 4, 8, 9, 5, 10] if layer else [1, 2, 3, 8, 9, 5])]
    write(path, {
        "other": [{"xunbao_consume_itemid": HUNT_ITEM, "xunbao_one_consume_num": 1,
                   "xunbao_ten_consume_num": 8, "xunbao_one_magic_crystal": 10,
                   "rune_suipian_num_low": 5, "rune_suipian_num_high": 30,
                   "rune_show1": item_of(11, 3), "rune_show2": item_of(SPECIAL, 3),
                   "rune_open_need_layer": 80, "rune_compose_need_layer": 30,
                   "rune_awaken_need_layer": 40, "rune_jinghua_types": ESSENCE,
                   "rune_special": SPECIAL, "xunbao_gold": 20}],
        "rune_attr": attr_rows(), "real_id_list": names, "rune_fetch": fetch_rows(kept),
        "rune_slot_open": [{"need_pass_layer": floor} for floor in (0, 0, 5, 10, 20, 30, 45, 60, 90)],
        "compose_show": show, "rune_compose": recipes, "awaken_type": awaken,
        "awaken_cost": [{"min_times": 0, "max_times": 49, "common_awaken_item": [AWAKEN_ITEM, 1, 0],
                         "gold_cost": 50},
                        {"min_times": 50, "max_times": 199, "common_awaken_item": [AWAKEN_ITEM, 2, 0],
                         "gold_cost": 100}],
        # One band: its top is the floor from which the wheel turns to its stronger kinds.
        "awaken_limit": [{"min_level": 0, "max_level": 40}],
    })


def write_items():
    path = FOLDER + "item/other_auto.json"
    lines = open(path).read().rstrip().split("\n")
    assert lines[-1] == "}"
    body = [line.rstrip(",") for line in lines[1:-1]]
    extra = [(HUNT_ITEM, "Rune Compass", 3, "Points the way to buried runes: one hunt on the rune tab."),
             (AWAKEN_ITEM, "Awakening Stone", 4, "Spent to spin the awakening wheel of a rune slot.")]
    rows = [(item, name, q + 1, "A rune. Set it in a rune slot to gain its power.")
            for item, t, q, name in runes() if name]
    boxes = {RUNE_BOX: ("Rune Casket", 3, "Open it for three runes from the hunting grounds and 50 magic crystals.",
                        {"use_type": RUNE_BOX_USE, "param1": 3, "param2": 50, "click_use": 1}),
             ESSENCE_BOX: ("Essence Casket", 2, "Open it for two essence runes and 30 magic crystals.",
                           {"use_type": ESSENCE_BOX_USE, "param1": 2, "param2": 30, "click_use": 1})}
    extra += [(item_id, name, color, text) for item_id, (name, color, text, _) in boxes.items()]
    ours = {}
    for item_id, name, color, text in rows + extra:
        row = {"name": name, "color": color, "icon_id": item_id, "limit_level": 1,
               "pile_limit": 1 if item_id < HUNT_ITEM and item_id not in boxes else 999,
               "description": text}
        row.update(boxes.get(item_id, (None, None, None, {}))[3])
        ours[f'  "{item_id}":'] = f'  "{item_id}": {json.dumps(row, ensure_ascii=False)}'
    # An item of our range that is no longer made is dropped.
    mine = tuple(f'  "{item}":' for item in range(FIRST_ITEM, FIRST_ITEM + 100))
    written, kept = set(), []
    for line in body:
        key = line.split(":", 1)[0] + ":"
        if key in ours:
            kept.append(ours[key])
            written.add(key)
        elif not line.startswith(mine):
            kept.append(line)
    kept += [line for key, line in ours.items() if key not in written]
    with open(path, "w") as file:
        file.write("\n".join([lines[0], ",\n".join(kept), "}"]) + "\n")


write_table()
write_items()
