#!/usr/bin/env python3
"""Writes the levels of the route's extras: a fork chosen by shooting a road sign, a boat ride
through speed zones, and placard carriers whose hands follow their placards by limb IK.

Numbered by scripts/make_all_levels.py (run it, or this script, after changing anything here).
The props are written by scripts/make_route_props.py.
"""
import make_levels as base
from make_scenery import dress_level

KINDS = {**base.KINDS, "P": ("PlacardGrunt", 1.4, 15.0)}


def arena_stop(name, at, row, n, delayed=False):
    """A stop with a row of enemies (see make_levels.py); placards start swaying when the player arrives."""
    kids = base.platform()
    names, kinds, sway = [], [], []
    for k, kind in enumerate(row):
        enemy_name, node = base.enemy(n, kind, k, len(row), kinds, kinds=KINDS, spacing=2.2)
        kids.append(node)
        names.append(f"{name}/{enemy_name}")
        if kind == "P":
            sway.append({"target": f"{name}/{enemy_name}/Placard", "component": "PointsBlendingAnimation",
                         "method": "PlayAnimation"})
    moving = {"type": "MovingArena", "Objectives": names}
    if sway:
        moving["PlayerReachedArena"] = sway
    if delayed:
        moving.update({"IsDelayed": True, "Delay": 1.0})
    return base.cp(name.split("/")[-1], at, 0.33, moving, kids)


def finish(z):
    return base.cp("Finish", [0, 0, z], 0, {"type": "MovingArena", "Objectives": ["Route/Finish/Win"]},
                   base.platform(True) + [{"name": "Win", "position": [0, 0, 6], "components": [{"type": "WinObjective"}]}])


def road(name, points):
    return {"name": name, "components": [{"type": "Spline"}], "children": points}


def assemble(n, z_end, roads, objectives, extra_children=(), finish="Route/Finish"):
    ground = {"name": "Ground", "position": [0, -0.6, z_end / 2], "scale": [160, 0.2, z_end + 120],
              "components": [{"type": "MeshRenderer", "Mesh": "Box", "Materials": ["materials/Ground"]}, {"type": "BoxCollider"}]}
    rig = {"template": "player/Rig", "name": "PlayerRig",
           "overrides": {".": {"SplineFollower": {"Spline": "Route"}, "MovingController": {"Objectives": objectives}}}}
    return dress_level({"name": f"Level{n}", "components": [{"type": "BossLevelData", "IsBossLevel": False}],
                        "children": [ground] + list(roads) + list(extra_children) + [rig]}, n, finish)


def fork_level(n):
    """Straight on (left sign) through a brute's arena, or right (right sign) round a quieter detour
    that joins the main road again at a switch point."""
    fork_z, join_z = 110, 190
    # Both signs in view from the stop, far enough apart to aim at one.
    signs = [{"template": "route/SignLeft", "name": "SignLeft", "position": [-2.1, 0, 12]},
             {"template": "route/SignRight", "name": "SignRight", "position": [2.1, 0, 12]},
             {"name": "Look", "position": [0, 1.8, 12]}]
    fork = {"name": "Choice", "components": [{
        "type": "ChangeRoad", "LeftSign": "Route/Fork/SignLeft/Board", "RightSign": "Route/Fork/SignRight/Board",
        "LookPoint": "Route/Fork/Look",
        "Left": {"Spline": "Route"},
        "Right": {"Spline": "Detour", "OllArena": ["Detour/Side1", "Detour/Join"]}}]}
    main = [base.cp("Start", [0, 0, 0], 0, {"type": "MovingArena"}, base.platform()),
            base.cp("Bend1", [6, 1.0, 30]),
            arena_stop("Route/Arena1", [-2, 0, 60], "GGX", n),
            base.cp("Fork", [0, 0, fork_z], 0, {"type": "MovingArena", "Objectives": ["Route/Fork/Choice"]},
                    base.platform() + signs + [fork]),
            arena_stop("Route/Arena2", [-7, 0, 150], "GBGX", n),
            base.cp("Join", [0, 0, join_z], 0),
            arena_stop("Route/Arena3", [3, 0, 230], "GXG", n, delayed=True),
            finish(262)]
    join = {"name": "Switch", "components": [{
        "type": "SetToNeededRoadPoint", "TrayToCalculateSetedPosition": True,
        "NewRoad": {"Spline": "Route", "OllArena": ["Route/Arena3", "Route/Finish"]}}]}
    detour = [base.cp("From", [0, 0, fork_z], 0),
              base.cp("Out", [12, 0.5, 128]),
              arena_stop("Detour/Side1", [14, 0, 150], "GG", n),
              base.cp("Back", [9, 0.5, 172]),
              base.cp("Join", [0, 0, join_z], 0, {"type": "MovingArena", "Objectives": ["Detour/Join/Switch"],
                                                   "CostomArenaId": True, "CostomIdName": "!"}, [join])]
    objectives = ["Route/Start", "Route/Arena1", "Route/Fork", "Route/Arena2", "Route/Arena3", "Route/Finish"]
    return assemble(n, 262, [road("Route", main), road("Detour", detour)], objectives)


