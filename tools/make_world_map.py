#!/usr/bin/env python3
"""Paints the world map around the places of world_map.json and the roads between their doors.

Writes content/skin/world_map.json and content/skin/art/world/. Run it after moving a place.
"""

import json
import math
import pathlib
import random
import re

CONTENT = pathlib.Path(__file__).resolve().parent.parent / "content"
HALF, HEIGHT = 1015, 620

# Scene id: its landmark, the colour of its country, and what grows there.
COUNTRIES = {
    101: ("inn", "#8fba5c", "willow oak cherry"),
    102: ("pavilion", "#b4c25e", "elm ginkgo bamboo"),
    103: ("palace", "#9cbb66", "cherry maple oak"),
    104: ("pagoda", "#e4eef2", "snow_pine peak peak"),
    105: ("gate", "#a89c70", "broken_pillar maple dead_tree"),
    106: ("tent", "#ecca80", "cactus sandstone palm"),
    107: ("cave", "#7a4a3a", "ember_crystal crag crag"),
    108: ("hall", "#e6d9a0", "palm palm coral"),
    109: ("spirit_tree", "#3f8a58", "oak pine elm"),
    110: ("dark_tent", "#5c3c5c", "dead_tree spire crag"),
    120: ("palace", "#e8e2c4", "peak ginkgo"),
    121: ("hall", "#7fa88c", "pine peak"),
    123: ("jade_crystal", "#6a6a9c", "violet_coral crag"),
    130: ("waterfall", "#6f9c60", "pine peak pine"),
}
# Land besides that around the places and roads: x, y, radius.
HEADLANDS = [(90, 430, 60), (760, 130, 70), (760, 500, 60), (1290, 250, 70), (1240, 470, 50),
             (1540, 440, 60), (1680, 150, 44), (1760, 210, 26), (1930, 110, 34), (1640, 330, 20)]
BAYS = [(915, 440, 95), (935, 545, 80), (1235, 95, 60)]


def read(path):
    return json.loads((CONTENT / path).read_text())


def find_roads(places):
    pairs = set()
    for scene_id in places:
        path = f"scripts/config/scenes/scene_{scene_id}.json"
        doors = read(path)["doors"] if (CONTENT / path).exists() else []
        pairs |= {tuple(sorted((scene_id, door["to_scene_id"])))
                  for door in doors if door.get("to_scene_id") in places}
    return [bend(places[a], places[b]) for a, b in sorted(pairs)]


