#!/usr/bin/env python3
"""Writes the templates of the level finales and the screens they and the offers need: balloons of
three kinds, the helicopter with its spinning rotor, the coin runner and its spawn layouts, the fill-up
target, the machine gun and its skin record, the finale display (dart counter, more-darts offer, top
timer with its warning looks), the machine gun's aim marker and tutorial, and the power-up pop-ups
(advert and free). Screens are laid out for a 1080x1920 canvas in the game's palette.

Usage: scripts/make_finales.py content"""
import os, sys

from content_kit import GREEN, GREY, WHITE, material, rect, write_json

# The palette the other screens use: deep plum dims, green for the advert action, white labels.
DIM = [0.1, 0.04, 0.16, 0.86]
PANEL = [0.24, 0.12, 0.36, 1]
GOLD = [1, 0.8, 0.2, 1]
SOFT = [1, 1, 1, 0.85]


def node(name, pos=(0, 0), size=(0, 0), components=(), children=(), lo=(0.5, 0.5), hi=None, active=True):
    n = {"name": name, "layer": "UI", "components": [rect(pos, size, lo, hi)] + list(components)}
    if not active:
        n["active"] = False
    if children:
        n["children"] = list(children)
    return n


def image(color, sprite=None, target=True):
    c = {"type": "Image", "Color": color}
    if sprite:
        c.update({"Sprite": sprite, "PreserveAspect": True})
    if not target:
        c["RaycastTarget"] = False
    return c


def text(value, size, color=WHITE):
    return {"type": "Text", "Value": value, "FontSize": size, "Color": color, "Alignment": "MiddleCenter",
            "RaycastTarget": False}


def label(name, value, size, pos=(0, 0), box=(900, 140), color=WHITE):
    return node(name, pos, box, [text(value, size, color)])


def pop(delay=0.0, scale=0.6):
    return {"type": "PopInOnEnable", "FromScale": scale, "Duration": 0.35, "Delay": delay}


def click(component, method, target="."):
    return {"type": "Button", "OnClick": [{"target": target, "component": component, "method": method}]}


def advert_button(name, pos, size, press, live, extra=(), lo=(0.5, 0.5), active=True):
    """A rewarded-advert button with both looks: `live` (the advert look, green) while an advert is
    ready, and the grey no-internet look while none is; a press on either is the button's press."""
    looks = {"type": "OfflineOnlineButtonClicked", "NormalAds": f"{name}/Advert", "NoInternetAds": f"{name}/NoVideo"}
    advert = node("Advert", components=[image(GREEN, target=False)], children=live, lo=(0, 0), hi=(1, 1))
    no_video = node("NoVideo", components=[image(GREY, target=False)], lo=(0, 0), hi=(1, 1), active=False,
                    children=[label("Label", "NO VIDEO YET", 64, box=(size[0] - 40, size[1] - 20), color=SOFT)])
    return node(name, pos, size, [image([1, 1, 1, 0.001]), press, looks] + list(extra), [advert, no_video], lo=lo, active=active)


def full_dim(color=DIM):
    return node("Dim", components=[image(color)], lo=(0, 0), hi=(1, 1))


