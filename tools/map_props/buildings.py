"""Houses and the furniture of streets, seen from the south and above."""

import math

from nature import stone
from sketch import box, leaf, line, lit, oval, path, polar, polygon

LACQUER, GOLD, TIMBER, STONE, PLASTER = "#a8342a", "#e6b955", "#6a452c", "#a5a59c", "#efe2c4"


def roof(s, y, half, height, ridge, colour, crest=True):
    """Tiled, with sweeping hips and upturned eaves."""
    lift = min(20, half * 0.2)

    def eave(t):
        return t * half, y + lift * abs(t) ** 4

    def slope(t):
        x, low = eave(t)
        return [(t * ridge, y + height), "Q", (t * (ridge + (half - ridge) * 0.3), low + height * 0.22), (x, low)]

    edge = [eave(i / 12 - 1) for i in range(25)]
    s.fill(polygon(*edge, *[(x * 0.93, v - 11) for x, v in reversed(edge)]), lit(TIMBER, -0.45))
    top, _, bend, _ = slope(1)
    s.fill(path("M", *slope(-1), "L", *edge, "Q", bend, top, "Z"),
           s.down(lit(colour, -0.3), lit(colour, 0.12), colour), lit(colour, -0.6))
    courses = [i / 7 for i in range(1, 7)]
    s.stroke([line((-w, y + height * t), (w, y + height * t))
              for t in courses for w in [ridge + (half - ridge) * (1 - t) ** 2.6 * 0.9]], lit(colour, -0.5), 1, 0.4)
    count = int(half / 11)
    ribs = [i / count for i in range(1 - count, count)]
    s.stroke([path("M", *slope(t + 0.2 / count)) for t in ribs], lit(colour, -0.5), 4, 0.7)
    s.stroke([path("M", *slope(t)) for t in ribs], lit(colour, 0.26), 3)
    s.stroke(line(*edge), lit(colour, -0.4), 4)
    s.fill([oval(*eave(t), 3, 3) for t in ribs], lit(colour, 0.45), lit(colour, -0.5))
    beams = [path("M", *slope(t), "Q", (t * (half + 6), y + lift), (t * (half + 7), y + lift + 9)) for t in (-1, 1)]
    if crest:
        peak = y + height
        beams.append(path("M", (-ridge - 11, peak + 15), "Q", (-ridge - 10, peak), (-ridge + 8, peak + 1),
                          "L", (ridge - 8, peak + 1), "Q", (ridge + 10, peak), (ridge + 11, peak + 15)))
        s.fill([oval(t * (ridge + 11), peak + 18, 5, 5) for t in (-1, 1)], GOLD, lit(GOLD, -0.5))
    for shade, width in ((-0.6, 9), (0, 6.5), (0.4, 2)):
        s.stroke(beams, lit(colour, shade), width)


def plinth(s, half, height, depth, steps):
    s.fill(box(-half, height, half, height + depth), lit(STONE, 0.25), lit(STONE, -0.5))
    s.fill(box(-half, 0, half, height), s.down(STONE, lit(STONE, -0.35)), lit(STONE, -0.55))
    s.stroke([line((x, 1), (x, height - 1)) for x in range(20 - half, half, 34)], lit(STONE, -0.5), 1, 0.7)
    for y in range(height - 8, -14, -8) if steps else ():
        s.fill(box(-steps, y, steps, y + 8), s.down(lit(STONE, 0.45), lit(STONE, 0.2), lit(STONE, -0.35)), lit(STONE, -0.4))


def post(s, x, bottom, top, half, colour=LACQUER):
    s.fill(box(x - half, bottom, x + half, top), s.round(colour), lit(colour, -0.6))
    s.fill(box(x - half - 2, bottom - 2, x + half + 2, bottom + 6), s.round(STONE), lit(STONE, -0.55))


def lattice(s, left, bottom, right, top, frame):
    s.fill(box(left, bottom, right, top), s.down("#e9a94e", "#ffe9a8"))
    s.stroke([line((x, bottom), (x, top)) for x in range(int(left) + 6, int(right) - 2, 7)]
             + [line((left, y), (right, y)) for y in range(int(bottom) + 8, int(top) - 2, 9)], frame, 1.3)
    s.stroke(box(left, bottom, right, top), lit(frame, -0.25), 3.5)


