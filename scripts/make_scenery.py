#!/usr/bin/env python3
"""Writes the colour schemes and the scenery they dress a level with.

  content/data/schemes/<Scheme>.json        sky, house material and material colours of a scheme
  content/data/materials/scenery/*.json     the materials the schemes recolour
  content/templates/scenery/<Scheme>.json   trees, rocks and background houses along a level
  content/templates/route/FinishGate.json   the finish arch with its confetti
  content/templates/player/Cart.json        what the rider stands on

and dresses the hand-made levels (HAND_MADE) with their scheme, scenery and finish gate;
scripts/make_levels.py dresses the levels it writes.

Scenery stands outside a 36 m wide band around x = 0, where every route and arena lies, from
40 m behind the start to 380 m ahead, so one strip fits every level. Seeded: the same files
every run.

Usage: scripts/make_scenery.py content"""
import json, os, random, sys

from content_kit import write_json

# name: sky bottom..top, ground, platform, leaves, trunk, rock, roof, house walls
SCHEMES = {
    "Meadow": dict(sky=[(0.0, [0.98, 0.9, 0.78]), (0.35, [0.78, 0.88, 0.98]), (1.0, [0.36, 0.62, 0.95])],
                   ground=[0.46, 0.74, 0.4], platform=[0.3, 0.56, 0.95], leaves=[0.3, 0.66, 0.32],
                   trunk=[0.5, 0.34, 0.22], rock=[0.6, 0.6, 0.64], roof=[0.85, 0.3, 0.26], house=[0.98, 0.92, 0.8],
                   mix=dict(tree=6, pine=2, rock=2, house=2)),
    "Desert": dict(sky=[(0.0, [1.0, 0.86, 0.62]), (0.35, [1.0, 0.78, 0.55]), (1.0, [0.45, 0.62, 0.92])],
                   ground=[0.93, 0.78, 0.5], platform=[0.86, 0.45, 0.3], leaves=[0.36, 0.62, 0.34],
                   trunk=[0.55, 0.4, 0.25], rock=[0.78, 0.5, 0.34], roof=[0.62, 0.36, 0.24], house=[0.96, 0.84, 0.66],
                   mix=dict(cactus=5, rock=5, house=2)),
    "Dusk": dict(sky=[(0.0, [0.99, 0.62, 0.5]), (0.35, [0.9, 0.52, 0.62]), (1.0, [0.3, 0.24, 0.55])],
                 ground=[0.32, 0.55, 0.5], platform=[0.55, 0.36, 0.8], leaves=[0.22, 0.45, 0.42],
                 trunk=[0.35, 0.24, 0.22], rock=[0.46, 0.44, 0.56], roof=[0.36, 0.3, 0.5], house=[0.98, 0.8, 0.66],
                 mix=dict(pine=5, tree=3, rock=2, house=2)),
    "Snow": dict(sky=[(0.0, [0.92, 0.95, 1.0]), (0.35, [0.82, 0.9, 0.98]), (1.0, [0.5, 0.7, 0.95])],
                 ground=[0.93, 0.96, 1.0], platform=[0.35, 0.5, 0.85], leaves=[0.2, 0.46, 0.4],
                 trunk=[0.42, 0.3, 0.24], rock=[0.62, 0.68, 0.76], roof=[0.9, 0.94, 1.0], house=[0.75, 0.38, 0.3],
                 mix=dict(pine=7, rock=3, house=2)),
}
# What a level shows when nothing else asks: the materials as authored, the rig's own sky.
DEFAULT = "Meadow"
HAND_MADE = [1, 2, 3]
# The order levels take the schemes in (level n takes ORDER[(n - 1) % len(ORDER)]).
ORDER = ["Meadow", "Desert", "Dusk", "Snow"]
RECOLOURED = ["Ground", "Platform", "Leaves", "Trunk", "Rock", "Roof"]
SCENERY_MATERIALS = {"Leaves": "leaves", "Trunk": "trunk", "Rock": "rock", "Roof": "roof"}


def material(color, shader="Lit", **extra):
    m = {"type": "Material", "Shader": shader, "Color": color + [1]}
    m.update(extra)
    return m


def material_key(name):
    return "materials/" + name if name in ("Ground", "Platform") else "materials/scenery/" + name


def gradient(keys):
    return {"ColorKeys": [{"Color": c + [1], "Time": t} for t, c in keys],
            "AlphaKeys": [{"Alpha": 1, "Time": 0}, {"Alpha": 1, "Time": 1}]}


def scheme(name, s):
    return {"type": "ColorSchemeData", "CameraGradient": gradient(s["sky"]),
            "BGHouseMat": "materials/scenery/House" + name,
            "MaterialsRuntime": [{"mat": material_key(m), "newColor": s[m.lower()] + [1]} for m in RECOLOURED]}