def power_up_pop_up(free):
    # The take button pays with an advert on one pop-up and is a plain gift on the other.
    if free:
        take = node("Take", (0, -260), (640, 190), [image(GREEN), click("InMidGamePowerUpPupUpUI", "GetPowerUp"), pop(0.2, 0.8)],
                    [label("Label", "TAKE IT", 80, (0, 0), (440, 150))])
    else:
        take = advert_button("Take", (0, -260), (640, 190), click("InMidGamePowerUpPupUpUI", "OnClickedAds"),
                             [node("AdIcon", (-230, 0), (110, 110), [image(WHITE, "Icons/Advert", False)]),
                              label("Label", "GET IT", 80, (40, 0), (440, 150))], [pop(0.2, 0.8)])
    no = node("No", (0, -520), (520, 120), [image([1, 1, 1, 0.001]), click("InMidGamePowerUpPupUpUI", "OnClickedNo"),
              pop(0.3, 0.8)], [label("Label", "No, thanks", 58, box=(520, 120), color=SOFT)])
    panel = node("Panel", (0, 80), (900, 1000), [image(PANEL, target=False), pop(0.0, 0.5)],
                 [label("Title", "FREE POWER-UP" if free else "POWER-UP!", 96, (0, 380), color=GOLD),
                  node("Halo", (0, 90), (440, 440), [image([1, 0.8, 0.2, 0.25], "Icons/Star", False)]),
                  node("Picture", (0, 90), (340, 340), [image(WHITE, "Icons/Syringe", False)]),
                  label("Hint", "for this level", 54, (-0, -130), color=SOFT)])
    return {"name": "FreePowerUpPopUp" if free else "InMidPowerUpPopUp", "layer": "UI",
            "components": [{"type": "RectTransform"}, {"type": "Canvas", "SortOrder": 30, "MatchWidthOrHeight": 0},
                           {"type": "CanvasGroup"},
                           {"type": "InMidGamePowerUpPupUpUI", "Location": "InMidPowerUp",
                            "SkinData": "shooting/skins/SyringeToxic", "img": "Panel/Picture"}],
            "children": [full_dim(), panel, take, no]}


def write(root, key, tree):
    write_json(os.path.join(root, key + ".json"), tree, indent=1)


RED = [1, 0.3, 0.34, 1]
INK = [0.1, 0.06, 0.16, 0.78]


def mesh(name, shape, mat, pos=(0, 0, 0), scale=1, rot=None, extra=(), layer=None):
    n = {"name": name, "position": list(pos), "scale": scale,
         "components": [{"type": "MeshRenderer", "Mesh": shape, "Materials": ["finales/materials/" + mat]}] + list(extra)}
    if rot:
        n["rotation"] = list(rot)
    if layer:
        n["layer"] = layer
    return n


def burst(color, count=30, name="Pop"):
    return {"name": name, "active": False, "components": [{
        "type": "ParticleSystem", "PlayOnAwake": True, "Looping": False, "Duration": 0.3,
        "Bursts": [{"Time": 0, "Count": count}], "EmissionRate": 0, "StartLifetime": [0.3, 0.6],
        "StartSpeed": [2.0, 5.0], "StartSize": [0.06, 0.16], "StartColor": color, "GravityModifier": 0.8,
        "Drag": 1.0, "Shape": "Sphere", "MaxParticles": 50, "SimulationSpace": "World",
        "Material": "enemies/materials/Pop"}]}


def pay_label(text_value, color="#FFE066FF"):
    return {"name": "Pay", "active": False, "position": [0, 0.9, 0],
            "components": [{"type": "WorldText", "Text": text_value, "Color": color, "Size": 0.6}]}


# Balloons: a coloured ball on a string, hit on "NoCollision" like an enemy part.
BALLOONS = {
    "Balloon": ("BallonBase", "BalloonGold", "#FFD23FFF", {"BaseCoins": 5}),
    "BalloonMultiplier": ("BalonMultipler", "BalloonViolet", "#B86BFFFF", {"BaseCoins": 5, "Multipler": 3}),
    "BalloonTnt": ("BalonTnt", "BalloonRed", "#FF4D4DFF", {"BaseCoins": 0, "Radius": 2.4}),
}


def balloon(key):
    kind, mat, color, fields = BALLOONS[key]
    component = {"type": kind, "ParticlesPop": "Pop", "text": "Pay", "TextObject": "Pay"}
    component.update(fields)
    children = [mesh("String", "Cylinder", "BalloonString", (0, -0.95, 0), [0.03, 0.5, 0.03]),
                mesh("Knot", "Sphere", mat, (0, -0.5, 0), 0.16), burst(color)]
    if kind == "BalonTnt":
        children += [mesh("Band", "Cylinder", "Dynamite", (0, 0, 0), [0.82, 0.12, 0.82]),
                     mesh("Fuse", "Cylinder", "BalloonString", (0, 0.5, 0), [0.04, 0.14, 0.04])]
    elif kind == "BalonMultipler":
        children += [mesh("Ring", "Cylinder", "BalloonGold", (0, 0, 0), [0.84, 0.06, 0.84]),
                     {"name": "Times", "position": [0, 0, -0.45],
                      "components": [{"type": "WorldText", "Text": "x%d" % fields["Multipler"], "Size": 0.35}]}]
    children.append(pay_label("+0"))
    return {"name": key, "layer": "NoCollision", "scale": 1,
            "components": [{"type": "MeshRenderer", "Mesh": "Sphere", "Materials": ["finales/materials/" + mat]},
                           {"type": "SphereCollider", "Radius": 0.5}, component],
            "children": children}


