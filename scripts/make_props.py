#!/usr/bin/env python3
"""Writes the props, hazards and power-up darts under content/ from the game's primitives.

Power-up darts are the plain syringe (content/templates/shooting/darts/Syringe.json) with a look
and a power-up component added, so they throw and inject exactly like it. Each power-up gets a
skin record and its place in the catalogue's power-up list (the other lists are left as they are).
Run from the repository root after changing anything here: scripts/make_props.py
"""
import copy
import json
import math

from content_kit import CONTENT, write_json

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
    "Beam": {"Shader": "Transparent", "Color": "#72EFDD66", "RimStrength": 0.2},
    "Barrel": {"Shader": "Lit", "Color": "#D62828", "RimStrength": 0.4, "ChangeColor": "#FFD166"},
    "BarrelBand": {"Shader": "Lit", "Color": "#FCBF49"},
    "Balloon": {"Shader": "Lit", "Color": "#FF8FAB", "RimStrength": 0.6},
    "String": {"Shader": "Lit", "Color": "#EDEDED"},
    "Piggy": {"Shader": "Lit", "Color": "#FFB3C6", "RimStrength": 0.5},
    "PiggyDark": {"Shader": "Lit", "Color": "#E5989B"},
    "Coin": {"Shader": "Lit", "Color": "#FFD166", "RimStrength": 0.5},
    "Shield": {"Shader": "Lit", "Color": "#4EA8DE", "RimStrength": 0.5},
    "ShieldRim": {"Shader": "Lit", "Color": "#ADB5BD"},
    "Launcher": {"Shader": "Lit", "Color": "#495057"},
    "Hostage": {"Shader": "Lit", "Color": "#FFFFFF", "RimStrength": 0.4},
    "HostageSkin": {"Shader": "Lit", "Color": "#F7C59F"},
    "SignHelp": {"Shader": "Unlit", "Color": "#F25C54"},
    "SignSaved": {"Shader": "Unlit", "Color": "#52B788"},
    "Jet": {"Shader": "Lit", "Color": "#6C757D"},
    "JetFlame": {"Shader": "Additive", "Color": "#4CC9F0AA"},
    "Spikes": {"Shader": "Lit", "Color": "#CED4DA", "RimStrength": 0.6},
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


HIT = "NoCollision"


def effect(name, color, count=40, speed=(3, 7), size=(0.15, 0.4), position=(0, 0, 0)):
    node = burst(name, color, count, speed, size)
    node["position"] = list(position)
    return node


# Power-up darts: the syringe's own children stay; each adds its look and its component.
def dynamite_dart():
    return {
        "look": [
            mesh("Stick", "Cylinder", "Dynamite", (0, 0.05, 0.02), (90, 0, 0), (0.07, 0.09, 0.07)),
            mesh("Fuse", "Cylinder", "Fuse", (0, 0.05, 0.13), (90, 0, 0), (0.01, 0.03, 0.01), shadows=False),
            mesh("Spark", "Sphere", "Spark", (0, 0.05, 0.16), scale=(0.025, 0.025, 0.025), shadows=False),
            burst("Blast", "#FFB703", count=70, speed=(4, 10), size=(0.3, 0.8)),
        ],
        "components": [{"type": "TntPowerUp", "Particles": "Blast", "Radius": 3, "DamageDeal": 200}],
    }


def strike_rocket(name, x, z):
    """One rocket of the strike: it drops onto its spot and blows up a tenth of a second after it shows."""
    return {"name": name, "position": [x, 0, z], "components": [
        {"type": "RocketExplousionObject", "Radius": 2.5, "AddingForce": 100}],
        "children": [
            mesh("Rocket", "Cylinder", "RocketBody", (0, 1.2, 0), scale=(0.15, 0.5, 0.15)),
            mesh("Nose", "Cone", "RocketNose", (0, 0.6, 0), (180, 0, 0), (0.15, 0.2, 0.15)),
            {**burst("Fire", "#FF7B00", count=50, speed=(3, 8), size=(0.3, 0.8), active=True), "position": [0, 0.3, 0]},
        ]}


