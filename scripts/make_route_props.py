#!/usr/bin/env python3
"""Writes the route's props under content/: the fork's road signs, the inflatable boat with its
inflation clip, speed-zone markers, the boat's landing stage, the water, and the placard carrier
(an enemy whose hands follow a placard by limb IK).

Run from the repository root after changing anything here: scripts/make_route_props.py
"""
import json
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent / "content"

# The game's palette: sign boards in warm cream with red arrows, a sunny orange boat, teal for
# speeding up and yellow for slowing down, a clear blue water.
MATERIALS = {
    "SignPost": {"Shader": "Lit", "Color": "#8D6E63"},
    "SignBoard": {"Shader": "Lit", "Color": "#FFF3D6", "RimStrength": 0.3},
    "SignArrow": {"Shader": "Unlit", "Color": "#E63946"},
    "Boat": {"Shader": "Lit", "Color": "#FB8500", "RimStrength": 0.5},
    "BoatFloor": {"Shader": "Lit", "Color": "#2B2D42"},
    "Fast": {"Shader": "Unlit", "Color": "#72EFDD"},
    "Slow": {"Shader": "Unlit", "Color": "#FFD166"},
    "Water": {"Shader": "Transparent", "Color": "#4EA8DECC", "RimStrength": 0.2},
    "Dock": {"Shader": "Lit", "Color": "#A1887F"},
    "Placard": {"Shader": "Lit", "Color": "#FFFFFF", "RimStrength": 0.3},
    "PlacardStick": {"Shader": "Lit", "Color": "#8D6E63"},
}
HIT = "NoCollision"
# The boat lies flat until a dart blows it up over this long (its clip drives the two shapes).
INFLATE_SECONDS = 0.6


def write(key, data):
    path = CONTENT / (key + ".json")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=2) + "\n")


def material_key(name):
    return "route/materials/" + name


def mesh(name, kind, material, position=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1), **extra):
    node = {"name": name, "position": list(position), "rotation": list(rotation), "scale": list(scale),
            "components": [{"type": "MeshRenderer", "Mesh": kind, "Materials": [material_key(material)]}]}
    node.update(extra)
    return node


def sign_animator():
    """A sign that shakes when it is hit and then leans towards its road."""
    wobble = [[0, 0], [0.08, -14], [0.2, 10], [0.34, -6], [0.5, -8]]
    return {"type": "AnimatorController",
            "Parameters": [{"Name": "hit", "Kind": "Trigger"}],
            "States": [{"Name": "Stand", "Clip": "Stand"}, {"Name": "Hit", "Clip": "Hit"}],
            "Transitions": [{"From": "Stand", "To": "Hit", "Conditions": [{"Parameter": "hit", "Mode": "If"}]}],
            "Clips": [{"Name": "Stand", "Length": 1, "Loop": True,
                       "Channels": [{"Path": "Board", "Property": "Rotation", "Z": [[0, 0], [1, 0]]}]},
                      {"Name": "Hit", "Length": 0.5, "Loop": False,
                       "Channels": [{"Path": "Board", "Property": "Rotation", "Z": wobble}]}]}


def road_sign(side):
    """A post with a board pointing to its road; the board takes the dart."""
    arrow_x = -1 if side == "Left" else 1
    board = mesh("Board", "Box", "SignBoard", (0, 2.3, 0), scale=(1.7, 0.8, 0.12), layer=HIT)
    board["components"] += [{"type": "BoxCollider"}, {"type": "RoadSign", "anim": "."}]
    # The arrow's shaft and head and the road's name, in the board's units (the board is scaled). The
    # name sits on the board, not under it: a player taps the word, and only the board takes darts.
    board["children"] = [
        mesh("Shaft", "Box", "SignArrow", (arrow_x * 0.05, 0.22, -0.6), scale=(0.5, 0.16, 0.2)),
        mesh("Head", "Cone", "SignArrow", (arrow_x * 0.34, 0.22, -0.6), (0, 0, -90 * arrow_x), (0.3, 0.3, 0.4)),
        {"name": "Label", "position": [0, -0.28, -0.6], "components": [
            {"type": "WorldText", "Text": side.upper(), "Size": 0.26, "Color": "#2B2D42"}]}]
    return {"name": "Sign" + side, "components": [{"type": "Animator", "Controller": "route/SignAnimator", "IkPass": False}],
            "children": [mesh("Post", "Cylinder", "SignPost", (0, 1.0, 0), scale=(0.14, 1.0, 0.14)), board]}