def helicopter():
    curve_up = [[0, 0.0], [0.3, 0.03], [1, 0.12]]
    curve_ahead = [[0, 0.0], [0.4, 0.0], [1, 0.1]]
    rotor = mesh("Rotor", "Box", "HeliDark", (0, 1.55, 0), [5.2, 0.05, 0.28],
                 extra=[{"type": "RotorSpin", "Speed": 900}],
                 )
    rotor["children"] = [mesh("Blade2", "Box", "HeliDark", (0, 0, 0), [0.054, 1, 18.6], )]
    return {"name": "Helicopter",
            "components": [{"type": "HelicopterFlayObjective", "FlaySpeed": 0.45, "XSpeedCurve": [[0, 0], [1, 0]],
                            "YSpeedCurve": curve_up, "ZSpeedCurve": curve_ahead}],
            "children": [mesh("Body", "Sphere", "HeliBody", (0, 0.8, 0), [1.8, 1.5, 2.6]),
                         mesh("Window", "Sphere", "HeliGlass", (0, 1.0, 0.75), [1.3, 0.9, 1.2]),
                         mesh("Tail", "Cylinder", "HeliBody", (0, 0.95, -2.2), [0.32, 1.4, 0.32], rot=[90, 0, 0]),
                         mesh("Fin", "Box", "HeliDark", (0, 1.35, -3.4), [0.08, 0.8, 0.5]),
                         mesh("SkidL", "Box", "HeliDark", (-0.7, 0.0, 0), [0.1, 0.1, 2.4]),
                         mesh("SkidR", "Box", "HeliDark", (0.7, 0.0, 0), [0.1, 0.1, 2.4]),
                         mesh("StrutL", "Box", "HeliDark", (-0.6, 0.2, 0), [0.08, 0.4, 0.08]),
                         mesh("StrutR", "Box", "HeliDark", (0.6, 0.2, 0), [0.08, 0.4, 0.08]),
                         rotor,
                         {"name": "Seat", "position": [0, 0.6, 0.2]}]}


def coin_runner():
    # A masked thief with a coin sack: gold reads as "coins" at a glance against the red grunts. Legs
    # and arms hang from pivots so the run and win clips can swing them.
    label = {"name": "Coins", "active": False, "position": [0, 2.1, 0],
             "components": [{"type": "WorldText", "Text": "+5", "Color": "#FFE066FF", "Size": 0.7}]}

    def limb(name, at, part, length, width):
        return {"name": name, "position": list(at),
                "children": [mesh(name + "Mesh", "Capsule", part, (0, -length / 2, 0), [width, length / 2, width])]}

    torso = {"name": "Torso", "position": [0, RUNNER_HIP, 0], "children": [
        mesh("Body", "Capsule", "RunnerGold", (0, 0.18, 0), [0.7, 0.5, 0.5]),
        mesh("Head", "Sphere", "RunnerSkin", (0, 0.74, 0), 0.42),
        mesh("Mask", "Box", "RunnerDark", (0, 0.78, 0.16), [0.44, 0.12, 0.16]),
        mesh("Sack", "Sphere", "RunnerSack", (0, 0.28, -0.38), [0.55, 0.6, 0.45]),
        mesh("Coin", "Cylinder", "BalloonGold", (0, 0.33, -0.64), [0.26, 0.03, 0.26], rot=[90, 0, 0]),
        limb("ArmL", (-0.4, 0.5, 0), "RunnerGold", 0.6, 0.16), limb("ArmR", (0.4, 0.5, 0), "RunnerGold", 0.6, 0.16)]}
    return {"name": "CoinRunner", "layer": "NoCollision",
            "components": [{"type": "CapsuleCollider", "Radius": 0.42, "Height": 1.8, "Direction": 1, "Center": [0, 0.9, 0]},
                           {"type": "Animator", "Controller": "finales/RunnerAnimator", "IkPass": False},
                           {"type": "EnemyAnimationController", "anim": "."},
                           {"type": "EnemyCoin", "MoveSpeed": 3, "ShootDistance": 3, "MoneyPrice": 5, "Health": 100,
                            "DestroyCharacterTime": 1.2, "MoneyText": "Coins", "DeadParticles": "Pop", "animcontrol": "."}],
            "children": [limb("LegL", (-0.17, RUNNER_HIP, 0), "RunnerDark", 0.85, 0.22),
                         limb("LegR", (0.17, RUNNER_HIP, 0), "RunnerDark", 0.85, 0.22),
                         torso, burst("#FFD23FFF", 40), label]}


