#!/usr/bin/env python3
"""Writes the god-slaying tower's table and its monsters. Run it from the project's root.

Fifty floors on one scene. The first floor is the gate, with its own warden; after it, ten gods
take the floors in turn, each time stronger, and every tenth floor is held by two of them. A
floor pays more tower spirit the higher it stands.
"""

import collections
import json

FOLDER = "content/scripts/config/auto_new/"
FLOORS = 50
SCENE = 6142
SPIRIT_ITEM = 90595
COFFER_ITEM = 22735
HONOUR_ITEM = 90600
FIRST_HONOUR_ITEM = 90601

# Id, name and the figure each wears. The gate floor's picture is the gate's own (GATE_LOOK), not
# its warden's figure.
GATE_WARDEN = (11644, "Gate Warden Aldren", 1079)
GATE_GUARD = (11594, "Gate Acolyte", 1078)
GATE_SENTRY = (11694, "Gate Sentry", 1073)
THRALL = (11601, "Godbound Thrall", 1077)
GATE_LOOK = 1000
# What a floor shows when its row names no look of its own.
DEFAULT_LOOK = 1019
FIRST_GOD = 11664
# Name, the look it wears, the skill its floors warn of, and the rule it fights by.
GODS = [
    ("Ursath the Mountain Maw", 1062, 1,
     "Ursath calls his thralls in waves. Cut them down before they swarm you."),
    ("Morvhal the Bone King", 1064, 2,
     "Morvhal shrugs off blows while his thralls stand. Clear them first."),
    ("Ysrel the Violet Tyrant", 1012, 3,
     "Ysrel's club shakes the ground: step out of the rings she leaves."),
    ("Kharn the Ember Hound", 1060, 4,
     "Kharn's breath burns where it lands. Keep moving and strike from his flank."),
    ("Tsung the Striped Terror", 1066, 1,
     "Tsung pounces on the farthest foe. Stay close and keep him busy."),
    ("Aelvor the Frost Colossus", 1065, 2,
     "Aelvor slows all who linger beside him. Strike, step back, strike again."),
    ("Sereth the Night Lancer", 1016, 3,
     "Sereth's spear reaches far. Close the distance before he charges."),
    ("Vhaeli the Twilight Wisp", 1068, 4,
     "Vhaeli flickers out of reach. Chase her through her thralls."),
    ("Jinhai the Jade Dragon", 1061, 1,
     "Jinhai soars and dives. Brace yourself when his shadow falls."),
    ("Pyrrak the Cinder Fiend", 1070, 2,
     "Pyrrak's flames spread with every thrall that falls. End him quickly."),
]
TIERS = ["", " Reborn", " Ascended", " Undying", " Eternal"]


def god_of(floor):
    return (floor - 1) % len(GODS)


def spirit_of(floor):
    """Tower spirit shown for a floor: it grows with the floor, in round hundreds."""
    return 5600 + (floor - 1) * 400


