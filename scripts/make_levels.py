#!/usr/bin/env python3
"""Writes content/levels/Level4..Level10 from the difficulty curve below.

Run scripts/make_all_levels.py (this script runs it too): it numbers every generator's levels."""
import json, math, sys
from make_scenery import dress_level
# Each arena is a row of enemies: G a grunt, B a brute, X a dynamite bomber. Later levels bring more
# arenas, more and tougher enemies, faster walkers, sharper turns and higher hills between the stops.
CURVE = {
 4: dict(arenas=["GG", "GXG", "GBG"], turn=6, rise=0.0, speed=15),
 5: dict(arenas=["GGG", "GXG", "GBGX"], turn=8, rise=1.5, speed=16),
 6: dict(arenas=["GGX", "GBG", "GXGG", "BXB"], turn=9, rise=2.0, speed=16),
 7: dict(arenas=["GGG", "GXGX", "GBGG", "GBX"], turn=10, rise=3.0, speed=17),
 8: dict(arenas=["GGXG", "GBGX", "GXBG", "BGB"], turn=12, rise=3.0, speed=17),
 9: dict(arenas=["GGXG", "GBGX", "GXGBG", "GGXGG", "BXB"], turn=12, rise=4.0, speed=18),
 10: dict(arenas=["GXGG", "GBGG", "GXGB", "GGXBG", "BXBX"], turn=12, rise=5.0, speed=18),
}
KINDS = {"G": ("Grunt", 1.5, 14.0), "B": ("Brute", 1.1, 16.0), "X": ("Bomber", 1.9, 19.0)}
def cp(name, pos, auto=0.33, arena=None, children=None):
    n = {"name": name, "position": pos, "components": [{"type": "SplineControlPoint", "AutoHandleDistance": auto}]}
    if arena is not None: n["components"].append(arena)
    if children: n["children"] = children
    return n
def platform(finish=False):
    p = {"template": "route/Platform"}
    if finish:
        p["overrides"] = {".": {"MeshRenderer": {"Materials": ["materials/Finish"]}}}
    return [p]
def enemy(n, kind, k, count, names, kinds=KINDS, spacing=2.0):
    # Walkers get a little faster with every level; bombers and brutes start further back.
    key, speed, depth = kinds[kind]
    name = key + str(names.count(key) + 1)
    names.append(key)
    x = round((k - (count - 1) / 2) * spacing, 1)
    z = round(depth + (k % 2) * 1.5, 1)
    return name, {"template": "enemies/" + key, "name": name, "position": [x, 0, z],
                  "overrides": {".": {"Enemy": {"MoveSpeed": round(speed * (1 + 0.03 * (n - 4)), 2)}}}}
def level(n):
    c = CURVE[n]
    route = []
    objectives = ["Route/Start"]
    route.append(cp("Start", [0, 0, 0], 0, {"type": "MovingArena"}, platform()))
    z = 0.0
    for i, row in enumerate(c["arenas"]):
        side = 1 if (i + n) % 2 == 0 else -1
        # The hills are on the way; the arenas stand on the ground the enemies walk on.
        hill = round(c["rise"] * (0.5 + 0.5 * math.sin(i * 1.7 + n)), 1) if c["rise"] else 0.0
        z += 30
        route.append(cp(f"Bend{i+1}", [side * c["turn"], hill, z]))
        z += 30
        name = f"Arena{i+1}"
        kids = platform()
        names, kinds = [], []
        for k, kind in enumerate(row):
            enemy_name, node = enemy(n, kind, k, len(row), kinds)
            kids.append(node)
            names.append(f"Route/{name}/{enemy_name}")
        arena = {"type": "MovingArena", "Objectives": names}
        if i == len(c["arenas"]) - 1:
            arena.update({"IsDelayed": True, "Delay": 1.0})
        route.append(cp(name, [-side * c["turn"] * 0.35, 0, z], 0.33, arena, kids))
        objectives.append(f"Route/{name}")
    z += 32
    route.append(cp("Finish", [0, 0, z], 0, {"type": "MovingArena", "Objectives": ["Route/Finish/Win"]},
                    platform(True) + [{"name": "Win", "position": [0, 0, 6], "components": [{"type": "WinObjective"}]}]))
    objectives.append("Route/Finish")
    ground = {"name": "Ground", "position": [0, -0.6, z / 2], "scale": [160, 0.2, z + 120],
              "components": [{"type": "MeshRenderer", "Mesh": "Box", "Materials": ["materials/Ground"]}, {"type": "BoxCollider"}]}
    return dress_level({
        "name": f"Level{n}",
        "components": [{"type": "BossLevelData", "IsBossLevel": n in (5, 10)}],
        "children": [ground,
                     {"name": "Route", "components": [{"type": "Spline"}], "children": route},
                     {"template": "player/Rig", "name": "PlayerRig",
                      "overrides": {".": {"SplineFollower": {"Spline": "Route", "Speed": c["speed"]},
                                          "MovingController": {"Objectives": objectives}}}}]}, n, "Route/Finish")
def write_level(out, n, level_json):
    with open(f"{out}/Level{n}.json", "w") as f:
        json.dump(level_json, f, indent=2)
        f.write("\n")


def write_levels(out, first):
    """Writes this curve's levels from `first` (its numbers are the level numbers); returns how many."""
    if first != min(CURVE):
        raise SystemExit(f"make_levels.py: the curve starts at Level{min(CURVE)}, not Level{first}")
    for n in CURVE:
        write_level(out, n, level(n))
    return len(CURVE)


if __name__ == "__main__":
    import make_all_levels
    make_all_levels.main()
