#!/usr/bin/env python3
"""Writes roleskill_auto.json: the four professions' skills at every level, and the passive skills."""

import json
from pathlib import Path

TABLE = Path(__file__).parent.parent / "content/scripts/config/auto_new/roleskill_auto.json"
TOP_LEVEL = 10
MANUAL = 26500
RAGE = 7
BUFF = 5

# By skill number (0 is the basic attack): the role level that learns it, the cool-down, the damage
# in percent, the radius, the most enemies, the preview's action, and when the blow lands.
SLOTS = {
    0: (1, 0.6, 100, 0, 1, 1, 0.2),
    1: (1, 4, 160, 4, 3, 2, 0.3),
    2: (6, 6, 180, 6, 6, 3, 0.3),
    3: (15, 8, 240, 4, 5, 2, 0.35),
    4: (25, 12, 300, 6, 8, 3, 0.45),
    BUFF: (35, 30, 0, 0, 0, 0, 0),
    6: (60, 15, 420, 4, 4, 2, 0.3),
    RAGE: (45, 40, 800, 9, 12, 3, 0.5),
}
EFFECT_ENDINGS = {1: 11, 2: 12, 3: 13, 4: 14, BUFF: 16, 6: 15, RAGE: 17}

# By profession: its reach in tiles, the ending of its basic attack's effect, and its skills.
PROFESSIONS = {
    1: (4, 1, [
        ("Sword Cut", "A quick cut"),
        ("Crescent Wave", "Looses a crescent of sword light"),
        ("Whirling Blades", "Spins in a storm of steel"),
        ("Frost Fangs", "Calls spikes of ice out of the ground"),
        ("Rain of Swords", "Brings a hundred blades down from the sky"),
        ("Sword Heart", "Stills the mind behind a wall of sword light"),
        ("Heaven's Verdict", "Draws lightning down along the blade"),
        ("Ten Thousand Swords", "Summons the golden swords of the old masters")]),
    2: (7, 4, [
        ("Plucked Note", "A single sharp note"),
        ("Rising Melody", "Sends a wave of song rolling forward"),
        ("Thunder Chord", "Strikes a chord that shakes the earth"),
        ("Spring's Refrain", "Raises a pillar of jade light"),
        ("Falling Cadence", "Lets a shower of notes fall like hail"),
        ("Battle Hymn", "Plays an air that stirs the blood"),
        ("Gale Song", "Pipes up a howling wind"),
        ("Jade Lotus Requiem", "Opens a great lotus of sound")]),
    3: (7, 4, [
        ("Petal Dart", "A petal as keen as a knife"),
        ("Blossom Tide", "Fans a wave of petals forward"),
        ("Dance of Sleeves", "Whirls in a storm of blossom"),
        ("Violet Hex", "Bursts a charm of violet fire"),
        ("Petal Rain", "Lets a deadly spring rain fall"),
        ("Moonlit Veil", "Draws the moonlight close"),
        ("Jealous Sky", "Coaxes lightning out of a clear sky"),
        ("Crimson Lotus", "Unfolds the lotus that blooms once in an age")]),
    4: (4, 3, [
        ("Spear Thrust", "A straight thrust"),
        ("Dragon's Lunge", "Drives the spear through the enemy's ranks"),
        ("Sweeping Flame", "Swings the spear in a ring of fire"),
        ("Earthshaker", "Slams the butt of the spear into the ground"),
        ("Blazing Star", "Hurls a ball of fire"),
        ("Iron Resolve", "Stands firm behind a burning guard"),
        ("Dragon's Breath", "Raises a pillar of flame"),
        ("Falling Heavens", "Tears the stars out of the sky")]),
}

# Name, a line for the list, what it does, and the kind and value of what opens it.
GRADE, HEART_DEMON, BOOK = 1, 2, 3
PASSIVES = [
    ("Tempered Body", "Life +5%", "Years of training raise your life by 5%.", GRADE, 1),
    ("Keen Edge", "Attack +5%", "Every blow finds its mark: attack rises by 5%.", GRADE, 2),
    ("Flowing Step", "Dodge +3%", "You move like water, and dodge 3% more often.", GRADE, 3),
    ("Quiet Mind", "Damage taken -3%", "Nothing unsettles you: you take 3% less damage.", HEART_DEMON, 1),
    ("Demon's Bane", "Boss damage +6%", "You deal 6% more damage to bosses.", HEART_DEMON, 3),
    ("Scholar's Insight", "Experience +10%", "Monsters give 10% more experience.", BOOK, 1),
    ("Phoenix Blood", "Mends when low", "Below a third of your life, you mend 2% a second.", BOOK, 2),
]
# The prestige rank's passive skill: the prestige page names it and shows its description.
PRESTIGE_SKILL = 10
PRESTIGE_NAME = "Divine Bearing"
PRESTIGE_TEXT = ("Divine Bearing: every prestige rank you hold steadies your guard, and the blows "
                 "of other heroes land a little lighter on you.")
