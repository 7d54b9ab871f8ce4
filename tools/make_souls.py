#!/usr/bin/env python3
"""Writes the tables of souls, the dragon soul and seals. Run it from the project's root.

A soul's picture is the effect 60000 + 100 * its beast + 10 * its second beast + its grade, with the
beasts numbered as in skin/souls.json. A soul of one beast names that one twice.
"""

import json

FOLDER = "content/scripts/config/auto_new/"


def write(name, sheets):
    """One row a line. A sheet that is not a list is a default row."""
    parts = []
    for key, rows in sheets.items():
        if isinstance(rows, dict):
            parts.append(f'  "{key}": {json.dumps(rows)}')
        else:
            lines = ",\n".join("    " + json.dumps(row) for row in rows)
            parts.append(f'  "{key}": [\n{lines}\n  ]')
    with open(f"{FOLDER}{name}.json", "w") as file:
        file.write("// Written by tools/make_souls.py.\n{\n" + ",\n".join(parts) + "\n}\n")


# ---- Souls ----

SOUL_LEVELS = 15
SOUL_STONE, GOD_STONE = 23100, 23101
ORANGE, RED = 3, 4
ABILITIES = ["Attack", "Attack bonus", "Defence", "Defence bonus", "Health", "Health bonus",
             "Piercing", "Piercing bonus", "Critical rate", "Hit", "Dodge", "Dodge rate",
             "Critical", "Toughness", "Damage dealt", "Damage reduction"]
GRADES = ["Faint", "Bright", "Radiant", "Blazing"]
# The name, the attribute's type, and its value at the lowest grade.
BEASTS = [("Tiger", 1, 40), ("Tortoise", 3, 30), ("Ox", 5, 800), ("Eagle", 7, 30), ("Wolf", 10, 25),
          ("Fox", 11, 25), ("Serpent", 13, 30), ("Bear", 14, 30), ("Dragon", 2, 50),
          ("Phoenix", 6, 50)]
DRAGON, PHOENIX = 8, 9
PAIRS = [("Moonhunt", 4, 5), ("Skyfang", 3, 6), ("Warbeast", 0, 2), ("Ironhide", 1, 7),
         ("Celestial", DRAGON, PHOENIX)]


def raise_cost(color, kind, level):
    return 20 * color * kind * (level + 2)


def worth(color, kind, level):
    """Synthesised souls give their materials back, so they hold only what their levels cost."""
    own = 15 * 3 ** color if kind == 1 else 0
    return own + sum(raise_cost(color, kind, step) for step in range(1, level))


def soul_rows(hun_id, name, color, kind, beasts):
    for level in range(1, SOUL_LEVELS + 1):
        row = {"hun_id": hun_id, "level": level, "hun_name": name, "color": color,
               "hun_effect": 60000 + 100 * beasts[0] + 10 * beasts[-1] + color}
        if kind > 1:
            row["attr_count_type"] = kind
        if beasts[0] >= DRAGON:
            row["is_core_hun"] = 1
        for place, beast in enumerate(beasts, 1):
            row[f"attr_type_{place}"] = BEASTS[beast][1]
            row[f"attr_value_{place}"] = BEASTS[beast][2] * color * (level + 4) // 5
        yield row | {"contain_hun_score": worth(color, kind, level)}


def radiant_id(beast):
    return 51 + beast - DRAGON if beast >= DRAGON else 4 * beast + ORANGE


def write_souls():
    souls, items, offers, recipes = [], [], [], []
    for beast in range(DRAGON):
        for color, grade in enumerate(GRADES, 1):
            hun_id = 4 * beast + color
            souls += soul_rows(hun_id, f"{grade} {BEASTS[beast][0]} Soul", color, 1, [beast])
            items.append({"item_id": 24000 + 10 * beast + color, "hun_id": hun_id})
    for beast in (DRAGON, PHOENIX):
        souls += soul_rows(radiant_id(beast), f"{BEASTS[beast][0]} Core", ORANGE, 1, [beast])
    for place, (name, first, second) in enumerate(PAIRS):
        twin, true = 41 + place, 61 + place
        souls += soul_rows(twin, f"{name} Soul", ORANGE, 2, [first, second])
        souls += soul_rows(true, f"True {name} Soul", RED, 3, [first, second])
        offers.append({"sub_type": 1, "hun_id": twin, "compose_item": f"{name} Soul"})
        offers.append({"sub_type": 2, "hun_id": true, "compose_item": f"True {name} Soul"})
        recipes.append({"seq": twin, "hun_id": twin, "stuff1_id": SOUL_STONE, "hun_stone_num": 30,
                        "stuff_hun_id1": radiant_id(first), "stuff_hun_id2": radiant_id(second),
                        "stuff_num2": 1})
        recipes.append({"seq": true, "hun_id": true, "stuff2_id": GOD_STONE,
                        "godsoul_stone_num": 20, "stuff_hun_id1": twin})
    for hun_id, name, color in ((129, "Soul Wisp", 2), (130, "Great Soul Wisp", ORANGE)):
        souls.append({"hun_id": hun_id, "level": 1, "hun_name": name, "color": color, "hun_type": 1,
                      "hun_effect": 61000 + color, "contain_hun_score": worth(color, 1, 1)})
    grades = sorted({(row["color"], row.get("attr_count_type", 1), row["level"]) for row in souls})
    write("juhun_cfg_auto", {
        "other": [{"stuff1_id": SOUL_STONE, "stuff2_id": GOD_STONE}],
        "slot_open_cfg": [{"slot_num": slot, "role_level": level}
                          for slot, level in enumerate((31, 40, 80, 140, 200, 260, 340), 1)],
        "ability_table": [{"seq": seq, "ability_name": name}
                          for seq, name in enumerate(ABILITIES, 1)],
        "compose_sub_type_name": [{"sub_type": 1, "name": "Twin Souls"},
                                  {"sub_type": 2, "name": "True Souls"}],
        "compose_table": offers,
        "combine_cfg_default_table": {"stuff1_id": "", "stuff2_id": "", "stuff_num1": 1,
                                      "stuff_hun_id2": "", "stuff_num2": ""},
        "combine_cfg": recipes,
        "soul_items": items,
        "hun_color_cfg": [{"color": color, "attr_count_type": kind, "level": level,
                           "upgrade_need_hun_score": raise_cost(color, kind, level),
                           "destroy_got_hun_score": worth(color, kind, level)}
                          for color, kind, level in grades],
        "hun_cfg_default_table": {"attr_count_type": 1, "attr_type_2": ""},
        "hun_cfg": souls})