def rocket_dart():
    strike = {"name": "Strike", "active": False, "children": [
        strike_rocket("Rocket1", 0, 0), strike_rocket("Rocket2", -1.6, 0.8), strike_rocket("Rocket3", 1.6, 0.8)]}
    return {
        "look": [
            mesh("Body", "Cylinder", "RocketBody", (0, 0.06, 0.02), (90, 0, 0), (0.05, 0.08, 0.05)),
            mesh("Nose", "Cone", "RocketNose", (0, 0.06, -0.08), (-90, 0, 0), (0.05, 0.04, 0.05)),
            mesh("FinL", "Box", "RocketNose", (-0.04, 0.06, 0.09), scale=(0.04, 0.005, 0.04)),
            mesh("FinR", "Box", "RocketNose", (0.04, 0.06, 0.09), scale=(0.04, 0.005, 0.04)),
            strike,
        ],
        "components": [{"type": "RocketPowerUp", "RocketPlayable": "Strike", "Radius": 2.5}],
    }


def swallow_dart():
    return {
        "look": [mesh("Sack", "Sphere", "Sack", (0, 0, 0.03), scale=(0.07, 0.07, 0.09)),
                 burst("Pop", "#B388EB", count=50, speed=(2, 6), size=(0.2, 0.5))],
        "components": [{"type": "SoskaPowerUp", "meshSak": "Sack", "DestroyParticle": "Pop",
                        "ChangeScaleSpeed": 1, "MaxValueSack": 300}],
    }


def ufo_dart():
    return {
        "look": [
            mesh("Saucer", "Sphere", "Saucer", (0, 0.045, 0.03), scale=(0.08, 0.018, 0.08)),
            mesh("Dome", "Sphere", "Dome", (0, 0.058, 0.03), scale=(0.035, 0.028, 0.035), shadows=False),
        ],
        "components": [{"type": "UfoBullet", "UfoPrefab": "powerups/Ufo"}],
    }


def ufo():
    """The saucer the UFO dart calls: its beam is a trigger cone that grows on "catch" and shrinks on "end"."""
    beam_look = mesh("Look", "Cone", "Beam", (0, -2.2, 0), scale=(0.001, 0.001, 0.001), shadows=False)
    return {"name": "Ufo", "components": [
        {"type": "Animator", "Controller": "props/UfoAnimator"},
        {"type": "UfoFlay", "DistanceFromPlayer": 14, "AddingUpFromPlayer": 7, "MoveSpeed": 10, "AttractTime": 2,
         "DamageTime": 0.2, "UpDistanceFromTarget": 4.5, "anim": ".", "damager": "Beam"}],
        "children": [
            mesh("Saucer", "Sphere", "Saucer", scale=(3.2, 0.7, 3.2)),
            mesh("Rim", "Cylinder", "ShieldRim", (0, -0.1, 0), scale=(3.4, 0.08, 3.4)),
            mesh("Dome", "Sphere", "Dome", (0, 0.35, 0), scale=(1.4, 1.0, 1.4), shadows=False),
            *[mesh(f"Light{i}", "Sphere", "Spark", (1.3 * math.cos(i * math.pi / 3), -0.15, 1.3 * math.sin(i * math.pi / 3)),
                   scale=(0.25, 0.25, 0.25), shadows=False) for i in range(6)],
            {"name": "Beam", "components": [
                {"type": "CapsuleCollider", "IsTrigger": True, "Radius": 1.6, "Height": 6, "Direction": 1, "Center": [0, -3, 0]},
                {"type": "UfoDamager", "AttractPoint": "Beam/Point", "AttractForce": 25, "Actived": False}],
             "children": [beam_look, {"name": "Point", "position": [0, -0.8, 0]}]},
        ]}


