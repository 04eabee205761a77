#!/usr/bin/env python3
"""Writes the shop's syringe skins: for every skin its record, its dart template and materials, its
shop icon and the fill texture injected enemies take, and the three skin pages of the catalogue;
and the machine gun's icon, in the same drawing style.

The catalogue file also holds records that other parts of the game own (the default skin, the
power-ups, any record a page lists that this script does not make): those are kept as they are.
The order of each page is the order of its skin ids, which saved games store, so new skins only
ever go at the end of a page.

Run from anywhere: scripts/make_skins.py (rewrites the files under content/).
"""
import json
import math
import struct
import zlib

from content_kit import CONTENT, write_json

CATALOGUE = CONTENT / "data/shooting/SyringeSkins.json"
ICON = 128
FILL = 64

# name, barrel (glass) colour, liquid colour, cap colour, fill texture. Barrel None = clear glass.
COMMON = [
    ("SyringeRed", None, "#FF4B4B", "#FFD0D0", "Dots"),
    ("SyringeBlue", None, "#3FA9FF", "#D3ECFF", "Waves"),
    ("SyringeYellow", None, "#FFD83A", "#FFF3C2", "Zigzag"),
    ("SyringePurple", None, "#B066FF", "#E8D6FF", "Scales"),
    ("SyringeOrange", None, "#FF8A2B", "#FFE0C4", "Stripes"),
    ("SyringePink", None, "#FF6FAE", "#FFD9EA", "Hearts"),
    ("SyringeTeal", None, "#1FD1C1", "#CFF7F3", "Bubbles"),
    ("SyringeLime", None, "#8CE03A", "#E4F8CF", "Checks"),
    ("SyringeNavy", None, "#4B5BFF", "#D6DAFF", "Grid"),
]
RARE = [
    ("SyringeGold", "#FFD36BDD", "#FFC43A", "#FFE08A", "Sparkle"),
    ("SyringeCandy", "#FFE3F5CC", "#FF6FD0", "#FFFFFF", "Stripes"),
    ("SyringeIce", "#DDF6FFCC", "#7FE3FF", "#F2FCFF", "Crystals"),
    ("SyringeLava", "#3A1408CC", "#FF5A1F", "#FFB36B", "Cracks"),
    ("SyringeOcean", "#0E3B5ACC", "#2BB6FF", "#A8E6FF", "Waves"),
    ("SyringeForest", "#183A1ECC", "#4FD65B", "#B8F0A8", "Leaves"),
    ("SyringeBerry", "#3A0E2ECC", "#D0308F", "#F7B2DD", "Bubbles"),
    ("SyringeCopper", "#B8683ADD", "#FF9A4A", "#FFD0A8", "Scales"),
    ("SyringeMint", "#E2FFF3CC", "#3FF2B0", "#FFFFFF", "Dots"),
]
# Epic skins also carry the number of rewarded adverts that unlock them.
EPIC = [
    ("SyringeNeon", "#1B1B2FCC", "#00FFD5", "#FF3FD5", "Grid", 3),
    ("SyringeToxic", "#2E3B12CC", "#9BFF1F", "#E6FF5A", "Bubbles", 3),
    ("SyringeGalaxy", "#140B2ECC", "#9B6BFF", "#FFD8FF", "Stars", 4),
    ("SyringeRainbow", "#FFFFFFAA", "#FF5AA0", "#5AD1FF", "Rainbow", 4),
    ("SyringeDiamond", "#EAF8FFDD", "#BFF3FF", "#FFFFFF", "Crystals", 5),
    ("SyringePlasma", "#1A0A30CC", "#FF4BFF", "#8AF0FF", "Lightning", 5),
    ("SyringeShadow", "#0B0B12DD", "#5A5A7A", "#B0B0D0", "Cracks", 5),
    ("SyringeSun", "#FFB020CC", "#FFF05A", "#FF7A1F", "Sparkle", 6),
    ("SyringeDragon", "#3A0A0ACC", "#FF3B2B", "#FFC43A", "Scales", 7),
]


def rgba(text):
    text = text.lstrip("#")
    if len(text) == 6:
        text += "FF"
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4, 6))


