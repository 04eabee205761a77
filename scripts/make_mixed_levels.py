#!/usr/bin/env python3
"""Writes the last run of levels, where everything met before comes together: hazards and props in the
arenas, power-up stops, finales, and a boss level every few levels (the HUD shows the boss label).
Each level takes its colour scheme and scenery by its number, like the others.

Numbered by scripts/make_all_levels.py (run it, or this script, after changing anything here)."""
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_kit import arena, cp, ground, level_root, platform, win_finish, write_run  # noqa: E402
from make_finale_levels import FIELDS, balloons, fill, helicopter  # noqa: E402
from make_hazard_levels import KINDS, power_up_stop  # noqa: E402
from make_scenery import dress_level  # noqa: E402

# The props the plans place, each as (template, x, z) in its arena.
BARREL, INFLATABLE, PIGGY, HOSTAGE = "props/DynamiteBarrel", "props/Inflatable", "props/PiggyBank", "props/Hostage"
JET, SPIKES, PUSHER = "props/Jet", "props/Spikes", "props/Pusher"

# In play order. Per level: the ride (turn, rise, speed); the level of make_levels.py whose walking
# speed its enemies take (`walk`: the speed-up level by level would make the last levels a race rather
# than a fight); whether it is a boss level; the stops on the way, ("arena", row, props) with rows as
# in make_hazard_levels.py or ("power_up", name); and the end, "win" (the finish platform) or a finale.
PLAN = [
    dict(turn=8, rise=1.5, speed=16, walk=10, boss=False, end=("balloons", 0), stops=[
        ("arena", "GXG", [(BARREL, 0.0, 18.0), (INFLATABLE, -3.5, 10.0)]),
        ("power_up", "Dynamite"),
        ("arena", "GBGG", [(BARREL, -1.5, 17.0), (BARREL, 1.5, 17.5)]),
    ]),
    dict(turn=9, rise=2.0, speed=16, walk=10, boss=True, end="win", stops=[
        ("arena", "GXGX", [(BARREL, 0.0, 19.0)]),
        ("power_up", "Dynamite"),
        ("arena", "GSG", [(PIGGY, 3.0, 9.0)]),
        ("arena", "GRG", [(INFLATABLE, -4.0, 10.0)]),
        ("arena", "BXBBX", [(BARREL, 0.0, 19.5)]),
    ]),
    dict(turn=9, rise=2.0, speed=17, walk=11, boss=False, end=("helicopter", "RunnersWide"), stops=[
        ("arena", "GGG", [(HOSTAGE, -3.4, 12.0), (SPIKES, 0.0, 7.0)]),
        ("power_up", "Swallow"),
        ("arena", "GBXG", [(JET, -2.0, 10.0), (INFLATABLE, 3.5, 9.0)]),
    ]),
    dict(turn=10, rise=2.5, speed=17, walk=11, boss=False, end=("fill",), stops=[
        ("arena", "GXG", [(BARREL, -2.5, 15.0)]),
        ("arena", "GBXG", [(PUSHER, 0.0, 10.0), (PIGGY, -3.0, 9.0)]),
    ]),
    dict(turn=10, rise=3.0, speed=17, walk=12, boss=False, end=("balloons", 1), stops=[
        ("power_up", "Ufo"),
        ("arena", "GSGX", [(HOSTAGE, -4.5, 12.0)]),
        ("arena", "BGRG", [(BARREL, 0.0, 18.0), (INFLATABLE, -4.0, 10.0)]),
    ]),
    dict(turn=11, rise=3.0, speed=18, walk=12, boss=False, end=("helicopter", "RunnersWedge"), stops=[
        ("arena", "GXGG", [(BARREL, 1.5, 18.5)]),
        ("power_up", "Rocket"),
        ("arena", "SRG", [(PIGGY, 3.0, 9.0)]),
        ("arena", "GBXG", [(JET, 2.0, 10.0)]),
    ]),
    dict(turn=12, rise=4.0, speed=18, walk=13, boss=True, end="win", stops=[
        ("arena", "GXGB", [(BARREL, -1.5, 18.0), (INFLATABLE, 3.5, 10.0)]),
        ("arena", "GBXG", [(BARREL, 0.0, 19.5), (BARREL, -2.5, 17.0)]),
        ("power_up", "Dynamite"),
        ("arena", "RGBG", [(HOSTAGE, 4.5, 12.0)]),
        ("arena", "BXBSBX", [(PIGGY, -3.5, 9.0)]),
    ]),
]


def finale(end):
    kind = end[0]
    if kind == "balloons":
        return balloons(FIELDS[end[1]])
    if kind == "helicopter":
        return helicopter(end[1])
    return fill()


class Ride:
    """Level n's route as it is laid, stop by stop, from the start platform on."""

    def __init__(self, n, plan):
        self.n, self.plan = n, plan
        self.route = [cp("Start", [0, 0, 0], 0, {"type": "MovingArena"}, platform())]
        self.objectives = ["Route/Start"]
        self.z = 0.0
        self.fought = 0
        self.fights = sum(stop[0] == "arena" for stop in plan["stops"])

    def stop(self, node):
        self.route.append(node)
        self.objectives.append("Route/" + node["name"])

    def arena(self, row, props):
        """A bend out to the side, then the arena on the way back."""
        self.fought += 1
        side = 1 if (self.fought + self.n) % 2 == 0 else -1
        turn = self.plan["turn"]
        hill = round(self.plan["rise"] * (0.5 + 0.5 * math.sin(self.fought * 1.7 + self.n)), 1)
        self.z += 30
        self.route.append(cp(f"Bend{self.fought}", [side * turn, hill, self.z]))
        self.z += 30
        # The last arena before the finish platform holds the ride a moment after its last kill.
        last = self.fought == self.fights and self.plan["end"] == "win"
        self.stop(arena(self.plan["walk"], f"Arena{self.fought}", [-side * turn * 0.35, 0, self.z], row, props,
                        KINDS, 2.2, 1.0 if last else None))

    def power_up(self, name):
        self.z += 24
        self.stop(power_up_stop("PowerUpStop", self.z, name))

    def finish(self):
        self.z += 32
        end = self.plan["end"]
        if end == "win":
            self.stop(win_finish(self.z))
            return
        node, path = finale(end)
        self.stop(cp("Finish", [0, 0, self.z], 0, {"type": "MovingArena", "Objectives": [path]}, platform(True) + [node]))


def level(n, plan):
    ride = Ride(n, plan)
    for kind, *what in plan["stops"]:
        getattr(ride, kind)(*what)
    ride.finish()
    template = level_root(n, plan["boss"], ground(ride.z, 160), ride.route, ride.objectives, plan["speed"])
    return dress_level(template, n, "Route/Finish", gate=plan["end"] == "win")


def write_levels(out, first):
    return write_run(out, first, PLAN, level)


if __name__ == "__main__":
    import make_all_levels
    make_all_levels.main()