def part(name, mesh, mat, pos, scale, rot=None):
    n = {"name": name, "position": [round(v, 2) for v in pos], "scale": [round(v, 2) for v in scale],
         "components": [{"type": "MeshRenderer", "Mesh": mesh, "Materials": [mat], "CastShadows": False}]}
    if rot:
        n["rotation"] = rot
    return n


def tree(r, at, i):
    h = r.uniform(2.2, 3.6)
    return {"name": f"Tree{i}", "position": at, "children": [
        part("Trunk", "Cylinder", "materials/scenery/Trunk", [0, h * 0.35, 0], [0.45, h * 0.35, 0.45]),
        part("Crown", "Sphere", "materials/scenery/Leaves", [0, h * 0.85, 0], [h * 0.9, h * 0.8, h * 0.9])]}


def pine(r, at, i):
    h = r.uniform(3.5, 6.0)
    return {"name": f"Pine{i}", "position": at, "children": [
        part("Trunk", "Cylinder", "materials/scenery/Trunk", [0, 0.5, 0], [0.4, 0.5, 0.4]),
        part("Lower", "Cone", "materials/scenery/Leaves", [0, 0.8 + h * 0.25, 0], [h * 0.5, h * 0.55, h * 0.5]),
        part("Upper", "Cone", "materials/scenery/Leaves", [0, 0.8 + h * 0.6, 0], [h * 0.35, h * 0.45, h * 0.35])]}


def cactus(r, at, i):
    h = r.uniform(1.8, 3.2)
    return {"name": f"Cactus{i}", "position": at, "children": [
        part("Stem", "Capsule", "materials/scenery/Leaves", [0, h * 0.5, 0], [0.6, h * 0.5, 0.6]),
        part("Arm", "Capsule", "materials/scenery/Leaves", [0.45, h * 0.65, 0], [0.35, h * 0.2, 0.35])]}


def rock(r, at, i):
    s = r.uniform(0.8, 2.2)
    return {"name": f"Rock{i}", "position": at, "children": [
        part("Stone", "Sphere", "materials/scenery/Rock", [0, s * 0.25, 0], [s * 1.3, s * 0.8, s],
             [0, round(r.uniform(-0.5, 0.5), 3), 0, 1])]}


def house(r, at, i):
    w, d, h = r.uniform(4, 6), r.uniform(4, 6), r.uniform(3, 4.5)
    # Only the walls carry the scheme's house material; the roof keeps the roof colour.
    walls = part("Walls", "Box", "materials/scenery/House" + DEFAULT, [0, h * 0.5, 0], [w, h, d])
    walls["components"].append({"type": "ColorSetterMaterial"})
    return {"name": f"House{i}", "position": at, "children": [
        walls,
        part("Roof", "Cone", "materials/scenery/Roof", [0, h + 1.2, 0], [w * 0.85, 2.4, d * 0.85], [0, 0.38268, 0, 0.92388]),
        part("Door", "Box", "materials/scenery/Trunk", [0, 0.9, -d * 0.5], [1.0, 1.8, 0.1])]}


MAKERS = dict(tree=tree, pine=pine, cactus=cactus, rock=rock, house=house)


def scenery(name, s):
    r = random.Random(name)
    kinds = [k for k, w in s["mix"].items() for _ in range(w)]
    children = []
    count = 1
    z = -40.0
    while z < 380:
        for side in (-1, 1):
            kind = r.choice(kinds)
            # Houses stand further back, behind the first row of trees.
            near, far = (30, 70) if kind == "house" else (19, 55)
            at = [round(side * r.uniform(near, far), 1), 0, round(z + r.uniform(-4, 4), 1)]
            item = MAKERS[kind](r, at, count)
            count += 1
            # Flattened into the strip: half as many objects for the engine to walk each frame.
            for piece in item["children"]:
                piece["name"] = item["name"] + piece["name"]
                piece["position"] = [round(a + b, 2) for a, b in zip(piece["position"], at)]
                children.append(piece)
        z += r.uniform(7, 12)
    return {"name": "Scenery" + name, "children": children}


def finish_gate():
    white = "materials/scenery/GatePost"
    return {"name": "FinishGate", "children": [
        part("PostLeft", "Cylinder", white, [-4.3, 2.2, 0], [0.5, 2.2, 0.5]),
        part("PostRight", "Cylinder", white, [4.3, 2.2, 0], [0.5, 2.2, 0.5]),
        part("Banner", "Box", "materials/scenery/GateBanner", [0, 4.3, 0], [9.4, 1.2, 0.25]),
    ] + [confetti(name, color) for name, color in CONFETTI.items()]}


# One emitter per colour: a particle takes its emitter's colour.
CONFETTI = {"ConfettiGold": [1, 0.82, 0.2], "ConfettiPink": [1, 0.4, 0.6], "ConfettiBlue": [0.35, 0.7, 1]}


