#!/usr/bin/env python3
"""Writes the spirit infusion, enchant and divine equipment tables, and their items.

It rewrites equip_zhuling_cfg_auto, equip_fumo_cfg_auto and shenzhuangcfg_auto, and adds the
spirit and divine materials to other_auto and their icons to skin/items.json. The imperial melee's
table (huangchenghuizhancfg_auto) is kept by hand with all its sheets: its ranks, rewards, spawns
and places are the melee's own, so this leaves it as it is.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent / "content"
TABLES = ROOT / "scripts/config/auto_new"

# ---- Spirits ----

SPIRIT_TYPES = [  # Name, own attribute, tint, glyph.
    ("Thunder", "lei", "blue", "bolt"),
    ("Gale", "feng", "green", "wind"),
    ("Flame", "huo", "red", "flame"),
    ("Rain", "yu", "purple", "drop"),
]
SPIRIT_LEVEL_WORDS = ["Faint", "Bright", "Radiant"]
SPIRIT_COLORS = [3, 4, 5]


def spirit_id(spirit_type, level):
    return 22810 + spirit_type * 3 + level - 1


def zhuling_table():
    suit_attr = []
    for spirit_type, (_, own, _, _) in enumerate(SPIRIT_TYPES):
        kang = {f"{key}_kang": 40 for _, key, _, _ in SPIRIT_TYPES}
        steps = [
            dict({"seq": 0, "role_zhuling_lv": 20, own: 100}, **kang),
            {"seq": 1, own: 50, "per_kangbao": 200},
            {"seq": 2, "role_zhuling_lv": 72, own: 50, "per_kangbao": 400, "per_maxhp": 1000,
             "act_skill_id": spirit_type + 1, "per_hp_limit": 30, "skill_continue_s": 8,
             "skill_cd_s": 60, "per_effect_val": [20, 100, 30, 20][spirit_type]},
            {"seq": 3, "role_zhuling_lv": 96, own: 50, "per_kangbao": 600, "per_maxhp": 2000},
        ]
        for step in steps:
            if spirit_type != 1:
                step = dict({"type": spirit_type, "act_attr_type": spirit_type}, **step)
            suit_attr.append(step)
    return {
        "other": [{"open_level": 450}],
        "suit_skill_default_table": {
            "type": 1, "name": "Crit Ward", "skill_jihuo": "Crit Ward skill awakened",
            "description": "Below 30% health, move 50% faster for 8 seconds. Cooldown 60 seconds.",
            "seq": 2},
        "suit_skill": [
            {"type": 0, "name": "Swift Feet", "skill_jihuo": "Swift Feet skill awakened"},
            {"description": "Below 30% health, shrug off every critical hit for 8 seconds. "
                            "Cooldown 60 seconds."},
            {"type": 2, "name": "Golden Body", "skill_jihuo": "Golden Body skill awakened",
             "description": "Below 30% health, both defences rise by 30% for 8 seconds. "
                            "Cooldown 60 seconds."},
            {"type": 3, "name": "Parry", "skill_jihuo": "Parry skill awakened",
             "description": "Below 30% health, take 20% less damage from skills for 8 seconds. "
                            "Cooldown 60 seconds."},
        ],
        "part_open_limit_default_table": {"part": 1, "order": 9, "color": 5, "star": 2},
        "part_open_limit": [{"part": part} if part != 1 else {} for part in range(10)],
        "recycle_default_table": {"type": 1, "level": 1, "coin": 100},
        "recycle": [{"type": t, "level": lv} for t in range(4) for lv in (1, 2, 3)],
        "zhuling_stuff_compose_default_table": {"compose_id": 22820, "compose_level": 2,
                                                "need_level": 1, "need_num": 4, "type": 1},
        # Four first-level spirits make a second-level one; three of those make a third.
        "zhuling_stuff_compose": [
            dict({"type": t, "need_level": lv}, **({"need_num": 3} if lv == 2 else {}),
                 compose_level=lv + 1, compose_id=spirit_id(t, lv + 1))
            for lv in (1, 2) for t in range(4)],
        "suit_attr_default_table": {"type": 1, "act_attr_type": 1, "role_zhuling_lv": 48},
        "suit_attr": suit_attr,
        "zhuling_stuff": [{"type": t, "level": lv, "stuff_id": spirit_id(t, lv)}
                          for t in range(4) for lv in (1, 2, 3)],
    }


# ---- Enchanting ----

FUMO_PART_ORDER = [5, 0, 1, 7, 2, 3, 4, 6, 9, 8]
FUMO_ORDER_ATTRS = {  # Part: the attributes of orders 3, 4 and 5.
    5: [("shanghaijiacheng_per", 100), ("base_gongji_per", 100), ("jinengshanghai_per", 200)],
    0: [("shanghaijianshao_per", 100), ("maxhp_per", 2000), ("jinengjianshang_per", 200)],
    1: [("shanghaijianshao_per", 100), ("base_maxhp_per", 100), ("jinengjianshang_per", 200)],
    7: [("shanghaijiacheng_per", 100), ("gongji_per", 2000), ("jinengshanghai_per", 200)],
    2: [("shanghaijianshao_per", 100), ("base_fangyu_per", 100), ("jinengjianshang_per", 200)],
    3: [("shanghaijianshao_per", 100), ("pojia_per", 2000), ("jinengjianshang_per", 200)],
    4: [("shanghaijianshao_per", 100), ("fangyu_per", 2000), ("jinengjianshang_per", 200)],
    6: [("shanghaijiacheng_per", 100), ("base_pojia_per", 100), ("jinengshanghai_per", 200)],
    9: [("shanghaijiacheng_per", 100), ("baojijiacheng_per", 300), ("baoji_per", 400)],
    8: [("shanghaijiacheng_per", 100), ("baojijiacheng_per", 300), ("baoji_per", 400)],
}
FUMO_ORDERS = 5
FUMO_LEVELS_PER_ORDER = 10


def fumo_table():
    special = []
    for order in range(1, FUMO_ORDERS + 1):
        for place, part in enumerate(FUMO_PART_ORDER, start=1):
            row = {"part": part, "order": order, "floor": 10 * (order - 1) + place}
            if order == 1:
                row["is_show"] = 0
            elif order == 2:
                row["base_attr_up_per"] = 1000
            else:
                key, value = FUMO_ORDER_ATTRS[part][order - 3]
                row[key] = value
            special.append(row)
    max_total = FUMO_ORDERS * FUMO_LEVELS_PER_ORDER
    return {
        "other": [{"max_fumo_order": FUMO_ORDERS, "max_lock": 5, "open_level": 435}],
        "fumo_levelup": [{"total_level": level, "next_lingli": 2000 + 400 * level,
                          "base_attr_up_per": 250 * level} for level in range(1, max_total + 1)],
        "fumo_order": [{"order": order, "max_level": FUMO_LEVELS_PER_ORDER,
                        "max_total_level": order * FUMO_LEVELS_PER_ORDER}
                       for order in range(1, FUMO_ORDERS + 1)],
        "fumo_open_limit": [{"part": part, "order": 3, "color": 3, "star": 0}
                            for part in range(10)],
        "fumo_special_attr_default_table": {"floor": 1, "is_show": 1, "order": 1, "part": 1},
        "fumo_special_attr": special,
        "tupo_cost_default_table": {"cost_lingli": 200000, "cost_yuanbao": 50, "locknum": 1},
        "tupo_cost": [{"locknum": 0, "cost_yuanbao": 0}, {"cost_yuanbao": 10},
                      {"locknum": 2, "cost_yuanbao": 20}, {"locknum": 3},
                      {"locknum": 4, "cost_yuanbao": 100}, {"locknum": 5, "cost_yuanbao": 200}],
        "tupo_limit_default_table": {"attr_type": 1, "max_value": 20000},
        "tupo_limit": [{"attr_type": 0, "max_value": 20000}, {},
                       {"attr_type": 2, "max_value": 200000},
                       {"attr_type": 3, "max_value": 10000}, {"attr_type": 4, "max_value": 10000}],
        "tupo_attr": [{"type": 0, "peak_fafangyu": 400, "peak_fangyu": 400, "peak_gongji": 200,
                       "peak_maxhp": 4000, "peak_pojia": 200}, {},
                      {"type": 2, "peak_fafangyu": 200, "peak_fangyu": 200, "peak_gongji": 100,
                       "peak_maxhp": 2000, "peak_pojia": 100}],
        "tupo_attr_default_table": {"type": 1, "peak_fafangyu": 300, "peak_fangyu": 300,
                                    "peak_gongji": 150, "peak_maxhp": 3000, "peak_pojia": 150},
        "yuanbao_tupo_attr": [{"type": 0, "peak_fafangyu": 400, "peak_fangyu": 200,
                               "peak_gongji": 400, "peak_maxhp": 4000, "peak_pojia": 200}, {},
                              {"type": 2}],
        "yuanbao_tupo_attr_default_table": {"type": 1, "peak_fafangyu": 300, "peak_fangyu": 300,
                                            "peak_gongji": 300, "peak_maxhp": 3000,
                                            "peak_pojia": 150},
    }


# ---- Divine equipment ----

SHEN_PARTS = ["Crown", "Mantle", "Breastplate", "Girdle", "Greaves", "Sabatons", "Vambrace",
              "Signet", "Amulet", "Halo", "Aegis", "Blade", "Sigil"]
SHEN_MAX_LEVEL, SHEN_MAX_GRADE, SHEN_MAX_INFUSION = 20, 10, 10
SHEN_LEVEL_STONE, SHEN_GRADE_STONE, SHEN_INFUSION_STONE = 27801, 27802, 27803
GRADE_WORDS = ["Dawn", "Ember", "Azure", "Jade", "Violet", "Gilded", "Crimson", "Starlit",
               "Celestial", "Eternal"]


def shen_table():
    uplevel, jinjie, shenzhu = [], [], []
    for part, name in enumerate(SHEN_PARTS):
        for level in range(1, SHEN_MAX_LEVEL + 1):
            uplevel.append({"index": part, "level": level, "name": f"Divine {name}",
                            "stuff_id": SHEN_LEVEL_STONE, "stuff_num": 1 + level // 5,
                            "maxhp": 400 * level, "gongji": 30 * level, "fangyu": 20 * level})
        for grade in range(1, SHEN_MAX_GRADE + 1):
            jinjie.append({"part_index": part, "grade": grade,
                           "grade_name": f"{GRADE_WORDS[grade - 1]} {name}",
                           "stuff_id": SHEN_GRADE_STONE, "stuff_num": 1,
                           "bless_val_limit": 40 + 20 * grade, "pack_num": 5, "next_time": 0.5,
                           "maxhp": 900 * grade, "gongji": 60 * grade, "fangyu": 40 * grade,
                           "pojia": 25 * grade})
        for level in range(1, SHEN_MAX_INFUSION + 1):
            shenzhu.append({"part_index": part, "level": level,
                            "stuff_id": SHEN_INFUSION_STONE, "stuff_num": level,
                            "gongji": 45 * level, "fangyu": 30 * level, "hp": 600 * level,
                            "mingzhong": 12 * level, "shanbi": 10 * level, "baoji": 8 * level})
    suits = ["Oath of Dawn", "Oath of Embers", "Oath of Stars", "Oath of Eternity"]
    suit = [{"suit_id": i + 1, "name": name, "total_level": 13 * 5 * (i + 1),
             "inc_hurt_per": 200 * (i + 1), "dec_hurt_per": 150 * (i + 1),
             "maxhp": 3000 * (i + 1), "gongji": 250 * (i + 1), "fangyu": 180 * (i + 1)}
            for i, name in enumerate(suits)]
    return {"uplevel": uplevel, "jinjie": jinjie, "shenzhu": shenzhu, "suit": suit}


def items():
    found, icons = {}, {}
    for spirit_type, (name, _, tint, glyph) in enumerate(SPIRIT_TYPES):
        for level in (1, 2, 3):
            item_id = spirit_id(spirit_type, level)
            found[item_id] = {"name": f"{SPIRIT_LEVEL_WORDS[level - 1]} {name} Spirit",
                              "color": SPIRIT_COLORS[level - 1], "icon_id": item_id,
                              "description": "A spirit to set in the slots of a worn piece."}
            icons[item_id] = ["item_icon", glyph, tint]
    for item_id, name, text, glyph, tint in [
            (SHEN_LEVEL_STONE, "Divine Ore", "Raises a divine part by one level.", "stone", "gold"),
            (SHEN_GRADE_STONE, "Blessing Jade", "Advances a divine part.", "crystal", "purple"),
            (SHEN_INFUSION_STONE, "Infusion Essence", "Infuses a divine part.", "sparkle", "orange")]:
        found[item_id] = {"name": name, "color": 4, "icon_id": item_id, "description": text}
        icons[item_id] = ["item_icon", glyph, tint]
    return found, icons


def write_items():
    found, icons = items()
    path = TABLES / "item/other_auto.json"
    text = path.read_text()
    for item_id in sorted(found):
        if f'"{item_id}":' in text:
            continue
        line = f'  "{item_id}": {json.dumps(found[item_id], ensure_ascii=False)}'
        text = text.rstrip().removesuffix("}").rstrip() + ",\n" + line + "\n}\n"
    path.write_text(text)
    path = ROOT / "skin/items.json"
    text = path.read_text()
    anchor = '      "26339":'
    for item_id in sorted(icons, reverse=True):
        if f'"{item_id}":' in text:
            continue
        line = f'      "{item_id}": {json.dumps(icons[item_id], ensure_ascii=False)}'
        at = text.index("\n", text.index(anchor)) + 1
        text = text[:at] + line + ",\n" + text[at:]
    path.write_text(text)


def dump(table):
    parts = []
    for name, rows in table.items():
        if isinstance(rows, dict):
            parts.append(f'  "{name}": {json.dumps(rows, ensure_ascii=False)}')
            continue
        lines = ",\n".join("    " + json.dumps(row, ensure_ascii=False) for row in rows)
        parts.append(f'  "{name}": [\n{lines}\n  ]')
    return "{\n" + ",\n".join(parts) + "\n}\n"


def main():
    for name, table in [("equip_zhuling_cfg_auto", zhuling_table()),
                        ("equip_fumo_cfg_auto", fumo_table()),
                        ("shenzhuangcfg_auto", shen_table())]:
        (TABLES / f"{name}.json").write_text(dump(table))
    write_items()


if __name__ == "__main__":
    main()
