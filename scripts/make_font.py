#!/usr/bin/env python3
"""Writes content/fonts/: the distance atlas of the game's font (DejaVu Sans Bold from the Debian
package fonts-dejavu-core) and its table of glyphs, baked by the game itself (`popshot --bake-font`),
so that start-up reads them instead of baking. The table names the font file's fingerprint: with any
other font installed the game bakes at start-up as before. Rerun after changing the font or the bake."""
import subprocess

import content_kit as kit


def main():
    subprocess.run([kit.popshot_binary(), "--bake-font", str(kit.CONTENT / "fonts")], check=True, stdout=subprocess.DEVNULL)


if __name__ == "__main__":
    main()