def ufo_animator():
    grow = [[0, 0.001], [0.3, 1.0]]
    shrink = [[0, 1.0], [0.3, 0.001]]
    def scale_clip(name, curve, loop=False):
        return {"name_": name, "Name": name, "Length": curve[-1][0] or 1, "Loop": loop, "Channels": [
            {"Path": "Beam/Look", "Property": "Scale", "X": [[t, v * 3.2] for t, v in curve],
             "Y": [[t, v * 4.4] for t, v in curve], "Z": [[t, v * 3.2] for t, v in curve]}]}
    clips = [scale_clip("Fly", [[0, 0.001], [1, 0.001]], True), scale_clip("Catch", grow), scale_clip("End", shrink)]
    for clip in clips:
        del clip["name_"]
    return {"type": "AnimatorController",
            "Parameters": [{"Name": "catch", "Kind": "Trigger"}, {"Name": "end", "Kind": "Trigger"}],
            "DefaultState": "Fly",
            "States": [{"Name": "Fly", "Clip": "Fly"}, {"Name": "Catch", "Clip": "Catch"}, {"Name": "End", "Clip": "End"}],
            "Transitions": [
                {"From": "Fly", "To": "Catch", "Conditions": [{"Parameter": "catch", "Mode": "If"}]},
                {"From": "Catch", "To": "End", "Conditions": [{"Parameter": "end", "Mode": "If"}]}],
            "Clips": clips}


# Props and hazards placed in levels.
def barrel():
    return {"name": "DynamiteBarrel", "layer": HIT, "components": [
        {"type": "CapsuleCollider", "Radius": 0.45, "Height": 1.3, "Direction": 1, "Center": [0, 0.65, 0]},
        {"type": "TNT", "MaxHealth": 100, "HealthChangeSpeed": 100, "mesh": "Body", "Particles": "Blast",
         "Radius": 3.5, "DealDamageToIdamagiable": True, "DamageDeal": 200}],
        "children": [
            mesh("Body", "Cylinder", "Barrel", (0, 0.65, 0), scale=(0.85, 1.2, 0.85)),
            mesh("BandTop", "Cylinder", "BarrelBand", (0, 1.0, 0), scale=(0.9, 0.08, 0.9)),
            mesh("BandLow", "Cylinder", "BarrelBand", (0, 0.3, 0), scale=(0.9, 0.08, 0.9)),
            mesh("Mark", "Box", "BarrelBand", (0, 0.65, -0.43), scale=(0.3, 0.3, 0.02), shadows=False),
            effect("Blast", "#FFB703", count=90, speed=(5, 12), size=(0.4, 1.0), position=(0, 0.8, 0)),
        ]}


def inflatable():
    return {"name": "Inflatable", "layer": HIT, "components": [
        {"type": "SphereCollider", "Radius": 0.55, "Center": [0, 1.6, 0]},
        {"type": "DestructableUmflabile", "MaxHealth": 100, "HealthChangeSpeed": 60, "mesh": "Balloon", "Particles": "Pop"}],
        "children": [
            mesh("Balloon", "Sphere", "Balloon", (0, 1.6, 0), scale=(0.9, 1.1, 0.9)),
            mesh("Knot", "Cone", "Balloon", (0, 1.0, 0), scale=(0.12, 0.12, 0.12)),
            mesh("String", "Cylinder", "String", (0, 0.5, 0), scale=(0.02, 0.5, 0.02), shadows=False),
            effect("Pop", "#FF8FAB", count=50, speed=(3, 7), position=(0, 1.6, 0)),
        ]}


def piggy():
    return {"name": "PiggyBank", "layer": HIT, "components": [
        {"type": "SphereCollider", "Radius": 0.6, "Center": [0, 0.65, 0]},
        {"type": "PiggyCoinBonus", "SpeedInflare": 25, "Mesh": "Body", "Particles": "Coins", "Text": "Label", "GetedMoney": 200}],
        "children": [
            {**mesh("Body", "Prop/Piggy", "Piggy", (0, 0.65, 0), scale=(1.1, 1.1, 1.1)), "children": [
                mesh("Snout", "Cylinder", "PiggyDark", (0, 0, -0.55), (90, 0, 0), (0.3, 0.1, 0.25)),
                mesh("EarL", "Cone", "PiggyDark", (-0.25, 0.42, -0.2), scale=(0.15, 0.2, 0.15)),
                mesh("EarR", "Cone", "PiggyDark", (0.25, 0.42, -0.2), scale=(0.15, 0.2, 0.15)),
                mesh("Slot", "Box", "Fuse", (0, 0.43, 0), scale=(0.3, 0.03, 0.06), shadows=False),
                *[mesh(f"Leg{i}", "Cylinder", "PiggyDark", (x, -0.4, z), scale=(0.14, 0.2, 0.14))
                  for i, (x, z) in enumerate([(-0.25, -0.3), (0.25, -0.3), (-0.25, 0.3), (0.25, 0.3)])]]},
            effect("Coins", "#FFD166", count=80, speed=(3, 9), size=(0.2, 0.45), position=(0, 0.8, 0)),
            {"name": "Label", "active": False, "position": [0, 2.0, 0], "components": [
                {"type": "WorldText", "Text": "+200", "Color": "#FFD166", "Size": 0.7}]},
        ]}