def boat_animator():
    """Flat until "umflate"; then the clip's events blow the shapes from deflated to inflated."""
    steps = 12
    inflate = [{"Time": round(INFLATE_SECONDS * i / steps, 3), "Method": "SetSkinedMeshInfo", "Number": round(i / steps, 3)}
               for i in range(1, steps + 1)]
    return {"type": "AnimatorController",
            "Parameters": [{"Name": "umflate", "Kind": "Bool"}],
            "States": [{"Name": "Flat", "Clip": "Flat"}, {"Name": "Inflate", "Clip": "Inflate"}],
            "Transitions": [{"From": "Flat", "To": "Inflate", "Conditions": [{"Parameter": "umflate", "Mode": "If"}]}],
            "Clips": [{"Name": "Flat", "Length": 1, "Loop": True,
                       "Events": [{"Time": 0, "Method": "SetSkinedMeshInfo", "Number": 0}]},
                      {"Name": "Inflate", "Length": INFLATE_SECONDS, "Loop": False, "Events": inflate,
                       "Channels": [{"Path": "Hull", "Property": "Scale", "Y": [[0, 1], [INFLATE_SECONDS * 0.7, 1.15],
                                                                               [INFLATE_SECONDS, 1]]}]}]}


def boat_aim():
    """What a tap's aiming ray finds on the flat boat: a trigger on the hit layer just inside the hull's
    box, so the dart, flying at the point found, meets the hull on its way there."""
    return {"name": "Aim", "layer": HIT, "components": [
        {"type": "BoxCollider", "IsTrigger": True, "Center": [0, 0.1, 0.025], "Size": [2.0, 0.16, 0.8]}]}


def boat():
    """Long along its X axis; a level turns it to lie along the route."""
    hull = mesh("Hull", "Prop/Boat", "Boat")
    hull["components"][0]["Materials"] = [material_key("Boat")]
    hull["components"][0]["BlendShapeWeights"] = [100, 0]
    return {"name": "Boat", "components": [
        {"type": "Rigidbody", "IsKinematic": True, "UseGravity": False},
        # The hull a dart meets while it lies flat; inflation gives it its full size.
        {"type": "BoxCollider", "Center": [0, 0.1, 0.025], "Size": [2.06, 0.2, 0.85]},
        # What the rider's trigger touches to climb in.
        {"type": "BoxCollider", "IsTrigger": True, "Center": [0, 0.4, 0], "Size": [2.3, 1.0, 1.1]},
        {"type": "Animator", "Controller": "route/BoatAnimator", "IkPass": False},
        # Blown up, the boat is no target: taps past it (at what rides on after it) reach what they are on.
        {"type": "Boat", "skined": "Hull", "anim": ".",
         "OnInflareFinished": [{"target": "Aim", "component": "GameObject", "method": "SetActive", "arg": False}]}],
        "children": [hull, boat_aim()]}


def chevrons(material, count=3):
    """Arrows painted across the road, pointing along it (+Z)."""
    kids = []
    for i in range(count):
        z = (i - (count - 1) / 2) * 1.3
        kids += [mesh(f"Chevron{i}L", "Box", material, (-0.55, 0.02, z), (0, 40, 0), (1.5, 0.04, 0.3)),
                 mesh(f"Chevron{i}R", "Box", material, (0.55, 0.02, z), (0, -40, 0), (1.5, 0.04, 0.3))]
    return kids


def speed_zone(name, material):
    """A trigger across the route that sets the rider's speed (the level sets NewSpeed)."""
    return {"name": name, "components": [
        {"type": "BoxCollider", "IsTrigger": True, "Center": [0, 1.2, 0], "Size": [10, 3, 2]},
        {"type": "PlayerTriggerSpeedSetter"}], "children": chevrons(material)}


def boat_exit():
    """A landing stage at the far shore: the boat stays in the water here."""
    return {"name": "BoatExit", "components": [
        {"type": "BoxCollider", "IsTrigger": True, "Center": [0, 1, 0], "Size": [10, 3, 1.5]},
        {"type": "BoatExitTriger"}],
        "children": [mesh("Deck", "Box", "Dock", (0, -0.3, 2.5), scale=(6, 0.2, 4)),
                     mesh("PostL", "Cylinder", "Dock", (-2.9, -0.2, 0.6), scale=(0.25, 0.6, 0.25)),
                     mesh("PostR", "Cylinder", "Dock", (2.9, -0.2, 0.6), scale=(0.25, 0.6, 0.25))]}


def water():
    """A pool surface, one unit square: a level scales it over its water stretch. The thin slab is a
    child, so a level's scale (which replaces the root's) leaves the surface 5 cm thick rather than
    lifting it over the route."""
    return {"name": "Water", "children": [mesh("Surface", "Box", "Water", scale=(1, 0.05, 1))]}


def island():
    """The ground of a stop on the water, level with the route: its enemies stand and walk on it
    rather than wading on the pool's floor. Placed at the arena's point, it reaches past the spawn rows."""
    return {"name": "Island", "position": [0, -0.3, 9], "scale": [16, 0.6, 26], "components": [
        {"type": "MeshRenderer", "Mesh": "Box", "Materials": ["materials/Platform"]}, {"type": "BoxCollider"}]}


