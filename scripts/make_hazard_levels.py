#!/usr/bin/env python3
"""Writes the levels of props, hazards and power-ups after the other shipped levels.

Each arena is a row of enemies (as in make_levels.py, plus R a rocketeer and S a shield guard) and the
props standing among them; a power-up stop switches the dart for the rest of the level.
Numbered by scripts/make_all_levels.py (run it, or this script, after changing anything here).
"""
import content_kit as base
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
        delay = 1.0 if i == len(plan["arenas"]) - 1 else None
        # Hazard arenas spread their enemies a little wider, around the props.
        route.append(base.arena(n, name, [-side * plan["turn"] * 0.35, 0, z], row, props, KINDS, 2.2, delay))
        objectives.append(f"Route/{name}")
    z += 32
    route.append(base.win_finish(z))
    objectives.append("Route/Finish")
    return dress_level(base.level_root(n, False, base.ground(z), route, objectives, plan["speed"]), n, "Route/Finish")


def write_levels(out, first):
    return base.write_run(out, first, LEVELS, level)


if __name__ == "__main__":
    import make_all_levels
    make_all_levels.main()