def bend(start, end):
    """Points along a road that winds a little, at the feet of its two landmarks."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    length = math.hypot(dx, dy)
    steps = int(length / 11)
    points = []
    for i in range(steps + 1):
        t = i / steps
        aside = 12 * math.sin(t * 2 * math.pi) + 14 * math.sin(t * math.pi)
        points.append((start[0] + dx * t - dy / length * aside,
                       start[1] + 24 + dy * t + dx / length * aside))
    return points


class Land:
    """Overlapping mounds with a ragged edge. It is dry where the height is above zero."""

    def __init__(self, places, roads):
        self.mounds = [(x, y + 10, 92) for x, y in places.values()] + HEADLANDS
        self.mounds += [(x, y, 34) for road in roads for x, y in road[::5]]

    def height(self, x, y):
        def bump(mound):
            return math.exp(-((x - mound[0]) ** 2 + (y - mound[1]) ** 2) / (1.5 * mound[2] ** 2))

        wx = x + 26 * math.sin(y / 41) + 9 * math.sin(y / 13 + x / 29)
        wy = y + 22 * math.sin(x / 53) + 8 * math.sin(x / 11 + y / 23)
        ragged = 0.09 * math.sin(wx / 23) * math.sin(wy / 19) + 0.03 * math.sin(wx / 7 + wy / 9)
        rim = 0.9 * math.exp(-min(x, y, HEIGHT - y) / 14)
        return sum(map(bump, self.mounds)) - 0.8 * sum(map(bump, BAYS)) + ragged - rim - 0.36

    def coast(self, cell=5):
        """The shores as an SVG path, by marching squares."""
        grid = {(i, j): self.height(i * cell, j * cell)
                for i in range(-2, 2 * HALF // cell + 2) for j in range(-2, HEIGHT // cell + 3)}
        following = {}
        for i, j in grid:
            corners = [(i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1)]
            if corners[2] not in grid:
                continue
            sides = list(zip(corners, corners[1:] + corners[:1]))
            falls = [(a, b) for a, b in sides if grid[a] > 0 >= grid[b]]
            rises = [(b, a) for a, b in sides if grid[b] > 0 >= grid[a]]
            following.update(zip(falls, rises))
        path = ""
        while following:
            edge, points = next(iter(following)), []
            while edge in following:
                dry, wet = edge
                t = grid[dry] / (grid[dry] - grid[wet])
                points.append("%.0f %.0f" % tuple((d + (w - d) * t) * cell for d, w in zip(dry, wet)))
                edge = following.pop(edge)
            if len(points) > 12:
                path += "M" + "L".join(points) + "Z"
        return path


def stroke(path, color, width, opacity=1):
    return (f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width}" '
            f'stroke-opacity="{opacity}" stroke-linejoin="round" stroke-linecap="round"/>')


def sea(land, coast, dice):
    parts = [f'<rect width="{2 * HALF}" height="{HEIGHT}" fill="#17465e"/>']
    parts += [stroke(coast, "#4fb0b8", width, 0.16) for width in (96, 66, 42, 24)]
    parts.append(stroke(coast, "#e4f6ee", 13, 0.55))
    for _ in range(520):
        x, y = dice.randrange(2 * HALF), dice.randrange(HEIGHT)
        if land.height(x, y) < -0.27:
            parts.append(stroke(f"M{x} {y}q5 -5 10 0q5 -5 10 0", "#a8dcdc", 1.3, 0.28))
    parts.append(f'<path d="{coast}" transform="translate(0 5)" fill="#4a3a26"/>')
    return parts + compass(1830, 400)


def compass(x, y):
    parts = [f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#e8c878" stroke-opacity="0.7"'
             f' stroke-width="{width}"/>' for r, width in ((66, 2.5), (58, 1))]
    for angle in (45, 135, 225, 315, 0, 90, 180, 270):
        reach = 56 if angle % 90 else 96
        for side, color in ((11, "#f4dc98"), (-11, "#a07834")):
            parts.append(f'<path d="M0 0L{side} -13L0 -{reach}Z" fill="{color}" '
                         f'transform="translate({x} {y}) rotate({angle})"/>')
    return parts


def countries(places):
    parts = []
    for scene_id, (x, y) in places.items():
        stops = "".join(f'<stop offset="{at}%" stop-color="{COUNTRIES[scene_id][1]}" '
                        f'stop-opacity="{opacity}"/>' for at, opacity in ((0, 1), (50, 0.9), (100, 0)))
        parts.append(f'<defs><radialGradient id="c{scene_id}" cx="50%" cy="50%" r="50%">{stops}'
                     f'</radialGradient></defs>'
                     f'<circle cx="{x}" cy="{y}" r="170" fill="url(#c{scene_id})"/>')
    return parts


def mountain(x, y, size, snowy):
    lit, shaded = ("#a9b3b8", "#66727e") if snowy else ("#7a5c58", "#42303a")
    shapes = [("M-24 0L-11 -19L-7 -17L0 -36L10 -17L14 -18L25 0Q0 5 -24 0Z", lit),
              ("M0 -36L10 -17L14 -18L25 0Q14 3 4 3L-1 -10L3 -19Z", shaded)]
    if snowy:
        shapes.append(("M0 -36L7 -23L3 -25L0 -20L-3 -25L-5 -22Z", "#ffffff"))
    drawn = "".join(f'<path d="{path}" fill="{color}"/>' for path, color in shapes)
    return (f'<g transform="translate({x} {y}) scale({size:.2f})">{drawn}'
            f'{stroke(shapes[0][0], "#2c2a30", 0.7, 0.6)}</g>')


def scatter(land, places, roads, dice):
    """Spots for trees and hills, from back to front, clear of the landmarks and the roads."""
    spots = []
    for _ in range(5200):
        x, y = dice.randrange(2 * HALF), dice.randrange(40, HEIGHT)
        taken = (any(abs(x - px) < 72 and -30 < y - py < 98 for px, py in places.values())
                 or any(math.hypot(x - rx, y - 10 - ry) < 24 for road in roads for rx, ry in road)
                 or any(math.hypot(x - sx, y - sy) < 21 for sx, sy, _ in spots))
        is_glade = math.sin(x / 47) * math.sin(y / 37 + x / 90) > 0.35
        if taken or is_glade or land.height(x, y) < 0.14:
            continue
        nearest = min(places, key=lambda scene_id: math.dist(places[scene_id], (x, y)))
        kinds = COUNTRIES[nearest][2] if x < 1620 else "palm"
        spots.append((x, y, dice.choice(kinds.split())))
    return sorted(spots, key=lambda spot: spot[1])


def prop_size(name, wide, high):
    """The prop's size when it is fitted into a box."""
    text = (CONTENT / f"skin/art/props/{name}.svg").read_text()
    width, height = map(float, re.search(r'width="([\d.]+)" height="([\d.]+)"', text).groups())
    scale = min(wide / width, high / height)
    return [round(width * scale), round(height * scale)]


