#!/usr/bin/env python3
"""Writes the humanoid enemy templates, their materials and their animator under content/.

The enemies are built from one skeleton; writing them by hand would mean keeping nine bones,
nine parts, joints, hit zones and clip paths in step across every look. Run from the repository
root after changing anything here: scripts/make_enemies.py
"""
import json
import math
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent / "content"

# Animated targets: name, parent, local position of the joint. The chest is the root, so losing
# the pelvis (and the legs with it) leaves a torso that can still crawl on its arms.
TARGETS = [
    ("Chest", None, (0.0, 1.06, 0.0)),
    ("Pelvis", "Chest", (0.0, -0.08, 0.0)),
    ("LeftLeg", "Pelvis", (-0.11, -0.08, 0.0)),
    ("RightLeg", "Pelvis", (0.11, -0.08, 0.0)),
    ("Head", "Chest", (0.0, 0.56, 0.0)),
    ("LeftArm", "Chest", (-0.31, 0.46, 0.0)),
    ("LeftForearm", "LeftArm", (0.0, -0.39, 0.0)),
    ("RightArm", "Chest", (0.31, 0.46, 0.0)),
    ("RightForearm", "RightArm", (0.0, -0.39, 0.0)),
    # Wrists: no bone follows them; they end the arms for limb IK.
    ("LeftHand", "LeftForearm", (0.0, -0.39, 0.0)),
    ("RightHand", "RightForearm", (0.0, -0.39, 0.0)),
]

# Bones in muscle order: name, parent bone, centre (relative to the feet), body part, set slot,
# mesh, hit zone, mass share, joint kind, joint axis, look.
BONES = [
    ("Chest", None, (0.0, 1.33, 0.0), "Body", "Body", "Humanoid/Body",
     ("Capsule", 0.2, 0.6, 1), 0.3, None, None, "Shirt"),
    ("Pelvis", "Chest", (0.0, 0.98, 0.0), "Taze", "Taze", "Humanoid/Pelvis",
     ("Capsule", 0.13, 0.36, 0), 0.18, "ConeTwist", (0, -1, 0), "Pants"),
    ("Head", "Chest", (0.0, 1.79, 0.0), "Head", "Head", "Humanoid/Head",
     ("Sphere", 0.17), 0.08, "ConeTwist", (0, 1, 0), "Skin"),
    ("LeftArm", "Chest", (-0.31, 1.33, 0.0), "LHand", "LHand", "Humanoid/Arm",
     ("Capsule", 0.07, 0.44, 1), 0.035, "ConeTwist", (0, -1, 0), "Shirt"),
    ("LeftForearm", "LeftArm", (-0.31, 0.94, 0.0), "LForeArm", "LForeArm", "Humanoid/ForeArm",
     ("Capsule", 0.07, 0.42, 1), 0.025, "Hinge", (1, 0, 0), "Skin"),
    ("RightArm", "Chest", (0.31, 1.33, 0.0), "RHand", "RHand", "Humanoid/Arm",
     ("Capsule", 0.07, 0.44, 1), 0.035, "ConeTwist", (0, -1, 0), "Shirt"),
    ("RightForearm", "RightArm", (0.31, 0.94, 0.0), "RForeArm", "RForeArm", "Humanoid/ForeArm",
     ("Capsule", 0.07, 0.42, 1), 0.025, "Hinge", (1, 0, 0), "Skin"),
    ("LeftLeg", "Pelvis", (-0.11, 0.46, 0.0), "LLeg", "LLeg", "Humanoid/Leg",
     ("Capsule", 0.09, 0.88, 1), 0.13, "ConeTwist", (0, -1, 0), "Pants"),
    ("RightLeg", "Pelvis", (0.11, 0.46, 0.0), "RLeg", "RLeg", "Humanoid/Leg",
     ("Capsule", 0.09, 0.88, 1), 0.13, "ConeTwist", (0, -1, 0), "Pants"),
]

# A burst upper arm takes its forearm with it.
CONNECTED = {"LeftArm": ["LeftForearm"], "RightArm": ["RightForearm"]}

SKIN_CHANGE = "#F0306E"