def shield():
    """The shield a guard holds in front of it, and the pieces it breaks into."""
    pieces = {"name": "Pieces", "active": False, "children": [
        {**mesh(f"Piece{i}", "Box", "Shield", (x, y, 0), scale=(0.45, 0.6, 0.08)),
         "components": [{"type": "MeshRenderer", "Mesh": "Box", "Materials": [material_key("Shield")]},
                        {"type": "Rigidbody", "Mass": 2}, {"type": "BoxCollider"}]}
        for i, (x, y) in enumerate([(-0.25, 0.35), (0.25, 0.35), (-0.25, -0.35), (0.25, -0.35)])]}
    return {"name": "Shield", "layer": HIT, "components": [
        {"type": "BoxCollider", "Size": [1.1, 1.5, 0.12]},
        {"type": "Armor", "DestroyOnShoot": True, "EnablePart": "Pieces"},
        {"type": "ShieldSetter"}],
        "children": [
            mesh("Board", "Box", "Shield", scale=(1.0, 1.4, 0.14)),
            mesh("Rim", "Box", "ShieldRim", scale=(1.1, 1.5, 0.08)),
            mesh("Boss", "Sphere", "ShieldRim", (0, 0, -0.06), scale=(0.3, 0.3, 0.12)),
            pieces]}


def enemy_rocket():
    return {"name": "EnemyRocket", "layer": HIT, "components": [
        {"type": "SphereCollider", "Radius": 0.4},
        {"type": "PturBullet", "MoveSpeed": 0.4, "RotationChangeSpeed": 8, "DamageValue": 60, "Paddyng": [0, 1.2, 0],
         "RadiusSpiral": 1.2, "ExplousuionParticles": "Blast", "StartParticles": "Trail", "KillEnemy": True,
         "DealDamageToIdamagiable": False, "Radius": 1.5, "Forward": 0.6, "SpeedToFirstPoint": 3}],
        "children": [
            mesh("Body", "Cylinder", "RocketBody", (0, 0, 0), (90, 0, 0), (0.18, 0.3, 0.18)),
            mesh("Nose", "Cone", "RocketNose", (0, 0, 0.38), (90, 0, 0), (0.18, 0.16, 0.18)),
            mesh("FinL", "Box", "RocketNose", (-0.14, 0, -0.25), scale=(0.14, 0.02, 0.16)),
            mesh("FinR", "Box", "RocketNose", (0.14, 0, -0.25), scale=(0.14, 0.02, 0.16)),
            {"name": "Trail", "active": False, "position": [0, 0, -0.35], "components": [{
                "type": "ParticleSystem", "PlayOnAwake": True, "Looping": True, "Duration": 1, "EmissionRate": 40,
                "Bursts": [], "StartLifetime": [0.3, 0.6], "StartSpeed": [0.2, 0.6], "StartSize": [0.15, 0.3],
                "Shape": "Sphere", "ShapeRadius": 0.05, "GravityModifier": -0.1, "SimulationSpace": "World",
                "Material": "shooting/materials/Flow", "StartColor": "#FF9F1C"}]},
            effect("Blast", "#FF7B00", count=60, speed=(3, 8), size=(0.3, 0.7)),
        ]}