RUNNER_HIP = 0.88


def clip_keys(period, values):
    step = period / (len(values) - 1)
    return [[round(i * step, 4), v] for i, v in enumerate(values)]


def runner_animator():
    # Idle: a nervous sway; run: legs and arms swing opposite, the body leans in and bobs; win: the
    # sack is theirs, arms up and hopping on the spot.
    def rot(path, x=None, z=None):
        channel = {"Path": path, "Property": "Rotation"}
        if x is not None:
            channel["X"] = x
        if z is not None:
            channel["Z"] = z
        return channel

    def bob(period, values):
        return {"Path": "Torso", "Property": "Position", "Y": clip_keys(period, values)}

    def still(value, period):
        return [[0, value], [period, value]]

    idle, run, win = 1.6, 0.5, 0.6
    h = RUNNER_HIP
    clips = [
        {"Name": "Idle", "Length": idle, "Loop": True, "Channels": [
            bob(idle, [h, h + 0.02, h]), rot("Torso", x=clip_keys(idle, [0, 3, 0])),
            rot("LegL", x=still(0, idle)), rot("LegR", x=still(0, idle)),
            rot("Torso/ArmL", x=clip_keys(idle, [0, 6, 0]), z=still(-8, idle)),
            rot("Torso/ArmR", x=clip_keys(idle, [0, -6, 0]), z=still(8, idle))]},
        {"Name": "Run", "Length": run, "Loop": True, "Channels": [
            bob(run, [h, h + 0.08, h, h + 0.08, h]), rot("Torso", x=still(14, run)),
            rot("LegL", x=clip_keys(run, [40, 0, -40, 0, 40])), rot("LegR", x=clip_keys(run, [-40, 0, 40, 0, -40])),
            rot("Torso/ArmL", x=clip_keys(run, [-45, 0, 45, 0, -45]), z=still(-10, run)),
            rot("Torso/ArmR", x=clip_keys(run, [45, 0, -45, 0, 45]), z=still(10, run))]},
        {"Name": "Win", "Length": win, "Loop": True, "Channels": [
            bob(win, [h, h + 0.22, h]), rot("Torso", x=clip_keys(win, [-4, -10, -4])),
            rot("LegL", x=clip_keys(win, [0, -12, 0])), rot("LegR", x=clip_keys(win, [0, -12, 0])),
            rot("Torso/ArmL", x=still(-10, win), z=clip_keys(win, [-150, -170, -150])),
            rot("Torso/ArmR", x=still(-10, win), z=clip_keys(win, [150, 170, 150]))]}]
    return {"type": "AnimatorController",
            "Parameters": [{"Name": "Move", "Kind": "Bool"}, {"Name": "Atack", "Kind": "Trigger"},
                           {"Name": "Win", "Kind": "Trigger"}],
            "DefaultState": "Idle",
            "States": [{"Name": n, "Clip": n} for n in ("Idle", "Run", "Win")],
            "Transitions": [
                {"From": "", "To": "Win", "Conditions": [{"Parameter": "Win", "Mode": "If"}], "Duration": 0.15},
                {"From": "Idle", "To": "Run", "Conditions": [{"Parameter": "Move", "Mode": "If"}], "Duration": 0.15}],
            "Clips": clips}