# ---- The dragon soul ----

DRAGON_GRADES = 8
FIRST_NEEDS = [213, 228, 238, 248, 259, 269, 279, 290, 300, 311, 322]
# What each node of a grade adds.
NODES = [{"gongji": 35, "baoji": 70}, {"maxhp": 686, "fangyu": 16},
         {"baoji": 70, "wuxing_gongji": 14}, {"gongji": 25, "wuxing_fangyu": 14},
         {"pojia": 24, "wuxing_gongji": 14}, {"fangyu": 8, "fa_fangyu": 8},
         {"wuxing_fangyu": 14}, {"maxhp": 686, "fa_fangyu": 16}]


def write_dragon_soul():
    levels, totals = [], {}
    for level in range(1, 8 * DRAGON_GRADES + 1):
        for key, gain in NODES[(level - 1) % 8].items():
            totals[key] = totals.get(key, 0) + gain
        need = FIRST_NEEDS[level - 1] if level <= len(FIRST_NEEDS) else 201 + 11 * level
        levels.append({"level": level, "grade": level // 8, "need_longhun": need} | totals)
    write("longhunconfig_auto", {
        "other": [{"open_longhun_level": 400}],
        "longhun_level_grade": levels,
        "longhun_grade_addation": [
            {"level": 8 * grade + 1, "maxhp": 1200 * grade, "gongji": 60 * grade,
             "attr_per": 2 * grade} for grade in range(1, DRAGON_GRADES)]})


# ---- Seals ----

SEAL_LEVELS = 20
ORDERS = ["Stone", "Bronze", "Jade", "Gold"]
PARTS = range(1, 11)
SPECIAL = ["yaolichuantou", "yaolidikang", "molichuantou", "molidikang", "shenlichuantou",
           "shenlidikang"]


def seal_attrs(part, scale):
    offence = {"gongji": 10 * scale, "pojia": 6 * scale}
    defence = {"maxhp": 200 * scale, "fangyu": 6 * scale}
    return offence | defence if part == 10 else offence if part % 2 else defence


def write_seals():
    pieces = [(order, part) for order in range(1, len(ORDERS) + 1) for part in PARTS]
    suits = [(order, f"{name} {ring}", parts) for order, name in enumerate(ORDERS, 1)
             for ring, parts in (("Heavens", range(1, 7)), ("Earth", range(7, 11)))]
    write("seal_cfg_auto", {
        "slot_open": [{"slot_index": part, "role_level": 15 + 30 * part} for part in PARTS],
        "real_id_list": [{"seal_id": 25000 + 100 * order + part, "order": order, "slot_index": part}
                         for order, part in pieces],
        "initial_attr": [{"slot_index": part, "order": order} | seal_attrs(part, 2 * order)
                         | {SPECIAL[(part - 1) % 6]: 10 * order} for order, part in pieces],
        "seal": [seal_attrs(part, 1) for part in PARTS],
        "score": [{"level": level, "hun_score": 100 * level} for level in range(SEAL_LEVELS + 1)],
        "strength": [{"index": index, "level": level} | seal_attrs(10, level // 2)
                     for index, level in enumerate((10, 30, 60, 100, 150, 200), 1)],
        "suit": [{"suit_type": suit, "same_order_num": count} | seal_attrs(count // 2, order * count)
                 for suit, (order, _, parts) in enumerate(suits, 1)
                 for count in range(2, len(parts) + 1, 2)],
        "suit_part_list": [{"suit_type": suit, "equip_order": order, "equip_part": part}
                           for suit, (order, _, parts) in enumerate(suits, 1) for part in parts],
        "client_show": [{"suit_type": suit, "suit_name": name, "color": order + 1,
                         "equip_order": order, "equip_part": "|".join(map(str, parts))}
                        for suit, (order, name, parts) in enumerate(suits, 1)],
        "soul": [{"soul_id": 23223 + kind, "soul_type": kind} | seal_attrs(10, kind)
                 | {"per_strength_attr_jiacheng": 0 if kind == 2 else 50,
                    "per_base_attr_jiacheng": 0 if kind == 1 else 50} for kind in (1, 2, 3)],
        "soul_use_limit": [{"role_level": level, "use_limit_num": limit}
                           for level, limit in ((45, 5), (200, 10), (400, 20), (500, 40))]})


write_souls()
write_dragon_soul()
write_seals()