def launcher():
    """A rocket launcher for a grunt's shoulder, firing every few seconds once it is started."""
    return {"name": "Launcher", "components": [
        {"type": "EnemyRpg", "ProjectilePrefab": "props/EnemyRocket", "InitPoint": "Mouth",
         "CurentPullet": "Mouth/EnemyRocket", "FireParticles": "Mouth/Flash", "Delay": 3.5},
        {"type": "TimeDelayedEvent", "Time": 3.5, "OnDelayFinish": [
            {"target": ".", "component": "EnemyRpg", "method": "Shoot"},
            {"target": ".", "component": "TimeDelayedEvent", "method": "StartEvent"}]}],
        "children": [
            mesh("Tube", "Cylinder", "Launcher", (0, 0, 0), (90, 0, 0), (0.24, 0.55, 0.24)),
            # The rocket slides out along the mouth's x axis, which points where the grunt faces.
            {"name": "Mouth", "rotation": [0, -90, 0], "children": [
                {"template": "props/EnemyRocket", "name": "EnemyRocket", "rotation": [0, 90, 0]},
                {"name": "Flash", "components": [{
                    "type": "ParticleSystem", "PlayOnAwake": False, "Looping": False, "Duration": 0.3, "EmissionRate": 0,
                    "Bursts": [{"Time": 0, "Count": 25}], "StartLifetime": [0.2, 0.4], "StartSpeed": [2, 4],
                    "StartSize": [0.15, 0.35], "Shape": "Cone", "ConeAngle": 25, "ShapeRadius": 0.1,
                    "Material": "shooting/materials/Flow", "StartColor": "#FFD166"}]}]}]}


def rocketeer():
    return {"template": "enemies/Grunt", "name": "Rocketeer",
            "overrides": {".": {"Enemy": {"MoveSpeed": 0.5, "MoneyPrice": 20}}},
            "children": [{"template": "props/RocketLauncher", "name": "Launcher", "position": [0.38, 1.62, 0]}]}


def shield_guard():
    return {"template": "enemies/Brute", "name": "ShieldGuard",
            "overrides": {".": {"Enemy": {"MoveSpeed": 1.0, "MoneyPrice": 20}}},
            "children": [{"template": "props/Shield", "name": "Shield", "position": [0, 1.25, 0.55]}]}


def hostage():
    """A captive with its hands up and a sign over it: red "HELP!" until its arena is cleared, then green."""
    body = [
        mesh("Body", "Humanoid/Body", "Hostage", (0, 1.3, 0), scale=(1, 1, 1)),
        mesh("Head", "Humanoid/Head", "HostageSkin", (0, 1.78, 0)),
        mesh("Legs", "Capsule", "Fuse", (0, 0.5, 0), scale=(0.36, 1.0, 0.26)),
        mesh("ArmL", "Capsule", "HostageSkin", (-0.35, 1.75, 0), (0, 0, -15), (0.12, 0.75, 0.12)),
        mesh("ArmR", "Capsule", "HostageSkin", (0.35, 1.75, 0), (0, 0, 15), (0.12, 0.75, 0.12)),
    ]
    colliders = [
        {"name": "HitBody", "position": [0, 1.0, 0], "components": [{"type": "CapsuleCollider", "Radius": 0.3, "Height": 2.0, "Direction": 1}]},
        {"name": "HitHead", "position": [0, 1.8, 0], "components": [{"type": "SphereCollider", "Radius": 0.22}]},
        {"name": "HitArms", "position": [0, 1.75, 0], "components": [{"type": "BoxCollider", "Size": [0.9, 0.7, 0.25]}]},
    ]
    sign = {"name": "Sign", "position": [0, 2.75, 0], "children": [
        {**mesh("Board", "Box", "SignHelp", scale=(1.3, 0.5, 0.05), shadows=False)},
        {"name": "Help", "position": [0, 0, -0.05], "components": [{"type": "WorldText", "Text": "HELP!", "Size": 0.35}]},
        {"name": "Saved", "active": False, "position": [0, 0, -0.05], "components": [{"type": "WorldText", "Text": "SAVED!", "Size": 0.35}]}]}
    return {"name": "Hostage", "components": [
        {"type": "SaveMeDamage"},
        {"type": "SaveMeObjective", "RendererSprite": "Sign/Board", "sprite": material_key("SignSaved")}],
        "children": body + colliders + [sign]}


def jet():
    """A floor jet: switched on, it blows whatever stands over it up and hurts it every step."""
    return {"name": "Jet", "components": [],
            "children": [
                mesh("Nozzle", "Cylinder", "Jet", (0, 0.1, 0), scale=(0.9, 0.2, 0.9)),
                {**mesh("Flame", "Cone", "JetFlame", (0, 1.3, 0), scale=(0.8, 2.2, 0.8), shadows=False), "active": False},
                {"name": "Volume", "rotation": [-90, 0, 0], "components": [
                    {"type": "CapsuleCollider", "IsTrigger": True, "Radius": 0.6, "Height": 3.0, "Direction": 2, "Center": [0, 0, 1.5]},
                    {"type": "DuicaDamage", "Power": 1500, "IsEnabled": False}]}]}


