#!/usr/bin/env python3
"""Writes the last run of levels, where everything met before comes together: hazards and props in the
arenas, power-up stops, finales, and a boss level every few levels (the HUD shows the boss label).
Each level takes its colour scheme and scenery by its number, like the others.

Numbered by scripts/make_all_levels.py (run it, or this script, after changing anything here)."""
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_kit import arena, cp, ground, level_root, platform, progress_to, win_finish, write_run  # noqa: E402
from make_finale_levels import FIELDS, balloons, fill, helicopter  # noqa: E402
from make_hazard_levels import KINDS, power_up_stop  # noqa: E402
from make_scenery import dress_level  # noqa: E402

# The props the plans place, each as (template, x, z) in its arena.
BARREL, INFLATABLE, PIGGY, HOSTAGE = "props/DynamiteBarrel", "props/Inflatable", "props/PiggyBank", "props/Hostage"
JET, SPIKES, PUSHER = "props/Jet", "props/Spikes", "props/Pusher"

# In play order. Per level: the ride (turn, rise, speed); the level of make_levels.py whose walking
# speed its enemies take (`walk`: the speed-up level by level would make the last levels a race rather
# than a fight); whether it is a boss level; the stops on the way, ("arena", row, props) with rows as
# in make_hazard_levels.py (and the power-up the mid-level pop-up then offers), ("power_up", name),
# ("fork", straight row, detour row) or ("boat", island row, speed on the water); and the end, "win"
# (the finish platform) or a finale.
PLAN = [
    dict(turn=8, rise=1.5, speed=16, walk=10, boss=False, end=("balloons", 0), stops=[
        ("arena", "GXG", [(BARREL, 0.0, 18.0), (INFLATABLE, -3.5, 10.0)]),
        ("power_up", "Dynamite"),
        ("boat", "GBGG", 30),
    ]),
    dict(turn=9, rise=2.0, speed=16, walk=10, boss=True, end="win", stops=[
        ("arena", "GXGX", [(BARREL, 0.0, 19.0)]),
        ("fork", "GBG", "GXG"),
        ("power_up", "Dynamite"),
        ("arena", "GSG", [(PIGGY, 3.0, 9.0)]),
        ("arena", "GRG", [(INFLATABLE, -4.0, 10.0)]),
        ("arena", "BXBBX", [(BARREL, 0.0, 19.5)]),
    ]),
    dict(turn=9, rise=2.0, speed=17, walk=11, boss=False, end=("helicopter", "RunnersWide"), stops=[
        ("arena", "GG", [(HOSTAGE, -3.4, 12.0), (SPIKES, 0.0, 7.0)]),
        ("power_up", "Swallow"),
        ("fork", "GG", "GBG"),
        ("arena", "GBXG", [(JET, -2.0, 10.0), (INFLATABLE, 3.5, 9.0)]),
    ]),
    dict(turn=10, rise=2.5, speed=17, walk=11, boss=False, end=("fill",), stops=[
        ("arena", "GXG", [(BARREL, -2.5, 15.0)], "shooting/skins/PowerUpRocket"),
        ("boat", "GXG", 32),
        ("arena", "GBXG", [(PUSHER, 0.0, 10.0), (PIGGY, -3.0, 9.0)]),
    ]),
    dict(turn=10, rise=3.0, speed=17, walk=12, boss=False, end=("balloons", 1), stops=[
        ("power_up", "Ufo"),
        ("arena", "GG", [(HOSTAGE, -4.5, 12.0)]),
        ("fork", "GBG", "GXG"),
        ("arena", "BGXGX", [(BARREL, 0.0, 18.0), (INFLATABLE, -4.0, 10.0)]),
    ]),
    dict(turn=11, rise=3.0, speed=18, walk=12, boss=False, end=("helicopter", "RunnersWedge"), stops=[
        ("arena", "GXGG", [(BARREL, 1.5, 18.5)]),
        ("boat", "GBXG", 34),
        ("power_up", "Rocket"),
        ("arena", "SRG", [(PIGGY, 3.0, 9.0)]),
        ("arena", "GBXG", [(JET, 2.0, 10.0)]),
    ]),
    dict(turn=12, rise=4.0, speed=18, walk=13, boss=True, end="win", stops=[
        ("arena", "GXGB", [(BARREL, -1.5, 18.0), (INFLATABLE, 3.5, 10.0)]),
        ("fork", "GBXG", "GXBG"),
        ("power_up", "Dynamite"),
        ("boat", "GXBG", 34),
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


def speed_zone(name, z, template, speed):
    """A control point whose trigger sets the ride's speed once as the rider passes."""
    return cp(name, [0, 0, z], 0, children=[{"template": "route/" + template, "name": template,
                                             "overrides": {".": {"PlayerTriggerSpeedSetter": {"NewSpeed": speed}}}}])


class Ride:
    """Level n's route as it is laid, stop by stop, from the start platform on."""

    def __init__(self, n, plan):
        self.n, self.plan = n, plan
        self.route = [cp("Start", [0, 0, 0], 0, {"type": "MovingArena"}, platform())]
        self.objectives = ["Route/Start"]
        self.z = 0.0
        self.fought = 0
        self.last_stop = False
        # Other roads and the water, and the switch back from a detour with where on the road it rejoins.
        self.extras = []
        self.rejoin = None

    def stop(self, node):
        self.route.append(node)
        self.objectives.append("Route/" + node["name"])

    def arena(self, row, props, offer=None):
        """A bend out to the side, then the arena on the way back (with the mid-level pop-up's `offer`
        once it is cleared)."""
        self.fought += 1
        side = 1 if (self.fought + self.n) % 2 == 0 else -1
        turn = self.plan["turn"]
        hill = round(self.plan["rise"] * (0.5 + 0.5 * math.sin(self.fought * 1.7 + self.n)), 1)
        self.z += 30
        self.route.append(cp(f"Bend{self.fought}", [side * turn, hill, self.z]))
        self.z += 30
        # The last arena before the finish platform holds the ride a moment after its last kill.
        last = self.last_stop and self.plan["end"] == "win"
        self.stop(arena(self.plan["walk"], f"Arena{self.fought}", [-side * turn * 0.35, 0, self.z], row, props,
                        KINDS, 2.2, 1.0 if last else None, offer=offer))

    def power_up(self, name):
        self.z += 24
        self.stop(power_up_stop("PowerUpStop", self.z, name))

    def fork(self, main_row, detour_row):
        """A fork: the left sign keeps the road, through an arena of `main_row`; the right sign takes a
        detour through an arena of `detour_row`, which joins the road again at a switch point."""
        walk = self.plan["walk"]
        self.z += 40
        fork_z = self.z
        signs = [{"template": "route/SignLeft", "name": "SignLeft", "position": [-2.1, 0, 12]},
                 {"template": "route/SignRight", "name": "SignRight", "position": [2.1, 0, 12]},
                 {"name": "Look", "position": [0, 1.8, 12]}]
        choice = {"name": "Choice", "components": [{
            "type": "ChangeRoad", "LeftSign": "Route/Fork/SignLeft/Board", "RightSign": "Route/Fork/SignRight/Board",
            "LookPoint": "Route/Fork/Look", "Left": {"Spline": "Route"},
            "Right": {"Spline": "Detour", "OllArena": ["Detour/Side", "Detour/Join"]}}]}
        self.stop(cp("Fork", [0, 0, fork_z], 0, {"type": "MovingArena", "Objectives": ["Route/Fork/Choice"]},
                     platform() + signs + [choice]))
        self.fought += 1
        self.stop(arena(walk, f"Arena{self.fought}", [-7, 0, fork_z + 40], main_row, (), KINDS, 2.2))
        self.z = fork_z + 80
        self.route.append(cp("Join", [0, 0, self.z], 0))
        switch = {"type": "SetToNeededRoadPoint", "TrayToCalculateSetedPosition": True, "NewRoad": {"Spline": "Route"}}
        self.rejoin = (switch, len(self.objectives))
        detour = [cp("From", [0, 0, fork_z], 0), cp("Out", [12, 0.5, fork_z + 18]),
                  arena(walk, "Side", [14, 0, fork_z + 40], detour_row, (), KINDS, 2.2, road="Detour"),
                  cp("Back", [9, 0.5, fork_z + 62]),
                  cp("Join", [0, 0, self.z], 0, {"type": "MovingArena", "Objectives": ["Detour/Join/Switch"],
                                                 "CostomArenaId": True, "CostomIdName": "!"},
                     [{"name": "Switch", "components": [switch]}])]
        self.extras.append({"name": "Detour", "components": [{"type": "Spline"}], "children": detour})
        self.extras.append(progress_to("Route/Finish"))

    def boat(self, row, fast):
        """A boat at the shore to blow up, a stretch of water at speed `fast` to an arena of `row` on an
        island, and back to the level's own speed for the run in to the landing stage."""
        self.z += 40
        shore = self.z
        boat = {"template": "route/Boat", "name": "Boat", "position": [0, 0, 3.6], "rotation": [0, 90, 0]}
        self.stop(cp("Shore", [0, 0, shore], 0, {"type": "MovingArena", "Objectives": ["Route/Shore/Boat"]},
                     platform() + [boat]))
        self.route.append(speed_zone("Fast", shore + 22, "SpeedUp", fast))
        island = arena(self.plan["walk"], "Island", [5, 0, shore + 60], row, (), KINDS, 2.2)
        island["children"].append({"template": "route/Island", "name": "Ground"})
        self.stop(island)
        self.route.append(speed_zone("Slow", shore + 88, "SlowDown", self.plan["speed"]))
        self.z = shore + 106
        self.route.append(cp("Landing", [0, 0, self.z], 0, children=[{"template": "route/BoatExit", "name": "BoatExit"}]))
        self.extras.append({"template": "route/Water", "name": "Water", "position": [0, -0.08, (shore + 6 + self.z) / 2],
                            "scale": [36, 1, self.z - shore - 6]})

    def finish(self):
        self.z += 32
        end = self.plan["end"]
        if end == "win":
            self.stop(win_finish(self.z))
        else:
            node, path = finale(end)
            self.stop(cp("Finish", [0, 0, self.z], 0, {"type": "MovingArena", "Objectives": [path]}, platform(True) + [node]))
        if self.rejoin:
            switch, after = self.rejoin
            switch["NewRoad"]["OllArena"] = self.objectives[after:]


def level(n, plan):
    ride = Ride(n, plan)
    for i, (kind, *what) in enumerate(plan["stops"]):
        ride.last_stop = i == len(plan["stops"]) - 1
        getattr(ride, kind)(*what)
    ride.finish()
    template = level_root(n, plan["boss"], ground(ride.z, 160), ride.route, ride.objectives, plan["speed"], ride.extras)
    return dress_level(template, n, "Route/Finish", gate=plan["end"] == "win")


def write_levels(out, first):
    return write_run(out, first, PLAN, level)


if __name__ == "__main__":
    import make_all_levels
    make_all_levels.main()
