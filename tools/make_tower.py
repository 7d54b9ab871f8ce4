#!/usr/bin/env python3
"""Writes the sky tower's tables, its guardians and its runes. Run it from the project's root.

Floors come in groups of six; clearing the last floor of a group unlocks the runes of the next.
A floor's guardian is one of twelve, in turn, growing with the floor through its title.

The guardians, the runes' items and the tower's rows of the rune table live in files that other
generators write too: each is rewritten in place, and what this one does not own is kept as it is.
"""

import collections
import json

FOLDER = "content/scripts/config/auto_new/"
FLOORS = 90
FLOORS_PER_GROUP = 6
TOWER_PANDECT = 2

# Name, resource and the word its floors are named after.
GUARDIANS = [
    ("Cloud Warden", 106, "Drifting Gate"), ("Gale Hound", 104, "Howling Stair"),
    ("Mist Toad", 103, "Misty Pond"), ("Thunder Boar", 102, "Rumbling Hall"),
    ("Frost Sprite", 108, "Frozen Eaves"), ("Sand Stinger", 110, "Amber Court"),
    ("Tidal Crab", 109, "Pearl Terrace"), ("Ember Imp", 107, "Cinder Loft"),
    ("Fallen Sentry", 111, "Silent Watch"), ("Storm Demon", 112, "Storm Spire"),
    ("Masked Reaver", 105, "Crimson Balcony"), ("Sky Dragon", 160, "Dragon's Crown"),
]
FIRST_GUARDIAN = 2101
FIRST_RUNE = 23001
# Each group unlocks one rune, and every other group a second; past the twelfth group the first
# runes come round again.
RUNES = [
    ("Rune of the Keen Wind", 3), ("Rune of the Iron Hill", 3), ("Rune of the Red Sun", 4),
    ("Rune of the Still Lake", 4), ("Rune of the Silver Moon", 4), ("Rune of the Thunder", 5),
    ("Rune of the Jade Serpent", 5), ("Rune of the Phoenix", 5), ("Rune of the Azure Dragon", 6),
    ("Rune of the White Tiger", 6), ("Rune of the Black Tortoise", 6), ("Rune of Heaven", 7),
]
NUMERALS = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII"]


def capability(floor):
    return int(round(3000 * floor ** 1.3 / 100)) * 100


def write(name, sheets, header):
    parts = []
    for key, rows in sheets.items():
        lines = ",\n".join("    " + json.dumps(row, ensure_ascii=False) for row in rows)
        parts.append(f'  "{key}": [\n{lines}\n  ]')
    with open(f"{FOLDER}{name}.json", "w") as file:
        file.write(f"// {header}\n{{\n" + ",\n".join(parts) + "\n}\n")


def read_table(name):
    """A table's header line and its sheets in their order; none of either for a missing file."""
    try:
        text = open(f"{FOLDER}{name}.json").read()
    except FileNotFoundError:
        return None, {}
    lines = text.split("\n")
    header = lines[0][3:] if lines[0].startswith("// ") else None
    body = "\n".join(line for line in lines if not line.startswith("//"))
    return header, json.loads(body, object_pairs_hook=collections.OrderedDict)


def write_rune_fetch():
    """The tower's rows (pandect 2) lead the rune table's rune_fetch; tools/make_runes.py writes
    every other sheet and row, which are kept here."""
    header, sheets = read_table("rune_system_cfg_auto")
    others = [row for row in sheets.get("rune_fetch", []) if row.get("pandect") != TOWER_PANDECT]
    sheets["rune_fetch"] = rune_rows() + others
    write("rune_system_cfg_auto", sheets, header or "Written by tools/make_tower.py.")


def title_attributes(floor):
    """What a floor's title gives: it grows with the floor, a little faster than the guardians."""
    return {"gongji": 40 * floor + floor * floor, "fangyu": 20 * floor + floor * floor // 2,
            "maxhp": 800 * floor + 20 * floor * floor, "mingzhong": 15 * floor,
            "shanbi": 10 * floor}