def write_png(path, width, height, pixels):
    """pixels: rows top to bottom of (r, g, b, a) floats in 0..1."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes(max(0, min(255, round(c * 255))) for c in (r, g, b, a))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
                     chunk(b"IEND", b""))


# ---- fill textures: light grey patterns on white, multiplied by the skin's fill colour ----------

def fill_value(name, x, y):
    u, v = x + 0.5, y + 0.5
    if name == "Dots":
        return 0.72 if math.hypot(u % 16 - 8, v % 16 - 8) < 4.5 else 1.0
    if name == "Waves":
        return 0.75 if abs((v + 5 * math.sin(u / FILL * 4 * math.pi)) % 16 - 8) < 3 else 1.0
    if name == "Zigzag":
        return 0.74 if abs((v + abs((u % 16) - 8)) % 16 - 8) < 2.5 else 1.0
    if name == "Scales":
        cx, cy = (u % 16), (v % 16)
        return 0.76 if abs(math.hypot(cx - 8, cy) - 8) < 1.6 else 1.0
    if name == "Stripes":
        return 0.78 if ((x + y) // 11) % 2 else 1.0
    if name == "Hearts":
        cx, cy = (u % 32) - 16, (v % 32) - 14
        heart = (cx * cx + cy * cy - 60) ** 3 - cx * cx * cy ** 3 * 12
        return 0.72 if heart < 0 else 1.0
    if name == "Bubbles":
        best = min(abs(math.hypot(u - px, v - py) - r) for px, py, r in ((14, 18, 9), (44, 12, 6), (38, 44, 11), (10, 52, 5)))
        return 0.7 if best < 1.8 else 1.0
    if name == "Checks":
        return 0.8 if ((x // 16) + (y // 16)) % 2 else 1.0
    if name == "Grid":
        return 0.68 if (x % 32 < 3 or y % 32 < 3) else 1.0
    if name == "Sparkle":
        best = min(abs(u - px) * abs(v - py) for px, py in ((16, 16), (48, 40), (28, 52), (52, 8)))
        near = min(math.hypot(u - px, v - py) for px, py in ((16, 16), (48, 40), (28, 52), (52, 8)))
        return 0.65 if best < 6 and near < 9 else 1.0
    if name == "Crystals":
        return 0.74 if (abs((u + v) % 21 - 10.5) < 1.2 or abs((u - v) % 27 - 13.5) < 1.2) else 1.0
    if name == "Cracks":
        return 0.6 if abs(v - 32 - 10 * math.sin(u / 7) - 4 * math.sin(u / 2.3)) < 1.4 or \
            abs(u - 20 - 8 * math.sin(v / 5)) < 1.2 else 1.0
    if name == "Leaves":
        cx, cy = (u % 32) - 16, (v % 32) - 16
        return 0.74 if (cx / 12) ** 2 + (cy / 6) ** 2 < 1 and abs(cy) > 0.8 else 1.0
    if name == "Stars":
        return 0.6 if min(math.hypot(u - px, v - py) for px, py in ((9, 12), (40, 6), (52, 30), (22, 40), (46, 55), (6, 58))) < 2.2 else 0.9
    if name == "Rainbow":
        return 0.72 + 0.28 * (0.5 + 0.5 * math.sin(v / FILL * 6 * math.pi))
    if name == "Lightning":
        return 0.62 if abs(u - 32 - ((v % 16) - 8) * (1 if (v // 16) % 2 else -1)) < 2 else 1.0
    raise ValueError(name)


def make_fill(name):
    rows = []
    for row in range(FILL):
        y = FILL - 1 - row
        rows.append([(fill_value(name, x, y),) * 3 + (1.0,) for x in range(FILL)])
    write_png(CONTENT / "fills" / f"{name}.png", FILL, FILL, rows)


# ---- icons: the syringe drawn diagonally in the skin's colours, with its page's badge -------------

def seg_distance(p, a, b):
    abx, aby = b[0] - a[0], b[1] - a[1]
    t = max(0.0, min(1.0, ((p[0] - a[0]) * abx + (p[1] - a[1]) * aby) / (abx * abx + aby * aby)))
    return math.hypot(p[0] - a[0] - abx * t, p[1] - a[1] - aby * t)


def star_distance(p, centre, outer, inner):
    angle = math.atan2(p[1] - centre[1], p[0] - centre[0]) - math.pi / 2
    sector = (angle % (2 * math.pi / 5)) / (2 * math.pi / 5)
    radius = inner + (outer - inner) * abs(sector - 0.5) * 2
    return math.hypot(p[0] - centre[0], p[1] - centre[1]) - radius


def over(below, colour, coverage):
    a = coverage * colour[3]
    if a <= 0:
        return below
    out_a = a + below[3] * (1 - a)
    mixed = tuple((colour[i] * a + below[i] * below[3] * (1 - a)) / max(out_a, 1e-6) for i in range(3))
    return mixed + (out_a,)


def over_layers(px, layers):
    """Each (signed distance, colour) layer over the last, anti-aliased over one pixel at its edge."""
    for distance, colour in layers:
        px = over(px, colour, max(0.0, min(1.0, 0.5 - distance)))
    return px


def paint_icon(path, pixel):
    """An ICON-square picture from pixel(x, y, centre), with y counted from the bottom as the shapes are."""
    rows = []
    for row in range(ICON):
        y = ICON - 1 - row
        rows.append([pixel(x, y, (x + 0.5, y + 0.5)) for x in range(ICON)])
    write_png(path, ICON, ICON, rows)


def make_icon(name, page, barrel, liquid, cap, fill):
    ink = (0.13, 0.1, 0.18, 1.0)
    steel = (0.72, 0.76, 0.82, 1.0)
    glass = rgba(barrel) if barrel else (0.85, 0.95, 1.0, 1.0)
    glass = glass[:3] + (1.0,)
    juice, cap_colour = rgba(liquid), rgba(cap)
    gold = (1.0, 0.8, 0.2, 1.0)

    def pixel(x, y, p):
        px = (0.0, 0.0, 0.0, 0.0)
        if page == "epic":
            glow = max(0.0, 1.0 - math.hypot(p[0] - 64, p[1] - 64) / 62)
            px = over(px, juice[:3] + (1.0,), glow * glow * 0.7)
        layers = [
            (seg_distance(p, (30, 30), (10, 10)) - 2.5, steel),
            (seg_distance(p, (34, 34), (86, 86)) - 17, ink),
            (seg_distance(p, (34, 34), (86, 86)) - 13, glass),
            (seg_distance(p, (38, 38), (68, 68)) - 8, juice),
            (seg_distance(p, (86, 86), (106, 106)) - 4.5, ink),
            (seg_distance(p, (96, 116), (116, 96)) - 7, ink),
            (seg_distance(p, (96, 116), (116, 96)) - 4, cap_colour),
            (seg_distance(p, (78, 98), (98, 78)) - 6, ink),
            (seg_distance(p, (78, 98), (98, 78)) - 3, cap_colour),
        ]
        px = over_layers(px, layers)
        # The fill's pattern shows in the liquid, so each skin reads apart from its neighbours.
        if seg_distance(p, (38, 38), (68, 68)) < 7.5 and fill_value(fill, x * 2 % FILL, y * 2 % FILL) < 0.9:
            px = over(px, (1.0, 1.0, 1.0, 1.0), 0.45)
        if page in ("rare", "epic"):
            star = star_distance(p, (100, 30), 20, 9)
            px = over(px, ink, max(0.0, min(1.0, 0.5 - (star - 2.5))))
            px = over(px, gold if page == "rare" else (1.0, 0.45, 0.95, 1.0), max(0.0, min(1.0, 0.5 - star)))
        return px

    paint_icon(CONTENT / "icons/skins" / f"{name}.png", pixel)


def box_distance(p, centre, half):
    dx, dy = abs(p[0] - centre[0]) - half[0], abs(p[1] - centre[1]) - half[1]
    return math.hypot(max(dx, 0.0), max(dy, 0.0)) + min(max(dx, dy), 0.0)


def make_gun_icon():
    """The machine gun's picture (its record lives with the finales): a yellow gun with a drum and a
    twin barrel, outlined in ink like the syringes."""
    ink = (0.13, 0.1, 0.18, 1.0)
    steel = (0.72, 0.76, 0.82, 1.0)
    body, drum = rgba("#FFD23F"), rgba("#FF8A2B")

    def pixel(x, y, p):
        layers = [
            (seg_distance(p, (66, 74), (116, 74)) - 8, ink),
            (seg_distance(p, (66, 74), (116, 74)) - 5, steel),
            (seg_distance(p, (66, 58), (112, 58)) - 7, ink),
            (seg_distance(p, (66, 58), (112, 58)) - 4, steel),
            (seg_distance(p, (34, 52), (24, 22)) - 11, ink),
            (seg_distance(p, (34, 52), (24, 22)) - 7, body),
            (box_distance(p, (48, 66), (30, 16)) - 4, ink),
            (box_distance(p, (48, 66), (30, 16)), body),
            (math.hypot(p[0] - 58, p[1] - 42) - 17, ink),
            (math.hypot(p[0] - 58, p[1] - 42) - 13, drum),
            (math.hypot(p[0] - 58, p[1] - 42) - 4, ink),
            (seg_distance(p, (26, 76), (58, 76)) - 2, (1.0, 1.0, 1.0, 0.6)),
        ]
        return over_layers((0.0, 0.0, 0.0, 0.0), layers)

    paint_icon(CONTENT / "icons/skins/MachineGun.png", pixel)


# ---- records, darts and materials ---------------------------------------------------------------

def material(path, shader, colour, rim=0.35):
    write_json(CONTENT / "data/shooting/materials/skins" / f"{path}.json",
               {"type": "Material", "Shader": shader, "Color": colour, "RimStrength": rim})


def make_skin(name, page, barrel, liquid, cap, fill, adverts=0):
    base = f"shooting/materials/skins/{name}"
    material(f"{name}Barrel", "Transparent", barrel or "#E8F4FFAA", 0.6 if not barrel else 0.75)
    material(f"{name}Liquid", "Unlit", liquid)
    material(f"{name}Cap", "Lit", cap)
    renderer = lambda key: {"MeshRenderer": {"Materials": [key]}}
    write_json(CONTENT / "templates/shooting/darts" / f"{name}.json", {
        "template": "shooting/darts/Syringe",
        "name": name,
        "overrides": {
            "Barrel": renderer(base + "Barrel"),
            "Liquid": renderer(base + "Liquid"),
            "Plunger/Cap": renderer(base + "Cap"),
            "Tip/Flow": {"ParticleSystem": {"StartColor": liquid}},
            "Grip": renderer(base + "Cap"),
        },
    })
    record = {
        "type": "SyringaSkinData",
        "sprite": f"icons/skins/{name}",
        "Prefab": f"shooting/darts/{name}",
        "EnemyFillColor": liquid + "FF",
        "EnemyFillTexture": f"fills/{fill}",
        "Typeshooting": "Simple",
    }
    if adverts:
        record.update({"IsAdPrice": True, "Price": adverts})
    write_json(CONTENT / "data/shooting/skins" / f"{name}.json", record)
    make_icon(name, page, barrel, liquid, cap, fill)
    return f"shooting/skins/{name}"


def page(listed, made):
    """The generated skins in id order, then whatever else the page already listed, as it was."""
    return made + [key for key in listed if key not in made]


def main():
    for fill in sorted({entry[4] for entry in COMMON + RARE + EPIC}):
        make_fill(fill)
    common = [make_skin(n, "common", b, l, c, f) for n, b, l, c, f in COMMON]
    rare = [make_skin(n, "rare", b, l, c, f) for n, b, l, c, f in RARE]
    epic = [make_skin(n, "epic", b, l, c, f, a) for n, b, l, c, f, a in EPIC]
    make_gun_icon()
    catalogue = json.loads(CATALOGUE.read_text())
    catalogue["CamonSkins"] = page(catalogue.get("CamonSkins", []), common)
    catalogue["RareSkins"] = page(catalogue.get("RareSkins", []), rare)
    catalogue["EpicSkins"] = page(catalogue.get("EpicSkins", []), epic)
    write_json(CATALOGUE, catalogue)
    write_json(CONTENT / "data/shop/CommonPrices.json",
               {"type": "PriceData", "Prices": [250, 500, 750, 1000, 1500, 2000, 2500, 3000, 4000]})
    write_json(CONTENT / "data/shop/RarePrices.json",
               {"type": "PriceData", "Prices": [1000, 1500, 2000, 3000, 4000, 5000, 6000, 7500, 9000]})


if __name__ == "__main__":
    main()
