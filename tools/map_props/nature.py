"""Trees, rocks and the small things that lie on the ground."""

import math

from sketch import leaf, line, lit, mix, oval, path, polar, polygon


def trunk(s, height, girth, bark, boughs=()):
    for x, y in boughs:
        bough = path("M", (0, height * 0.45), "Q", (x * 0.7, height * 0.6), (x, y))
        s.stroke(bough, lit(bark, -0.3), girth * 0.7)
    g = girth
    s.fill(path("M", (-g * 2.1, -3), "C", (-g * 0.6, 10), (-g * 1.3, height * 0.5), (-g * 0.5, height),
                "L", (g * 0.7, height), "C", (g * 0.6, height * 0.5), (g * 0.8, 10), (g * 2.1, -3),
                "Q", (g, -3), (g * 0.6, 0), (0, -13), (-g * 0.7, 0), "Z"),
           s.round(bark), lit(bark, -0.6))
    s.stroke([path("M", (x * g, 4), "Q", (x * g - 4, height * 0.3), (x * g * 0.6, height * 0.7))
              for x in (-0.45, 0.05, 0.45)], lit(bark, -0.5), 1.2, 0.6)


def clump(s, x, y, r, dark, light, sun):
    def tone(t):
        return mix(dark, light, min(1, max(0, t)))

    s.fill(s.puff(x + 2, y - 5, r * 1.04, r * 0.82, 11), lit(dark, -0.3), opacity=0.5)
    s.fill(s.puff(x, y, r, r * 0.8, 12), s.down(tone(sun * 0.7 + 0.12), tone(sun * 0.6 - 0.15)))
    s.fill(s.puff(x - r * 0.16, y + r * 0.25, r * 0.66, r * 0.46, 9),
           s.down(tone(sun * 0.7 + 0.32), tone(sun * 0.7 + 0.08)))
    s.fill([leaf(*polar(x - r * 0.1, y + r * 0.2, s.between(0, 6.3), s.between(0.2, 0.85) * r, r * 0.5),
                 s.between(3.4, 6), 9, 4.5) for _ in range(9)], tone(sun * 0.7 + 0.42), opacity=0.8)


def crown(s, y, rx, ry, r, dark, light):
    s.fill(s.puff(0, y - 3, rx + r * 0.7, ry + r * 0.55, 20), lit(dark, -0.2))
    rings = [(1, 11), (0.55, 6), (0.1, 1)] if rx > 45 else [(1, 5), (0.1, 1)]
    for reach, count in rings:
        spots = [polar(0, 0, (i + s.between(0, 0.5)) * math.tau / count, reach * s.between(0.88, 1.05))
                 for i in range(count)]
        for u, v in sorted(spots, key=lambda spot: spot[1]):
            sun = 0.52 + v * 0.36 - u * 0.2 + (1 - reach) * 0.2
            clump(s, u * rx, y + v * ry, r * s.between(0.9, 1.12), dark, light, sun)


def broadleaf(s, dark, light, bark="#6b4a32"):
    trunk(s, 120, 11, bark, [(-46, 112), (50, 116)])
    crown(s, 160, 72, 52, 35, dark, light)


def willow(s):
    dark, light = "#2f6a3c", "#c2e072"
    trunk(s, 150, 11, "#5e4630", [(-50, 150), (48, 150)])
    crown(s, 186, 58, 26, 30, dark, light)
    for layer in range(4):
        strands = []
        for i in range(13):
            x = (i - 6) * 16.5 * (1 - layer * 0.1) + s.between(-7, 7)
            top = 196 + layer * 9 - x * x / 210
            length = s.between(85, 125) - layer * 17 - (30 if abs(x) < 25 else 0)
            for step in range(0, int(length), 11):
                swing = x * (0.8 + 0.28 * math.sqrt(step / length))
                strands.append(leaf(swing, top - step, s.between(4.3, 5.1), 17, 5))
        s.fill(strands, s.down(mix(dark, light, 0.35 + layer * 0.2), mix(dark, light, 0.1 + layer * 0.2)))


