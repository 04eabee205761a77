#!/usr/bin/env python3
"""Writes content/levels/Level4..Level10 from the difficulty curve below.

Usage: scripts/make_levels.py content/levels
level(n) places the placeholder targets; level(n, enemies) places real enemies instead, once the bot can beat them."""
import json, math, sys
# Level curve: (arenas, targets per arena list, spacing, turn amplitude, height amplitude, speed)
CURVE = {
 4: dict(arenas=[2,3,3], turn=6, rise=0.0, speed=15, delay=1.4),
 5: dict(arenas=[3,3,4], turn=8, rise=1.5, speed=16, delay=1.3),
 6: dict(arenas=[3,3,4,3], turn=9, rise=2.0, speed=16, delay=1.2),
 7: dict(arenas=[3,4,4,4], turn=10, rise=3.0, speed=17, delay=1.1),
 8: dict(arenas=[4,4,5,4], turn=12, rise=3.0, speed=17, delay=1.0),
 9: dict(arenas=[4,4,5,5,3], turn=12, rise=4.0, speed=18, delay=0.9),
 10: dict(arenas=[4,5,5,6,4], turn=14, rise=5.0, speed=18, delay=0.8),
}
def cp(name, pos, auto=0.33, arena=None, children=None):
    n = {"name": name, "position": pos, "components": [{"type": "SplineControlPoint", "AutoHandleDistance": auto}]}
    if arena is not None: n["components"].append(arena)
    if children: n["children"] = children
    return n
def platform(y, finish=False):
    kids = []
    p = {"template": "route/Platform"}
    if finish:
        p["overrides"] = {".": {"MeshRenderer": {"Materials": ["materials/Finish"]}}}
    kids.append(p)
    if y > 0.5:
        kids.append({"name": "Pillar", "position": [0, -(y + 0.6) / 2 - 0.25, 6], "scale": [3, y + 0.1, 3],
                     "components": [{"type": "MeshRenderer", "Mesh": "Box", "Materials": ["materials/Road"]}]})
    return kids
def target(name, x, z, t, enemy):
    if enemy:
        key, speed = enemy
        return {"template": key, "name": name, "position": [x, 0, z], "rotation": [0, 180, 0],
                "overrides": {".": {"Enemy": {"MoveSpeed": speed}}}}
    return {"template": "route/Target", "name": name, "position": [x, 1, z],
            "overrides": {".": {"TimeDelayedEvent": {"Time": round(t, 2)}}}}
def enemies(n, arena, k):
    # Brutes from level 5 and bombers from level 7 join the grunts; everyone walks faster later on.
    kinds = ["enemies/Grunt"]
    if n >= 5: kinds.append("enemies/Brute")
    if n >= 7: kinds.append("enemies/Bomber")
    key = kinds[(arena + k) % len(kinds)] if k > 0 else "enemies/Grunt"
    speed = round(1.4 + 0.08 * (n - 4) + (0.3 if key == "enemies/Bomber" else 0.0), 2)
    return key, speed
def level(n, enemy_for=None):
    c = CURVE[n]
    route = []
    objectives = ["Route/Start"]
    route.append(cp("Start", [0, 0, 0], 0, {"type": "MovingArena"}, platform(0)))
    z = 0.0
    maxx = 0
    for i, count in enumerate(c["arenas"]):
        side = 1 if (i + n) % 2 == 0 else -1
        bend_x = side * c["turn"]
        arena_x = -side * c["turn"] * 0.35
        y = c["rise"] * (0.5 + 0.5 * math.sin(i * 1.7 + n)) if c["rise"] else 0.0
        y = round(y, 1)
        z += 30
        route.append(cp(f"Bend{i+1}", [bend_x, round(y * 0.6, 1), z]))
        z += 30
        name = f"Arena{i+1}"
        kids = platform(y)
        names = []
        for k in range(count):
            tx = round((k - (count - 1) / 2) * 2.2, 1)
            tz = round(13 + (k % 2) * 3 + i * 0.5, 1)
            t = c["delay"] + 0.35 * k
            tn = f"Target{k+1}"
            enemy = enemy_for(n, i, k) if enemy_for else None
            kids.append(target(tn, tx, tz, t, enemy))
            names.append(f"Route/{name}/{tn}")
        arena = {"type": "MovingArena", "Objectives": names}
        if not enemy_for:
            arena["PlayerReachedArena"] = [{"target": nm, "component": "TimeDelayedEvent", "method": "StartEvent"} for nm in names]
        if i == len(c["arenas"]) - 1:
            arena.update({"IsDelayed": True, "Delay": 1.0})
        route.append(cp(name, [arena_x, y, z], 0.33, arena, kids))
        objectives.append(f"Route/{name}")
        maxx = max(maxx, abs(bend_x))
    z += 32
    route.append(cp("Finish", [0, 0, z], 0, {"type": "MovingArena", "Objectives": ["Route/Finish/Win"]},
                    platform(0, True) + [{"name": "Win", "position": [0, 0, 6], "components": [{"type": "WinObjective"}]}]))
    objectives.append("Route/Finish")
    ground = {"name": "Ground", "position": [0, -0.6, z / 2], "scale": [160, 0.2, z + 120],
              "components": [{"type": "MeshRenderer", "Mesh": "Box", "Materials": ["materials/Ground"]}]}
    return {
        "name": f"Level{n}",
        "components": [{"type": "BossLevelData", "IsBossLevel": n in (5, 10)}],
        "children": [ground,
                     {"name": "Route", "components": [{"type": "Spline"}], "children": route},
                     {"template": "player/Rig", "name": "PlayerRig",
                      "overrides": {".": {"SplineFollower": {"Spline": "Route", "Speed": c["speed"]},
                                          "MovingController": {"Objectives": objectives}}}}]}
if __name__ == "__main__":
    out = sys.argv[1]
    for n in CURVE:
        with open(f"{out}/Level{n}.json", "w") as f:
            json.dump(level(n), f, indent=2)
            f.write("\n")