def door(s, bottom, top, half, colour):
    s.fill(box(-half, bottom, half, top), s.down(lit(colour, -0.4), colour), lit(colour, -0.65))
    s.stroke(line((0, bottom), (0, top)), lit(colour, -0.65), 2)
    s.fill([oval(side * half * u, bottom + (top - bottom) * v, 1.7, 1.7)
            for side in (-1, 1) for u in (0.28, 0.52, 0.76) for v in (0.15, 0.3, 0.62, 0.77)], GOLD)
    s.stroke([oval(side * 8, (bottom + top) / 2 - 4, 4, 4) for side in (-1, 1)], GOLD, 1.6)


def paper_lantern(s, x, y):
    s.halo(x, y, 30, "#ffb347")
    s.stroke(line((x, y + 22), (x, y - 23)), GOLD, 1.6)
    s.fill(box(x - 5, y - 14, x + 5, y + 14), GOLD, lit(GOLD, -0.5))
    s.fill(oval(x, y, 13, 11.5), s.across("#d2301f", "#ff7a3c", "#b5231b"), "#7c1712")
    s.fill(oval(x, y, 6, 10.5), s.down("#ff8a45", "#ffdf8c", "#ff7a3c"))


def plaque(s, y, half):
    s.fill(box(-half, y - 11, half, y + 11), "#1d2f4a")
    s.stroke(box(-half, y - 11, half, y + 11), GOLD, 2.4)
    s.fill([leaf(x * half, y, i * math.pi / 2, 7, 4) for x in (-0.55, 0, 0.55) for i in range(4)], GOLD)


def storey(s, half, bottom, top, bays, frame, entrance=True):
    s.fill(box(-half, bottom, half, top), PLASTER, lit(frame, -0.5))
    s.fill(box(-half, bottom, half, bottom + 22), s.down("#8d9092", "#686c72"))
    width = 2 * half / bays
    for bay in range(bays):
        left = -half + bay * width
        if entrance and bay == bays // 2:
            door(s, bottom, top - 22, min(36, width / 2 - 8), frame)
        else:
            lattice(s, left + 18, bottom + 34, left + width - 18, top - 36, frame)
    s.fill(box(-half, top - 24, half, top - 12), "#2c6a6c", GOLD)
    for bay in range(bays + 1):
        post(s, -half + bay * width, bottom, top, 6, frame)
    s.fill(box(-half - 6, top - 58, half + 6, top), s.down("#10141fc0", "#10141f00"))


def house(s, tiles, frame):
    plinth(s, 158, 14, 60, 44)
    storey(s, 138, 22, 150, 3, frame)
    roof(s, 142, 180, 122, 116, tiles)
    for x in (-62, 62):
        paper_lantern(s, x, 108)


def hall(s, tiles):
    plinth(s, 280, 30, 90, 76)
    storey(s, 240, 42, 200, 5, LACQUER)
    roof(s, 190, 300, 92, 190, tiles, crest=False)
    storey(s, 176, 262, 356, 5, LACQUER, entrance=False)
    roof(s, 346, 244, 124, 140, tiles)
    plaque(s, 306, 44)
    for x in (-192, -96, 96, 192):
        paper_lantern(s, x, 156)


def finial(s, y):
    for i, r in enumerate((11, 8, 5)):
        s.fill(oval(0, y + i * 12, r, r * 0.85), s.round(GOLD), lit(GOLD, -0.55))


def pagoda(s, tiles):
    plinth(s, 104, 14, 50, 32)
    for level in range(3):
        bottom, half = 22 + level * 128, 80 - level * 13
        storey(s, half, bottom, bottom + 106, 1, LACQUER, entrance=level == 0)
        top = level == 2
        roof(s, bottom + 98, half + 48, 84 if top else 48, 5 if top else half - 10, tiles, crest=False)
    finial(s, 466)


def pavilion(s, tiles):
    plinth(s, 96, 12, 74, 36)
    for x in (-62, 62):
        post(s, x, 72, 170, 5, lit(LACQUER, -0.3))
    s.fill(box(-7, 38, 7, 60), s.round(STONE))
    s.fill(oval(0, 62, 26, 11), lit(STONE, 0.3), lit(STONE, -0.5))
    for side in (-1, 1):
        s.stroke([line((side * 76, y), (side * 42, y)) for y in (32, 48)]
                 + [line((side * x, 22), (side * x, 48)) for x in (42, 53, 64)], LACQUER, 3.5)
        post(s, side * 76, 20, 150, 6)
    s.fill(box(-80, 124, 80, 146), "#24585c", GOLD)
    roof(s, 144, 122, 100, 5, tiles, crest=False)
    finial(s, 250)


