"""A small SVG writer. The origin is the prop's foot and y points up."""

import math
import random


def mix(a, b, t):
    channels = (round(int(a[i:i + 2], 16) * (1 - t) + int(b[i:i + 2], 16) * t) for i in (1, 3, 5))
    return "#" + "".join(f"{c:02x}" for c in channels)


def lit(colour, t):
    """Toward warm sunlight, or for a negative t toward cool shade."""
    return mix(colour, "#fff6d2", t) if t >= 0 else mix(colour, "#10141f", -t)


def path(*steps):
    """Path data from command letters and (x, y) points."""
    text = "".join(s if isinstance(s, str) else f"{s[0]:.1f} {-s[1]:.1f} " for s in steps)
    return text.replace(".0 ", " ")


def polygon(*points):
    return path("M", *points, "Z")


def box(left, bottom, right, top):
    return polygon((left, bottom), (right, bottom), (right, top), (left, top))


def line(*points):
    return path("M", *points)


def oval(x, y, rx, ry):
    arc = f"A{rx:.1f} {ry:.1f} 0 0 0 "
    return path("M", (x - rx, y), arc, (x + rx, y), arc, (x - rx, y), "Z")


def polar(x, y, angle, rx, ry=None):
    return x + math.cos(angle) * rx, y + math.sin(angle) * (ry or rx)


def leaf(x, y, angle, length, width):
    middle = polar(x, y, angle, length / 2)
    sides = [polar(*middle, angle + turn * math.pi / 2, width) for turn in (1, -1)]
    return path("M", (x, y), "Q", sides[0], polar(x, y, angle, length), sides[1], (x, y), "Z")


class Sketch:
    def __init__(self, seed):
        self.random = random.Random(seed)
        self.gradients = {}
        self.shapes = []

    def between(self, low, high):
        return self.random.uniform(low, high)

    def gradient(self, opening, colours):
        stops = "".join(
            f'<stop offset="{100 * i // (len(colours) - 1)}%" stop-color="{c[:7]}"'
            + (f' stop-opacity="{int(c[7:], 16) / 255:.2f}"/>' if c[7:] else "/>")
            for i, c in enumerate(colours))
        name = self.gradients.setdefault((opening, stops), f"g{len(self.gradients)}")
        return f"url(#{name})"

    def down(self, *colours):
        return self.gradient('linearGradient x1="0%" y1="0%" x2="0%" y2="100%"', colours)

    def across(self, *colours):
        return self.gradient('linearGradient x1="0%" y1="0%" x2="100%" y2="0%"', colours)

    def round(self, colour):
        """The shading of an upright cylinder."""
        return self.across(colour, lit(colour, 0.22), lit(colour, -0.12), lit(colour, -0.45))

    def fill(self, data, paint, edge=None, opacity=1):
        outline = f' stroke="{edge}" stroke-width="1.2"' if edge else ""
        self.add(data, f'fill="{paint}"{outline}', opacity)

    def stroke(self, data, paint, width, opacity=1):
        self.add(data, f'fill="none" stroke="{paint}" stroke-width="{width:g}"', opacity)

    def add(self, data, style, opacity):
        faded = f' opacity="{opacity:g}"' if opacity < 1 else ""
        self.shapes.append(f'<path d="{"".join(data).strip()}" {style}{faded}/>')

    def halo(self, x, y, radius, colour):
        for ring in range(10):
            reach = radius * (1 - ring / 12)
            self.fill(oval(x, y, reach, reach), colour, opacity=0.02 + ring * 0.006)

    def puff(self, x, y, rx, ry, lobes):
        """A scalloped outline, as of a clump of leaves."""
        start = self.between(0, 1)

        def at(lobe, reach):
            reach *= self.between(0.88, 1.1)
            return polar(x, y, start + lobe * math.tau / lobes, rx * reach, ry * reach)

        first = at(0, 0.9)
        steps = ["M", first, "Q"]
        for lobe in range(1, lobes + 1):
            steps += [at(lobe - 0.5, 1.2), first if lobe == lobes else at(lobe, 0.9)]
        return path(*steps, "Z")

    def svg(self, width, height, below):
        definitions = [f'<{opening} id="{name}">{stops}</linearGradient>'
                       for (opening, stops), name in self.gradients.items()]
        return "\n".join([
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{-width / 2:g} {below - height} {width} {height}">',
            "<defs>", *definitions, "</defs>",
            '<g stroke-linecap="round" stroke-linejoin="round">', *self.shapes, "</g></svg>", ""])
