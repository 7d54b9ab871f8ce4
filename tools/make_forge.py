#!/usr/bin/env python3
"""Writes the forging rows, which are too regular to keep by hand.

It rewrites stoneconfig_auto, the forging sheets of equipforge_auto (the other sheets stay as they
are), the forging items of other_auto and their icons in skin/items.json.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent / "content"
TABLES = ROOT / "scripts/config/auto_new"
FORGE_PARTS = range(10)
ANY_PROF = 5
XIANJIE, XIANZHUO = 8, 9
MAX_GEM_LEVEL = 15
MAX_REFINE_LEVEL = 30

# Attribute types of the fight record.
MAXHP, GONGJI, FA_GONGJI, FANGYU, FA_FANGYU, BAOJI = 3, 5, 6, 7, 8, 11
# Each line: name, attribute type, worth at level 1, attack class, tint, and the ids by level. The
# first ten levels of the ruby and the emerald were there before, for the synthesis window.
GEM_LINES = [
    ("Ruby", GONGJI, 12, 1, "red", list(range(26320, 26330)) + list(range(26601, 26606))),
    ("Emerald", MAXHP, 180, 0, "green", list(range(26330, 26340)) + list(range(26606, 26611))),
    ("Sapphire", FA_GONGJI, 12, 2, "blue", list(range(26611, 26626))),
    ("Topaz", FANGYU, 8, 0, "orange", list(range(26626, 26641))),
    ("Amethyst", FA_FANGYU, 8, 0, "purple", list(range(26641, 26656))),
    ("Onyx", BAOJI, 6, 0, "#8a8fa8", list(range(26656, 26671))),
]
GEM_WORDS = {GONGJI: "attack", MAXHP: "health", FA_GONGJI: "magic attack",
             FANGYU: "defence", FA_FANGYU: "magic defence", BAOJI: "critical strike"}
GEMS_PER_RECIPE = 3
# By seq: item id, name, refining value, frame colour, glyph.
REFINE_STUFFS = [(26671, "Refining Dust", 10, 2, "blue", "sparkle"),
                 (26672, "Refining Crystal", 50, 3, "purple", "orb"),
                 (26673, "Refining Pearl", 200, 4, "orange", "drop")]
STARFORGE_EMBER = 26674
# Order at which each gem slot opens, and the VIP level that the last one also needs.
SLOT_ORDERS = [1, 2, 4, 6, 8, 10]
LAST_SLOT_VIP = 3
REFINE_MIN_ORDER = 3
STRENGTH_PER_ORDER = 5
# Attributes that one strengthening level adds, by kind of part.
ATTACK_PARTS, DEFENCE_PARTS = {5, 6, 7}, {0, 1, 2, 3, 4}


def gem_quality(level):
    return min((level + 1) // 2, 6)


def gem_rows():
    stones, recipes, items, icons = [], [], {}, {}
    for name, attr_type, worth, attack_class, _, ids in GEM_LINES:
        for level, item_id in enumerate(ids, start=1):
            value = round(worth * level ** 1.6)
            stones.append({"item_id": item_id, "level": level, "attr_type1": attr_type,
                           "attr_val1": value, "atk_type": attack_class})
            if level > 1:
                recipes.append({"old_stone_item_id": ids[level - 2], "new_stone_item_id": item_id,
                                "need_num": GEMS_PER_RECIPE})
            items[item_id] = {
                "name": f"{name}, Grade {level}", "color": gem_quality(level), "icon_id": item_id,
                "description": f"Set it in equipment to raise your {GEM_WORDS[attr_type]}.",
                "order": level, "sellprice": 100 * level}
    return stones, recipes, items, icons


def refine_rows():
    stuffs = [{"part_index": part, "seq": seq, "stuff_id": stuff[0], "add_refine": stuff[2]}
              for part in FORGE_PARTS for seq, stuff in enumerate(REFINE_STUFFS)]
    levels = [{"refine_level": level,
               "consume_refine_val": 0 if level == MAX_REFINE_LEVEL else 120 + 60 * level,
               "per_attr_add": 100 * level} for level in range(MAX_REFINE_LEVEL + 1)]
    return stuffs, levels


def stone_table():
    stones, recipes, _, _ = gem_rows()
    stuffs, levels = refine_rows()
    slots = [{"part_index": part, "slot_index": slot, "order_limit": order,
              "vip_level_limit": LAST_SLOT_VIP if slot == len(SLOT_ORDERS) - 1 else 0}
             for part in FORGE_PARTS for slot, order in enumerate(SLOT_ORDERS)]
    totals = []
    for tier, threshold in enumerate([6, 12, 24, 36, 60, 90, 120, 180, 240], start=1):
        totals.append({"total_stone": threshold, "name": f"Gem Harmony {tier}",
                       "maxhp": 400 * tier, "gongji": 30 * tier, "fangyu": 20 * tier,
                       "fa_fangyu": 20 * tier, "per_pofang": 50 * tier,
                       "per_jingzhun": 30 * tier if tier > 3 else 0})
    return {"other": [{"refine_min_order": REFINE_MIN_ORDER}], "stone": stones,
            "total_stone": totals, "stone_slot_open_limit": slots, "stone_level_up": recipes,
            "refine_stuff": stuffs, "stone_refine": levels}


def strength_attributes(part, level):
    if part in ATTACK_PARTS:
        return {"gongji": 14 * level, "fa_gongji": 14 * level, "pojia": 5 * level}
    if part in DEFENCE_PARTS:
        return {"fangyu": 9 * level, "fa_fangyu": 9 * level, "max_hp": 70 * level}
    return {"gongji": 9 * level, "fa_gongji": 9 * level, "max_hp": 45 * level}


def strength_rows(max_level):
    rows = []
    for part in FORGE_PARTS:
        need = 0
        for level in range(max_level + 1):
            rows.append({"equip_index": part, "strength_level": level, "need_shuliandu": need,
                         "one_shuliandu": 10 + 2 * level, "coin": 400 + 150 * level,
                         "next_time": 0.3} | strength_attributes(part, level))
            need += 30 + 12 * level
    return rows


def ornament_id(part, order, color):
    return part * 1000 + ANY_PROF * 100 + 6 * (order - 1) + color - 1


def upgrade_rows():
    import make_equipment
    pieces = make_equipment.make_rows()
    rows = []
    for part in (XIANJIE, XIANZHUO):
        for order in range(1, 12):
            for color in range(1, 7):
                old, new = ornament_id(part, order, color), ornament_id(part, order + 1, color)
                rows.append({"old_equip_id": old, "new_equip_id": new,
                             "consume_stuff_id": STARFORGE_EMBER, "consume_stuff_num": order,
                             "old_def": attributes_text(pieces[old]),
                             "new_def": attributes_text(pieces[new])})
    return rows


def attributes_text(piece):
    names = {"gong_ji": "Attack", "po_jia": "Pierce", "bao_ji": "Critical", "ming_zhong": "Hit"}
    return "\n".join(f"{label} {{wordcolor;1eff00;+{piece[key]}}}"
                     for key, label in names.items() if key in piece)


def forge_sheets():
    max_level = 12 * STRENGTH_PER_ORDER
    totals = []
    for tier, threshold in enumerate([1, 30, 60, 100, 150, 200, 300, 400, 500, 600]):
        totals.append({"total_level": threshold, "name": f"Forge Mastery {tier}",
                       "maxhp": 600 * tier, "gongji": 40 * tier, "pojia": 25 * tier,
                       "fangyu": 30 * tier, "fa_fangyu": 30 * tier})
    stars = [{"total_star_level": threshold, "maxhp": 500 * tier, "gongji": 35 * tier,
              "fangyu": 20 * tier, "fa_fangyu": 20 * tier, "pojia": 15 * tier}
             for tier, threshold in enumerate([5, 10, 20, 30, 40, 50], start=1)]
    return {
        "strength_grade_level": [{"equip_order": order,
                                  "max_strength_level": order * STRENGTH_PER_ORDER}
                                 for order in range(1, 13)],
        "new_strength": strength_rows(max_level),
        "total_strength": totals,
        "equip_total_star_attr": stars,
        "special_equip_upgrade": upgrade_rows(),
        "refine_max_count": [{"level": level, "seq": seq, "refine_max_count": seq}
                             for seq, level in enumerate([1, 100, 200, 300], start=1)],
    }


def dump_sheets(sheets):
    parts = []
    for name, rows in sheets.items():
        lines = ",\n".join("    " + json.dumps(row, ensure_ascii=False) for row in rows)
        parts.append(f'  "{name}": [\n{lines}\n  ]')
    return "{\n" + ",\n".join(parts) + "\n}\n"


def write_forge_sheets():
    path = TABLES / "equipforge_auto.json"
    table = json.loads(path.read_text())
    table.update(forge_sheets())
    path.write_text(dump_sheets(table))


def forge_items():
    _, _, items, icons = gem_rows()
    for item_id, name, value, color, frame, glyph in REFINE_STUFFS:
        items[item_id] = {"name": name, "color": color, "icon_id": item_id, "search_type": 32,
                          "description": f"Refines the gems of a piece by {value}."}
        icons[item_id] = ["item_icon", glyph, frame]
    items[STARFORGE_EMBER] = {
        "name": "Starforge Ember", "color": 4, "icon_id": STARFORGE_EMBER, "search_type": 32,
        "description": "Raises a ring or a bangle to the next order at the forge."}
    icons[STARFORGE_EMBER] = ["item_icon", "flame", "orange", "", "gold"]
    return items, icons


def write_items():
    """Adds the items and icons that are missing; the rows already there are kept."""
    items, icons = forge_items()
    path = TABLES / "item/other_auto.json"
    text = path.read_text()
    for item_id in sorted(items):
        if f'"{item_id}":' in text:
            continue
        line = f'  "{item_id}": {json.dumps(items[item_id], ensure_ascii=False)}'
        text = text.rstrip().removesuffix("}").rstrip() + ",\n" + line + "\n}\n"
    path.write_text(text)

    path = ROOT / "skin/items.json"
    text = path.read_text()
    anchor = '      "{id:26611-26670}":'
    for item_id in sorted(icons, reverse=True):
        if f'"{item_id}":' in text:
            continue
        line = f'      "{item_id}": {json.dumps(icons[item_id], ensure_ascii=False)}'
        at = text.index("\n", text.index(anchor)) + 1
        text = text[:at] + line + ",\n" + text[at:]
    path.write_text(text)


def main():
    (TABLES / "stoneconfig_auto.json").write_text(dump_sheets(stone_table()))
    write_forge_sheets()
    write_items()


if __name__ == "__main__":
    import sys
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
    main()
