#!/usr/bin/env python3
"""Packs the pieces of SVG art files into one texture atlas per scale, with a JSON index.

    pack_art.py --name Characters --out build/art --scales 1 2 assets/art/Characters/*.svg

Authoring rules (assets/art/README.md): every top-level <g id="..."> of a file is a piece, drawn in
its own coordinates with the pivot at its origin; its transform only places it on the sheet and is
ignored here. 1 SVG unit is 1 pixel at scale 1, and 100 pixels make one world unit. Elements of a
piece marked class="ink" (outlines, highlights) are split into a second sprite "<name>:Ink", so the
rest can be tinted without tinting them. A sprite is named "<file stem>/<piece id>".

The pieces are packed once (at scale 1, so both scales share the layout), composed into one SVG
document and rasterised by rsvg-convert once per scale. The index lists, per sprite, its rectangle
in pixels (x, y from the top-left) and its pivot (0..1 from the lower-left corner).
"""

import argparse
import copy
import json
import math
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
ET.register_namespace("", SVG)
ET.register_namespace("xlink", XLINK)

# Empty pixels around every sprite so that linear filtering never reads a neighbour.
PADDING = 2
NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")


def tag(element):
    return element.tag.split("}")[-1]


def classes(element):
    return (element.get("class") or "").split()


# ---- Affine transforms as (a, b, c, d, e, f): x' = a x + c y + e, y' = b x + d y + f.

IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


def multiply(m, n):
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D, a * E + c * F + e, b * E + d * F + f)


def apply(m, x, y):
    return (m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5])


def parse_transform(text):
    result = IDENTITY
    for name, arguments in re.findall(r"(\w+)\s*\(([^)]*)\)", text or ""):
        v = [float(n) for n in NUMBER.findall(arguments)]
        if name == "translate":
            m = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            m = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "rotate":
            r = math.radians(v[0])
            m = (math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0)
            if len(v) == 3:
                m = multiply(multiply((1, 0, 0, 1, v[1], v[2]), m), (1, 0, 0, 1, -v[1], -v[2]))
        elif name == "matrix":
            m = tuple(v)
        elif name == "skewX":
            m = (1, 0, math.tan(math.radians(v[0])), 1, 0, 0)
        elif name == "skewY":
            m = (1, math.tan(math.radians(v[0])), 0, 1, 0, 0)
        else:
            raise ValueError("unknown transform " + name)
        result = multiply(result, m)
    return result


# ---- Conservative bounds: every point a shape can reach lies in the hull of its points and
# control points, widened by half the stroke.


def path_points(d):
    """The end and control points of path data, absolute; arcs add their whole ellipse box."""
    tokens = re.findall(r"[MmLlHhVvCcSsQqTtAaZz]|" + NUMBER.pattern, d)
    points, x, y, start, i, command = [], 0.0, 0.0, (0.0, 0.0), 0, None
    counts = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}
    while i < len(tokens):
        if tokens[i].isalpha():
            command = tokens[i]
            i += 1
            if command in "Zz":
                x, y = start
                continue
        upper = command.upper()
        v = [float(t) for t in tokens[i:i + counts[upper]]]
        i += counts[upper]
        relative = command.islower()
        if upper == "H":
            x = v[0] + (x if relative else 0)
        elif upper == "V":
            y = v[0] + (y if relative else 0)
        elif upper == "A":
            nx, ny = v[5] + (x if relative else 0), v[6] + (y if relative else 0)
            r = max(abs(v[0]), abs(v[1]))
            points += [(x - r, y - r), (x + r, y + r), (nx - r, ny - r), (nx + r, ny + r)]
            x, y = nx, ny
        else:
            for k in range(0, len(v), 2):
                px, py = v[k] + (x if relative else 0), v[k + 1] + (y if relative else 0)
                points.append((px, py))
            x, y = points[-1]
            if upper == "M":
                start = (x, y)
                command = "l" if relative else "L"
        points.append((x, y))
    return points


def shape_points(element):
    t = tag(element)
    num = lambda name, default=0.0: float(element.get(name, default))
    if t == "path":
        return path_points(element.get("d", ""))
    if t == "rect":
        x, y, w, h = num("x"), num("y"), num("width"), num("height")
        return [(x, y), (x + w, y + h)]
    if t in ("circle", "ellipse"):
        cx, cy = num("cx"), num("cy")
        rx = num("r") if t == "circle" else num("rx")
        ry = num("r") if t == "circle" else num("ry")
        return [(cx - rx, cy - ry), (cx + rx, cy + ry), (cx - rx, cy + ry), (cx + rx, cy - ry)]
    if t == "line":
        return [(num("x1"), num("y1")), (num("x2"), num("y2"))]
    if t in ("polygon", "polyline"):
        v = [float(n) for n in NUMBER.findall(element.get("points", ""))]
        return list(zip(v[0::2], v[1::2]))
    return []


