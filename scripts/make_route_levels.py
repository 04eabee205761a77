#!/usr/bin/env python3
"""Writes the levels of the route's extras: a fork chosen by shooting a road sign, a boat ride
through speed zones, and placard carriers whose hands follow their placards by limb IK.

Numbered by scripts/make_all_levels.py (run it, or this script, after changing anything here).
The props and rosters are written by scripts/make_route_props.py. The rooftop level's route comes
from the game's route builder, so a built popshot must be there first (see content_kit.popshot_binary).
"""
import content_kit as kit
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


def on_island(stop):
    """A stop on the water stands on an island (scripts/make_route_props.py)."""
    stop["children"].append({"template": "route/Island", "name": "Ground"})
    return stop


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
    return assemble(n, 262, [road("Route", main), road("Detour", detour)], objectives, [kit.progress_to("Route/Finish")])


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
            on_island(arena_stop("Route/Island", [5, 0, 160], "GBG", n)),
            base.cp("Slow", [0, 0, 188], 0, children=[{"template": "route/SlowDown", "name": "SlowDown",
                                                          "overrides": {".": {"PlayerTriggerSpeedSetter": {"NewSpeed": 20}}}}]),
            base.cp("Landing", [0, 0, water_to], 0, children=[{"template": "route/BoatExit", "name": "BoatExit"}]),
            arena_stop("Route/Arena3", [-3, 0, 246], "GXG", n, delayed=True),
            finish(278)]
    objectives = ["Route/Start", "Route/Arena1", "Route/Shore", "Route/Island", "Route/Arena3", "Route/Finish"]
    return assemble(n, 278, [road("Route", main)], objectives, [water])


# Levels laid out as platforms get their route from the game's own route builder (popshot
# --build-route, RouteBuilder in src/game/route): sharp corners at every entry and exit, a bridge point
# lifted UP over the higher end and DISTANCE off it between platforms, arenas named Arena00, Arena01, ...
# in riding order, enemies picked from a roster by each platform's difficulty.
UP, DISTANCE = 1.5, 3.0
# How fast each picked kind walks (before the level's own quickening).
PICKED_SPEEDS = {key: speed for key, speed, _ in KINDS.values()}


def dress_arena(n, arena_point, delayed):
    """Gives the built arena's enemies their level's walking speed, and sets its placards swaying when
    the player arrives."""
    name = arena_point["name"]
    moving = next(c for c in arena_point["components"] if c["type"] == "MovingArena")
    sway = []
    for node in arena_point.get("children", []):
        kind = node.get("template", "").removeprefix("enemies/")
        if kind not in PICKED_SPEEDS:
            continue
        node["overrides"] = {".": {"Enemy": {"MoveSpeed": kit.walking_speed(n, PICKED_SPEEDS[kind])}}}
        if kind == "PlacardGrunt":
            sway.append({"target": f"Route/{name}/{node['name']}/Placard", "component": "PointsBlendingAnimation",
                         "method": "PlayAnimation"})
    if sway:
        moving["PlayerReachedArena"] = sway
    if delayed:
        moving.update({"IsDelayed": True, "Delay": 1.0})


def rooftop_level(n, roofs, seed):
    """Rooftops of different heights, the ride arcing over the gaps between them; each roof is
    (entry, exit, difficulty, enemies); the first is the start and the last holds the win."""
    platforms = []
    for i, (entry, exit_, difficulty, count) in enumerate(roofs):
        platform = {"CurentNumber": i, "InPoint": entry, "OutPoint": exit_}
        if count:
            platform.update({"Dificulty": difficulty, "MinCharacter": count, "MaxCharacter": count,
                             "SpownPoint": [entry[0], entry[1], entry[2] + 18], "WightSpawnPointSize": 6,
                             "HeightSpawnPointSize": 3})
        platforms.append(platform)
    level = kit.build_route({"name": f"Level{n}", "builder": "roof", "UpDistance": UP, "Distance": DISTANCE,
                              "enemies": "route/RooftopRoster", "seed": seed, "platforms": platforms})
    route = next(c for c in level["children"] if c["name"] == "Route")
    arenas = [point for point in route["children"] if point["name"].startswith("Arena")]
    for k, point in enumerate(arenas[1:-1], start=1):
        dress_arena(n, point, delayed=k == len(arenas) - 2)
    return dress_level(level, n, f"Route/{arenas[-1]['name']}")


def placard_level(n):
    """Placard carriers on rooftops, their hands following the swaying placards by limb IK."""
    return rooftop_level(n, [([0, 0, 0], [0, 0, 8], 1, 0),
                             ([2, 1.5, 24], [2, 1.5, 34], 2, 3),
                             ([-3, 3.0, 56], [-3, 3.0, 66], 2, 3),
                             ([1, 1.0, 90], [1, 1.0, 100], 2, 3),
                             ([0, 0, 126], [0, 0, 134], 1, 0)], seed=23)


LEVELS = [fork_level, boat_level, placard_level]


def write_levels(out, first):
    """Writes these levels numbered from `first`; returns how many."""
    for index, make in enumerate(LEVELS):
        base.write_level(out, first + index, make(first + index))
    return len(LEVELS)


if __name__ == "__main__":
    import make_all_levels
    make_all_levels.main()
