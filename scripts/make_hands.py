#!/usr/bin/env python3
"""Writes the player's hands: palms, fingers, thumbs and short sleeves made of primitives, and the
throw and idle clips that keep them in the lower right of the screen.

Only the hands' own shapes, the Idle and Throw clips and the throw mode's aim are rewritten;
everything else in content/templates/shooting/PlayerHands.json and
content/data/shooting/HandsAnimator.json (the other shooting fields, the syringe's anchor, a weapon
template, the gun clips) stays as it is.

Usage: scripts/make_hands.py content"""
import json, os, sys

from content_kit import write_json

SKIN = "shooting/materials/Hand"
SLEEVE = "shooting/materials/Sleeve"
CUFF = "shooting/materials/Cuff"
MATERIALS = {
    "Hand": {"type": "Material", "Shader": "Lit", "Color": "#F2C29B", "RimStrength": 0.3},
    "Sleeve": {"type": "Material", "Shader": "Lit", "Color": "#F07233", "RimStrength": 0.25},
    "Cuff": {"type": "Material", "Shader": "Lit", "Color": "#FFF4E6", "RimStrength": 0.2},
}
# Names of the shapes this script owns inside each hand.
SHAPES = {"Sleeve", "Cuff", "Wrist", "Palm", "Thumb", "Finger1", "Finger2", "Finger3", "Finger4"}


def shape(name, mesh, material, pos, rot, scale):
    return {"name": name, "position": pos, "rotation": rot, "scale": scale,
            "components": [{"type": "MeshRenderer", "Mesh": mesh, "Materials": [material], "CastShadows": False}]}


def hand(side):
    """side 1 for the right hand (palm turned left round the syringe), -1 for the left."""
    s = side
    parts = [
        # A short sleeve behind the wrist, pointing back and down out of the picture.
        shape("Sleeve", "Cylinder", SLEEVE, [0.006 * s, -0.03, -0.085], [72, 0, 0], [0.05, 0.03, 0.05]),
        shape("Cuff", "Cylinder", CUFF, [0.005 * s, -0.021, -0.058], [72, 0, 0], [0.054, 0.006, 0.054]),
        shape("Wrist", "Capsule", SKIN, [0.003 * s, -0.012, -0.035], [75, 0, 0], [0.034, 0.022, 0.03]),
        shape("Palm", "Sphere", SKIN, [0, 0, 0], [0, 0, -18 * s], [0.046, 0.028, 0.056]),
        shape("Thumb", "Capsule", SKIN, [-0.018 * s, 0.018, 0.016], [50, 0, 40 * s], [0.011, 0.016, 0.011]),
    ]
    # Four fingers reaching forward round the barrel, the little finger shortest.
    for i in range(4):
        length = [0.015, 0.017, 0.016, 0.013][i]
        parts.append(shape(f"Finger{i + 1}", "Capsule", SKIN, [-0.02 * s, 0.008 - 0.002 * i, 0.022 - 0.0125 * i],
                           [80, 0, 30 * s], [0.0105, length, 0.0105]))
    return parts


def keys(*pairs):
    return [[t, v] for t, v in pairs]


# The throw flicks the wrist: a small lift back, a push forward on the release at 0.2 s, a return.
# The swing stays small so the sleeve never rises over the middle of the screen.
THROW = {"Name": "Throw", "Length": 0.45, "Channels": [
    {"Path": "RightHand", "Property": "Rotation", "X": keys((0, 0), (0.12, -30), (0.2, 22), (0.3, 26), (0.45, 0)),
     "Z": keys((0, 0), (0.12, 8), (0.2, -4), (0.45, 0))},
    {"Path": "RightHand", "Property": "Position", "X": keys((0, 0), (0.12, 0.008), (0.45, 0)),
     "Y": keys((0, 0), (0.12, 0.03), (0.2, 0.012), (0.45, 0)),
     "Z": keys((0, 0), (0.12, -0.04), (0.2, 0.06), (0.3, 0.07), (0.45, 0))},
    {"Path": "LeftHand", "Property": "Position", "Y": keys((0, 0), (0.15, -0.03), (0.45, 0))}],
    "Events": [{"Time": 0.2, "Method": "ThrowAnimationFinish"}]}
IDLE = {"Name": "Idle", "Length": 2.0, "Loop": True, "Channels": [
    {"Path": "RightHand", "Property": "Position", "Y": keys((0, 0), (1, 0.008), (2, 0))},
    {"Path": "LeftHand", "Property": "Position", "Y": keys((0, 0.006), (1, -0.004), (2, 0.006))},
    {"Path": "RightHand", "Property": "Rotation", "X": keys((0, 0), (1, -2), (2, 0))}]}
# A tap aims at what the finger is on: the camera ray's first hit on an injectable collider,
# however far; only a tap on nothing falls back to the point RayDistance along the ray.
THROW_AIM = {"UseHybrideDistance": True}
# Where each hand rests under the camera's hands object.
REST = {"RightHand": [0.012, -0.012, 0], "LeftHand": [-0.2, -0.06, -0.02]}


def main(root):
    for name, material in MATERIALS.items():
        write_json(os.path.join(root, "data/shooting/materials", name + ".json"), material)
    hands_path = os.path.join(root, "templates/shooting/PlayerHands.json")
    with open(hands_path) as f:
        hands = json.load(f)
    for component in hands["components"]:
        if component["type"] == "ShootLogicSimple":
            component.update(THROW_AIM)
    for node in hands["children"]:
        if node.get("name") not in REST:
            continue
        node["position"] = REST[node["name"]]
        kept = [c for c in node.get("children", []) if c.get("name") not in SHAPES]
        node["children"] = hand(1 if node["name"] == "RightHand" else -1) + kept
    write_json(hands_path, hands)
    animator_path = os.path.join(root, "data/shooting/HandsAnimator.json")
    with open(animator_path) as f:
        animator = json.load(f)
    animator["Clips"] = [{"Idle": IDLE, "Throw": THROW}.get(c["Name"], c) for c in animator["Clips"]]
    write_json(animator_path, animator)


if __name__ == "__main__":
    main(sys.argv[1])