def fill_target():
    # A big flask on a stand: darts dock in its bulb, the liquid rises and the bulb swells as it fills.
    return {"name": "FillTarget",
            "children": [mesh("Stand", "Cylinder", "HeliDark", (0, 0.6, 0), [0.5, 0.6, 0.5]),
                         {"name": "Bulb", "layer": "NoCollision", "position": [0, 2.2, 0], "scale": 2.0,
                          "components": [{"type": "MeshRenderer", "Mesh": "Sphere", "Materials": ["finales/materials/FlaskGlass"]},
                                         {"type": "SphereCollider", "Radius": 0.5},
                                         {"type": "FinishDamagiable", "MaxHealth": 400, "BaseImpulutSpeed": 40,
                                          "FlowParticleTime": 2, "WaitParticleTime": 0.6},
                                         {"type": "SetBlendShapeGm", "Finish": "Bulb", "StartValue": 0, "FinishValue": 55,
                                          "skin": "Bulb"}]},
                         mesh("Liquid", "Cylinder", "FlaskLiquid", (0, 1.45, 0), [1.3, 0.08, 1.3],
                              extra=[{"type": "SetPositionGm", "Finish": "Bulb", "StartPoint": "Low", "FinishPoint": "High"}]),
                         {"name": "Low", "position": [0, 1.45, 0]}, {"name": "High", "position": [0, 2.95, 0]},
                         {"name": "Label", "position": [0, 3.9, 0],
                          "components": [{"type": "WorldText", "Text": "FILL IT UP!", "Color": "#7CF5FFFF", "Size": 0.55}]}]}


# The gun sits in the hands like the syringe does: hand-sized, to the lower right of the view, its
# muzzle ahead of the fingers. GUN_SIZE scales the model; GUN_AT shifts it within the rig.
GUN_SIZE = 0.3
GUN_AT = (-0.02, -0.015, 0.0)


def gun_part(name, shape, mat, pos, scale, rot=None):
    at = [round(GUN_AT[i] + pos[i] * GUN_SIZE, 4) for i in range(3)]
    return mesh(name, shape, mat, at, [round(v * GUN_SIZE, 4) for v in scale], rot=rot)


def machine_gun():
    muzzle = [round(GUN_AT[i] + (0, 0.02, -0.5)[i] * GUN_SIZE, 4) for i in range(3)]
    return {"name": "MachineGun",
            "components": [{"type": "MachineGunLogic", "Bullet": "shooting/darts/Syringe", "Position": "Muzzle",
                            "ShootDelay": 0.1}],
            "children": [gun_part("Body", "Box", "GunBody", (0, 0, -0.05), [0.09, 0.11, 0.34]),
                         gun_part("Barrel", "Cylinder", "GunMetal", (0, 0.02, -0.3), [0.045, 0.16, 0.045], rot=[90, 0, 0]),
                         gun_part("Drum", "Cylinder", "BalloonGold", (0, -0.07, -0.06), [0.14, 0.05, 0.14], rot=[0, 0, 90]),
                         gun_part("Grip", "Box", "GunMetal", (0, -0.1, 0.06), [0.05, 0.14, 0.06], rot=[15, 0, 0]),
                         {"name": "Muzzle", "position": muzzle}]}


def machine_gun_record():
    return {"type": "SyringaSkinData", "sprite": "icons/skins/MachineGun", "Prefab": "shooting/guns/MachineGun",
            "EnemyFillColor": "#FFD23FFF", "EnemyFillTexture": "fills/Dots", "Typeshooting": "MachineGun"}