def pine(s, dark, light, snow=None):
    trunk(s, 70, 8, "#5a3d2b")
    for tier in range(6):
        y, half = 48 + tier * 31, 76 - tier * 11

        def skirt(lift, spread):
            steps = ["M", (0, y + 66), "Q", (-half * 0.35, y + 24), (-half * spread, y + 6 + lift)]
            for i in range(1, 9):
                x = half * spread * (i / 4 - 1)
                sag = y + 6 + lift - 20 * math.sin(i * math.pi / 8) + s.between(-3, 3)
                steps += [(x - half / 8, sag + 15), (x, sag)]
            return path(*steps, (half * 0.35, y + 24), (0, y + 66), "Z")

        tone = mix(dark, light, 0.45 + tier * 0.11)
        s.fill(skirt(-7, 0.94), lit(dark, -0.4), opacity=0.6)
        s.fill(skirt(0, 1), s.across(tone, mix(dark, tone, 0.65), dark), lit(dark, -0.2))
        s.stroke([line((x * 0.6, y + 27 - abs(x) / 12), (x, y + 3 + abs(x) / 8))
                  for x in (s.between(-0.75, 0.4) * half for _ in range(9))], lit(tone, 0.15), 1.5, 0.55)
        if snow:
            s.fill(skirt(15, 0.74), s.across(snow, snow, "#9db4d0"))


def bamboo(s):
    for x in (-16, 14, -5, 24, 5, -24):
        height, lean = s.between(160, 215), x * 1.1
        green = mix("#4d8238", "#a9c85c", s.between(0, 1))
        joints = [(x + lean * (i / 7) ** 2, height * i / 7 - abs(x) % 7) for i in range(8)]
        s.stroke(line(*joints), lit(green, -0.45), 6.5)
        s.stroke(line(*joints), green, 4)
        s.stroke([line((u - 3, v), (u + 3, v)) for u, v in joints[1:]], lit(green, 0.5), 1.5)
        for shade in (-0.35, 0.05):
            s.fill([leaf(u + s.between(-13, 13), v + s.between(-10, 10), s.between(2.6, 6.8), 28, 6)
                    for u, v in joints[4:] for _ in range(4)], lit(green, shade))


def dead_tree(s):
    def bough(x, y, angle, length, width):
        end = polar(x, y, angle, length)
        bend = polar(x, y, angle + s.between(-0.6, 0.6), length / 2)
        s.stroke(path("M", (x, y), "Q", bend, end), "#33282b", width)
        s.stroke(path("M", (x - width / 5, y), "Q", bend, end), "#66524c", width / 3)
        if width > 2.5:
            for turn in (-1, 1):
                bough(*end, angle + turn * s.between(0.3, 0.7), length * 0.7, width * 0.6)

    for angle in (1.15, 2):
        bough(0, 62, angle, 44, 11)
    trunk(s, 68, 10, "#4d3d3b")


def palm(s):
    stem = [(22 * (i / 12) ** 2 - 4, i * 13) for i in range(13)]
    for i, (x, y) in enumerate(stem):
        s.fill(oval(x, y + 4, 10 - i * 0.3, 10), s.round("#9a7448"), "#5a4028")
    for i, angle in enumerate((1.2, 2, 0.55, 2.6, 0, 3.1, -0.7, 3.8)):
        spine = [polar(18, 166 - t * t * 0.42, angle, t * 8) for t in range(11)]
        green = mix("#2c6b3a", "#93c653", 0.25 + 0.1 * i)
        s.fill([leaf(*p, -math.pi / 2 + math.cos(angle) * fan, 27 - t, 6)
                for t, p in enumerate(spine) for fan in (0.3, 1.6)], green, lit(green, -0.3))
        s.stroke(line(*spine), lit(green, 0.3), 2)


def cactus(s):
    arms = [path("M", (0, 34), "Q", (-26, 30), (-24, 64)), path("M", (0, 48), "Q", (25, 44), (23, 78)),
            line((0, 4), (0, 92))]
    for arm, width in zip(arms, (13, 13, 20)):
        for colour, part in (("#27492f", 1.15), ("#4f8a4c", 0.95), ("#86b868", 0.4), ("#4f8a4c", 0.1)):
            s.stroke(arm, colour, width * part)
    blossom(s, 3, 102, 5, "#f58aa8")