def placard_carrier():
    """A grunt carrying a placard on a stick in front of its chest with both hands, the board over
    its head. The placard sways between two marks (PointsBlendingAnimation) and the hands follow
    their grips on the stick by limb IK; the remotely decided flag switches both on or off
    (EnemyDisableIKPossAB). A death lets the arms go. The grips stay where the arms' joint limits
    (a 40 degree swing at the shoulder) let the hands reach."""
    arm = lambda side: {"Upper": f"Rig/Chest/{side}Arm", "Lower": f"Rig/Chest/{side}Arm/{side}Forearm",
                        "End": f"Rig/Chest/{side}Arm/{side}Forearm/{side}Hand"}
    sway = [[0, 0], [0.5, 1], [1, 0], [1.5, 1], [2, 0], [2.5, 1], [3, 0], [3.5, 1], [4, 0],
            [4.5, 1], [5, 0], [5.5, 1], [6, 0], [6.5, 1], [7, 0], [7.5, 1], [8, 0]]
    held = [0, 1.32, 0.45]
    placard = {"name": "Placard", "position": held, "children": [
        mesh("Stick", "Cylinder", "PlacardStick", (0, 0.3, 0), scale=(0.05, 0.42, 0.05)),
        mesh("Board", "Box", "Placard", (0, 0.95, 0), scale=(1.0, 0.55, 0.05)),
        {"name": "Text", "position": [0, 0.95, 0.05], "components": [
            {"type": "WorldText", "Text": "POP!", "Size": 0.26, "Color": "#E63946"}]},
        {"name": "GripL", "position": [0, 0.0, 0]},
        {"name": "GripR", "position": [0, 0.18, 0]}],
        "components": [{"type": "PointsBlendingAnimation", "FirstPoint": "MarkA", "EndPoint": "MarkB",
                        "SpeedAnimation": 0.6, "RandomSpeedValue": 0.2, "Curva": sway}]}
    return {"template": "enemies/Grunt", "name": "PlacardGrunt",
            "overrides": {".": {"Animator": {"IkPass": True, "LeftHand": arm("Left"), "RightHand": arm("Right")},
                                "Enemy": {"WasKilled": [
                                    {"target": ".", "component": "IkTests", "method": "StopBlend", "arg": True},
                                    {"target": "Placard", "component": "PointsBlendingAnimation", "method": "StopPlay"},
                                    {"target": "Placard", "component": "GameObject", "method": "SetActive", "arg": False}]}}},
            "components": [
                {"type": "IkTests", "leftHandPositionWeights": 1, "rightHandPositionWeights": 1,
                 "leftHandObj": "Placard/GripL", "RightHandObj": "Placard/GripR"},
                {"type": "EnemyDisableIKPossAB", "IksComponent": ".", "animations": "Placard"}],
            "children": [{"name": "MarkA", "position": [-0.1, held[1], held[2]], "rotation": [0, 0, 10]},
                         {"name": "MarkB", "position": [0.1, held[1] - 0.06, held[2]], "rotation": [0, 0, -10]},
                         placard]}


# What the route builder (popshot --build-route) picks from by a platform's difficulty.
ROSTER = [("enemies/Grunt", 1), ("enemies/PlacardGrunt", 2), ("enemies/Bomber", 2), ("enemies/Brute", 3)]
# The rooftop level's: mostly placard carriers around difficulty 2, a bomber or brute further up.
ROOFTOP_ROSTER = [("enemies/Grunt", 1), ("enemies/PlacardGrunt", 2), ("enemies/PlacardGrunt", 2), ("enemies/Bomber", 3),
                  ("enemies/Brute", 4)]


def roster(entries):
    return {"type": "CharacterDatas", "CreatedRandomDeviation": 0.25,
            "EnemyList": [{"Enemy": key, "Dificulty": d} for key, d in entries]}


def main():
    for name, fields in MATERIALS.items():
        write("data/route/materials/" + name, {"type": "Material", **fields})
    write("data/route/SignAnimator", sign_animator())
    write("data/route/BoatAnimator", boat_animator())
    write("templates/route/SignLeft", road_sign("Left"))
    write("templates/route/SignRight", road_sign("Right"))
    write("templates/route/Boat", boat())
    write("templates/route/SpeedUp", speed_zone("SpeedUp", "Fast"))
    write("templates/route/SlowDown", speed_zone("SlowDown", "Slow"))
    write("templates/route/BoatExit", boat_exit())
    write("templates/route/Water", water())
    write("templates/route/Island", island())
    write("templates/enemies/PlacardGrunt", placard_carrier())
    write("data/route/Roster", roster(ROSTER))
    write("data/route/RooftopRoster", roster(ROOFTOP_ROSTER))


if __name__ == "__main__":
    main()