LOOKS = {
    "Grunt": {
        "colors": {"Skin": "#F7C59F", "Shirt": "#E63946", "Pants": "#2B2D42"},
        "scale": 1.0, "mass": 70, "hp": {"Head": 60, "Body": 150, "default": 60},
        "enemy": {"MoveSpeed": 1.5, "AtackDelay": 2.0, "Damage": 50, "MoneyPrice": 10},
        "tnt": False,
    },
    "Brute": {
        "colors": {"Skin": "#C98B6B", "Shirt": "#8338EC", "Pants": "#3D3D4E"},
        "scale": 1.22, "mass": 110, "hp": {"Head": 150, "Body": 260, "default": 110},
        "enemy": {"MoveSpeed": 1.1, "AtackDelay": 2.5, "Damage": 80, "MoneyPrice": 25},
        "tnt": False,
    },
    "Bomber": {
        "colors": {"Skin": "#F7C59F", "Shirt": "#FB8500", "Pants": "#5C4A3A"},
        "scale": 1.0, "mass": 70, "hp": {"Head": 60, "Body": 90, "default": 60},
        "enemy": {"MoveSpeed": 1.9, "AtackDelay": 2.0, "Damage": 70, "MoneyPrice": 15},
        "tnt": True,
    },
}


def sub(a, b):
    return [round(x - y, 4) for x, y in zip(a, b)]


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=2) + "\n")


def material(color, shader="Lit", change=SKIN_CHANGE, rim=0.35):
    return {"type": "Material", "Shader": shader, "Color": color, "ChangeColor": change, "RimStrength": rim}


def target_path(name):
    chain = []
    while name:
        chain.append(name)
        name = next(parent for n, parent, _ in TARGETS if n == name)
    return "Rig/" + "/".join(reversed(chain))


def rig_node():
    def node(name):
        _, _, position = next(t for t in TARGETS if t[0] == name)
        children = [node(n) for n, parent, _ in TARGETS if parent == name]
        out = {"name": name, "position": list(position)}
        if children:
            out["children"] = children
        return out
    return {"name": "Rig", "children": [node("Chest")]}


def zone_collider(zone):
    if zone[0] == "Sphere":
        return {"type": "SphereCollider", "Radius": zone[1]}
    return {"type": "CapsuleCollider", "Radius": zone[1], "Height": zone[2], "Direction": zone[3]}


def pop_particles(color):
    return {
        "name": "Pop",
        "active": False,
        "components": [{
            "type": "ParticleSystem", "PlayOnAwake": True, "Looping": False, "Duration": 0.3,
            "Bursts": [{"Time": 0, "Count": 64}], "EmissionRate": 0,
            "StartLifetime": [0.4, 0.85], "StartSpeed": [2.0, 5.5], "StartSize": [0.08, 0.2],
            "StartColor": color, "GravityModifier": 1.2, "Drag": 1.0,
            "Shape": "Mesh", "MaxParticles": 90, "SimulationSpace": "World",
            "Material": "enemies/materials/Pop",
        }],
    }


def face(look):
    eye = "enemies/materials/Eye"
    nodes = []
    for side in (-1, 1):
        nodes.append({"name": "Eye" + ("L" if side < 0 else "R"), "position": [0.055 * side, 0.03, 0.145],
                      "scale": [0.05, 0.06, 0.03],
                      "components": [{"type": "MeshRenderer", "Mesh": "Sphere", "Materials": [eye], "CastShadows": False}]})
    nodes.append({"name": "Brow", "position": [0, 0.09, 0.13], "rotation": [-15, 0, 0], "scale": [0.17, 0.025, 0.04],
                  "components": [{"type": "MeshRenderer", "Mesh": "Box", "Materials": [f"enemies/materials/{look}Hair"],
                                  "CastShadows": False}]})
    nodes.append({"name": "Hair", "position": [0, 0.1, -0.02], "scale": [0.31, 0.14, 0.3],
                  "components": [{"type": "MeshRenderer", "Mesh": "Sphere", "Materials": [f"enemies/materials/{look}Hair"]}]})
    return [hidden_on_death(node) for node in nodes]


def hidden_on_death(node):
    """A piece without a pop of its own that disappears when its part bursts."""
    node["components"].append({"type": "EnimyDeadparts"})
    return node