def floors():
    rows = []
    for floor in range(1, FLOORS + 1):
        index = (floor - 1) % len(GUARDIANS)
        round_ = (floor - 1) // len(GUARDIANS)
        title = f"{GUARDIANS[index][2]} {NUMERALS[round_]}"
        rows.append({"level": floor, "title_name": title, "capability": capability(floor),
                     "boss_id": FIRST_GUARDIAN + index, "scale": 1.0 + 0.02 * round_,
                     **title_attributes(floor)})
    return rows


def groups():
    count = FLOORS // FLOORS_PER_GROUP
    rows = [{"seq": seq, "layer_min": seq * FLOORS_PER_GROUP,
             "layer_max": seq * FLOORS_PER_GROUP + FLOORS_PER_GROUP - 1} for seq in range(count)]
    rows.append({"seq": count, "layer_min": FLOORS, "layer_max": FLOORS})
    return rows


def rune_rows():
    rows = []
    for seq in range(1, FLOORS // FLOORS_PER_GROUP + 1):
        opens = seq * FLOORS_PER_GROUP
        rows.append({"seq": seq, "pandect": TOWER_PANDECT, "in_layer_open": opens,
                     "rune_id": FIRST_RUNE + (seq - 1) % len(RUNES)})
        if seq % 2 == 0 and seq + 1 < len(RUNES):
            rows.append({"seq": seq, "pandect": TOWER_PANDECT, "in_layer_open": opens,
                         "rune_id": FIRST_RUNE + len(RUNES) - seq // 2})
    return rows


def write_monsters():
    path = FOLDER + "monster_auto.json"
    table = json.load(open(path), object_pairs_hook=collections.OrderedDict)
    for index, (name, resid, _) in enumerate(GUARDIANS):
        monster_id = FIRST_GUARDIAN + index
        table["monster_list"][str(monster_id)] = {
            "id": monster_id, "name": name, "type": 1, "resid": resid, "level": 120 + 10 * index,
            "hp": 9000 + 3000 * index, "gongji": 400 + 60 * index, "fangyu": 80 + 20 * index,
            "fa_fangyu": 80 + 20 * index, "skill_id": 10002, "hp_show_bar": 1}
    rows = ",\n".join(f'    {json.dumps(key)}: {json.dumps(row, ensure_ascii=False)}'
                      for key, row in table["monster_list"].items())
    with open(path, "w") as file:
        file.write('{\n  "monster_list_default_table": '
                   + json.dumps(table["monster_list_default_table"], ensure_ascii=False)
                   + ',\n  "monster_list": {\n' + rows + "\n  }\n}\n")


def rune_item(index):
    name, color = RUNES[index]
    item_id = FIRST_RUNE + index
    row = {"name": name, "color": min(color, 6), "icon_id": item_id, "limit_level": 1,
           "pile_limit": 1,
           "description": "A rune won in the Sky Pavilion. Set it in a rune slot to gain its power."}
    return f'  "{item_id}": {json.dumps(row, ensure_ascii=False)}'


def write_runes():
    """Each rune's line is rewritten where it stands; a rune the table lacks is added at its end."""
    path = FOLDER + "item/other_auto.json"
    lines = open(path).read().rstrip().split("\n")
    assert lines[-1] == "}"
    body = [line.rstrip(",") for line in lines[1:-1]]
    places = {f'  "{FIRST_RUNE + i}":': i for i in range(len(RUNES))}
    written = set()
    for at, line in enumerate(body):
        index = next((i for key, i in places.items() if line.startswith(key)), None)
        if index is not None:
            body[at] = rune_item(index)
            written.add(index)
    body += [rune_item(i) for i in range(len(RUNES)) if i not in written]
    with open(path, "w") as file:
        file.write("\n".join([lines[0], ",\n".join(body), "}"]) + "\n")


write("tianxiangefbcfg_auto",
      {"level_cfg": floors(), "layer_seq": groups(),
       "reward_show": [{"level": floor} for floor in range(1, FLOORS + 1)],
       "day_reward": [{"level": floor} for floor in range(1, FLOORS + 1)]},
      "Written by tools/make_tower.py.")
write_rune_fetch()
write_monsters()
write_runes()