def runner_layout(rows):
    # rows: (x, z, speed) places in front of the spawner, all facing the player.
    return {"type": "PositionData", "Positions": [
        {"Position": [x, 0, z], "Rotation": [0, 1, 0, 0], "Type": 0, "SecondData": speed} for x, z, speed in rows]}


LAYOUTS = {
    "RunnersWide": [(-4, 0, 2.6), (-1.5, 1.5, 3.0), (1.5, 1.0, 2.8), (4, 0, 2.6), (0, 4, 3.4)],
    "RunnersWedge": [(0, 0, 3.2), (-2, 2, 3.0), (2, 2, 3.0), (-4, 4, 2.8), (4, 4, 2.8), (0, 6, 3.6)],
}


def aim_screen():
    bar = lambda name, pos, size: node(name, pos, size, [image(WHITE, target=False)])
    aim = node("Aim", (0, 0), (150, 150), [], [
        node("Ring", (0, 0), (150, 150), [image([1, 1, 1, 0.9], "Icons/Star", False)]),
        bar("Up", (0, 52), (10, 40)), bar("Down", (0, -52), (10, 40)),
        bar("Left", (-52, 0), (40, 10)), bar("Right", (52, 0), (40, 10)),
        node("Dot", (0, 0), (18, 18), [image(RED, target=False)])], lo=(0, 0), active=False)
    return {"name": "MachineGunAim", "layer": "UI",
            "components": [{"type": "RectTransform"}, {"type": "Canvas", "SortOrder": 4, "MatchWidthOrHeight": 0},
                           {"type": "CanvasGroup", "BlocksRaycasts": False}, {"type": "MachineGunUIAim", "Aim": "Aim"}],
            "children": [aim]}


def tutorial_screen():
    return {"name": "MachineGunTutorial", "layer": "UI",
            "components": [{"type": "RectTransform"}, {"type": "Canvas", "SortOrder": 6, "MatchWidthOrHeight": 0},
                           {"type": "CanvasGroup", "BlocksRaycasts": False}, {"type": "MachineGunUITutorial"}],
            "children": [node("Band", (0, -420), (1080, 300), [image(INK, target=False)], [
                label("Hold", "HOLD TO FIRE!", 96, (0, 50), (1000, 130), GOLD),
                label("Hint", "keep your finger down and sweep", 52, (0, -55), (1000, 90), SOFT)]),
                node("Finger", (0, -160), (150, 150), [image(WHITE, "Icons/Check", False), pop(0.0, 0.7)])]}


def scale_keys(keys):
    return {"X": keys, "Y": keys, "Z": [[0, 1], [keys[-1][0], 1]]}


def timer_looks():
    # Idle: the warning backing hidden; low time: it shows and breathes; end time: fast, bigger beats.
    # The looks beat the panel's face, so the display's own swap can scale the whole timer.
    def clip(name, length, keys, warn):
        return {"Name": name, "Length": length, "Loop": True, "Channels": [
            dict({"Path": "Face", "Property": "Scale"}, **scale_keys(keys)),
            dict({"Path": "Warn", "Property": "Scale"}, **scale_keys(warn))]}
    return {"type": "AnimatorController",
            "Parameters": [{"Name": "low_time", "Kind": "Bool"}, {"Name": "end_time", "Kind": "Bool"}],
            "DefaultState": "Idle",
            "States": [{"Name": "Idle", "Clip": "Idle"}, {"Name": "Low", "Clip": "Low"}, {"Name": "End", "Clip": "End"}],
            "Transitions": [
                {"From": "Idle", "To": "Low", "Conditions": [{"Parameter": "low_time", "Mode": "If"}]},
                {"From": "", "To": "End", "Conditions": [{"Parameter": "end_time", "Mode": "If"}]}],
            "Clips": [clip("Idle", 1, [[0, 1], [1, 1]], [[0, 0], [1, 0]]),
                      clip("Low", 0.8, [[0, 1], [0.4, 1.08], [0.8, 1]], [[0, 1], [0.8, 1]]),
                      clip("End", 0.4, [[0, 1], [0.2, 1.18], [0.4, 1]], [[0, 1], [0.2, 1.1], [0.4, 1]])]}