DYNAMITE_PIECES = ["Stick0", "Stick1", "Stick2", "Band", "Fuse"]


def explosives():
    """Dynamite strapped to the chest; it blows with the bomber."""
    pieces = []
    for i, x in enumerate((-0.09, 0.0, 0.09)):
        pieces.append({"name": f"Stick{i}", "position": [x, 0, 0], "scale": [0.075, 0.13, 0.075],
                       "components": [{"type": "MeshRenderer", "Mesh": "Cylinder", "Materials": ["enemies/materials/Dynamite"]}]})
    pieces.append({"name": "Band", "scale": [0.29, 0.04, 0.09],
                   "components": [{"type": "MeshRenderer", "Mesh": "Box", "Materials": ["enemies/materials/Eye"]}]})
    pieces.append({"name": "Fuse", "position": [0, 0.17, 0], "scale": [0.015, 0.05, 0.015],
                   "components": [{"type": "MeshRenderer", "Mesh": "Cylinder", "Materials": ["enemies/materials/Eye"]}]})
    blast = {
        "name": "Blast", "active": False,
        "components": [{
            "type": "ParticleSystem", "PlayOnAwake": True, "Looping": False, "Duration": 0.3,
            "Bursts": [{"Time": 0, "Count": 90}], "EmissionRate": 0,
            "StartLifetime": [0.4, 0.9], "StartSpeed": [3.0, 8.0], "StartSize": [0.12, 0.3],
            "StartColor": "#FFB703", "GravityModifier": 0.3, "Drag": 2.0,
            "Shape": "Sphere", "ShapeRadius": 0.3, "MaxParticles": 120, "SimulationSpace": "World",
            "Material": "enemies/materials/Blast",
        }],
    }
    return {
        "name": "Dynamite", "position": [0, 0.02, 0.2],
        "components": [{"type": "EnimyDeadparts", "Particles": "Bones/Chest/Look/Dynamite/Blast"}],
        "children": [hidden_on_death(piece) for piece in pieces] + [blast],
    }


def bone_node(look, row, settings):
    name, parent, centre, part, _, mesh, zone, share, kind, axis, paint = row
    bone = f"Bones/{name}"
    colors = settings["colors"]
    tnt = settings["tnt"]
    hp = settings["hp"].get(part, settings["hp"]["default"])
    joint_at = next(p for n, _, p in TARGETS if n == name)
    world_joint = world_target(name)
    components = [{"type": "Rigidbody", "Mass": round(settings["mass"] * share, 3), "AngularDrag": 0.5}]
    if parent:
        limits = {"LowLimit": -2, "HighLimit": 130} if kind == "Hinge" else {"LowLimit": -30, "HighLimit": 30}
        components.append({"type": "Joint", "Type": kind, "ConnectedBody": f"Bones/{parent}",
                           "Anchor": sub(world_joint, centre), "Axis": list(axis), "UseLimits": True,
                           "SwingLimit1": 40, "SwingLimit2": 40, "TwistLimit": 25, **limits})
    part_component = {
        "type": "CharacterPartControllerTNT" if tnt else "CharacterPartController",
        "Parts": [f"{bone}/Zone"], "PartType": part, "MaxHp": hp, "VisualEfect": f"{bone}/Look",
        "ConnectedPartController": [f"Bones/{c}/Look" for c in CONNECTED.get(name, [])],
    }
    if tnt:
        # The explosive set does not point its parts back; the head needs it for headshots.
        part_component["enemy"] = "."
    look_children = [pop_particles(colors[paint])]
    dead_parts = [f"{bone}/Look"]
    if name == "Head":
        look_children = face(look) + look_children
        dead_parts += [f"{bone}/Look/{piece['name']}" for piece in look_children[:-1]]
    if tnt and name == "Chest":
        look_children.append(explosives())
    return {
        "name": name, "layer": "Enemy", "position": list(centre),
        "components": components,
        "children": [
            {"name": "Zone", "layer": "NoCollision",
             "components": [zone_collider(zone),
                            {"type": "DamagiablePart", "referencesRigs": bone, "joint": bone if parent else None}]},
            {"name": "Look",
             "components": [
                 {"type": "MeshRenderer", "Mesh": mesh, "Materials": [f"enemies/materials/{look}{paint}"]},
                 part_component,
                 {"type": "EnemyPartVisualInflare", "MaxInflare": 100, "DeadPartsList": dead_parts},
                 {"type": "SimpleSetter"},
                 {"type": "EnimyDeadparts", "Particles": f"{bone}/Look/Pop"},
             ],
             "children": look_children},
        ],
    }


