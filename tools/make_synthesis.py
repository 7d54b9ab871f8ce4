#!/usr/bin/env python3
"""Writes the synthesis rows: the synthesis sheets of equipforge_auto (the other sheets stay as
they are), shenshou_cfg_auto, and the two synthesis stuffs with their icons.

Equipment ids follow tools/make_equipment.py: part * 1000 + profession * 100 + 6 * (order - 1) +
(colour - 1), the profession being 5 (anyone) except on the mail and the weapon. Treasures are
11000 + number * 100 + colour, all of order 5.
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from make_forge import ROOT, TABLES, dump_sheets  # noqa: E402

ANY_PROF = 5
PROFS = range(1, 5)
PER_PROF_PARTS = {1, 5}
MAIN_PARTS, ORNAMENT_PARTS = range(0, 6), range(6, 10)
TREASURES = range(4)
TREASURE_ORDER = 5
PINK, RED, ORANGE = 6, 5, 4
ORDERS = range(1, 13)

# Types name the groups (Equip.HeChengItemFatherName).
ARMS, ORNAMENTS, TREASURE, HEIRLOOM, ASCENSION, AMBER_BEAST, CRIMSON_BEAST = 1, 2, 3, 4, 5, 6, 7
FUSION_CHARM = 26675
STARFORGE_EMBER = 26674
BEAST_SOUL = 26676

# From this level the common synthesis shows these orders.
# The special synthesis: (star count, order) of its pink targets.
ASCENSIONS = [(2, 11), (3, 12)]
ORDER_SHOW = [(1, 1, 3), (100, 2, 5), (200, 4, 8), (300, 6, 10), (370, 8, 12)]


def equip_id(part, prof, order, color):
    owner = prof if part in PER_PROF_PARTS else ANY_PROF
    return part * 1000 + owner * 100 + 6 * (order - 1) + color - 1


def treasure_id(number, color):
    return 11000 + number * 100 + color


def cao(ids):
    return {f"cao{place}": item_id for place, item_id in enumerate(ids, start=1)}


def exchange_rows():
    """Red pieces of every order, one to three stars, for each profession."""
    rows = []
    for prof in PROFS:
        for stars in (1, 2, 3):
            for order in ORDERS:
                for kind, parts in ((ARMS, MAIN_PARTS), (ORNAMENTS, ORNAMENT_PARTS)):
                    targets = [equip_id(part, prof, order, RED) for part in parts]
                    rows.append({"limit_prof": prof, "type": kind,
                                 "compose_equip_best_attr_num": stars, "order": order}
                                | cao(targets))
    return rows


def compose_rows():
    """Three to five red pieces with one star fewer, and an ember for each star, make one."""
    rows = []
    for stars in (1, 2, 3):
        for order in ORDERS:
            for part in list(MAIN_PARTS) + list(ORNAMENT_PARTS):
                for prof in PROFS if part in PER_PROF_PARTS else [ANY_PROF]:
                    rows.append({"limit_prof": prof,
                                 "compose_equip_id": equip_id(part, prof, order, RED),
                                 "compose_equip_best_attr_num": stars, "order": order,
                                 "color": RED, "best_attr_count": stars - 1,
                                 "stuff1_id": STARFORGE_EMBER, "stuff1_num": stars})
    # Treasures: orange ones ripen into red ones; three of two stars always make a heirloom.
    for number in TREASURES:
        for stars, color in ((1, ORANGE), (2, RED)):
            rows.append({"limit_prof": ANY_PROF, "compose_equip_id": treasure_id(number, color),
                         "compose_equip_best_attr_num": stars, "order": TREASURE_ORDER,
                         "color": color, "best_attr_count": stars - 1, "stuff1_id": 0,
                         "stuff1_num": 0})
        rows.append({"limit_prof": ANY_PROF, "compose_equip_id": treasure_id(number, RED),
                     "compose_equip_best_attr_num": 3, "order": TREASURE_ORDER, "color": RED,
                     "best_attr_count": 2, "stuff1_id": FUSION_CHARM, "stuff1_num": 2})
    return rows


def special_show_rows():
    rows = []
    for stars, color in ((1, ORANGE), (2, RED)):
        rows.append({"kind": 1, "type": TREASURE, "compose_equip_best_attr_num": stars,
                     "order": TREASURE_ORDER}
                    | cao([treasure_id(number, color) for number in TREASURES]))
    rows.append({"kind": 1, "type": HEIRLOOM, "compose_equip_best_attr_num": 3,
                 "order": TREASURE_ORDER}
                | cao([treasure_id(number, RED) for number in TREASURES]))
    for stars, order in ASCENSIONS:
        rows.append({"kind": 2, "type": ASCENSION, "compose_equip_best_attr_num": stars,
                     "order": order}
                    | cao([equip_id(part, 0, order, PINK) for part in ORNAMENT_PARTS]))
    return rows


def requirement(number, order, color, stars):
    return {f"equip{number}_order": order, f"equip{number}_color": color,
            f"equip{number}_star_num": stars}


def special_rows():
    """A red ornament, worn or not, turns pink. Common recipes make no pink pieces, so no target
    has both kinds of recipe."""
    rows = []
    for part in ORNAMENT_PARTS:
        # Two stars: the red piece with an orange one of the order below.
        rows.append({"equip_id": equip_id(part, 0, 11, PINK), "new_star_num": 2, "tis_id": 1,
                     "consume_equip_count": 2}
                    | requirement(1, 11, RED, 2) | requirement(2, 10, ORANGE, 2)
                    | requirement(3, 0, 0, 0)
                    | {"stuff1_id": STARFORGE_EMBER, "stuff1_num": 2, "stuff2_id": 0,
                       "stuff2_num": 0})
        # Three stars: three red pieces, embers and a charm.
        rows.append({"equip_id": equip_id(part, 0, 12, PINK), "new_star_num": 3, "tis_id": 2,
                     "consume_equip_count": 3}
                    | requirement(1, 12, RED, 2) | requirement(2, 12, RED, 2)
                    | requirement(3, 12, RED, 2)
                    | {"stuff1_id": STARFORGE_EMBER, "stuff1_num": 3, "stuff2_id": FUSION_CHARM,
                       "stuff2_num": 1})
    return rows


def write_forge_sheets():
    path = TABLES / "equipforge_auto.json"
    table = json.loads(path.read_text())
    table.update({
        "equip_exchange": exchange_rows(),
        "equip_exchange_order_show": [{"level": level, "min_order": low, "max_order": high}
                                      for level, low, high in ORDER_SHOW],
        "special_equip_compose_show": special_show_rows(),
        "equip_compose": compose_rows(),
        "jz_sz_compose": special_rows(),
    })
    path.write_text(dump_sheets(table))


# ---- Beast equipment ----

# By slot: the name. Each piece wears an icon of its own, under its item id.
BEAST_SLOTS = ["Horn", "Fang", "Scale", "Claw", "Eye"]
# By quality: the word before the name, and how much it adds.
BEAST_QUALITIES = {2: ("Azure", 1.0), 3: ("Violet", 1.6), 4: ("Amber", 2.4), 5: ("Crimson", 3.5)}


def beast_id(slot, quality):
    return 40000 + slot * 100 + quality


def beast_rows():
    pieces, exchange, compose = [], [], []
    for slot, noun in enumerate(BEAST_SLOTS, start=1):
        for quality, (word, worth) in BEAST_QUALITIES.items():
            pieces.append({"item_id": beast_id(slot, quality), "name": f"{word} Beast {noun}",
                           "quality": quality, "slot_index": slot,
                           "icon_id": beast_id(slot, quality),
                           "gongji": round(60 * worth * (slot % 2 + 1)),
                           "fangyu": round(40 * worth * (2 - slot % 2)),
                           "maxhp": round(900 * worth)})
    # Amber pieces from level 100, crimson from 200; each star needs three of one star fewer.
    for level, quality, kind in ((100, 4, AMBER_BEAST), (200, 5, CRIMSON_BEAST)):
        for stars in (1, 2, 3):
            exchange.append({"level": level, "type": kind, "compose_equip_best_attr_num": stars}
                            | cao([beast_id(slot, quality)
                                   for slot in range(1, len(BEAST_SLOTS) + 1)]))
            for slot in range(1, len(BEAST_SLOTS) + 1):
                compose.append({"v_item_id": beast_id(slot, quality), "give_start_num": stars,
                                "need_qualit": quality, "need_start_num": stars - 1,
                                "item_id": BEAST_SOUL if stars > 1 else 0,
                                "item_num": stars - 1})
    return {"equip_cfg": pieces, "equip_exchange": exchange, "compose_cfg": compose}


def write_beast_table():
    (TABLES / "shenshou_cfg_auto.json").write_text(dump_sheets(beast_rows()))


# ---- The stuffs ----

ITEMS = {
    FUSION_CHARM: ({"name": "Fusion Charm", "color": 4, "icon_id": FUSION_CHARM, "search_type": 32,
                    "description": "Binds the pieces of a synthesis into one."},
                   ["item_icon", "eye", "orange", "", "gold"]),
    BEAST_SOUL: ({"name": "Beast Soul Crystal", "color": 5, "icon_id": BEAST_SOUL,
                  "search_type": 32,
                  "description": "Wakes a star in beast equipment made by synthesis."},
                 ["item_icon", "dragon", "red", "", "gold"]),
}


def write_items():
    """Adds the items and icons that are missing; the rows already there are kept."""
    path = TABLES / "item/other_auto.json"
    text = path.read_text()
    for item_id, (row, _) in sorted(ITEMS.items()):
        if f'"{item_id}":' in text:
            continue
        line = f'  "{item_id}": {json.dumps(row, ensure_ascii=False)}'
        text = text.rstrip().removesuffix("}").rstrip() + ",\n" + line + "\n}\n"
    path.write_text(text)

    path = ROOT / "skin/items.json"
    text = path.read_text()
    anchor = '      "26674":'
    for item_id, (_, icon) in sorted(ITEMS.items(), reverse=True):
        if f'"{item_id}":' in text:
            continue
        line = f'      "{item_id}": {json.dumps(icon, ensure_ascii=False)}'
        at = text.index("\n", text.index(anchor)) + 1
        text = text[:at] + line + ",\n" + text[at:]
    path.write_text(text)


def main():
    write_forge_sheets()
    write_beast_table()
    write_items()


if __name__ == "__main__":
    main()