def boat_level(n):
    """Shore, a boat to blow up, a fast stretch of water with a floating stop, a slow run in to the
    landing stage, and the last arena on the far shore."""
    boat = {"template": "route/Boat", "name": "Boat", "position": [0, 0, 3.6], "rotation": [0, 90, 0]}
    water_from, water_to = 106, 206
    water = {"template": "route/Water", "name": "Water", "position": [0, -0.08, (water_from + water_to) / 2],
             "scale": [36, 1, water_to - water_from]}
    main = [base.cp("Start", [0, 0, 0], 0, {"type": "MovingArena"}, base.platform()),
            base.cp("Bend1", [-6, 1.0, 30]),
            arena_stop("Route/Arena1", [2, 0, 60], "GXG", n),
            base.cp("Shore", [0, 0, 100], 0, {"type": "MovingArena", "Objectives": ["Route/Shore/Boat"]},
                    base.platform() + [boat]),
            base.cp("Fast", [0, 0, 122], 0, children=[{"template": "route/SpeedUp", "name": "SpeedUp",
                                                          "overrides": {".": {"PlayerTriggerSpeedSetter": {"NewSpeed": 34}}}}]),
            arena_stop("Route/Island", [5, 0, 160], "GBG", n),
            base.cp("Slow", [0, 0, 188], 0, children=[{"template": "route/SlowDown", "name": "SlowDown",
                                                          "overrides": {".": {"PlayerTriggerSpeedSetter": {"NewSpeed": 20}}}}]),
            base.cp("Landing", [0, 0, water_to], 0, children=[{"template": "route/BoatExit", "name": "BoatExit"}]),
            arena_stop("Route/Arena3", [-3, 0, 246], "GXGG", n, delayed=True),
            finish(278)]
    objectives = ["Route/Start", "Route/Arena1", "Route/Shore", "Route/Island", "Route/Arena3", "Route/Finish"]
    return assemble(n, 278, [road("Route", main)], objectives, [water])


# The route builder's rules (popshot --build-route, RouteBuilder in src/game/route), for levels laid out
# as platforms: sharp corners at every entry and exit, and between platforms a bridge point lifted
# UP over the higher end and DISTANCE off it; arenas named Arena00, Arena01, ... in riding order;
# points to the centimetre, halves to the even neighbour (Python's round does the same).
UP, DISTANCE = 1.5, 3.0


def sharp(name, at, arena=None, children=None):
    node = {"name": name, "position": [round(v, 2) + 0.0 for v in at],
            "components": [{"type": "SplineControlPoint", "AutoHandles": False, "AutoHandleDistance": 0}]}
    if arena:
        node["components"].append(arena)
    if children:
        node["children"] = children
    return node


def bridge(last, entry):
    towards = [l - e for l, e in zip(last, entry)]
    length = sum(v * v for v in towards) ** 0.5
    d = [v / length for v in towards] if length >= 0.00001 else [0.0, 0.0, 0.0]
    flat = [d[0], 0.0, d[2]]
    if entry[1] > last[1] - UP:
        return [entry[0] + flat[0] * DISTANCE, entry[1] + UP, entry[2] + flat[2] * DISTANCE]
    return [last[0] - flat[0] * DISTANCE, last[1] + UP, last[2] - flat[2] * DISTANCE]


def block(i, entry, exit_, spawn):
    """The building under a rooftop: from the ground up to the roof, round the route and the spawn area."""
    xs = [entry[0], exit_[0], spawn[0] - 3, spawn[0] + 3]
    zs = [entry[2], exit_[2], spawn[2] - 2, spawn[2] + 2]
    low_x, high_x, low_z, high_z = min(xs) - 1.5, max(xs) + 1.5, min(zs) - 1.5, max(zs) + 1.5
    top = min(entry[1], exit_[1])
    return {"name": f"Block{i:02d}", "position": [round((low_x + high_x) / 2, 2), round((top - 0.5) / 2, 2), round((low_z + high_z) / 2, 2)],
            "scale": [round(high_x - low_x, 2), round(max(top + 0.5, 0.1), 2), round(high_z - low_z, 2)],
            "components": [{"type": "MeshRenderer", "Mesh": "Box", "Materials": ["materials/Platform"]}, {"type": "BoxCollider"}]}


def rooftop_level(n, roofs):
    """Placard carriers on rooftops of different heights, the ride arcing over the gaps between them."""
    points, blocks, objectives = [], [], []
    last = None
    for i, (entry, exit_, row) in enumerate(roofs):
        name = f"Arena{i:02d}"
        spawn = [entry[0], entry[1], entry[2] + 14]
        if last is not None:
            points.append(sharp(f"Bridge{len(points):02d}", bridge(last, entry)))
        if i == 0:
            arena, kids = {"type": "MovingArena"}, []
        elif i == len(roofs) - 1:
            arena = {"type": "MovingArena", "Objectives": [f"Route/{name}/Win"]}
            kids = [{"name": "Win", "position": [0, 0, 6], "components": [{"type": "WinObjective"}]}]
        else:
            stop = arena_stop(f"Route/{name}", entry, row, n, delayed=i == len(roofs) - 2)
            arena, kids = stop["components"][1], stop["children"][1:]
        points.append(sharp(name, entry, arena, kids))
        points.append(sharp(f"Exit{i:02d}", exit_))
        blocks.append(block(i, entry, exit_, spawn))
        objectives.append(f"Route/{name}")
        last = exit_
    return assemble(n, roofs[-1][1][2], [road("Route", points)], objectives, [{"name": "Roofs", "children": blocks}],
                    finish=f"Route/Arena{len(roofs) - 1:02d}")


def placard_level(n):
    return rooftop_level(n, [([0, 0, 0], [0, 0, 8], ""),
                             ([2, 1.5, 24], [2, 1.5, 34], "PGP"),
                             ([-3, 3.0, 56], [-3, 3.0, 66], "GPXP"),
                             ([1, 1.0, 90], [1, 1.0, 100], "PBPG"),
                             ([0, 0, 126], [0, 0, 134], "")])


LEVELS = [fork_level, boat_level, placard_level]


def write_levels(out, first):
    """Writes these levels numbered from `first`; returns how many."""
    for index, make in enumerate(LEVELS):
        base.write_level(out, first + index, make(first + index))
    return len(LEVELS)


if __name__ == "__main__":
    import make_all_levels
    make_all_levels.main()