def gate(s, tiles):
    for side in (-1, 1):
        post(s, side * 118, 0, 226, 10)
        s.fill(box(side * 118 - 17, -4, side * 118 + 17, 34), s.round(STONE), lit(STONE, -0.55))
    for y, colour in ((166, LACQUER), (198, "#2c6a6c")):
        s.fill(box(-144, y, 144, y + 17), s.down(lit(colour, 0.15), lit(colour, -0.3)), GOLD)
    roof(s, 224, 172, 48, 126, tiles)
    plaque(s, 191, 42)
    for x in (-80, 80):
        paper_lantern(s, x, 142)


def cottage(s):
    straw = "#c59d52"
    plinth(s, 122, 8, 40, 0)
    s.fill(box(-110, 12, 110, 130), s.down("#6b5640", "#d9c49a", "#cdb384"), "#4c3826")
    s.fill(box(-62, 12, -8, 100), s.down("#2f2016", "#7a5232"), "#2f2016")
    s.stroke([line((x, 14), (x, 98)) for x in (-48, -35, -21)], "#2f2016", 1.2)
    lattice(s, 28, 48, 80, 88, TIMBER)
    for x in (-108, -66, -4, 108):
        post(s, x, 12, 130, 4.5, TIMBER)
    for tier in range(4):
        y, half = 112 + tier * 28, 146 - tier * 14
        fringe = [(half * (i / 20 - 1), y + s.between(-4, 3) + 9 * (i / 20 - 1) ** 4) for i in range(41)]
        s.fill(polygon(*fringe, (half - 18, y + 42), (18 - half, y + 42)),
               s.down(lit(straw, -0.4), straw, lit(straw, 0.22)), lit(straw, -0.5))
        s.stroke([line((x * 0.98, v + 4), (x * 0.92, v + s.between(12, 28))) for x, v in fringe[1:-1]],
                 lit(straw, -0.4), 1.1, 0.6)
    for shade, width in ((-0.55, 15), (-0.15, 12), (0.2, 3)):
        s.stroke(line((-90, 238), (90, 238)), lit(straw, shade), width)


def stall(s, cloth):
    for x in (-62, 62):
        post(s, x, 2, 130, 3, TIMBER)
    s.fill(box(-60, 38, 60, 62), lit(TIMBER, 0.2), lit(TIMBER, -0.5))
    s.fill(box(-60, 4, 60, 38), s.down(TIMBER, lit(TIMBER, -0.35)), lit(TIMBER, -0.6))
    s.fill(polygon((-30, 38), (30, 38), (30, 18), (0, 10), (-30, 18)), cloth, GOLD)
    for x, goods in ((-38, "#e8642c"), (0, "#9cc84e"), (38, "#f1cf58")):
        s.fill(oval(x, 49, 17, 9), "#c9a464", "#5c4024")
        for u, v in ((-4, 58), (5, 58), (-9, 52), (0, 51), (9, 52)):
            s.fill(oval(x + u, v, 5, 5), s.down(lit(goods, 0.35), goods), lit(goods, -0.45))
    for i in range(7):
        left, right = (i - 3.5) * 22, (i - 2.5) * 22
        colour = PLASTER if i % 2 else cloth
        s.fill(polygon((left, 112), (right, 112), (right * 0.82, 160), (left * 0.82, 160)),
               s.down(lit(colour, -0.22), lit(colour, 0.14)))
        s.fill(path("M", (left, 112), "C", (left, 94), (right, 94), (right, 112), "Z"), lit(colour, -0.2))
    s.stroke(line((-66, 160), (66, 160)), TIMBER, 4)


def tent(s, cloth):
    s.stroke([line((side * 70, 60), (side * 116, 2)) for side in (-1, 1)], "#cdb98c", 1.5)
    s.stroke(line((0, 140), (0, 186)), TIMBER, 3)
    s.fill(path("M", (0, 186), "Q", (18, 190), (34, 176), (16, 172), (0, 168), "Z"), LACQUER)
    s.fill(path("M", (-84, 76), "L", (-92, 14), "Q", (0, -16), (92, 14), "L", (84, 76), "Z"), s.round(cloth), lit(cloth, -0.6))
    s.fill(path("M", (-26, 0), "Q", (-6, 30), (0, 68), (6, 30), (26, 0), "Z"), "#241a16")
    s.fill(path("M", (0, 156), "Q", (-34, 104), (-96, 76), (0, 40), (96, 76), (34, 104), (0, 156), "Z"),
           s.round(lit(cloth, 0.12)), lit(cloth, -0.6))
    s.stroke([path("M", (0, 154), "Q", (x * 0.35, 100), (x, 59 + x * x / 540)) for x in (-62, -22, 22, 62)], lit(cloth, -0.4), 1.2)
    s.stroke(path("M", (-94, 75), "Q", (0, 40), (94, 75)), LACQUER, 6)