def style_of(element, inherited):
    style = dict(inherited)
    for name in ("stroke", "stroke-width"):
        if element.get(name) is not None:
            style[name] = element.get(name)
    for item in (element.get("style") or "").split(";"):
        if ":" in item:
            name, value = (s.strip() for s in item.split(":", 1))
            if name in ("stroke", "stroke-width"):
                style[name] = value
    return style


# Elements by id, for the <use> of a shape defined once (a fill and its outline share one path).
REFERENCES = {}


def bounds(element, matrix, inherited, box, keep):
    """Grows box [x0, y0, x1, y1] by what element draws, among the elements keep accepts."""
    t = tag(element)
    if t == "use":
        if not keep(element):
            return
        reference = REFERENCES[(element.get("href") or element.get("{%s}href" % XLINK))[1:]]
        matrix = multiply(matrix, parse_transform(element.get("transform")))
        matrix = multiply(matrix, (1, 0, 0, 1, float(element.get("x", 0)), float(element.get("y", 0))))
        bounds(reference, matrix, style_of(element, inherited), box, lambda e: True)
        return
    if t in ("defs", "title", "desc", "metadata", "linearGradient", "radialGradient", "clipPath", "mask"):
        return
    matrix = multiply(matrix, parse_transform(element.get("transform")))
    style = style_of(element, inherited)
    if t == "g":
        for child in element:
            bounds(child, matrix, style, box, keep)
        return
    if not keep(element):
        return
    points = shape_points(element)
    if not points:
        return
    half = 0.0
    if style.get("stroke", "none") != "none":
        half = float(NUMBER.findall(style.get("stroke-width", "1"))[0]) / 2 * math.sqrt(abs(matrix[0] * matrix[3] - matrix[1] * matrix[2]))
    for px, py in points:
        x, y = apply(matrix, px, py)
        box[0], box[1] = min(box[0], x - half), min(box[1], y - half)
        box[2], box[3] = max(box[2], x + half), max(box[3], y + half)


# ---- Pieces.


def is_ink(element, ancestors_ink):
    return ancestors_ink or "ink" in classes(element)


def filtered(element, want_ink, ancestors_ink=False):
    """A copy of the piece's content with only its ink (or only its non-ink) shapes."""
    ink = is_ink(element, ancestors_ink)
    result = copy.copy(element)
    result[:] = []
    for child in element:
        if tag(child) == "g":
            sub = filtered(child, want_ink, is_ink(child, ink))
            if len(sub):
                result.append(sub)
        elif is_ink(child, ink) == want_ink:
            result.append(copy.deepcopy(child))
    return result


def has_ink(element):
    return any("ink" in classes(e) for e in element.iter())


def prefix_ids(root, prefix):
    """Ids of definitions made unique across files, and every reference to them rewritten."""
    ids = {e.get("id") for e in root.iter() if e.get("id")}
    for e in root.iter():
        for name, value in list(e.attrib.items()):
            if name == "id":
                continue
            value = re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s%s)" % (prefix, m.group(1)) if m.group(1) in ids else m.group(0), value)
            if name in ("href", "{%s}href" % XLINK) and value.startswith("#") and value[1:] in ids:
                value = "#" + prefix + value[1:]
            e.set(name, value)
        if e.get("id"):
            e.set("id", prefix + e.get("id"))


def extent(content):
    box = [math.inf, math.inf, -math.inf, -math.inf]
    for child in content:
        bounds(child, IDENTITY, {}, box, lambda e: True)
    return box


def draws(content):
    box = extent(content)
    return box[0] <= box[2]


class Piece:
    def __init__(self, name, content):
        self.name, self.content = name, content
        box = extent(content)
        if box[0] > box[2]:
            raise ValueError("piece %s draws nothing" % name)
        self.left, self.top = math.floor(box[0]) - 1, math.floor(box[1]) - 1
        self.width = math.ceil(box[2]) + 1 - self.left
        self.height = math.ceil(box[3]) + 1 - self.top
        self.x = self.y = 0


def read_pieces(path):
    stem = os.path.splitext(os.path.basename(path))[0]
    root = ET.parse(path).getroot()
    prefix_ids(root, stem + "-")
    REFERENCES.update({e.get("id"): e for e in root.iter() if e.get("id")})
    defs = [copy.deepcopy(d) for d in root.iter("{%s}defs" % SVG)]
    pieces = []
    for group in root:
        if tag(group) != "g" or not group.get("id"):
            continue
        name = stem + "/" + group.get("id")[len(stem) + 1:]
        plain = copy.copy(group)
        plain.attrib = {k: v for k, v in group.attrib.items() if k not in ("id", "transform")}
        if has_ink(group):
            # A piece drawn wholly in ink has no tinted layer, and the other way round.
            for layer, content in ((name, filtered(plain, False)), (name + ":Ink", filtered(plain, True))):
                if draws(content):
                    pieces.append(Piece(layer, content))
        else:
            pieces.append(Piece(name, plain))
    if not pieces:
        raise ValueError(path + " has no pieces")
    return defs, pieces