def blossom(s, x, y, r, colour):
    s.fill([oval(*polar(x, y, i * math.tau / 5, r * 0.7, r * 0.55), r * 0.55, r * 0.48)
            for i in range(5)], colour)
    s.fill(oval(x, y, r * 0.32, r * 0.3), "#f2b632")


def bush(s, dark, light, flower=None):
    crown(s, 27, 24, 9, 19, dark, light)
    for _ in range(11 if flower else 0):
        blossom(s, *polar(0, 30, s.between(0, 6.3), s.between(6, 36), s.between(4, 20)), 4.5, flower)


def blades(s, count, height, spread, dark, light):
    for t in (0, 0.5, 1):
        s.fill([leaf(x, s.between(-3, 3), math.pi / 2 - x / spread * 0.5 + s.between(-0.15, 0.15),
                     height * s.between(0.6, 1) * (1 - t * 0.2), 3.5)
                for x in (s.between(-spread, spread) for _ in range(count))],
               s.down(mix(dark, light, 0.5 + t / 2), dark))


def reeds(s):
    for x in (-13, -2, 11):
        top = (x * 1.5, s.between(52, 66))
        s.stroke(line((x, 0), top), "#6f8a3c", 1.5)
        s.stroke(line(top, (x * 1.42, top[1] - 10)), "#74492a", 5)
    blades(s, 7, 54, 15, "#3a6534", "#b7cf6c")


def flowers(s, colour):
    blades(s, 4, 17, 15, "#356a2c", "#7fb548")
    for _ in range(6):
        blossom(s, s.between(-19, 19), s.between(4, 21), s.between(3.2, 4.8), lit(colour, s.between(0, 0.3)))


def stone(s, x, y, w, h, colour):
    rim = [(x + u * w + s.between(-0.07, 0.07) * w, y + v * h + s.between(-0.05, 0.05) * h) for u, v in
           ((-1, 0.08), (-0.86, 0.58), (-0.42, 0.95), (0.3, 1), (0.8, 0.66), (1, 0.1), (0.4, -0.12), (-0.45, -0.1))]
    left, right = (x - 0.4 * w, y + 0.5 * h), (x + 0.34 * w, y + 0.56 * h)
    s.fill(polygon(*rim), s.down(colour, lit(colour, -0.32)), lit(colour, -0.6))
    s.fill(polygon(*rim[1:5], right, left), s.down(lit(colour, 0.36), lit(colour, 0.14)))
    s.fill(polygon(right, *rim[4:7]), lit(colour, -0.5), opacity=0.7)
    s.fill(polygon(rim[0], rim[1], left, rim[7]), lit(colour, 0.1), opacity=0.6)
    if w < 25:
        return
    for shade in (-0.5, 0.4):
        s.fill([oval(x + s.between(-0.65, 0.65) * w, y + s.between(0.08, 0.8) * h, s.between(1, 4.5), s.between(1, 2))
                for _ in range(int(w / 3))], lit(colour, shade), opacity=0.3)
    cracks = [line(*[(u + s.between(-5, 5), v - step * h / 8) for step in range(4)]) for u, v in (left, right)]
    s.stroke(cracks, lit(colour, -0.6), 1.3, 0.7)
    s.stroke(line(rim[1], left, right, rim[4]), lit(colour, 0.55), 1.3, 0.6)


def rocks(s, w, h, colour, moss=None):
    stone(s, -w * 0.1, 4, w, h, colour)
    if moss:
        s.fill(s.puff(-w * 0.3, h * 0.86, w * 0.42, h * 0.14, 9), s.down(lit(moss, 0.25), moss))
    stone(s, w * 0.75, -2, w * 0.42, h * 0.4, colour)
    stone(s, -w * 0.85, -3, w * 0.26, h * 0.2, colour)


def crystals(s, colour):
    s.halo(0, 40, 52, colour)
    for angle, length, x in ((2.15, 52, -10), (1.05, 60, 10), (1.62, 88, 0), (2.5, 30, -12), (0.7, 32, 10)):
        def at(along, aside):
            return polar(*polar(x, 4, angle, along * length), angle + math.pi / 2, aside * length * 0.15)

        s.fill(polygon(at(0, 0.7), at(0.76, 1), at(1, 0), at(0.76, -1), at(0, -0.7)),
               s.down(colour, lit(colour, -0.6)), lit(colour, -0.5))
        s.fill(polygon(at(0, 0.7), at(0.76, 1), at(1, 0), at(0.72, 0), at(0, 0)),
               s.down(lit(colour, 0.75), colour))
    stone(s, 0, -2, 20, 13, "#4e4752")