def drum(s, x, y, half, height, colour, top):
    s.fill(path("M", (x - half, y + height), "L", (x - half, y), "Q", (x, y - half * 0.8), (x + half, y),
                "L", (x + half, y + height), "Z"), s.round(colour), lit(colour, -0.6))
    s.fill(oval(x, y + height, half, half * 0.42), top, lit(colour, -0.55))


def well(s):
    drum(s, 0, 12, 36, 26, STONE, lit(STONE, 0.3))
    s.fill(oval(0, 38, 26, 10), s.down("#14202c", "#2f7790"))
    for x in (-34, 34):
        post(s, x, 34, 108, 3, TIMBER)
    s.stroke([line((-34, 84), (34, 84)), line((0, 84), (0, 66))], TIMBER, 3)
    drum(s, 0, 56, 7, 10, TIMBER, "#2f2016")
    roof(s, 104, 54, 30, 32, "#55707e")


def goods(s):
    s.fill(box(-42, 42, 4, 60), "#c79c60", "#4c3320")
    s.fill(box(-42, 4, 4, 42), s.down("#a97c46", "#80592f"), "#4c3320")
    s.stroke([box(-39, 7, 1, 39), line((-39, 7), (1, 39))], "#5f4024", 3.5)
    for x, y in ((26, 16), (8, 3)):
        drum(s, x, y, 16, 34, "#8d5f35", "#c0935a")
        s.stroke([path("M", (x - 16, y + v), "Q", (x, y + v - 12), (x + 16, y + v)) for v in (8, 26)], "#3b3a40", 2.4)


def haystack(s):
    s.fill(path("M", (-42, 6), "C", (-44, 56), (-14, 68), (0, 80), (14, 68), (44, 56), (42, 6), "Q", (0, -14), (-42, 6), "Z"),
           s.round("#d2aa52"), "#7a5a28")
    s.stroke([line((x * (1 - y / 100), y), (x * (0.88 - y / 100), y + 13))
              for x, y in ((s.between(-38, 38), s.between(0, 58)) for _ in range(46))], "#8a662c", 1.1, 0.7)


def lamp_post(s):
    post(s, 0, 0, 140, 3.5, lit(LACQUER, -0.25))
    s.stroke([line((-8, 132), (32, 134)), line((0, 112), (18, 133))], lit(LACQUER, -0.45), 4)
    paper_lantern(s, 26, 108)


def stone_lantern(s):
    for half, bottom, top in ((17, -2, 9), (7, 9, 38), (16, 38, 45), (12, 45, 66)):
        s.fill(box(-half, bottom, half, top), s.round(STONE), lit(STONE, -0.55))
    s.halo(0, 55, 30, "#ffd27a")
    s.fill(box(-6, 48, 6, 62), s.down("#ffb44e", "#fff3be"))
    s.fill(path("M", (-26, 70), "Q", (-8, 72), (0, 86), (8, 72), (26, 70), (0, 58), (-26, 70), "Z"), s.round(STONE), lit(STONE, -0.55))
    s.fill(oval(0, 88, 4.5, 4.5), s.round(STONE), lit(STONE, -0.55))


def brazier(s, fire):
    iron = "#54484a"
    s.stroke([line((x * 0.5, 40), (x, y)) for x, y in ((-18, 2), (18, 2), (0, -3))], lit(iron, -0.4), 5)
    s.fill(path("M", (-26, 54), "C", (-24, 24), (24, 24), (26, 54), "Z"), s.round(iron), lit(iron, -0.6))
    s.fill(oval(0, 54, 26, 9), lit(fire, -0.5), GOLD)
    s.halo(0, 72, 46, fire)
    for size, shade in ((1, -0.1), (0.7, 0.35), (0.4, 0.85)):
        s.fill([leaf(x * size, 50, math.pi / 2 - x / 70, height * size, 15 * size)
                for x, height in ((-11, 36), (11, 40), (0, 58))], lit(fire, shade))


def banner(s, cloth):
    post(s, 0, 0, 178, 2.5, TIMBER)
    s.fill(polygon((-20, 166), (20, 166), (22, 66), (1, 82), (-19, 66)), s.round(cloth), GOLD)
    s.stroke(line((-25, 167), (25, 167)), GOLD, 3.5)
    s.stroke(oval(0, 130, 13, 13), GOLD, 1.6)
    s.fill([leaf(0, 130, i * math.pi / 3, 11, 5) for i in range(6)] + [leaf(0, 176, math.pi / 2, 18, 7)], GOLD)