# ---- Packing: shelves of pieces sorted tallest first, in the narrowest power-of-two square (or
# double-wide rectangle) that holds them.


def pack(pieces, width):
    """Places the pieces, tallest first, each where its top comes lowest on the skyline of those
    placed (then leftmost), so a tall narrow piece (a sky's strip) leaves room beside it. Returns the
    height used, or None when a piece is wider than the sheet."""
    skyline = [(0, 0, width)]  # segments (x, y, width) from left to right
    for piece in sorted(pieces, key=lambda p: (-p.height, -p.width, p.name)):
        w, h = piece.width + PADDING, piece.height + PADDING
        if w > width:
            return None
        best = None
        for i, (x, _, _) in enumerate(skyline):
            if x + w > width:
                break
            # The piece rests on the highest segment it spans.
            top, reach, j = 0, 0, i
            while reach < w:
                top = max(top, skyline[j][1])
                reach += skyline[j][2]
                j += 1
            if best is None or top < best[1]:
                best = (x, top)
        x, y = best
        piece.x, piece.y = x + PADDING, y + PADDING
        # The span it covers rises to its bottom; what it half covers keeps its rest.
        rest = []
        for sx, sy, sw in skyline:
            if sx + sw <= x or sx >= x + w:
                rest.append((sx, sy, sw))
                continue
            if sx < x:
                rest.append((sx, sy, x - sx))
            if sx + sw > x + w:
                rest.append((x + w, sy, sx + sw - x - w))
        rest.append((x, y + h, w))
        skyline = sorted(rest)
    return max(sy for _, sy, _ in skyline) + PADDING


def layout(pieces):
    for size in (256, 512, 1024, 2048, 4096):
        for width, height in ((size, size // 2), (size, size)):
            used = pack(pieces, width)
            if used is not None and used <= height:
                return width, height
    raise ValueError("the pieces do not fit a 4096 x 4096 atlas")


def compose(defs, pieces, width, height):
    root = ET.Element("{%s}svg" % SVG, {"width": str(width), "height": str(height), "viewBox": "0 0 %d %d" % (width, height)})
    for d in defs:
        root.append(d)
    for piece in pieces:
        g = copy.copy(piece.content)
        g.set("transform", "translate(%d %d)" % (piece.x - piece.left, piece.y - piece.top))
        root.append(g)
    return ET.tostring(root, encoding="unicode")


def reduce_colours(pngquant, png):
    """Flat vector art keeps its look in a 256-colour palette with alpha at well under half the
    size; a sheet whose gradients would band (quality under 80 of 100) stays in full colour."""
    result = subprocess.run([pngquant, "--quality=80-100", "--speed", "1", "--strip", "--force",
                             "--output", png + ".q", "--", png])
    if result.returncode == 0:
        os.replace(png + ".q", png)
    elif result.returncode != 99:
        raise subprocess.CalledProcessError(result.returncode, pngquant)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--name", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--scales", type=int, nargs="+", default=[1, 2])
    parser.add_argument("--rsvg", default="rsvg-convert")
    parser.add_argument("--pngquant", help="palette-reduce each sheet with this pngquant when it keeps the look")
    parser.add_argument("sources", nargs="+")
    args = parser.parse_args()

    defs, pieces, seen = [], [], set()
    for source in sorted(args.sources):
        file_defs, file_pieces = read_pieces(source)
        defs += file_defs
        for piece in file_pieces:
            if piece.name in seen:
                raise ValueError("two pieces named " + piece.name)
            seen.add(piece.name)
        pieces += file_pieces
    width, height = layout(pieces)
    os.makedirs(args.out, exist_ok=True)
    document = os.path.join(args.out, args.name + ".svg")
    with open(document, "w", encoding="utf-8") as f:
        f.write(compose(defs, pieces, width, height))

    for scale in args.scales:
        base = "%s@%dx" % (args.name, scale)
        png = os.path.join(args.out, base + ".png")
        subprocess.run([args.rsvg, "--zoom", str(scale), "--format", "png", "--output", png + ".tmp", document], check=True)
        if args.pngquant:
            reduce_colours(args.pngquant, png + ".tmp")
        os.replace(png + ".tmp", png)
        index = {
            "Texture": base + ".png",
            "Scale": scale,
            "PixelsPerUnit": 100 * scale,
            "Width": width * scale,
            "Height": height * scale,
            "Sprites": [{
                "Name": p.name,
                "X": p.x * scale, "Y": p.y * scale, "Width": p.width * scale, "Height": p.height * scale,
                "PivotX": round(-p.left / p.width, 5), "PivotY": round((p.top + p.height) / p.height, 5),
            } for p in sorted(pieces, key=lambda p: p.name)],
        }
        with open(os.path.join(args.out, base + ".json"), "w", encoding="utf-8") as f:
            json.dump(index, f, indent=1)
            f.write("\n")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (ValueError, ET.ParseError, subprocess.CalledProcessError) as error:
        print("pack_art: %s" % error, file=sys.stderr)
        sys.exit(1)
