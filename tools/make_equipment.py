#!/usr/bin/env python3
"""Writes the equipment table, which is too regular to keep by hand.

An id is part * 1000 + profession * 100 + 6 * (order - 1) + (colour - 1). Profession 5 is anyone,
and 99 in the last two places is the plain piece that a newcomer starts with.
An icon id is 100000 + look * 100 + tier * 10 + colour; skin/items.json draws it.
"""
import json
import pathlib

TABLE = "content/scripts/config/auto_new/item/equipment_auto.json"
ANY_PROF = 5
ARMOUR, WEAPON = 1, 5

# By order: the name of the set and the level that may wear it.
SETS = [("Reed", 1), ("Copper", 20), ("Riverstone", 40), ("Jadewind", 70), ("Moonwell", 100),
        ("Ember", 140), ("Frostpine", 180), ("Thunder", 220), ("Cloudsea", 270), ("Phoenix", 320),
        ("Dragon", 370), ("Starfall", 400)]
# By colour, from white.
QUALITIES = [("Worn ", 0.6), ("", 1), ("Fine ", 1.25), ("Noble ", 1.55), ("Heroic ", 1.9),
             ("Fabled ", 2.3), ("Divine ", 2.8)]
# By part: its name, or one for each profession, and its attributes at the first order.
PARTS = [
    ("Helm", {"max_hp": 160, "fang_yu": 4}),
    (["Mail", "Robe", "Gown", "Cuirass"], {"max_hp": 240, "fang_yu": 6}),
    ("Greaves", {"max_hp": 160, "jian_ren": 8}),
    ("Bracers", {"fang_yu": 6, "ming_zhong": 10}),
    ("Boots", {"max_hp": 120, "shan_bi": 10}),
    (["Sword", "Flute", "Fan", "Spear"], {"gong_ji": 20, "po_jia": 8}),
    ("Pendant", {"gong_ji": 8, "bao_ji": 8}),
    ("Talisman", {"gong_ji": 8, "po_jia": 4}),
    ("Ring", {"gong_ji": 10, "ming_zhong": 6}),
    ("Bangle", {"po_jia": 8, "bao_ji": 8}),
]
TREASURES = ["Amulet", "Mask", "Necklace", "Teardrop"]
# Pieces of a shared part that gifts hold for one profession: (part, profession, order, colour).
GIFT_PIECES = [(3, 2, 7, 5), (7, 1, 7, 5)]
# The greaves and talismans that the equipment dungeon's chapters show among their drops.
EQUIP_FB_PIECES = [(part, 1, 1, color) for part in (2, 7) for color in (1, 2, 3)]
# The newcomer's first talisman for every profession but the first, whose own is the Reed
# Talisman of the first profession.
NEWCOMER_CHARM = 7200
IMPS = {
    10100: ("Lucky Imp", 30, "Gathers what you drop and adds half again to your EXP."),
    10101: ("Lucky Imp (Trial)", 1, "A Lucky Imp that stays with you for a day."),
    10102: ("Lucky Imp (Week)", 7, "A Lucky Imp that stays with you for a week."),
    10200: ("Guardian Imp", 10, "Turns aside a fifth of the damage you take."),
}
# The couple rings, worn in slots 0 to 3 and raised through the marriage window: the slot's name,
# and three rings from the plain to the radiant one. Their attributes come from the ring table.
COUPLE_RINGS = ["Bond", "Vow", "Hearth", "Eternity"]
COUPLE_RING_TIERS = [("", 3), ("Bright ", 4), ("Radiant ", 5)]
FIRST_COUPLE_RING = 61101
# The mount's own gear, one piece a slot, worn in slot n as kind 500 + n: the slot's name and what
# the piece gives at order 1. Each grade of the mount lets it wear one order more.
MOUNT_GEAR = [("Saddle", {"max_hp": 400, "fang_yu": 20}), ("Reins", {"gong_ji": 30, "po_jia": 10}),
              ("Horseshoes", {"max_hp": 200, "gong_ji": 15}), ("Plume", {"fang_yu": 15, "po_jia": 15})]
MOUNT_GEAR_ORDERS = 10
FIRST_MOUNT_GEAR = 13000
MOUNT_GEAR_KIND = 500
WORTH = {"max_hp": 0.5, "gong_ji": 10, "fang_yu": 10, "po_jia": 10}
# The market's category of a part, by part (the treasures after the ten parts); weapons take the
# table's default. The plain tree would give the equipment group one category per profession
# beside the jewellery; here helms, greaves, bracers and boots are worn by every profession, so no
# profession's category could hold them, and the categories go by part instead.
ARMOUR_GOODS, CHARM_GOODS, RING_GOODS, JEWEL_GOODS = 100, 102, 103, 104
MARKET_TYPES = [ARMOUR_GOODS] * 5 + [None] + [CHARM_GOODS] * 2 + [RING_GOODS] * 2
MARKET_TYPES += [JEWEL_GOODS] * len(TREASURES)
FIRST_OWN_LOOK = {ARMOUR: 14, WEAPON: 18}