def floor_row(floor):
    """Floor from 1, as the tab's pages count; the row's level counts from 0."""
    god = god_of(floor)
    name, res_id, skill, rule = GODS[god]
    tier = TIERS[min((floor - 1) // len(GODS), len(TIERS) - 1)]
    row = {"level": floor - 1, "name": f"Floor {floor}: {name}{tier}",
           "fb_des": rule, "res_id": res_id, "boss_id_1": FIRST_GOD + god, "skill_type": skill,
           "com_monster_num": 12 + (floor - 1) // 10 * 2,
           "show_list": [{"item_id": SPIRIT_ITEM, "num": spirit_of(floor), "is_bind": 1},
                         {"item_id": COFFER_ITEM, "num": 1 + floor // 20, "is_bind": 1},
                         {"item_id": HONOUR_ITEM, "num": 1, "is_bind": 1}]}
    if floor % 10 == 0:
        # A pair of gods holds every tenth floor; its rewards show no honour.
        row["boss_count"] = 2
        row["boss_id_2"] = FIRST_GOD + (god + 5) % len(GODS)
        row["monster_scale"] = 0.8
        row["show_list"] = row["show_list"][:2]
    return row


def table():
    gate = {"level": 0, "name": "Floor 1: the Gate", "boss_id_1": GATE_WARDEN[0],
            "fb_des": "Aldren keeps the gate with his acolytes and sentries. Defeat him to climb.",
            "res_id": GATE_LOOK, "com_monster_id": GATE_GUARD[0], "monster_id": GATE_SENTRY[0],
            "monster_count": 6,
            "show_list": [{"item_id": SPIRIT_ITEM, "num": 1000, "is_bind": 1},
                          {"item_id": COFFER_ITEM, "num": 1, "is_bind": 1},
                          {"item_id": FIRST_HONOUR_ITEM, "num": 1, "is_bind": 1}]}
    return {
        "other": [{"cengshu_max": FLOORS, "everyday_times": 2, "honor_value": 800,
                   "open_level": 420, "enter_next_layer_times": 5, "fb_time_s": 1200,
                   "kick_time_s": 10, "prepare_time_s": 3, "one_star_time_s": 300,
                   "two_star_time_s": 300, "three_star_time_s": 180}],
        "level_default_table": {
            "level": 1, "name": "A floor of the tower", "fb_des": "Defeat the floor's guardian.",
            "res_id": DEFAULT_LOOK, "monster_scale": 0.7, "boss_count": 1, "boss_id_1": 11664,
            "boss_id_2": 0, "com_monster_id": THRALL[0], "com_monster_num": 12, "monster_id": 0,
            "monster_count": 0, "scene_id": SCENE, "skill_type": 1,
            "show_list": [{"item_id": SPIRIT_ITEM, "num": 5600, "is_bind": 1},
                          {"item_id": COFFER_ITEM, "num": 1, "is_bind": 1},
                          {"item_id": HONOUR_ITEM, "num": 1, "is_bind": 1}],
            "reward_item": [{"item_id": COFFER_ITEM, "num": 1, "is_bind": 1}]},
        "level": [gate] + [floor_row(floor) for floor in range(2, FLOORS + 1)],
        "boss_add_hurt_default_table": {},
        "boss_add_hurt": [{} for _ in range(200)],
    }


def monsters():
    rows = {}

    def add(monster_id, name, res_id, level, hp, boss):
        row = {"id": monster_id, "name": name, "resid": res_id, "level": level, "hp": hp,
               "gongji": level * 6, "fangyu": level * 2, "fa_fangyu": level * 2}
        if boss:
            row.update({"type": 1, "hp_show_bar": 1, "scale": 1.3, "skill_id": 10001})
        rows[str(monster_id)] = row

    add(*GATE_WARDEN, 420, 600_000, True)
    add(*GATE_GUARD, 420, 40_000, False)
    add(*GATE_SENTRY, 420, 30_000, False)
    add(*THRALL, 430, 50_000, False)
    for god, (name, res_id, _, _) in enumerate(GODS):
        add(FIRST_GOD + god, name, res_id, 430 + god * 5, 900_000 + god * 150_000, True)
    return rows


def write_table():
    with open(FOLDER + "killgod_fb_cfg_auto.json", "w", encoding="utf-8") as out:
        data = table()
        out.write("{\n")
        parts = []
        for key, value in data.items():
            if isinstance(value, list) and key == "level":
                lines = ",\n".join("    " + json.dumps(row, ensure_ascii=False) for row in value)
                parts.append(f'  "{key}": [\n{lines}\n  ]')
            else:
                parts.append(f'  "{key}": {json.dumps(value, ensure_ascii=False)}')
        out.write(",\n".join(parts))
        out.write("\n}\n")


def write_monsters():
    """The tower's monsters are rewritten where they stand in the shared monster table, new ones
    go at its end, and every other row is kept as it is."""
    path = FOLDER + "monster_auto.json"
    with open(path, encoding="utf-8") as source:
        data = json.load(source, object_pairs_hook=collections.OrderedDict)
    data["monster_list"].update(monsters())
    with open(path, "w", encoding="utf-8") as out:
        out.write("{\n")
        out.write(f'  "monster_list_default_table": '
                  f'{json.dumps(data["monster_list_default_table"], ensure_ascii=False)},\n')
        out.write('  "monster_list": {\n')
        rows = data["monster_list"].items()
        out.write(",\n".join(f'    "{key}": {json.dumps(row, ensure_ascii=False)}'
                             for key, row in rows))
        out.write("\n  }\n}\n")


if __name__ == "__main__":
    write_table()
    write_monsters()