def confetti(name, color):
    return {"name": name, "position": [0, 4.6, 0], "active": False, "components": [
        {"type": "ParticleSystem", "PlayOnAwake": True, "Duration": 2.5, "StartLifetime": [1.6, 2.6],
         "StartSpeed": [4, 9], "StartSize": [0.18, 0.32], "StartColor": color + [1], "GravityModifier": 0.35,
         "Drag": 1.2, "Bursts": [{"Time": 0, "Count": 35}, {"Time": 0.5, "Count": 25}], "MaxParticles": 80,
         "Shape": "Cone", "ConeAngle": 50, "ShapeRadius": 4, "Material": "materials/scenery/Confetti",
         "ColorOverLifetime": {"ColorKeys": [{"Color": [1, 1, 1, 1], "Time": 0}],
                               "AlphaKeys": [{"Alpha": 1, "Time": 0}, {"Alpha": 1, "Time": 0.7}, {"Alpha": 0, "Time": 1}]}}]}


def cart():
    body = "materials/scenery/Cart"
    return {"name": "Cart", "children": [
        part("Deck", "Box", body, [0, 0.45, 0], [1.6, 0.3, 2.6]),
        part("Rail", "Box", body, [0, 0.95, 1.2], [1.6, 0.7, 0.15]),
    ] + [part(f"Wheel{i}", "Cylinder", "materials/scenery/Wheel", [x, 0.3, z], [0.55, 0.09, 0.55], [0, 0, 0.70711, 0.70711])
         for i, (x, z) in enumerate([(-0.85, -0.9), (0.85, -0.9), (-0.85, 0.9), (0.85, 0.9)])]}


def scheme_of_level(n):
    return ORDER[(n - 1) % len(ORDER)]


def dress_level(level, n, finish_path, gate=True):
    """Puts level n's scheme, scenery and finish gate into a level template (a dict), once. A level
    that ends in a finale takes no gate (`gate` false): the finale stands where the gate would."""
    if any(c["type"] == "ColorSchemeSetter" for c in level["components"]):
        return level
    name = scheme_of_level(n)
    level["components"].append({"type": "ColorSchemeSetter", "curentData": "schemes/" + name})
    # The ground's top is half a metre below the route.
    level["children"].insert(1, {"template": "scenery/" + name, "name": "Scenery", "position": [0, -0.5, 0]})
    if not gate:
        return level
    finish = level
    for step in finish_path.split("/"):
        finish = next(c for c in finish["children"] if c.get("name") == step)
    finish["children"].append({"template": "route/FinishGate", "name": "Gate", "position": [0, 0, 9]})
    win = next(c for c in finish["children"] if c.get("name") == "Win")
    objective = next(c for c in win["components"] if c["type"] == "WinObjective")
    objective["CharacterIsHere"] = [{"target": f"{finish_path}/Gate/{c}", "component": "GameObject", "method": "SetActive", "arg": True}
                                    for c in CONFETTI]
    return level


def write(root, key, data):
    write_json(os.path.join(root, key + ".json"), data)


def main(root):
    base = SCHEMES[DEFAULT]
    for m, field in SCENERY_MATERIALS.items():
        write(root, "data/materials/scenery/" + m, material(base[field]))
    for name, s in SCHEMES.items():
        write(root, "data/materials/scenery/House" + name, material(s["house"]))
        write(root, "data/schemes/" + name, scheme(name, s))
        write(root, "templates/scenery/" + name, scenery(name, s))
    default = scheme(DEFAULT, base)
    # The default puts the authored colours back (a scheme recolours shared materials for the
    # whole run); it leaves each camera's own sky alone.
    default["MaterialsRuntime"] = [{"mat": "materials/Ground", "newColor": [0.42, 0.72, 0.38, 1]},
                                   {"mat": "materials/Platform", "newColor": [0.25, 0.55, 0.95, 1]}] + \
        [{"mat": material_key(m), "newColor": base[f] + [1]} for m, f in SCENERY_MATERIALS.items()]
    write(root, "data/schemes/Default", default)
    write(root, "data/materials/scenery/GatePost", material([0.97, 0.97, 0.97]))
    write(root, "data/materials/scenery/GateBanner", material([1, 1, 1], Texture="Checker"))
    write(root, "data/materials/scenery/Confetti", material([1, 1, 1], "Transparent", Texture="Particle/Spark"))
    write(root, "data/materials/scenery/Cart", material([0.95, 0.45, 0.2]))
    write(root, "data/materials/scenery/Wheel", material([0.18, 0.16, 0.2]))
    write(root, "templates/route/FinishGate", finish_gate())
    write(root, "templates/player/Cart", cart())
    for n in HAND_MADE:
        key = f"levels/Level{n}"
        with open(os.path.join(root, key + ".json")) as f:
            level = json.load(f)
        write(root, key, dress_level(level, n, "Route/Finish"))


if __name__ == "__main__":
    main(sys.argv[1])
