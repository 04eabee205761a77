#!/usr/bin/env python3
"""Writes content/levels/Level4..Level10 from the difficulty curve below.

Run scripts/make_all_levels.py (this script runs it too): it numbers every generator's levels."""
import math
from make_scenery import dress_level

# The other level generators take these pieces from here too.
from content_kit import KINDS, arena, cp, enemy, ground, level_root, platform, win_finish, write_level  # noqa: F401

# Each arena is a row of enemies: G a grunt, B a brute, X a dynamite bomber. Later levels bring more
# arenas, more and tougher enemies, faster walkers, sharper turns and higher hills between the stops.
CURVE = {
 4: dict(arenas=["GG", "GXG", "GBG"], turn=6, rise=0.0, speed=15),
 5: dict(arenas=["GGG", "GXG", "GBGX"], turn=8, rise=1.5, speed=16),
 6: dict(arenas=["GGX", "GBG", "GXBG"], turn=9, rise=2.0, speed=16),
 7: dict(arenas=["GGG", "GXGX", "GBX"], turn=10, rise=3.0, speed=17),
 8: dict(arenas=["GGXG", "GBGX", "BGB"], turn=12, rise=3.0, speed=17),
 9: dict(arenas=["GGXG", "GXBG", "BXB"], turn=12, rise=4.0, speed=18),
 10: dict(arenas=["GXGG", "GBGX", "BXBXB"], turn=12, rise=5.0, speed=18),
}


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
        # The last arena holds the ride a moment after its last kill.
        delay = 1.0 if i == len(c["arenas"]) - 1 else None
        route.append(arena(n, name, [-side * c["turn"] * 0.35, 0, z], row, delay=delay))
        objectives.append(f"Route/{name}")
    z += 32
    route.append(win_finish(z))
    objectives.append("Route/Finish")
    return dress_level(level_root(n, n in (5, 10), ground(z), route, objectives, c["speed"]), n, "Route/Finish")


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