def world_target(name):
    x = y = z = 0.0
    while name:
        _, parent, (dx, dy, dz) = next(t for t in TARGETS if t[0] == name)
        x, y, z = x + dx, y + dy, z + dz
        name = parent
    return (round(x, 4), round(y, 4), round(z, 4))


def enemy_template(look, settings):
    tnt = settings["tnt"]
    muscles = []
    for row in BONES:
        parent = row[1]
        muscles.append({"Bone": f"Bones/{row[0]}", "Target": target_path(row[0]),
                        "Parent": -1 if parent is None else [b[0] for b in BONES].index(parent)})
    parts = {row[4]: f"Bones/{row[0]}/Look" for row in BONES}
    if tnt:
        part_set = {"type": "EnemyPartControllerTnt", "Head": parts["Head"], "anim": ".", "pupet": ".",
                    "Parts": [parts[row[4]] for row in BONES],
                    "Particles": ["Bones/Chest/Look/Dynamite"] + [f"Bones/Chest/Look/Dynamite/{p}" for p in DYNAMITE_PIECES],
                    "SpeedInfalreRe": 6}
    else:
        part_set = {"type": "EnemyPartController", "anim": ".", "pupet": ".", **parts}
    components = [
        {"type": "Animator", "Controller": "enemies/HumanoidAnimator", "IkPass": False},
        {"type": "Ragdoll", "Muscles": muscles, "PinWeight": 1, "MuscleWeight": 1,
         "PinSpring": 0.5, "MuscleSpring": 0.5, "RegainPinSpeed": 1.5},
        part_set,
        {"type": "EnemyAnimationController", "CurentAtackType": 0, "anim": "."},
    ]
    if not tnt:
        components.append({"type": "EnemyMovingAnimationController", "parts": ".", "anim": "."})
    components.append({"type": "Enemy", "Parts": ".", "animcontrol": ".", "ShootDistance": 3,
                       "DestroyCharacterTime": 2, **settings["enemy"]})
    node = {"name": look, "layer": "Enemy", "rotation": [0, 180, 0], "components": components,
            "children": [rig_node(), {"name": "Bones", "children": [bone_node(look, row, settings) for row in BONES]}]}
    if settings["scale"] != 1.0:
        node["scale"] = settings["scale"]
    return strip_none(node)


def strip_none(value):
    if isinstance(value, dict):
        return {k: strip_none(v) for k, v in value.items() if v is not None}
    if isinstance(value, list):
        return [strip_none(v) for v in value]
    return value


# --- animation ---------------------------------------------------------------------------------

def keys(period, values):
    """Evenly spaced keys over one period, the last equal to the first so loops close."""
    step = period / (len(values) - 1)
    return [[round(i * step, 4), round(v, 4)] for i, v in enumerate(values)]


def wave(period, amplitude, phase=0.0, offset=0.0, samples=8, double=False):
    f = 2.0 if double else 1.0
    values = [offset + amplitude * math.sin(2 * math.pi * (f * i / samples + phase)) for i in range(samples + 1)]
    return keys(period, values)


def rot(path, x=None, y=None, z=None):
    channel = {"Path": target_path(path), "Property": "Rotation"}
    for axis, curve in (("X", x), ("Y", y), ("Z", z)):
        if curve is not None:
            channel[axis] = curve
    return channel


def pos(path, y):
    return {"Path": target_path(path), "Property": "Position", "Y": y}


def const(value, length=1.0):
    return [[0, value], [length, value]]


CHEST_Y = 1.06


