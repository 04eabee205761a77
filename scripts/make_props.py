#!/usr/bin/env python3
"""Writes the props, hazards and power-up darts under content/ from the game's primitives.

Power-up darts are the plain syringe (content/templates/shooting/darts/Syringe.json) with a look
and a power-up component added, so they throw and inject exactly like it. Each power-up gets a
skin record and its place in the catalogue's power-up list (the other lists are left as they are).
Run from the repository root after changing anything here: scripts/make_props.py
"""
import copy
import json
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent / "content"

# The game's palette for props: warm reds and yellows for danger, soft pastels for toys.
MATERIALS = {
    "Dynamite": {"Shader": "Lit", "Color": "#E63946", "RimStrength": 0.35},
    "Fuse": {"Shader": "Lit", "Color": "#2B2D42"},
    "Spark": {"Shader": "Unlit", "Color": "#FFD166"},
    "RocketBody": {"Shader": "Lit", "Color": "#EDEDED", "RimStrength": 0.3},
    "RocketNose": {"Shader": "Lit", "Color": "#F25C54"},
    "Sack": {"Shader": "Lit", "Color": "#B388EB", "RimStrength": 0.5},
    "Saucer": {"Shader": "Lit", "Color": "#8D99AE", "RimStrength": 0.6},
    "Dome": {"Shader": "Transparent", "Color": "#72EFDDAA", "RimStrength": 0.8},
    "Beam": {"Shader": "Transparent", "Color": "#72EFDD55", "RimStrength": 0.2},
}


def material_key(name):
    return "props/materials/" + name


def mesh(name, kind, material, position=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1), shadows=True, **extra):
    renderer = {"type": "MeshRenderer", "Mesh": kind, "Materials": [material_key(material)]}
    if not shadows:
        renderer["CastShadows"] = False
    node = {"name": name, "position": list(position), "rotation": list(rotation), "scale": list(scale),
            "components": [renderer]}
    node.update(extra)
    return node


def burst(name, color, count=40, speed=(3, 7), size=(0.15, 0.4), active=False):
    """A one-shot burst of sparks, kept inactive until something sets it off."""
    return {"name": name, "active": active, "components": [{
        "type": "ParticleSystem", "PlayOnAwake": True, "Looping": False, "Duration": 1,
        "EmissionRate": 0, "Bursts": [{"Time": 0, "Count": count}],
        "StartLifetime": [0.4, 0.9], "StartSpeed": list(speed), "StartSize": list(size),
        "Shape": "Sphere", "ShapeRadius": 0.2, "GravityModifier": 0.4,
        "Material": "shooting/materials/Flow", "StartColor": color}]}


# Power-up darts: the syringe's own children stay; each adds its look and its component.
def dynamite_dart():
    return {
        "look": [
            mesh("Stick", "Cylinder", "Dynamite", (0, 0.05, 0.02), (90, 0, 0), (0.07, 0.09, 0.07)),
            mesh("Fuse", "Cylinder", "Fuse", (0, 0.05, 0.13), (90, 0, 0), (0.01, 0.03, 0.01), shadows=False),
            mesh("Spark", "Sphere", "Spark", (0, 0.05, 0.16), scale=(0.025, 0.025, 0.025), shadows=False),
            burst("Blast", "#FFB703", count=60, speed=(4, 9), size=(0.3, 0.7)),
        ],
        "components": [],
    }


def rocket_dart():
    return {
        "look": [
            mesh("Body", "Cylinder", "RocketBody", (0, 0.06, 0.02), (90, 0, 0), (0.05, 0.08, 0.05)),
            mesh("Nose", "Cone", "RocketNose", (0, 0.06, -0.08), (-90, 0, 0), (0.05, 0.04, 0.05)),
            mesh("FinL", "Box", "RocketNose", (-0.04, 0.06, 0.09), scale=(0.04, 0.005, 0.04)),
            mesh("FinR", "Box", "RocketNose", (0.04, 0.06, 0.09), scale=(0.04, 0.005, 0.04)),
        ],
        "components": [],
    }


def swallow_dart():
    return {
        "look": [mesh("Sack", "Sphere", "Sack", (0, 0, 0.03), scale=(0.07, 0.07, 0.09))],
        "components": [],
    }


def ufo_dart():
    return {
        "look": [
            mesh("Saucer", "Sphere", "Saucer", (0, 0.06, 0.02), scale=(0.12, 0.025, 0.12)),
            mesh("Dome", "Sphere", "Dome", (0, 0.08, 0.02), scale=(0.05, 0.04, 0.05), shadows=False),
        ],
        "components": [],
    }


# Name, dart maker, fill of injected enemies. Their order is the catalogue's power-up list.
POWER_UPS = [
    ("Dynamite", dynamite_dart, "#E63946FF"),
    ("Rocket", rocket_dart, "#F25C54FF"),
    ("Swallow", swallow_dart, "#B388EBFF"),
    ("Ufo", ufo_dart, "#72EFDDFF"),
]


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def power_up_dart(name, parts, base):
    dart = copy.deepcopy(base)
    dart["name"] = name
    dart["components"] += parts["components"]
    dart["children"] += parts["look"]
    return dart


def write_power_ups():
    base = json.loads((CONTENT / "templates/shooting/darts/Syringe.json").read_text())
    records = []
    for name, make, fill in POWER_UPS:
        write(CONTENT / f"templates/powerups/{name}Dart.json", power_up_dart(f"{name}Dart", make(), base))
        record = f"shooting/skins/PowerUp{name}"
        write(CONTENT / f"data/{record}.json", {
            "type": "SyringaSkinData", "sprite": f"Icons/{name}", "Prefab": f"powerups/{name}Dart",
            "EnemyFillColor": fill, "EnemyFillTexture": "", "Typeshooting": "Simple"})
        records.append(record)
    catalogue_path = CONTENT / "data/shooting/SyringeSkins.json"
    catalogue = json.loads(catalogue_path.read_text())
    catalogue["PowerUp"] = records
    write(catalogue_path, catalogue)


def write_materials():
    for name, fields in MATERIALS.items():
        write(CONTENT / f"data/{material_key(name)}.json", {"type": "Material", **fields})


if __name__ == "__main__":
    write_materials()
    write_power_ups()
