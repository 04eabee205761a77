#!/usr/bin/env python3
"""Writes every generated level in the order a player meets them and sets the main scene's CountLevel.

Levels 1-3 are made by hand (the first minutes of play). Each generator below writes its own run of
levels from the number it is given, so adding a generator here, or moving one, renumbers those after it
and keeps the level count true. Usage: scripts/make_all_levels.py"""
import os, re, sys
from pathlib import Path

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_finale_levels  # noqa: E402
import make_hazard_levels  # noqa: E402
import make_levels  # noqa: E402

CONTENT = Path(__file__).resolve().parent.parent / "content"
HAND_MADE = 3
GENERATORS = [make_levels, make_hazard_levels, make_finale_levels]


def set_level_count(count):
    scene = CONTENT / "scenes/MainScene.json"
    text, found = re.subn(r'"CountLevel": -?\d+', f'"CountLevel": {count}', scene.read_text())
    if found != 1:
        raise SystemExit(f"{scene}: expected one CountLevel, found {found}")
    scene.write_text(text)


def main():
    out = CONTENT / "levels"
    next_level = HAND_MADE + 1
    for generator in GENERATORS:
        next_level += generator.write_levels(out, next_level)
    for stale in out.glob("Level*.json"):
        if int(stale.stem[len("Level"):]) >= next_level:
            stale.unlink()
    set_level_count(next_level - 1)


if __name__ == "__main__":
    main()
