#!/usr/bin/env python3
"""Writes the levels of props, hazards and power-ups after the other shipped levels.

Each arena is a row of enemies (as in make_levels.py, plus R a rocketeer and S a shield guard) and the
props standing among them; a power-up stop switches the dart for the rest of the level.
Numbered by scripts/make_all_levels.py (run it, or this script, after changing anything here).
"""
import make_levels as base
from make_scenery import dress_level

KINDS = {**base.KINDS, "R": ("Rocketeer", 0.5, 22.0), "S": ("ShieldGuard", 1.0, 15.0)}

# Per level: the power-up taken on the way (and before which arena), and per arena its row and props
# as (template, x, z[, overrides]).
LEVELS = [
    dict(turn=6, rise=1.0, speed=15, power_up=("Dynamite", 2), arenas=[
        ("GG", [("props/DynamiteBarrel", 0.0, 15.0), ("props/Inflatable", -3.5, 11.0), ("props/Inflatable", 3.5, 12.0)]),
        ("GXG", [("props/DynamiteBarrel", -1.2, 17.5), ("props/DynamiteBarrel", 1.6, 16.5), ("props/Inflatable", 0.0, 10.0)]),
        ("G", [("props/PiggyBank", 2.5, 9.0)]),
    ]),
    dict(turn=8, rise=1.5, speed=16, power_up=("Rocket", 1), arenas=[
        ("SG", [("props/Inflatable", -4.0, 10.0)]),
        ("GRG", [("props/DynamiteBarrel", 0.0, 19.5)]),
        ("SRS", [("props/PiggyBank", -3.0, 9.0)]),
    ]),
    dict(turn=8, rise=2.0, speed=16, power_up=("Swallow", 0), arenas=[
        ("GG", [("props/Hostage", 0.0, 13.0)]),
        ("GBG", [("props/Hostage", 2.6, 12.0), ("props/Jet", -2.0, 10.0), ("props/Spikes", 0.0, 7.0)]),
        ("GXG", [("props/Pusher", 0.0, 10.0), ("props/Inflatable", 3.5, 9.0)]),
    ]),
    dict(turn=10, rise=2.5, speed=17, power_up=("Ufo", 0), arenas=[
        ("BG", [("props/DynamiteBarrel", -2.5, 15.0)]),
        ("RSG", [("props/Hostage", -3.2, 12.0)]),
        ("GXBG", [("props/DynamiteBarrel", 0.0, 18.0), ("props/Inflatable", -4.0, 10.0)]),
    ]),
]

# What a prop needs from its arena: started when the player arrives, or counted as one of its objectives.
STARTED_ON_ARRIVAL = {
    "Rocketeer": [("Launcher", "TimeDelayedEvent", "StartEvent")],
    "Jet": [("Volume", "DuicaDamage", "Enable"), ("Flame", "GameObject", "SetActive")],
}


def enemy(n, kind, k, count, names):
    # Hazard arenas spread their enemies a little wider, around the props.
    return base.enemy(n, kind, k, count, names, kinds=KINDS, spacing=2.2)


def arrival(path, key):
    wiring = []
    for child, component, method in STARTED_ON_ARRIVAL.get(key, []):
        listener = {"target": f"{path}/{child}", "component": component, "method": method}
        if method == "SetActive":
            listener["arg"] = True
        wiring.append(listener)
    return wiring


def power_up_stop(name, z, power_up):
    """A stop where the dart changes: a floating crate shows the power-up's colour."""
    crate = {"name": "Crate", "position": [0, 1.2, 6], "scale": 0.8, "components": [
        {"type": "MeshRenderer", "Mesh": "Box", "Materials": ["props/materials/BarrelBand"]}],
        "children": [{"name": "Label", "position": [0, 1.0, 0], "components": [
            {"type": "WorldText", "Text": power_up.upper() + "!", "Size": 0.5, "Color": "#FFD166"}]}]}
    pick = {"name": "PowerUp", "components": [
        {"type": "SetSkinObjective", "Skin": f"shooting/skins/PowerUp{power_up}"}]}
    return base.cp(name, [0, 0, z], 0.33, {"type": "MovingArena", "Objectives": [f"Route/{name}/PowerUp"]},
                   base.platform() + [crate, pick])


