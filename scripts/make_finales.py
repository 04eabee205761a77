#!/usr/bin/env python3
"""Writes the templates of the level finales and the offers that freeze the game: the power-up
pop-ups (advert and free), in the game's palette, laid out for a 1080x1920 canvas.

Usage: scripts/make_finales.py content"""
import json, os, sys

# The palette the other screens use: deep plum dims, green for the advert action, white labels.
DIM = [0.1, 0.04, 0.16, 0.86]
PANEL = [0.24, 0.12, 0.36, 1]
GREEN = [0.22, 0.78, 0.36, 1]
GOLD = [1, 0.8, 0.2, 1]
WHITE = [1, 1, 1, 1]
SOFT = [1, 1, 1, 0.85]


def rect(pos=(0, 0), size=(0, 0), lo=(0.5, 0.5), hi=None):
    return {"type": "RectTransform", "AnchorMin": list(lo), "AnchorMax": list(hi or lo),
            "AnchoredPosition": list(pos), "SizeDelta": list(size)}


def node(name, pos=(0, 0), size=(0, 0), components=(), children=(), lo=(0.5, 0.5), hi=None, active=True):
    n = {"name": name, "layer": "UI", "components": [rect(pos, size, lo, hi)] + list(components)}
    if not active:
        n["active"] = False
    if children:
        n["children"] = list(children)
    return n


def image(color, sprite=None, target=True):
    c = {"type": "Image", "Color": color}
    if sprite:
        c.update({"Sprite": sprite, "PreserveAspect": True})
    if not target:
        c["RaycastTarget"] = False
    return c


def text(value, size, color=WHITE):
    return {"type": "Text", "Value": value, "FontSize": size, "Color": color, "Alignment": "MiddleCenter",
            "RaycastTarget": False}


def label(name, value, size, pos=(0, 0), box=(900, 140), color=WHITE):
    return node(name, pos, box, [text(value, size, color)])


def pop(delay=0.0, scale=0.6):
    return {"type": "PopInOnEnable", "FromScale": scale, "Duration": 0.35, "Delay": delay}


def click(component, method):
    return {"type": "Button", "OnClick": [{"target": ".", "component": component, "method": method}]}


def full_dim(color=DIM):
    return node("Dim", components=[image(color)], lo=(0, 0), hi=(1, 1))


def power_up_pop_up(free):
    # The take button pays with an advert on one pop-up and is a plain gift on the other.
    take = node("Take", (0, -260), (640, 190), [image(GREEN), click("InMidGamePowerUpPupUpUI",
                "GetPowerUp" if free else "OnClickedAds"), pop(0.2, 0.8)],
                [node("AdIcon", (-230, 0), (110, 110), [image(WHITE, "Icons/Advert", False)], active=not free),
                 label("Label", "TAKE IT" if free else "GET IT", 80, (40 if not free else 0, 0), (440, 150))])
    no = node("No", (0, -520), (520, 120), [image([1, 1, 1, 0.001]), click("InMidGamePowerUpPupUpUI", "OnClickedNo"),
              pop(0.3, 0.8)], [label("Label", "No, thanks", 58, box=(520, 120), color=SOFT)])
    panel = node("Panel", (0, 80), (900, 1000), [image(PANEL, target=False), pop(0.0, 0.5)],
                 [label("Title", "FREE POWER-UP" if free else "POWER-UP!", 96, (0, 380), color=GOLD),
                  node("Halo", (0, 90), (440, 440), [image([1, 0.8, 0.2, 0.25], "Icons/Star", False)]),
                  node("Picture", (0, 90), (340, 340), [image(WHITE, "Icons/Syringe", False)]),
                  label("Hint", "for this level", 54, (-0, -130), color=SOFT)])
    return {"name": "FreePowerUpPopUp" if free else "InMidPowerUpPopUp", "layer": "UI",
            "components": [{"type": "RectTransform"}, {"type": "Canvas", "SortOrder": 30, "MatchWidthOrHeight": 0},
                           {"type": "CanvasGroup"},
                           {"type": "InMidGamePowerUpPupUpUI", "Location": "InMidPowerUp",
                            "SkinData": "shooting/skins/SyringeToxic", "img": "Panel/Picture"}],
            "children": [full_dim(), panel, take, no]}


def write(root, key, tree):
    path = os.path.join(root, key + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


def main(root):
    write(root, "templates/ui/InMidPowerUpPopUp", power_up_pop_up(False))
    write(root, "templates/ui/FreePowerUpPopUp", power_up_pop_up(True))


if __name__ == "__main__":
    main(sys.argv[1])
