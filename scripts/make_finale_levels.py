#!/usr/bin/env python3
"""Writes the levels that end in a finale (balloons, helicopter with coin runners, fill-up target),
numbered by scripts/make_all_levels.py (run it, or this script, after changing anything here)."""
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_levels import cp, enemy, platform, write_level  # noqa: E402

# In play order: the arenas before the finale (as in make_levels.py) and the finale.
PLAN = [
    dict(arenas=["GG", "GXG"], finale="balloons", turn=7, speed=15, layout=0),
    dict(arenas=["GXG", "GBG"], finale="helicopter", turn=8, speed=16, layout="RunnersWide"),
    dict(arenas=["GG", "GBG"], finale="fill", turn=8, speed=16, layout=0),
    dict(arenas=["GXGG", "GBGX"], finale="balloons", turn=10, speed=17, layout=1),
    dict(arenas=["GGXG", "GBXG"], finale="helicopter", turn=10, speed=17, layout="RunnersWedge"),
    dict(arenas=["GXBG", "BGXG"], finale="fill", turn=11, speed=18, layout=1),
]
# Balloon fields: rows of kinds (B coin, M multiplier, T dynamite) from the top down.
FIELDS = [["BMB", "TBT", "BBMB"], ["MBTB", "BTMB", "TBBT", "BMB"]]


def balloons(field):
    kids, marks, names = [], [], []
    for r, row in enumerate(field):
        for k, kind in enumerate(row):
            key = {"B": "Balloon", "M": "BalloonMultiplier", "T": "BalloonTnt"}[kind]
            name = f"B{r}{k}"
            at = [round((k - (len(row) - 1) / 2) * 1.6, 2), round(4.2 - r * 1.2, 2), round(9 + (k % 2) * 0.8, 2)]
            node = {"template": "finales/" + key, "name": name, "position": at}
            # Every other balloon drifts sideways between two marks of the field (marks on the balloon
            # would drift with it).
            if (r + k) % 2 == 0:
                marks += [{"name": name + "A", "position": [at[0] - 0.6] + at[1:]},
                          {"name": name + "Z", "position": [at[0] + 0.6] + at[1:]}]
                node["components"] = [{"type": "BallonMove", "StartPoint": f"Route/Finish/Balloons/{name}A",
                                       "FinishPoint": f"Route/Finish/Balloons/{name}Z", "Speed": 0.35,
                                       "SpeedMoveCorve": [[0, 0.4], [0.5, 1], [1, 0.4]], "MaxClampedValue": 0.1}]
            kids.append(node)
            names.append(f"Route/Finish/Balloons/{name}")
    objective = {"type": "BalonObjective", "MinSirings": 5, "MaxSirings": 12, "DelayToWin": 1.5,
                 "EnableInterstitial": True, "SkinData": "shooting/skins/Syringe", "LookTransform": "Route/Finish/Balloons/Look",
                 "OllBalons": names}
    return {"name": "Balloons", "components": [objective],
            "children": kids + marks + [{"name": "Look", "position": [0, 2.6, 9]}]}, "Route/Finish/Balloons"


def helicopter(layout):
    objective = {"type": "FinishHelicopterObjective", "Spawner": "Route/Finish/Heli/Spawner",
                 "Helicopter": "Route/Finish/Heli/Helicopter", "skin": "shooting/skins/MachineGun",
                 "MinAtackTime": 8, "TimePerSiryng": 0.5, "MaxAtackTime": 20, "DelayToWin": 2.5,
                 "EnableInterstitial": True, "EnableTutorialMG": True, "LookTransform": "Route/Finish/Heli/Look"}
    return {"name": "Heli", "components": [objective], "children": [
        {"template": "finales/Helicopter", "name": "Helicopter", "position": [0, 0, -1.5]},
        {"name": "Spawner", "position": [0, 0, 26], "components": [
            {"type": "EnemyCoinSpawner", "DataPosition": "finales/" + layout, "TestEnemy": "finales/CoinRunner"}]},
        {"name": "Look", "position": [0, 1.2, 14]}]}, "Route/Finish/Heli"


def fill():
    return {"name": "Fill", "components": [{"type": "WinObjective", "AutoFinishGame": False}], "children": [
        {"template": "finales/FillTarget", "name": "Target", "position": [0, 0, 9],
         "overrides": {"Bulb": {"FinishDamagiable": {"InplutIsFinish": [
             {"target": "Route/Finish/Fill", "component": "WinObjective", "method": "FinishGame"}]}}}}]}, "Route/Finish/Fill"


def level(n, plan):
    route = [cp("Start", [0, 0, 0], 0, {"type": "MovingArena"}, platform())]
    objectives = ["Route/Start"]
    z = 0.0
    for i, row in enumerate(plan["arenas"]):
        side = 1 if (i + n) % 2 == 0 else -1
        hill = round(2.0 * (0.5 + 0.5 * math.sin(i * 1.7 + n)), 1)
        z += 30
        route.append(cp(f"Bend{i+1}", [side * plan["turn"], hill, z]))
        z += 30
        name = f"Arena{i+1}"
        kids, names, kinds = platform(), [], []
        for k, kind in enumerate(row):
            enemy_name, node = enemy(min(n, 10), kind, k, len(row), kinds)
            kids.append(node)
            names.append(f"Route/{name}/{enemy_name}")
        route.append(cp(name, [-side * plan["turn"] * 0.35, 0, z], 0.33, {"type": "MovingArena", "Objectives": names}, kids))
        objectives.append(f"Route/{name}")
    z += 32
    kind = plan["finale"]
    finale, path = balloons(FIELDS[plan["layout"]]) if kind == "balloons" else helicopter(plan["layout"]) if kind == "helicopter" else fill()
    route.append(cp("Finish", [0, 0, z], 0, {"type": "MovingArena", "Objectives": [path]}, platform(True) + [finale]))
    objectives.append("Route/Finish")
    ground = {"name": "Ground", "position": [0, -0.6, z / 2], "scale": [160, 0.2, z + 160],
              "components": [{"type": "MeshRenderer", "Mesh": "Box", "Materials": ["materials/Ground"]}, {"type": "BoxCollider"}]}
    return {"name": f"Level{n}", "components": [{"type": "BossLevelData", "IsBossLevel": False}],
            "children": [ground, {"name": "Route", "components": [{"type": "Spline"}], "children": route},
                         {"template": "player/Rig", "name": "PlayerRig",
                          "overrides": {".": {"SplineFollower": {"Spline": "Route", "Speed": plan["speed"]},
                                              "MovingController": {"Objectives": objectives}}}}]}


def write_levels(out, first):
    """Writes these levels numbered from `first`; returns how many."""
    for i, plan in enumerate(PLAN):
        write_level(out, first + i, level(first + i, plan))
    return len(PLAN)


if __name__ == "__main__":
    import make_all_levels
    make_all_levels.main()
