#!/usr/bin/env python3
"""Writes the secret realm's click mask from the islands of its map. Run it from the project's root.

Each module's island is the picture img_map_N of the map's layout, N being the module type plus one.
The mask marks the oval inside each island's box with the module's info_type, cell by cell, a cell
being a logic tile of the picture; the rest of the mask is 0. Its lines are written top first.
"""

import json
import re

LAYOUT = "content/scripts/gameui/config/mijing_ui_cfg.json"
TABLE = "content/scripts/config/auto_new/mijingcfg_auto.json"
MAP_RECORD = "layout_map_view"
MAP_WIDTH = 95  # Cells.
MAP_HEIGHT = 36
TILE = 30  # Points a cell, as the scene's tiles.
# How much of the island's box its oval fills, across and up: the shore lies inside the picture.
OVAL_SHARE = (0.92, 0.86)


def without_comments(text):
    return re.sub(r"^\s*//.*$", "", text, flags=re.M)


def islands():
    records = json.loads(without_comments(open(LAYOUT).read()))
    record = next(r for r in records if r.get("name") == MAP_RECORD)
    for node in record["children"]:
        found = re.fullmatch(r"img_map_(\d+)", node.get("name", ""))
        if found:
            yield int(found.group(1)) - 1, node["rect"]


def info_types(table):
    """A row leaves out each field that matches the sheet's default row, the module type too."""
    default = table["sweep_cfg_default_table"]
    rows = (default | row for row in table["sweep_cfg"])
    return {row["module_type"]: row["info_type"] for row in rows}


def mask(table):
    types = info_types(table)
    cells = [[0] * MAP_WIDTH for _ in range(MAP_HEIGHT)]  # [y][x], y from the bottom.
    for module_type, (x, y, w, h) in islands():
        value = types.get(module_type, 0)
        centre_x, centre_y = x + w / 2, y + h / 2
        radius_x, radius_y = w / 2 * OVAL_SHARE[0], h / 2 * OVAL_SHARE[1]
        for row in range(MAP_HEIGHT):
            for column in range(MAP_WIDTH):
                dx = ((column + 0.5) * TILE - centre_x) / radius_x
                dy = ((row + 0.5) * TILE - centre_y) / radius_y
                if dx * dx + dy * dy <= 1:
                    cells[row][column] = value
    return ["".join(str(value) for value in line) for line in reversed(cells)]


def main():
    text = open(TABLE).read()
    table = json.loads(without_comments(text))
    lines = ",\n".join(f'      "{line}"' for line in mask(table))
    block = (f'"map_info_cfg": [\n    {{"map_height": {MAP_HEIGHT}, "map_width": {MAP_WIDTH}, '
             f'"map_mask": [\n{lines}\n    ]}}\n  ]')
    # Only the mask's own sheet is replaced: it ends where its one row's list closes, and the
    # sheets after it stay as they are.
    text = re.sub(r'"map_info_cfg": \[.*?\]\}\s*\]', lambda _: block, text, count=1,
                  flags=re.S)
    open(TABLE, "w").write(text)


main()