def piece(part, noun, base, prof, order, color):
    set_name, level = SETS[order - 1]
    prefix, quality = QUALITIES[color]
    attributes = {key: round(value * quality * order**1.6) for key, value in base.items()}
    look = FIRST_OWN_LOOK[part] + prof - 1 if part in FIRST_OWN_LOOK else part
    row = {"name": f"{prefix}{set_name} {noun}", "color": color, "order": order,
           "icon_id": 100000 + look * 100 + (order - 1) // 4 * 10 + color, "sub_type": 100 + part,
           "limit_level": level, "sellprice": 50 * order * (color + 1),
           "recyclget": order * (color + 1),
           "regular_score": int(sum(WORTH.get(key, 5) * value for key, value in attributes.items()))}
    if prof != ANY_PROF:
        row["limit_prof"] = prof
    if MARKET_TYPES[part]:
        row["search_type"] = MARKET_TYPES[part]
    return row | attributes


def add_piece(rows, part, prof, order, color):
    nouns, base = PARTS[part]
    noun = nouns if isinstance(nouns, str) else nouns[prof - 1]
    number = 6 * (order - 1) + color - 1 if color else 99
    rows[part * 1000 + prof * 100 + number] = piece(part, noun, base, prof, order, color)


def make_rows():
    rows = {}
    grades = [(1, 0)] + [(order, color) for order in range(1, 13) for color in range(1, 7)]
    for part in range(len(PARTS)):
        for prof in range(1, 5) if part in FIRST_OWN_LOOK else [ANY_PROF]:
            for order, color in grades:
                add_piece(rows, part, prof, order, color)
    for gift_piece in GIFT_PIECES + EQUIP_FB_PIECES:
        add_piece(rows, *gift_piece)
    rows[NEWCOMER_CHARM] = piece(7, "Charm", PARTS[7][1], ANY_PROF, 1, 1)
    for number, noun in enumerate(TREASURES):
        for color in range(0, 7):
            base = {"max_hp": 100, "gong_ji": 5}
            rows[11000 + number * 100 + color] = piece(10 + number, noun, base, ANY_PROF, 5, color)
    for item_id, (name, days, description) in IMPS.items():
        rows[item_id] = {"name": name, "description": description, "color": 4, "sub_type": 202,
                         "icon_id": item_id // 100 * 100, "time_length": days * 86400,
                         "search_type": 31}
    for slot, noun in enumerate(COUPLE_RINGS):
        for tier, (prefix, color) in enumerate(COUPLE_RING_TIERS):
            rows[FIRST_COUPLE_RING + slot * 10 + tier] = {
                "name": f"{prefix}{noun} Ring", "color": color, "order": 1,
                "icon_id": 100800 + tier * 10 + color, "sub_type": 114, "limit_level": 1,
                "search_type": RING_GOODS,
                "description": "A couple ring: it grows with the love of the two who wear it."}
    for slot, (noun, base) in enumerate(MOUNT_GEAR):
        for order in range(1, MOUNT_GEAR_ORDERS + 1):
            color = min(1 + order // 2, 6)
            prefix = QUALITIES[color][0]
            attributes = {key: round(value * order**1.6) for key, value in base.items()}
            rows[FIRST_MOUNT_GEAR + slot * 100 + order] = {
                "name": f"{prefix}{SETS[order - 1][0]} {noun}", "color": color, "order": order,
                "icon_id": 100000 + FIRST_MOUNT_GEAR + slot * 100 + order,
                "sub_type": MOUNT_GEAR_KIND + slot, "limit_level": 1,
                "sellprice": 80 * order, "recyclget": 2 * order,
                "description": "Mount gear: the mount wears it once its grade is above the order.",
                "regular_score": int(sum(WORTH.get(key, 5) * value
                                         for key, value in attributes.items()))} | attributes
    return rows


def main():
    defaults = {"description": "Wear it to raise your combat power.", "search_type": 101}
    lines = [f'"default_table": {json.dumps(defaults)}']
    for item_id, row in sorted(make_rows().items()):
        lines.append(f'"{item_id}": {json.dumps(row, separators=(",", ":"))}')
    path = pathlib.Path(__file__).resolve().parent.parent / TABLE
    path.write_text("// Written by tools/make_equipment.py.\n{\n" + ",\n".join(lines) + "\n}\n")


if __name__ == "__main__":
    main()