def fence(s, colour):
    for y in (14, 30):
        s.fill(box(-31, y, 31, y + 6), s.down(lit(colour, 0.25), lit(colour, -0.25)), lit(colour, -0.55))
    for x in (-30, 30):
        s.fill(box(x - 4, -2, x + 4, 42), s.round(colour), lit(colour, -0.6))
        s.fill(oval(x, 44, 5, 4), lit(colour, 0.3), lit(colour, -0.5))


def pillar(s, height, colour, orb=None):
    """Without an orb on top it is broken and overgrown."""
    s.fill(box(-28, 10, 28, 30), lit(colour, 0.25), lit(colour, -0.55))
    s.fill(box(-28, -4, 28, 10), lit(colour, -0.2), lit(colour, -0.55))
    drum(s, 0, 20, 19, height, colour, lit(colour, 0.3))
    s.stroke([line((x, 17), (x, height + 10)) for x in (-11, -2, 8)], lit(colour, -0.45), 1.6, 0.5)
    if not orb:
        stone(s, -3, height + 17, 15, 15, colour)
        stone(s, 27, -4, 12, 13, colour)
        s.fill([leaf(s.between(-20, 0), s.between(6, height * 0.8), s.between(0, 6.3), 10, 6) for _ in range(26)], "#5f8f42")
    else:
        drum(s, 0, height + 16, 26, 9, GOLD, lit(colour, 0.35))
        s.fill(oval(0, height + 35, 12, 12), s.down(lit(orb, 0.85), orb), lit(orb, -0.5))


def cave(s):
    rock = "#6c6568"
    for x, y, w, h in ((0, 60, 130, 170), (-112, 10, 66, 140), (112, 10, 66, 128)):
        stone(s, x, y, w, h, rock)
    s.fill(path("M", (-68, 0), "C", (-78, 180), (78, 180), (68, 0), "Z"), s.down("#0f0b10", "#24100f", "#a53a14", "#a53a1400"))
    s.fill([polygon((x - 9, 138 - x * x / 105), (x + 9, 138 - x * x / 105), (x, 106 - x * x / 105)) for x in range(-44, 45, 22)], lit(rock, -0.1))
    for x in (-84, 88):
        stone(s, x, -4, 30, 44, rock)


def boat(s):
    s.fill(oval(4, 8, 78, 17), "#0c3a4a", opacity=0.35)
    s.fill(path("M", (-80, 36), "C", (-50, -8), (50, -8), (80, 36), "Z"), s.down(TIMBER, lit(TIMBER, -0.4)), "#2f2016")
    s.fill(path("M", (-80, 36), "Q", (0, 58), (80, 36), (0, 0), (-80, 36), "Z"), s.down("#5a3c24", "#b98d58"), "#d3ac72")
    s.fill(path("M", (-26, 20), "C", (-32, 74), (-24, 66), (0, 66), (30, 66), (34, 74), (28, 20), "Z"), s.down("#dcc07c", "#8a6a38"), "#4c3826")
    s.stroke([line((x, 21), (x, 65)) for x in (-14, 1, 16)], "#6a4f2a", 1.5)


def medallion(s, colour):
    def ring(r):
        return oval(0, 0, r, r * 0.68)

    def at(turn, r):
        return polar(0, 0, turn * math.tau, r, r * 0.68)

    s.fill(ring(176), lit(colour, 0.1), lit(colour, -0.55))
    s.stroke([line(at(i / 32, 150), at(i / 32, 175)) for i in range(32)], lit(colour, -0.45), 1.2)
    s.fill(ring(150), lit(colour, -0.28), lit(colour, -0.55))
    for reach, offset, shade in ((138, 0, 0), (104, 0.5, 0.22)):
        for t in ((i + offset) / 12 for i in range(12)):
            sides = [at(t + turn, reach * 0.8) for turn in (-0.075, 0.075)]
            petal = path("M", at(t, 20), "Q", sides[0], at(t, reach), sides[1], at(t, 20), "Z")
            s.fill(petal, lit(colour, shade), lit(colour, -0.5))
    s.fill(ring(38), lit(colour, -0.2), lit(colour, -0.55))
    s.stroke([ring(145), ring(31), ring(12)], GOLD, 2.5, 0.85)