def coral(s, colour):
    def arm(x, y, angle, width):
        end = polar(x, y, angle, width * 2.2 + 6)
        s.stroke(line((x, y), end), lit(colour, -0.4), width + 2)
        s.stroke(line((x, y), end), lit(colour, 0.5 - width / 16), width)
        if width > 4:
            for turn in (-1, 1):
                arm(*end, angle + turn * s.between(0.3, 0.6), width * 0.72)

    for angle in (1.05, 2.1, 1.55):
        arm(0, 2, angle, 9)
    stone(s, 0, -2, 18, 12, "#7a8590")


def pebbles(s, colour):
    for _ in range(4):
        size = s.between(3.5, 8)
        stone(s, s.between(-15, 15), s.between(0, 14), size, size, colour)


def litter(s, colour):
    for shade in (-0.15, 0.1, 0.35):
        s.fill([leaf(s.between(-32, 32), s.between(2, 34), s.between(0, 6.3), 8, 4.5) for _ in range(6)],
               lit(colour, shade))


def lily_pads(s):
    for x, y, r in ((-16, 20, 15), (15, 24, 12), (2, 7, 17)):
        s.fill(oval(x + 2, y - 3, r, r * 0.6), "#0c3a4a", opacity=0.35)
        s.fill(oval(x, y, r, r * 0.6), s.down("#86c05c", "#478c48"), "#2f6a3c")
        s.stroke([line((x, y), polar(x, y, i * 0.9, r * 0.8, r * 0.48)) for i in range(7)], "#b5dc86", 0.8, 0.6)
    for colour, count in (("#e9709c", 7), ("#ffd3e2", 4)):
        s.fill([leaf(6, 14, 0.25 + 2.65 * (i + 0.5) / count, 16, 7) for i in range(count)], colour, "#d65c8a")


def cabbage(s):
    s.fill(oval(2, 2, 14, 7), "#1d140c", opacity=0.35)
    s.fill(s.puff(0, 7, 13, 9, 6), s.down("#79b04e", "#3d7636"), "#2c5a2c")
    s.fill(oval(0, 10, 6.5, 6), s.down("#dcefa6", "#8fc05c"), "#4f8a3c")


def bones(s):
    ribs = [path("M", (x, 4), "Q", (x - 9, 14), (x - 1, 23 - abs(x + 8) / 3)) for x in range(-22, 8, 7)]
    for colour, width in (("#3a302c", 4.6), ("#ddd0b4", 2.6)):
        s.stroke([line((-28, 4), (12, 4)), *ribs], colour, width)
    s.fill(oval(21, 8, 10, 8), s.down("#f1e7cf", "#b3a486"), "#3a302c")
    s.fill([oval(18, 8, 2.2, 2.6), oval(25, 8, 2.2, 2.6)], "#3a302c")


def waterfall(s):
    sheet = path("M", (-30, 212), "C", (-34, 190), (-48, 186), (-52, 150), "L", (-56, 0), (56, 0), (52, 150),
                 "C", (48, 186), (34, 190), (30, 212), "Z")
    s.fill(sheet, s.down("#3f9fb400", "#7fd0d8", "#4fa4c4", "#7cc6dc", "#9fdbe6", "#d8f4f6"))
    for opacity, width in ((0.35, 5), (0.75, 1.8)):
        s.stroke([line((x, y), (x * 1.03, y - s.between(18, 48)))
                  for x, y in ((s.between(-48, 48), s.between(40, 172)) for _ in range(30))], "#ffffff", width, opacity)
    s.stroke([oval(0, -4, 84, 25), oval(0, -2, 70, 18)], "#e8fbff", 2, 0.45)
    for x in range(-54, 55, 18):
        s.fill(s.puff(x, s.between(0, 14), 19, 14, 7), s.down("#ffffff", "#bfe6f0"), opacity=0.85)
    for x in (-58, 58):
        stone(s, x, 160, 22, 32, "#948c7c")