def idle_clip():
    p = 2.4
    return {"Name": "Idle", "Length": p, "Loop": True, "Channels": [
        pos("Chest", wave(p, 0.012, offset=CHEST_Y)),
        rot("Chest", x=wave(p, 1.5, offset=2)),
        rot("Head", x=wave(p, 3, 0.25), y=wave(p, 6, 0.1)),
        rot("LeftArm", x=wave(p, 3), z=const(-6, p)),
        rot("RightArm", x=wave(p, 3, 0.5), z=const(6, p)),
        rot("LeftForearm", x=const(-12, p)), rot("RightForearm", x=const(-12, p)),
        rot("LeftLeg", x=const(0, p)), rot("RightLeg", x=const(0, p)),
        rot("Pelvis", x=const(0, p)),
    ]}


def walk_clip():
    p = 0.8
    return {"Name": "Walk", "Length": p, "Loop": True, "Channels": [
        pos("Chest", wave(p, 0.035, 0.25, CHEST_Y, double=True)),
        rot("Chest", x=const(8, p), y=wave(p, 7)),
        rot("Pelvis", x=const(-6, p), y=wave(p, -9)),
        rot("Head", x=const(-4, p), y=wave(p, -5)),
        rot("LeftLeg", x=wave(p, 30)), rot("RightLeg", x=wave(p, -30)),
        rot("LeftArm", x=wave(p, -28), z=const(-8, p)), rot("RightArm", x=wave(p, 28), z=const(8, p)),
        rot("LeftForearm", x=wave(p, 12, 0.0, -25)), rot("RightForearm", x=wave(p, -12, 0.0, -25)),
    ]}


def hop_clip():
    """One leg gone: both feet together, the body springing forward in hops."""
    p = 0.55
    bounce = [CHEST_Y - 0.05, CHEST_Y + 0.14, CHEST_Y + 0.2, CHEST_Y + 0.14, CHEST_Y - 0.05]
    return {"Name": "Hop", "Length": p, "Loop": True, "Channels": [
        pos("Chest", keys(p, bounce)),
        rot("Chest", x=keys(p, [18, 6, 2, 6, 18])),
        rot("Pelvis", x=const(-8, p)),
        rot("LeftLeg", x=keys(p, [-10, 12, 18, 12, -10])), rot("RightLeg", x=keys(p, [-10, 12, 18, 12, -10])),
        rot("LeftArm", x=keys(p, [20, -50, -70, -50, 20]), z=keys(p, [-10, -35, -40, -35, -10])),
        rot("RightArm", x=keys(p, [20, -50, -70, -50, 20]), z=keys(p, [10, 35, 40, 35, 10])),
        rot("LeftForearm", x=const(-30, p)), rot("RightForearm", x=const(-30, p)),
    ]}


def crawl_clip():
    """No pelvis: the torso lies forward and drags itself on its arms."""
    p = 1.0
    return {"Name": "Crawl", "Length": p, "Loop": True, "Channels": [
        pos("Chest", wave(p, 0.03, 0.0, 0.32, double=True)),
        rot("Chest", x=wave(p, 3, 0.0, 78), y=wave(p, 6)),
        rot("Head", x=const(-60, p)),
        rot("LeftArm", x=wave(p, 40, 0.0, -150), z=const(-15, p)),
        rot("RightArm", x=wave(p, -40, 0.0, -150), z=const(15, p)),
        rot("LeftForearm", x=wave(p, 20, 0.25, -20)), rot("RightForearm", x=wave(p, -20, 0.25, -20)),
    ]}


def attack_clip():
    """Both fists raised over the head, then brought down on the rider around the blow's 0.8 s."""
    t = [0, 0.25, 0.55, 0.75, 0.9, 1.2]
    def ks(values):
        return [[a, b] for a, b in zip(t, values)]
    return {"Name": "Attack", "Length": 1.2, "Loop": False, "Channels": [
        pos("Chest", ks([CHEST_Y, CHEST_Y - 0.04, CHEST_Y + 0.04, CHEST_Y - 0.06, CHEST_Y - 0.08, CHEST_Y])),
        rot("Chest", x=ks([6, -4, -16, 24, 30, 8])),
        rot("Head", x=ks([0, -6, -12, 10, 14, 0])),
        rot("LeftArm", x=ks([0, -70, -165, -90, -40, 0]), z=ks([-6, -10, -8, -6, -6, -6])),
        rot("RightArm", x=ks([0, -70, -165, -90, -40, 0]), z=ks([6, 10, 8, 6, 6, 6])),
        rot("LeftForearm", x=ks([-12, -60, -70, -10, -5, -12])),
        rot("RightForearm", x=ks([-12, -60, -70, -10, -5, -12])),
        rot("LeftLeg", x=ks([0, 4, 8, -12, -14, 0])), rot("RightLeg", x=ks([0, -4, -8, 10, 12, 0])),
    ]}