def finale_looks():
    # "swap": the finale's counters pop in over the level display; "timer_off": the countdown swells
    # and shrinks away as the helicopter lifts off.
    def scale(path, keys):
        return dict({"Path": path, "Property": "Scale"}, **scale_keys(keys))
    pop_in = [[0, 0.3], [0.22, 1.12], [0.4, 1]]
    return {"type": "AnimatorController",
            "Parameters": [{"Name": "swap", "Kind": "Trigger"}, {"Name": "timer_off", "Kind": "Trigger"}],
            "DefaultState": "Level",
            "States": [{"Name": n, "Clip": n} for n in ("Level", "Swap", "TimerOff")],
            "Transitions": [
                {"From": "", "To": "Swap", "Conditions": [{"Parameter": "swap", "Mode": "If"}]},
                {"From": "", "To": "TimerOff", "Conditions": [{"Parameter": "timer_off", "Mode": "If"}]}],
            "Clips": [
                {"Name": "Level", "Length": 1, "Loop": True, "Channels": [
                    scale("AmmoCounter", [[0, 1], [1, 1]]), scale("TimerPanel", [[0, 1], [1, 1]])]},
                {"Name": "Swap", "Length": 0.4, "Loop": False, "Channels": [
                    scale("AmmoCounter", pop_in), scale("TimerPanel", pop_in)]},
                {"Name": "TimerOff", "Length": 0.45, "Loop": False, "Channels": [
                    scale("TimerPanel", [[0, 1], [0.15, 1.12], [0.45, 0]])]}]}


# The countdown sits below the level's progress bar (its top 215 px), clear of the coin and headshot
# counters.
FINALE_PANEL_Y = -380