def half_rule(index, drawings, spots):
    """Writes one half's drawings, and returns its rule."""
    left = index * HALF
    names = {}
    for name, parts in drawings.items():
        names[name] = f"world/{name}_{index + 1}"
        (CONTENT / f"skin/art/{names[name]}.svg").write_text(
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{HALF}" height="{HEIGHT}">\n'
            f'<g transform="translate({-left} 0)">\n' + "\n".join(parts) + "\n</g></svg>\n")
    ground = [{"svg": names["land"]}, {"svg": names["countries"], "blend": "atop"},
              {"noise": 9, "seed": 3, "fill": "#30280c24", "blend": "atop"}]
    layers = [{"svg": names["sea"]}, {"layers": ground}, {"svg": names["relief"]}]
    for x, y, kind in spots:
        if kind not in ("peak", "crag") and -20 < x - left < HALF + 20:
            size = prop_size(kind, 32, 36)
            at = [x - left - HALF / 2, y - size[1] / 2 - HEIGHT / 2]
            layers.append({"svg": f"props/{kind}", "size": size, "at": at})
    lines = ",\n".join("      " + json.dumps(layer) for layer in layers)
    return f'{{"size": [{HALF}, {HEIGHT}], "layers": [\n{lines}]}}'


def main():
    rows = read("scripts/config/auto/world_map.json")["WORLDCFG"]
    places = {row["scene_id"]: (row["x"], HEIGHT - row["y"]) for row in rows}
    dice = random.Random(7)
    roads = find_roads(places)
    land = Land(places, roads)
    coast = land.coast()
    spots = scatter(land, places, roads, dice)

    relief = [stroke(coast, "#efdfa8", 4, 0.85)]
    relief += [f'<circle cx="{x:.0f}" cy="{y:.0f}" r="3" fill="#fff0c0" stroke="#5a3a1c" '
               f'stroke-width="1.4"/>' for road in roads for x, y in road]
    relief += [mountain(x, y, dice.uniform(0.8, 1.35), kind == "peak")
               for x, y, kind in spots if kind in ("peak", "crag")]
    drawings = {"sea": sea(land, coast, dice), "land": [f'<path d="{coast}" fill="#86a85c"/>'],
                "countries": countries(places), "relief": relief}

    (CONTENT / "skin/art/world").mkdir(exist_ok=True)
    rules = {f"res/xui/painting/{name}.jpg": half_rule(index, drawings, spots)
             for index, name in enumerate(("map_bg", "map_bg_2"))}
    for row in rows:
        landmark = COUNTRIES[row["scene_id"]][0]
        rules[f"res/xui/map/{row['name']}.png"] = json.dumps(
            ["map_landmark", landmark, *prop_size(landmark, 112, 96)])
    body = ",\n".join(f'    "{path}": {rule}' for path, rule in rules.items())
    (CONTENT / "skin/world_map.json").write_text(
        f'// Written by tools/make_world_map.py.\n{{\n  "pictures": {{\n{body}\n  }}\n}}\n')


if __name__ == "__main__":
    main()