def win_clip():
    """The rider is down: arms up, bouncing on the spot."""
    p = 0.6
    return {"Name": "Win", "Length": p, "Loop": True, "Channels": [
        pos("Chest", keys(p, [CHEST_Y, CHEST_Y + 0.12, CHEST_Y])),
        rot("Chest", x=keys(p, [-6, -12, -6])),
        rot("Head", x=keys(p, [-15, -25, -15])),
        rot("LeftArm", x=keys(p, [-10, -20, -10]), z=keys(p, [-150, -165, -150])),
        rot("RightArm", x=keys(p, [-10, -20, -10]), z=keys(p, [150, 165, 150])),
        rot("LeftForearm", x=const(-20, p)), rot("RightForearm", x=const(-20, p)),
        rot("LeftLeg", x=const(0, p)), rot("RightLeg", x=const(0, p)),
    ]}


def cond(parameter, mode, threshold=None):
    out = {"Parameter": parameter, "Mode": mode}
    if threshold is not None:
        out["Threshold"] = threshold
    return out


def animator():
    hop = [cond("MoveType", "Greater", 0.5), cond("MoveType", "Less", 1.5)]
    crawl = [cond("MoveType", "Greater", 1.5)]
    transitions = [
        {"From": "", "To": "Win", "Conditions": [cond("Win", "If")], "Duration": 0.2},
        {"From": "", "To": "Attack", "Conditions": [cond("Atack", "If")], "Duration": 0.1},
        {"From": "Idle", "To": "Walk", "Conditions": [cond("Move", "If")], "Duration": 0.25},
        {"From": "Attack", "To": "Walk", "HasExitTime": True, "ExitTime": 1, "Duration": 0.2},
    ]
    for state in ("Idle", "Walk", "Attack"):
        transitions.append({"From": state, "To": "Hop", "Conditions": hop, "Duration": 0.2})
    for state in ("Idle", "Walk", "Hop", "Attack"):
        transitions.append({"From": state, "To": "Crawl", "Conditions": crawl, "Duration": 0.4})
    return {
        "type": "AnimatorController",
        "Parameters": [
            {"Name": "Move", "Kind": "Bool"}, {"Name": "Atack", "Kind": "Trigger"}, {"Name": "Win", "Kind": "Trigger"},
            {"Name": "AtackType", "Kind": "Float"}, {"Name": "MoveType", "Kind": "Float"},
        ],
        "DefaultState": "Idle",
        "States": [{"Name": n, "Clip": n} for n in ("Idle", "Walk", "Hop", "Crawl", "Attack", "Win")],
        "Transitions": transitions,
        "Clips": [idle_clip(), walk_clip(), hop_clip(), crawl_clip(), attack_clip(), win_clip()],
    }


def main():
    materials = CONTENT / "data/enemies/materials"
    for look, settings in LOOKS.items():
        for paint, color in settings["colors"].items():
            write(materials / f"{look}{paint}.json", material(color))
        hair = {"Grunt": "#5A3825", "Brute": "#1E1E24", "Bomber": "#D62828"}[look]
        write(materials / f"{look}Hair.json", material(hair, rim=0.2))
        write(CONTENT / f"templates/enemies/{look}.json", enemy_template(look, settings))
    write(materials / "Eye.json", material("#15151C", shader="Unlit"))
    write(materials / "Dynamite.json", material("#D62828"))
    write(materials / "Pop.json", {"type": "Material", "Shader": "Transparent", "Color": "#FFFFFFFF"})
    write(materials / "Blast.json", {"type": "Material", "Shader": "Additive", "Color": "#FFFFFFFF"})
    write(CONTENT / "data/enemies/HumanoidAnimator.json", animator())


if __name__ == "__main__":
    main()