def spikes():
    """A spiked bar that hurts what bumps into it, bursting body parts and popping inflatables."""
    return {"name": "Spikes", "components": [
        {"type": "BoxCollider", "Size": [3.0, 0.4, 0.4], "Center": [0, 0.2, 0]},
        {"type": "DamageCollisionIgnoring", "Damage": 100, "KillCharacterPart": True, "UseTrigeringDamage": True}],
        "children": [mesh("Bar", "Box", "Jet", (0, 0.2, 0), scale=(3.0, 0.25, 0.25))] +
        [mesh(f"Spike{i}", "Cone", "Spikes", (-1.35 + i * 0.3, 0.5, 0), scale=(0.14, 0.35, 0.14)) for i in range(10)]}


def pusher():
    """A push plate: on its event it throws whatever stands on it into the air and finishes it off a second later."""
    return {"name": "Pusher", "components": [
        {"type": "SphereCollider", "IsTrigger": True, "Radius": 2.0, "Center": [0, 0.8, 0]},
        {"type": "AddForceOnTriger", "force": [0, 60, 40], "KillDamagiable": True}],
        "children": [mesh("Plate", "Cylinder", "BarrelBand", (0, 0.05, 0), scale=(2.4, 0.1, 2.4)),
                     mesh("Button", "Box", "Barrel", (0, 0.6, 2.6), scale=(0.5, 0.5, 0.1)),
                     {"name": "Target", "layer": HIT, "position": [0, 0.6, 2.6], "components": [
                         {"type": "BoxCollider", "Size": [0.6, 0.6, 0.3]},
                         {"type": "BulletDamageEvent", "SetParent": True, "Ondamaged": [
                             {"target": ".", "component": "AddForceOnTriger", "method": "Add"}]},
                         {"type": "MaterialButtonSetter", "newMaterial": material_key("SignSaved"), "mesh": "Button"}]}]}


PROPS = {
    "props/DynamiteBarrel": barrel, "props/Inflatable": inflatable, "props/PiggyBank": piggy,
    "props/EnemyRocket": enemy_rocket, "props/Hostage": hostage, "props/Jet": jet, "props/Spikes": spikes,
    "props/Pusher": pusher, "props/Shield": shield, "props/RocketLauncher": launcher, "powerups/Ufo": ufo, "enemies/Rocketeer": rocketeer, "enemies/ShieldGuard": shield_guard,
}


# Name, dart maker, fill of injected enemies. Their order is the catalogue's power-up list.
POWER_UPS = [
    ("Dynamite", dynamite_dart, "#E63946FF"),
    ("Rocket", rocket_dart, "#F25C54FF"),
    ("Swallow", swallow_dart, "#B388EBFF"),
    ("Ufo", ufo_dart, "#72EFDDFF"),
]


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
        write_json(CONTENT / f"templates/powerups/{name}Dart.json", power_up_dart(f"{name}Dart", make(), base))
        record = f"shooting/skins/PowerUp{name}"
        write_json(CONTENT / f"data/{record}.json", {
            "type": "SyringaSkinData", "sprite": f"Icons/{name}", "Prefab": f"powerups/{name}Dart",
            "EnemyFillColor": fill, "EnemyFillTexture": "", "Typeshooting": "Simple"})
        records.append(record)
    catalogue_path = CONTENT / "data/shooting/SyringeSkins.json"
    catalogue = json.loads(catalogue_path.read_text())
    # Records of other generators (the machine gun) stay after the power-up darts.
    catalogue["PowerUp"] = records + [r for r in catalogue.get("PowerUp", []) if r not in records]
    write_json(catalogue_path, catalogue)


def write_materials():
    for name, fields in MATERIALS.items():
        write_json(CONTENT / f"data/{material_key(name)}.json", {"type": "Material", **fields})


def write_props():
    for key, make in PROPS.items():
        write_json(CONTENT / f"templates/{key}.json", make())
    write_json(CONTENT / "data/props/UfoAnimator.json", ufo_animator())


if __name__ == "__main__":
    write_materials()
    write_power_ups()
    write_props()