def level(n, plan):
    route = [base.cp("Start", [0, 0, 0], 0, {"type": "MovingArena"}, base.platform())]
    objectives = ["Route/Start"]
    power_up, before = plan["power_up"]
    z = 0.0
    for i, (row, props) in enumerate(plan["arenas"]):
        if i == before:
            z += 24
            route.append(power_up_stop("PowerUpStop", z, power_up))
            objectives.append("Route/PowerUpStop")
        side = 1 if (i + n) % 2 == 0 else -1
        hill = round(plan["rise"] * (0.5 + 0.5 * ((i * 7 + n) % 5) / 4), 1)
        z += 30
        route.append(base.cp(f"Bend{i+1}", [side * plan["turn"], hill, z]))
        z += 30
        name = f"Arena{i+1}"
        kids = base.platform()
        names, kinds, started = [], [], []
        for k, kind in enumerate(row):
            enemy_name, node = enemy(n, kind, k, len(row), kinds)
            kids.append(node)
            names.append(f"Route/{name}/{enemy_name}")
            started += arrival(f"Route/{name}/{enemy_name}", KINDS[kind][0])
        for p, (key, x, pz) in enumerate(props):
            prop = key.split("/")[1]
            prop_name = f"{prop}{p+1}"
            kids.append({"template": key, "name": prop_name, "position": [x, 0, pz]})
            started += arrival(f"Route/{name}/{prop_name}", prop)
            if prop == "PiggyBank":
                names.append(f"Route/{name}/{prop_name}")
        arena = {"type": "MovingArena", "Objectives": names}
        if started:
            arena["PlayerReachedArena"] = started
        for p, (key, x, pz) in enumerate(props):
            if key == "props/Hostage":
                kids[-len(props) + p].setdefault("overrides", {})["."] = {"SaveMeObjective": {"arena": f"Route/{name}"}}
        if i == len(plan["arenas"]) - 1:
            arena.update({"IsDelayed": True, "Delay": 1.0})
        route.append(base.cp(name, [-side * plan["turn"] * 0.35, 0, z], 0.33, arena, kids))
        objectives.append(f"Route/{name}")
    z += 32
    route.append(base.cp("Finish", [0, 0, z], 0, {"type": "MovingArena", "Objectives": ["Route/Finish/Win"]},
                         base.platform(True) + [{"name": "Win", "position": [0, 0, 6], "components": [{"type": "WinObjective"}]}]))
    objectives.append("Route/Finish")
    ground = {"name": "Ground", "position": [0, -0.6, z / 2], "scale": [160, 0.2, z + 120],
              "components": [{"type": "MeshRenderer", "Mesh": "Box", "Materials": ["materials/Ground"]}, {"type": "BoxCollider"}]}
    return dress_level({
        "name": f"Level{n}",
        "components": [{"type": "BossLevelData", "IsBossLevel": False}],
        "children": [ground,
                     {"name": "Route", "components": [{"type": "Spline"}], "children": route},
                     {"template": "player/Rig", "name": "PlayerRig",
                      "overrides": {".": {"SplineFollower": {"Spline": "Route", "Speed": plan["speed"]},
                                          "MovingController": {"Objectives": objectives}}}}]}, n, "Route/Finish")


def write_levels(out, first):
    """Writes these levels numbered from `first`; returns how many."""
    for index, plan in enumerate(LEVELS):
        base.write_level(out, first + index, level(first + index, plan))
    return len(LEVELS)


if __name__ == "__main__":
    import make_all_levels
    make_all_levels.main()