def finale_hud():
    # The darts left sit low between the hands, clear of the balloons that fill the upper view.
    counter = node("AmmoCounter", (0, 560), (420, 150), [image(INK, target=False)], [
        node("Icon", (-130, 0), (110, 110), [image(WHITE, "Icons/Syringe", False)]),
        node("Count", (60, 0), (240, 140), [text("0", 100, GOLD), {"type": "RemaningShootsBalonUI"}]),
        label("Caption", "DARTS", 40, (0, -100), (300, 60), SOFT)], lo=(0.5, 0), active=False)
    more = advert_button("MoreDarts", (0, 820), (560, 170), click("MoreBallonsUI", "Clicked", "MoreDarts"),
                         [node("AdIcon", (-200, 0), (100, 100), [image(WHITE, "Icons/Advert", False)]),
                          label("Label", "+5 DARTS", 76, (50, 0), (400, 150))],
                         [{"type": "MoreBallonsUI", "Animation": "MoreDarts/Icons"}, pop(0.0, 0.8)], lo=(0.5, 0), active=False)
    more["children"].append(node("Icons", (0, 0), (10, 10), [
        {"type": "HeadshootAnimationUI", "RefObject": "hud/HeadshotIcon", "Time": 0.5, "GoPosition": "MoreDarts/Icons",
         "StartPositionRect": "AmmoCounter/Icon", "FinalScale": 1}]))
    timer = node("TopTimer", (0, 0), (620, 170), [
                 {"type": "Animator", "Controller": "finales/TimerLooks", "IkPass": False},
                 {"type": "UITopTimer", "Text": "TimerPanel/TopTimer/Face/Seconds", "FillImg": "TimerPanel/TopTimer/Face/Bar/Fill",
                  "LowTimeValue": 5, "EndTimeValue": 2.5, "Anim": "TimerPanel/TopTimer"}], [
        node("Warn", (0, 0), (640, 190), [image([1, 0.25, 0.3, 0.85], target=False)]),
        node("Face", (0, 0), (620, 170), [image(INK, target=False)], [
            node("Clock", (-220, 20), (100, 100), [image(WHITE, "Icons/Star", False)]),
            node("Seconds", (40, 20), (300, 120), [text("0", 100)]),
            node("Bar", (0, -55), (540, 30), [image([1, 1, 1, 0.25], target=False)], [
                node("Fill", (0, 0), (0, 0), [{"type": "Image", "Color": GOLD, "DrawMode": "Filled", "Fill": "Horizontal",
                                               "RaycastTarget": False}], lo=(0, 0), hi=(1, 1))])])])
    timer_panel = node("TimerPanel", (0, FINALE_PANEL_Y), (620, 170), [], [timer], lo=(0.5, 1), active=False)
    # In the headshot counter's place (right-aligned like it): each headshot is a second more at the
    # helicopter, so the count is captioned as time.
    timer_headshots = node("TimerHeadshots", (-40, -170), (260, 110), [
        {"type": "HeadshootCounterUI", "Text": "TimerHeadshots/Count"}], [
        node("Icon", (48, 0), (96, 96), [image(GOLD, "Icons/Headshot", False)], lo=(0, 0.5)),
        node("Count", (55, 6), (-110, -20), [text("+0", 64)], lo=(0, 0), hi=(1, 1)),
        label("Caption", "SECONDS", 30, (55, -46), (150, 40), SOFT)], lo=(1, 1), active=False)
    timer_headshots["components"][0]["Pivot"] = [1, 1]
    return {"name": "FinaleHud", "layer": "UI",
            "components": [{"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [0, 0]},
                           {"type": "Animator", "Controller": "finales/FinaleLooks", "IkPass": False, "enabled": False},
                           {"type": "MainUISetter", "Anim": ".", "TimerHeadshoots": "TimerHeadshots", "MoreDartsUI": "MoreDarts",
                            "AmmoCounterFinish": "AmmoCounter", "TimerFinish": "TimerPanel", "TimerTop": "TimerPanel/TopTimer"}],
            "children": [counter, more, timer_panel, timer_headshots]}


MATERIALS = {
    "BalloonGold": material("#FFD23FFF", rim=0.5), "BalloonViolet": material("#B86BFFFF", rim=0.5),
    "BalloonRed": material("#FF4D4DFF", rim=0.5), "BalloonString": material("#F4F0FFFF"),
    "Dynamite": material("#3A2530FF"), "HeliBody": material("#2FB8A6FF", rim=0.4), "HeliDark": material("#2A2438FF"),
    "HeliGlass": material("#9EE7FFFF", rim=0.8), "RunnerGold": material("#FFC233FF"), "RunnerDark": material("#30263FFF"),
    "RunnerSkin": material("#F2B38CFF"), "RunnerSack": material("#B98B5AFF"), "FlaskGlass": material("#BDF6FF55", "Transparent", 0.9),
    "FlaskLiquid": material("#7CF5FFFF", rim=0.6), "GunBody": material("#2A2438FF"), "GunMetal": material("#8A8FA8FF"),
}


def main(root):
    write(root, "templates/ui/InMidPowerUpPopUp", power_up_pop_up(False))
    write(root, "templates/ui/FreePowerUpPopUp", power_up_pop_up(True))
    write(root, "templates/ui/MachineGunAim", aim_screen())
    write(root, "templates/ui/MachineGunTutorial", tutorial_screen())
    write(root, "templates/ui/FinaleHud", finale_hud())
    write(root, "data/finales/TimerLooks", timer_looks())
    write(root, "data/finales/FinaleLooks", finale_looks())
    for key in BALLOONS:
        write(root, "templates/finales/" + key, balloon(key))
    write(root, "templates/finales/Helicopter", helicopter())
    write(root, "templates/finales/CoinRunner", coin_runner())
    write(root, "data/finales/RunnerAnimator", runner_animator())
    write(root, "templates/finales/FillTarget", fill_target())
    write(root, "templates/shooting/guns/MachineGun", machine_gun())
    write(root, "data/shooting/skins/MachineGun", machine_gun_record())
    for key, rows in LAYOUTS.items():
        write(root, "data/finales/" + key, runner_layout(rows))
    for key, value in MATERIALS.items():
        write(root, "data/finales/materials/" + key, value)


if __name__ == "__main__":
    main(sys.argv[1])
