"""Helpers every content generator in scripts/ shares: where content lives, how a file is written,
the interface palette and rect, materials, and the pieces a level is built from (route control
points, platforms, enemies in a row, the ground, the rider's rig, the level root).

Imported by the generators, not run. A level built from these pieces is what the game and
`popshot --check-content` expect: a `Route` spline whose children are the control points, arenas on
control points, the player rig riding `Route` through the listed stops."""
import json, os, subprocess, tempfile
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent / "content"

# The interface palette: white labels, gold actions, green for the advert action.
WHITE = [1, 1, 1, 1]
GOLD = [1, 0.78, 0.16, 1]
GREEN = [0.22, 0.78, 0.36, 1]


def write_json(path, data, indent=2):
    """Writes one content file (folders made as needed) the way every generated file is written."""
    os.makedirs(os.path.dirname(str(path)), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=indent)
        f.write("\n")


def rect(pos=(0, 0), size=(0, 0), lo=(0.5, 0.5), hi=None, pivot=None):
    """An interface rect anchored at `lo` (stretched to `hi` when given)."""
    r = {"type": "RectTransform", "AnchorMin": list(lo), "AnchorMax": list(hi or lo),
         "AnchoredPosition": list(pos), "SizeDelta": list(size)}
    if pivot is not None:
        r["Pivot"] = list(pivot)
    return r


def material(color, shader="Lit", rim=0.35, **extra):
    return {"type": "Material", "Shader": shader, "Color": color, "RimStrength": rim, **extra}


# Enemy kinds by letter: template, walking speed and how far back in the arena they stand.
KINDS = {"G": ("Grunt", 1.5, 14.0), "B": ("Brute", 1.1, 16.0), "X": ("Bomber", 1.9, 19.0)}


def cp(name, pos, auto=0.33, arena=None, children=None):
    """A control point of the route; with `arena` (a MovingArena) the rider stops there."""
    n = {"name": name, "position": pos, "components": [{"type": "SplineControlPoint", "AutoHandleDistance": auto}]}
    if arena is not None:
        n["components"].append(arena)
    if children:
        n["children"] = children
    return n


def platform(finish=False):
    p = {"template": "route/Platform"}
    if finish:
        p["overrides"] = {".": {"MeshRenderer": {"Materials": ["materials/Finish"]}}}
    return [p]


def walking_speed(n, speed):
    """An enemy kind's walking speed on level n: a little faster with every level."""
    return round(speed * (1 + 0.03 * (n - 4)), 2)


def enemy(n, kind, k, count, names, kinds=KINDS, spacing=2.0):
    """The k-th of `count` enemies in an arena's row on level n; returns its name and node. Walkers
    get a little faster with every level; bombers and brutes start further back."""
    key, speed, depth = kinds[kind]
    name = key + str(names.count(key) + 1)
    names.append(key)
    x = round((k - (count - 1) / 2) * spacing, 1)
    z = round(depth + (k % 2) * 1.5, 1)
    return name, {"template": "enemies/" + key, "name": name, "position": [x, 0, z],
                  "overrides": {".": {"Enemy": {"MoveSpeed": walking_speed(n, speed)}}}}


# What an enemy or prop needs from its arena: started when the player arrives there.
STARTED_ON_ARRIVAL = {
    "Rocketeer": [("Launcher", "TimeDelayedEvent", "StartEvent")],
    "Jet": [("Volume", "DuicaDamage", "Enable"), ("Flame", "GameObject", "SetActive")],
}


def arrival(path, key):
    """The arrival listeners of the enemy or prop of kind `key` at `path`."""
    wiring = []
    for child, component, method in STARTED_ON_ARRIVAL.get(key, []):
        listener = {"target": f"{path}/{child}", "component": component, "method": method}
        if method == "SetActive":
            listener["arg"] = True
        wiring.append(listener)
    return wiring