HOW = {
    GRADE: "Complete profession change %d.",
    HEART_DEMON: "Pass layer %d of the Heart Demon dungeon.",
    BOOK: "Complete chapter %d of the Heavenly Book.",
}


def skill_id(prof, number):
    return {0: prof, RAGE: 169 + prof}.get(number, 100 + prof * 10 + number)


def is_around_caster(prof, number):
    """The Songweaver's rage skill is the only one that is aimed."""
    return number == 2 or (number == RAGE and prof != 2)


def shared_columns(prof, number, name):
    _, cooldown, _, radius, enemies, _, _ = SLOTS[number]
    reach = PROFESSIONS[prof][0]
    around = is_around_caster(prof, number)
    row = {"skill_id": skill_id(prof, number), "skill_name": name}
    distance = 4 if around else reach + (2 if number else 0)
    if number == BUFF:
        # A buff carries its profession's reach, so casting one never walks the hero to a foe.
        return row | {"distance": distance, "cd_s": cooldown, "duration_s": 15}
    return row | {"cd_s": cooldown, "distance": distance, "attack_range": radius,
                  "around_caster": int(around), "enemy_num": enemies}


def level_columns(number, level):
    first_level, _, damage, *_ = SLOTS[number]
    row = {"skill_level": level, "learn_level_limit": first_level + (level - 1) * 10}
    if number == BUFF:
        return row | {"buff_percent": 1300 + level * 200}
    return row | {"hurt_percent": damage * (95 + level * 5), "fix_hurt": damage * level * level // 10}


def gold(text):
    return "{wordcolor;ffd86b;%s}" % text


def description(prof, number, opening):
    damage = f"{gold('[hurt_percent]%')} of attack plus {gold('[fix_hurt]')}"
    if number == 0:
        return f"{opening} for {damage}."
    if number == BUFF:
        does = f"raising attack by {gold('[buff_percent]%')} for [duration_s] seconds"
    else:
        where = " around you" if is_around_caster(prof, number) else ""
        does = f"dealing {damage} to up to [enemy_num] enemies{where}"
    return f"{opening}, {does}. Cool-down: [cd_s] s."


def client_row(prof, number, opening):
    *_, radius, _, action, hit_delay = SLOTS[number]
    effects = 9000 + prof * 100
    row = {"description": description(prof, number, opening), "action": action,
           "effect1": effects + EFFECT_ENDINGS.get(number, PROFESSIONS[prof][1]),
           "perform_sound": skill_id(prof, number)}
    if number == BUFF:
        return row | {"is_buff": 1}
    return row | {"hit_effect": effects, "hit_delay": hit_delay, "is_aoe": int(radius > 0),
                  "kill_act": "1#2#3" if number else "0"}


def prestige_rows():
    """The prestige skill is passive: it reaches nothing and deals nothing."""
    skill = {"skill_id": PRESTIGE_SKILL, "skill_name": PRESTIGE_NAME, "cd_s": 0, "distance": 0,
             "attack_range": 0, "around_caster": 0, "enemy_num": 0, "skill_level": 1,
             "learn_level_limit": 1, "hurt_percent": 0, "fix_hurt": 0}
    client = {"description": PRESTIGE_TEXT, "action": 0, "is_aoe": 0, "kill_act": "0"}
    return skill, client


def build():
    skill, client = prestige_rows()
    key = str(PRESTIGE_SKILL)
    table = {"normal_skill": {key: skill}, "client": {key: client}}
    for prof, (_, _, skills) in PROFESSIONS.items():
        for number, (name, opening) in enumerate(skills):
            key = str(skill_id(prof, number))
            shared = shared_columns(prof, number, name)
            table["client"][key] = client_row(prof, number, opening)
            if number in (0, RAGE):
                table["normal_skill"][key] = shared | level_columns(number, 1)
                continue
            table[f"s{key}_default_table"] = shared | {"stuff_id": MANUAL}
            table[f"s{key}"] = [level_columns(number, level) | {"item_cost": level // 2}
                                for level in range(1, TOP_LEVEL + 1)]
    table["skill_show"] = [{"skill_id": number, "skill_type": 1, "prof_level": int(number == 6)}
                           for number in range(1, 7)]
    table["passive_skill"] = [
        {"index": index, "prof_limit": 5, "complete_type": kind, "value": value, "icon": 300 + index,
         "name": name, "des_1": line, "des_2": HOW[kind] % value, "desc": text}
        for index, (name, line, text, kind, value) in enumerate(PASSIVES, 1)]
    return table


def sheet_text(name, sheet):
    if name.endswith("_default_table"):
        return f'  "{name}": {json.dumps(sheet)}'
    if isinstance(sheet, list):
        rows, (opening, closing) = map(json.dumps, sheet), "[]"
    else:
        rows, (opening, closing) = (f'"{k}": {json.dumps(row)}' for k, row in sheet.items()), "{}"
    return f'  "{name}": {opening}\n    ' + ",\n    ".join(rows) + f"\n  {closing}"


TABLE.write_text("{\n" + ",\n".join(sheet_text(*sheet) for sheet in build().items()) + "\n}\n")
