#!/usr/bin/env python3
"""Draws the props that maps are furnished with. Run it after changing anything in this folder.

It writes each prop's SVG, the catalogue that map files draw on, and the skin's rules for them.
"""

from pathlib import Path

import buildings as b
import nature as n
from sketch import Sketch

CONTENT = Path(__file__).resolve().parents[2] / "content"

FLAT = {"flat": "yes"}
TREE = {"footprint": "40,24", "shadow": "230,120"}
SLENDER = {"footprint": "30,24", "shadow": "140,70"}
POST = {"footprint": "20,20", "shadow": "56,26"}
SHRUB = {"shadow": "104,46"}
ROCK = {"footprint": "70,24", "shadow": "104,44"}
BOULDER = {"footprint": "130,56", "shadow": "190,90"}
HOUSE = {"footprint": "320,180", "shadow": "470,330"}
HALL = {"footprint": "560,270", "shadow": "780,450"}
TENT = {"footprint": "190,90", "shadow": "270,150"}
STALL = {"footprint": "130,60", "shadow": "190,110"}
LAMP = {**POST, "glow": "#ffb04a48"}

# Name: width, height, the part of the height below the foot, catalogue entries, drawing, arguments.
PROPS = {
    "oak": (250, 270, 14, TREE, n.broadleaf, "#1f4d30", "#a6d15a"),
    "elm": (250, 270, 14, TREE, n.broadleaf, "#1b4838", "#7dbb5e"),
    "cherry": (250, 270, 14, TREE, n.broadleaf, "#a94a78", "#ffe3ea", "#55382f"),
    "maple": (250, 270, 14, TREE, n.broadleaf, "#7a2420", "#ff9d45"),
    "ginkgo": (250, 270, 14, TREE, n.broadleaf, "#8a5f1c", "#ffe672"),
    "spirit_tree": (250, 270, 14, TREE, n.broadleaf, "#38368a", "#b9e4ff", "#b8b0c4"),
    "willow": (240, 262, 14, TREE, n.willow),
    "pine": (164, 286, 12, SLENDER, n.pine, "#173f36", "#5ea35c"),
    "snow_pine": (164, 286, 12, SLENDER, n.pine, "#1b4043", "#4f8c72", "#f6fbff"),
    "bamboo": (190, 250, 12, SLENDER, n.bamboo),
    "dead_tree": (200, 200, 14, SLENDER, n.dead_tree),
    "palm": (240, 226, 10, SLENDER, n.palm),
    "cactus": (70, 120, 10, POST, n.cactus),
    "bush": (100, 70, 8, SHRUB, n.bush, "#245632", "#9fcd5a"),
    "azalea": (100, 70, 8, SHRUB, n.bush, "#245632", "#86bd58", "#ff9cc0"),
    "red_bush": (100, 70, 8, SHRUB, n.bush, "#6e2c22", "#eda04a"),
    "reeds": (84, 76, 6, {}, n.reeds),
    "rock": (84, 56, 12, ROCK, n.rocks, 30, 34, "#94968f"),
    "boulder": (170, 118, 16, BOULDER, n.rocks, 64, 88, "#8e918d", "#5f9140"),
    "sandstone": (170, 136, 16, BOULDER, n.rocks, 64, 104, "#bd8455"),
    "spire": (120, 180, 22, ROCK, n.rocks, 44, 140, "#463a48"),
    "ember_crystal": (110, 112, 14, {**ROCK, "glow": "#ff6a2060"}, n.crystals, "#ff7a2e"),
    "jade_crystal": (110, 112, 14, {**ROCK, "glow": "#40c8ff48"}, n.crystals, "#52d2f0"),
    "coral": (130, 96, 8, ROCK, n.coral, "#f0677a"),
    "violet_coral": (130, 96, 8, ROCK, n.coral, "#a67be8"),
    "house": (390, 310, 16, HOUSE, b.house, "#4c6f86", b.LACQUER),
    "shop": (390, 310, 16, HOUSE, b.house, "#3f7f6c", b.TIMBER),
    "inn": (390, 310, 16, HOUSE, b.house, "#a85a3c", b.TIMBER),
    "hall": (630, 514, 16, HALL, b.hall, "#3f7480"),
    "palace": (630, 514, 16, HALL, b.hall, "#d49a32"),
    "cottage": (300, 254, 4, {"footprint": "250,150", "shadow": "380,270"}, b.cottage),
    "pagoda": (290, 516, 16, {"footprint": "210,120", "shadow": "330,220"}, b.pagoda, "#4c6f86"),
    "pavilion": (274, 300, 16, TENT, b.pavilion, "#3f7f6c"),
    "gate": (374, 306, 8, {}, b.gate, "#4c6f86"),
    "red_stall": (160, 168, 4, STALL, b.stall, "#c2402f"),
    "blue_stall": (160, 168, 4, STALL, b.stall, "#3670a8"),
    "tent": (240, 196, 4, TENT, b.tent, "#d5c39a"),
    "dark_tent": (240, 196, 4, TENT, b.tent, "#7d6652"),
    "cave": (380, 260, 14, {}, b.cave),
    "well": (136, 166, 6, {"footprint": "76,50", "shadow": "130,70"}, b.well),
    "goods": (92, 70, 6, {"footprint": "80,30", "shadow": "116,50"}, b.goods),
    "haystack": (92, 90, 8, {"footprint": "80,40", "shadow": "124,60"}, b.haystack),
    "lamp_post": (116, 150, 6, LAMP, b.lamp_post),
    "stone_lantern": (64, 100, 5, LAMP, b.stone_lantern),
    "brazier": (96, 128, 8, {**POST, "glow": "#ff8a3070"}, b.brazier, "#ff7a1e"),
    "banner": (56, 202, 5, POST, b.banner, "#b02e28"),
    "fence": (74, 54, 4, {"footprint": "60,20", "shadow": "80,18"}, b.fence, "#96703f"),
    "railing": (74, 54, 4, {}, b.fence, "#b63a2c"),
    "pillar": (64, 204, 6, ROCK, b.pillar, 148, "#d9d6c8", "#4fc0b4"),
    "broken_pillar": (86, 124, 8, ROCK, b.pillar, 80, "#aaa898"),
    "dark_pillar": (64, 204, 6, ROCK, b.pillar, 148, "#5e4e52", "#ff6a20"),
    "waterfall": (190, 250, 34, FLAT, n.waterfall),
    "boat": (172, 82, 12, FLAT, b.boat),
    "medallion": (358, 244, 122, FLAT, b.medallion, "#b3ac98"),
    "dark_medallion": (358, 244, 122, FLAT, b.medallion, "#6e5450"),
    "daisies": (56, 34, 5, FLAT, n.flowers, "#ffffff"),
    "buttercups": (56, 34, 5, FLAT, n.flowers, "#ffd83c"),
    "pinks": (56, 34, 5, FLAT, n.flowers, "#ff86b2"),
    "bluebells": (56, 34, 5, FLAT, n.flowers, "#8ea6ff"),
    "tuft": (52, 36, 5, FLAT, n.blades, 6, 27, 11, "#3c702e", "#b9d868"),
    "dry_tuft": (52, 36, 5, FLAT, n.blades, 5, 27, 11, "#77622e", "#e6cc7c"),
    "pebbles": (52, 30, 4, FLAT, n.pebbles, "#9c9a90"),
    "cinders": (52, 30, 4, FLAT, n.pebbles, "#5a4e52"),
    "petals": (84, 50, 7, FLAT, n.litter, "#ffb9cf"),
    "leaves": (84, 50, 7, FLAT, n.litter, "#dd7430"),
    "lily_pads": (68, 44, 8, FLAT, n.lily_pads),
    "cabbage": (36, 28, 6, FLAT, n.cabbage),
    "bones": (68, 30, 3, FLAT, n.bones),
}


def main():
    folder = CONTENT / "skin/art/props"
    folder.mkdir(parents=True, exist_ok=True)
    catalogue, rules = [], []
    for name, (width, height, below, entries, draw, *arguments) in PROPS.items():
        sketch = Sketch(name)
        draw(sketch, *arguments)
        (folder / f"{name}.svg").write_text(sketch.svg(width, height, below))
        attributes = {"name": name, "size": f"{width},{height}", "foot": f"{width // 2},{below}", **entries}
        catalogue.append("  <prop " + " ".join(f'{k}="{v}"' for k, v in attributes.items()) + "/>\n")
        if "flat" not in entries:
            rules.append(f'    "res/scene/props/{name}.png": {{"size": [{width}, {height}], '
                         f'"layers": [{{"svg": "props/{name}"}}]}}')
    notice = "Written by tools/map_props/draw.py."
    (CONTENT / "config/map/props.xml").write_text(f"<!-- {notice} -->\n<props>\n{''.join(catalogue)}</props>\n")
    (CONTENT / "skin/map_props.json").write_text(
        f'// {notice}\n{{\n  "pictures": {{\n' + ",\n".join(rules) + "\n  }\n}\n")


if __name__ == "__main__":
    main()