def arena(n, name, pos, row, props=(), kinds=KINDS, spacing=2.0, delay=None, road="Route", offer=None):
    """An arena stop on `road` in level n: its platform, a row of enemies (letters of `kinds`) and the
    props among them as (template, x, z). The arena waits for its enemies, its piggy banks and its
    hostages' rescue; `delay` holds the ride that long after the last one. With `offer` (a power-up
    record) the mid-level pop-up offers that power-up once the arena is cleared."""
    path = f"{road}/{name}"
    kids = platform()
    names, seen, started = [], [], []
    for k, kind in enumerate(row):
        enemy_name, node = enemy(n, kind, k, len(row), seen, kinds, spacing)
        kids.append(node)
        names.append(f"{path}/{enemy_name}")
        started += arrival(f"{path}/{enemy_name}", kinds[kind][0])
    for p, (key, x, z) in enumerate(props):
        prop = key.split("/")[1]
        prop_name = f"{prop}{p+1}"
        node = {"template": key, "name": prop_name, "position": [x, 0, z]}
        if prop == "Hostage":
            node["overrides"] = {".": {"SaveMeObjective": {"arena": path}}}
        kids.append(node)
        started += arrival(f"{path}/{prop_name}", prop)
        if prop == "PiggyBank":
            names.append(f"{path}/{prop_name}")
    stop = {"type": "MovingArena", "Objectives": names}
    if started:
        stop["PlayerReachedArena"] = started
    if delay:
        stop.update({"IsDelayed": True, "Delay": delay})
    if offer:
        stop["WasFinished"] = [{"target": path, "component": "InMidGamePowerUpShower", "method": "Show"}]
    point = cp(name, pos, 0.33, stop, kids)
    if offer:
        point["components"].append({"type": "InMidGamePowerUpShower", "data": offer})
    return point


def win_finish(z):
    """The last stop of a level won by arriving: the finish platform and its win objective."""
    return cp("Finish", [0, 0, z], 0, {"type": "MovingArena", "Objectives": ["Route/Finish/Win"]},
              platform(True) + [{"name": "Win", "position": [0, 0, 6], "components": [{"type": "WinObjective"}]}])


def ground(length, margin=120):
    """The ground under a route `length` metres long, reaching `margin` metres past both ends together."""
    return {"name": "Ground", "position": [0, -0.6, length / 2], "scale": [160, 0.2, length + margin],
            "components": [{"type": "MeshRenderer", "Mesh": "Box", "Materials": ["materials/Ground"]}, {"type": "BoxCollider"}]}


def level_root(n, boss, floor, route, objectives, speed, extras=()):
    """Level n's template: its ground, the `Route` spline with the control points `route`, what else
    the level holds (`extras`: other roads, water...) and the rider riding `Route` through the stops
    in `objectives`."""
    rig = {"template": "player/Rig", "name": "PlayerRig",
           "overrides": {".": {"SplineFollower": {"Spline": "Route", "Speed": speed},
                               "MovingController": {"Objectives": objectives}}}}
    return {"name": f"Level{n}", "components": [{"type": "BossLevelData", "IsBossLevel": boss}],
            "children": [floor, {"name": "Route", "components": [{"type": "Spline"}], "children": route}]
                        + list(extras) + [rig]}


def write_level(out, n, level_json):
    write_json(f"{out}/Level{n}.json", level_json)


def write_run(out, first, plans, level):
    """Writes a generator's run of levels, `level(n, plan)` for each plan, numbered from `first`;
    returns how many (what a generator's `write_levels` returns)."""
    for i, plan in enumerate(plans):
        write_level(out, first + i, level(first + i, plan))
    return len(plans)


def progress_to(finish_path):
    """Drives the progress bar by the distance left to the finish: on a level with a fork the rider
    changes splines, and a bar that followed the spline would jump back at the switch."""
    return {"name": "Progress", "components": [{"type": "FilbarInGameHelper", "FinishPoint": finish_path}]}


def popshot_binary():
    """The game binary whose route builder lays out levels built from platforms: $POPSHOT, else the
    release build, else the dev build (both give the same file: the builder rounds what it writes)."""
    for candidate in [os.environ.get("POPSHOT"), CONTENT.parent / "build/release/popshot", CONTENT.parent / "build/dev/popshot"]:
        if candidate and Path(candidate).is_file() and os.access(candidate, os.X_OK):
            return str(candidate)
    raise SystemExit("levels built from platforms need the game's route builder: build popshot first "
                     "(cmake --build --preset dev) or name it in $POPSHOT")


def build_route(platforms):
    """The level template `popshot --build-route` writes for a platforms file (a dict; its fields are
    in DESIGN.md, "Building routes from platforms"): the route, its arenas, the picked enemies, the
    platforms' blocks and the rider, to be dressed by the generator."""
    with tempfile.TemporaryDirectory(prefix="build-route-") as folder:
        source, level = Path(folder) / "platforms.json", Path(folder) / "level.json"
        write_json(source, platforms)
        run = subprocess.run([popshot_binary(), "--build-route", str(source), "--out", str(level), "--content", str(CONTENT)],
                             capture_output=True, text=True)
        if run.returncode != 0:
            raise SystemExit(f"popshot --build-route failed for {platforms.get('name')}:\n{run.stderr}")
        return json.loads(level.read_text())
