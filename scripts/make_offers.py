#!/usr/bin/env python3
"""Writes the meta game's screens and hints and wires them into the game:

- the power-up roulette (templates/ui/PowerUpRoulette) with its cards' "Selected" animator
  (data/offers/CardSelected);
- the results leaderboard (templates/ui/Leaderboard), shown by the win screen once its coins have
  landed, with made-up flags (icons/flags/) and the nickname list (data/results/Nicknames); the win
  screen's multiply offer, shown only when the level earned coins;
- the aiming marker of the first levels (templates/hud/AimMarker) and its material;
- in the main scene, the roulette's and the level-start offers' deciders (with their level lists);
  on the start screen, the hint's hider and the power-up icon; on levels 1 and 2, the hints.

Screens are laid out for a 1080x1920 canvas in the game's palette. Hand-made files are patched by
node name, so running the script again changes nothing.

Run from anywhere: scripts/make_offers.py
"""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_finales import click, image, node, pop, rect  # noqa: E402  (the screens share one layout kit)
from make_skins import write_png  # noqa: E402

CONTENT = Path(__file__).resolve().parent.parent / "content"

DIM = [0.1, 0.04, 0.16, 0.9]
BACKDROP = [0.1, 0.04, 0.16, 1.0]
PANEL = [0.24, 0.12, 0.36, 1]
PANEL_DARK = [0.18, 0.09, 0.28, 1]
GREEN = [0.22, 0.78, 0.36, 1]
GOLD = [1, 0.8, 0.2, 1]
GREY = [0.42, 0.44, 0.5, 1]
WHITE = [1, 1, 1, 1]
SOFT = [1, 1, 1, 0.85]
INK = [0.16, 0.1, 0.05, 1]

# The roulette's three cards: the first three power-ups of the catalogue, in its order.
CARDS = [("DYNAMITE", "Icons/Dynamite"), ("ROCKET", "Icons/Rocket"), ("SWALLOW", "Icons/Swallow")]
# Saved level numbers (players see one more) of the roulette for an advert, and its free level.
ROULETTE_LEVELS = [4, 9, 14, 19]
FREE_ROULETTE_LEVEL = 2
# Level-start pop-up offers: saved level, power-up record, free.
START_OFFERS = [(2, "shooting/skins/PowerUpRocket", True)]
# Start-screen icon offers (shown only where the test group allows them): saved level, record.
ICON_OFFERS = [(5, "shooting/skins/PowerUpDynamite"), (12, "shooting/skins/PowerUpSwallow")]
BOARD_ROWS = 30
ROW_STEP = 128
# Made-up flags: three bands (vertical or horizontal) in the palette.
FLAGS = [
    ("Ember", "v", ["#E63946", "#FFFFFF", "#FFD23F"]),
    ("Lagoon", "h", ["#1FD1C1", "#FFFFFF", "#3FA9FF"]),
    ("Meadow", "v", ["#8CE03A", "#FFF3C2", "#2E8B57"]),
    ("Royal", "h", ["#4B5BFF", "#FFD23F", "#4B5BFF"]),
    ("Berry", "v", ["#D0308F", "#FFD9EA", "#B066FF"]),
    ("Dune", "h", ["#FF8A2B", "#FFE0C4", "#B8683A"]),
    ("Frost", "v", ["#DDF6FF", "#7FE3FF", "#FFFFFF"]),
    ("Night", "h", ["#1B1B2F", "#00FFD5", "#1B1B2F"]),
]
PLAYER_FLAG = "icons/flags/Star"


def text(value, size, color=WHITE, align="MiddleCenter"):
    return {"type": "Text", "Value": value, "FontSize": size, "Color": color, "Alignment": align,
            "RaycastTarget": False}


def label(name, value, size, pos=(0, 0), box=(900, 140), color=WHITE, align="MiddleCenter"):
    return node(name, pos, box, [text(value, size, color, align)])


def full(name, color):
    return node(name, components=[image(color)], lo=(0, 0), hi=(1, 1))


def write(key, tree, indent=1):
    path = CONTENT / (key + ".json")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(tree, indent=indent) + "\n")


def read(key):
    return json.loads((CONTENT / (key + ".json")).read_text())


def patch(key, change):
    """Rewrites a file others edit too in its own indentation, so only the changed nodes differ."""
    text = (CONTENT / (key + ".json")).read_text()
    indent = len(text.splitlines()[1]) - len(text.splitlines()[1].lstrip())
    tree = json.loads(text)
    change(tree)
    write(key, tree, indent)


def scale_channel(keys):
    channel = [[t, v] for t, v in keys]
    return {"Path": "", "Property": "Scale", "X": channel, "Y": channel, "Z": channel}


def card_animator():
    return {"type": "AnimatorController",
            "Parameters": [{"Name": "Selected", "Kind": "Trigger"}],
            "DefaultState": "Idle",
            "States": [{"Name": "Idle", "Clip": "Idle"}, {"Name": "Won", "Clip": "Won"}],
            "Transitions": [{"From": "", "To": "Won", "Conditions": [{"Parameter": "Selected", "Mode": "If"}]}],
            "Clips": [{"Name": "Idle", "Length": 1, "Loop": True, "Channels": [scale_channel([(0, 1), (1, 1)])]},
                      {"Name": "Won", "Length": 1.2, "Loop": True,
                       "Channels": [scale_channel([(0, 1), (0.15, 1.22), (0.35, 1.1), (0.7, 1.16), (1.2, 1.1)])]}]}


def roulette():
    cards = []
    for i, (name, sprite) in enumerate(CARDS):
        cards.append(node(f"Card{i}", ((i - 1) * 330, 60), (300, 400),
                          [{"type": "Animator", "Controller": "offers/CardSelected"},
                           {"type": "PowerUpUIItem", "anim": f"Cards/Card{i}", "Frame": f"Cards/Card{i}/Frame"}],
                          [node("Frame", size=(350, 450), components=[image([1, 0.86, 0.3, 0], target=False)]),
                           node("Face", size=(300, 400), components=[image(PANEL, target=False)]),
                           node("Icon", (0, 40), (220, 220), [image(WHITE, sprite, False)]),
                           label("Name", name, 48, (0, -140), (300, 80), GOLD)]))
    advert = node("Advert", size=(640, 190), components=[image(GREEN), click("PowerUpUIBase", "OnClickedAds"),
                                                         {"type": "PressPunch"}],
                  children=[node("AdIcon", (-220, 0), (110, 110), [image(WHITE, "Icons/Advert", False)]),
                            label("Label", "SPIN", 84, (50, 0), (420, 150))])
    no_video = node("NoVideo", size=(640, 190), active=False,
                    components=[image(GREY), click("PowerUpUIBase", "OnClickedAds")],
                    children=[label("Label", "NO VIDEO YET", 64, box=(600, 150))])
    free = node("Free", size=(640, 190), active=False,
                components=[image(GOLD), click("PowerUpUIBase", "PlayChose"), {"type": "PressPunch"}],
                children=[label("Label", "SPIN FREE", 80, box=(600, 150), color=INK)])
    buttons = node("Buttons", (0, -380), (640, 190),
                   [{"type": "OfflineOnlineButtonClicked", "NormalAds": "Buttons/Advert",
                     "NoInternetAds": "Buttons/NoVideo", "WorkAutomatic": False}, pop(0.2, 0.8)],
                   [advert, no_video, free])
    no = node("NoThanks", (0, -620), (520, 120), [image([1, 1, 1, 0.001]), click("PowerUpUIBase", "OnClickedNo"),
                                                  pop(0.3, 0.8)],
              [label("Label", "No, thanks", 58, box=(520, 120), color=SOFT)])
    return {"name": "PowerUpRoulette", "layer": "UI",
            "components": [{"type": "RectTransform"}, {"type": "Canvas", "SortOrder": 25, "MatchWidthOrHeight": 0},
                           {"type": "PowerUpUIBase", "FreeButton": "Buttons/Free", "NormalButton": "Buttons/Advert",
                            "NormalNoIntButton": "Buttons/NoVideo", "SelectedFree": 1,
                            "animationcurva": [[0, 0.04], [0.6, 0.08], [1, 0.26]], "SpeedAnimation": 5,
                            "Items": [f"Cards/Card{i}" for i in range(3)], "ObjectDisabled": ["Buttons", "NoThanks"],
                            "SpeedAnimChange": 0.5, "WaithingAfterChose": 2.5, "OflineButtonSetter": "Buttons"}],
            "children": [full("Dim", DIM),
                         node("Title", (0, 560), (1000, 160), [text("LUCKY SPIN!", 110, GOLD), pop(0.0, 0.4)]),
                         label("Subtitle", "A power-up for this level", 56, (0, 430), color=SOFT),
                         node("Cards", (0, 0), (1000, 460), [pop(0.1, 0.7)], cards),
                         buttons, no]}


def board_row(name, y, colour, nick_colour=WHITE):
    return node(name, (0, y), (920, 112),
                [image(colour, target=False), {"type": "LiderBoardItems", "RangText": f"Board/Viewport/Content/{name}/Rank",
                                               "MoneyText": f"Board/Viewport/Content/{name}/Coins",
                                               "NiknameText": f"Board/Viewport/Content/{name}/Nick",
                                               "img": f"Board/Viewport/Content/{name}/Flag"}],
                [label("Rank", "0", 46, (-360, 0), (180, 100), GOLD),
                 node("Flag", (-220, 0), (84, 60), [image(WHITE, target=False)]),
                 label("Nick", "", 46, (20, 0), (380, 100), nick_colour, "MiddleLeft"),
                 node("CoinIcon", (290, 0), (56, 56), [image(WHITE, "Icons/Coin", False)]),
                 label("Coins", "0", 46, (390, 0), (150, 100), WHITE, "MiddleLeft")])


def leaderboard():
    rows = [board_row(f"Row{i}", -64 - ROW_STEP * i, PANEL if i % 2 == 0 else PANEL_DARK) for i in range(BOARD_ROWS)]
    you = board_row("You", -64 - ROW_STEP * 10, GOLD, INK)
    for child in you["children"]:
        if child["name"] in ("Rank", "Coins"):
            child["components"][1]["Color"] = INK
    content = node("Content", size=(920, 0), children=rows + [you])
    viewport = node("Viewport", size=(960, 1060), components=[image([0, 0, 0, 0.25], target=False),
                                                              {"type": "RectMask"}], children=[content])
    board = node("Board", (0, -10), (960, 1060), [pop(0.1, 0.8)], [viewport])
    reward = node("Reward", (0, 600), (600, 140), [pop(0.05, 0.6)],
                  [node("Icon", (-150, 0), (110, 110), [image(WHITE, "Icons/Coin", False)]),
                   label("Amount", "+0", 96, (60, 0), (360, 140), GOLD)])
    flight = node("CoinFlight", (0, 600), (10, 10),
                  [{"type": "MoneyGoCookyChangedScale", "GoPosition": "Board/Viewport/Content/You/CoinIcon",
                    "ParticleObject": "ui/Coin", "TestValue": 100, "FinalScale": 0.6}])
    go_on = node("Continue", (0, -760), (560, 170),
                 [image(GOLD), click("LiderboardManager", "ClickedRestart"), {"type": "PressPunch"}, pop(0.6, 0.6)],
                 [label("Label", "CONTINUE", 72, box=(520, 150), color=INK)])
    return {"name": "Leaderboard", "layer": "UI",
            "components": [rect(lo=(0, 0), hi=(1, 1)),
                           {"type": "LiderboardManager", "Items": [f"Board/Viewport/Content/Row{i}" for i in range(BOARD_ROWS)],
                            "PlayerBoard": "Board/Viewport/Content/You", "Data": "results/Nicknames",
                            "ParentInit": "Board/Viewport/Content", "PlayerSprite": PLAYER_FLAG, "playerNick": "You",
                            "startplayerindex": 10, "MoneyCount": "Reward/Amount", "Money": "CoinFlight"}],
            "children": [full("Backdrop", BACKDROP),
                         node("Title", (0, 780), (1000, 150), [text("WORLD RANKING", 100, GOLD), pop(0.0, 0.4)]),
                         reward, board, flight, go_on]}


def hex_colour(value):
    value = value.lstrip("#")
    return tuple(int(value[i:i + 2], 16) / 255.0 for i in (0, 2, 4)) + (1.0,)


def make_flag(path, direction, bands):
    width, height = 96, 64
    colours = [hex_colour(b) for b in bands]
    pixels = []
    for y in range(height):
        row = []
        for x in range(width):
            edge = x < 2 or y < 2 or x >= width - 2 or y >= height - 2
            band = (x * 3 // width) if direction == "v" else (y * 3 // height)
            row.append((0.1, 0.04, 0.16, 1.0) if edge else colours[band])
        pixels.append(row)
    write_png(path, width, height, pixels)


def make_star_flag(path):
    # The player's own flag: a gold star on the plum of the game's screens.
    width, height = 96, 64
    import math
    pixels = []
    for y in range(height):
        row = []
        for x in range(width):
            dx, dy = x - width / 2 + 0.5, y - height / 2 + 0.5
            angle = math.atan2(dy, dx) + math.pi / 2
            radius = math.hypot(dx, dy)
            spike = 0.5 + 0.5 * math.cos(5 * angle)
            inside = radius < 10 + 14 * spike ** 3
            edge = x < 2 or y < 2 or x >= width - 2 or y >= height - 2
            row.append((0.1, 0.04, 0.16, 1.0) if edge else ((1, 0.8, 0.2, 1) if inside else (0.3, 0.14, 0.45, 1)))
        pixels.append(row)
    write_png(path, width, height, pixels)


def aim_marker():
    # Big enough to read on an enemy across the first arena, seen from the start platform.
    return {"name": "AimMarker", "scale": 6,
            "components": [{"type": "PulseScale", "Amount": 0.18, "Rate": 1.6}],
            "children": [{"name": "Arrow", "position": [0, 0.12, 0], "rotation": [180, 0, 0], "scale": [0.3, 0.4, 0.3],
                          "components": [{"type": "MeshRenderer", "Mesh": "Cone", "Materials": ["offers/materials/AimMarker"]}]},
                         {"name": "Label", "position": [0, 0.5, 0],
                          "components": [{"type": "WorldText", "Text": "AIM HERE!", "Color": "#FFD23FFF",
                                          "OutlineColor": "#1A0A30FF", "Size": 1.8, "FaceCamera": True}]}]}


def replace_child(parent, child):
    kids = parent.setdefault("children", [])
    for i, existing in enumerate(kids):
        if existing.get("name") == child["name"]:
            kids[i] = child
            return
    kids.append(child)


def replace_component(holder, component):
    comps = holder.setdefault("components", [])
    for i, existing in enumerate(comps):
        if existing["type"] == component["type"]:
            comps[i] = component
            return
    comps.append(component)


def find(tree, name):
    return next(child for child in tree.get("children", []) if child.get("name") == name)


def wire_main_scene():
    # The scene file is laid out by hand, one component a line: the deciders get a line each after
    # the pop-up caller's, and a second run replaces them.
    path = CONTENT / "scenes/MainScene.json"
    deciders = [
        {"type": "PowerUpUIStarted", "NeededToSetAtLevel": ROULETTE_LEVELS, "FreeLevel": FREE_ROULETTE_LEVEL,
         "UIPrefab": "ui/PowerUpRoulette"},
        {"type": "StartPowerUpRV",
         "StartedLevel": [{"index": level, "Skins": record, "IsFree": free} for level, record, free in START_OFFERS]},
        {"type": "StartPWIconSetterLevel", "IconClicker": "Screens/StartUI/PowerUpIcon",
         "StartedLevel": [{"index": level, "Skins": record} for level, record in ICON_OFFERS]},
    ]
    names = [f'"type": "{d["type"]}"' for d in deciders]
    lines = [line for line in path.read_text().splitlines() if not any(name in line for name in names)]
    at = next(i for i, line in enumerate(lines) if '"type": "AucsiliarUICaller"' in line)
    indent = lines[at][:len(lines[at]) - len(lines[at].lstrip())]
    lines[at] = lines[at].rstrip().rstrip(",") + ","
    added = ["{ " + json.dumps(d, separators=(", ", ": "))[1:-1] + " }" for d in deciders]
    lines[at + 1:at + 1] = [indent + a + ("," if i + 1 < len(added) else "") for i, a in enumerate(added)]
    path.write_text("\n".join(lines) + "\n")
    json.loads(path.read_text())


def wire_start_screen(screen):
    replace_component(find(screen, "Hint"), {"type": "StartUITutorialDisable", "DisableLevels": []})
    # The icon's two looks carry its card, so without an advert it goes grey like every advert button.
    advert = node("Advert", components=[image(GREEN, target=False)], lo=(0, 0), hi=(1, 1),
                  children=[node("AdIcon", (70, -70), (80, 80), [image(WHITE, "Icons/Advert", False)])])
    no_video = node("NoVideo", components=[image(GREY, target=False)], lo=(0, 0), hi=(1, 1), active=False,
                    children=[label("Label", "NO VIDEO YET", 30, (0, -82), (220, 50), SOFT)])
    icon = node("PowerUpIcon", (-150, 290), (230, 230), active=False, lo=(1, 0.5),
                components=[image([1, 1, 1, 0]), click("StartPWIconClicker", "OnClickedAds", "PowerUpIcon"), {"type": "PressPunch"},
                            {"type": "PulseScale", "Amount": 0.05, "Rate": 1.4},
                            {"type": "StartPWIconClicker", "Location": "StartRVPWIcon", "img": "PowerUpIcon/Picture",
                             "ButtonsData": "PowerUpIcon"},
                            {"type": "OfflineOnlineButtonClicked", "NormalAds": "PowerUpIcon/Advert",
                             "NoInternetAds": "PowerUpIcon/NoVideo"}],
                children=[advert, no_video, node("Picture", (0, 20), (150, 150), [image(WHITE, "Icons/Syringe", False)])])
    replace_child(screen, icon)


def wire_win_screen(screen):
    win = next(c for c in screen["components"] if c["type"] == "WinMultipler")
    win["OnFinishAnimations"] = [{"target": "Leaderboard", "component": "GameObject", "method": "SetActive", "arg": True}]
    # A level won with no coins has nothing to multiply: the bar and the advert button stay hidden,
    # and the no-thanks button, with nothing to decline, reads as the way on.
    win["MultiplyOffer"] = ["MultiplierBar", "Buttons/Rewarded"]
    win["NoThanksText"] = "Buttons/NoThanks/Label"
    screen["children"] = [c for c in screen["children"] if c.get("name") != "Continue"]
    replace_child(screen, {"template": "ui/Leaderboard", "name": "Leaderboard", "active": False,
                           "overrides": {".": {"LiderboardManager": {"Win": "."}}}})


def wire_hint_levels():
    hints = {
        "levels/Level1": ("TAP AN ENEMY TO THROW", [0, 1.0, 12]),
        # The camera of its start platform looks a little to the left, and the longer line must fit the screen.
        "levels/Level2": ("HEADSHOTS BURST FASTEST", [-1.2, 1.0, 12]),
    }
    for key, (words, place) in hints.items():
        patch(key, lambda level: replace_child(level, {"name": "Tutorial",
                              "components": [{"type": "SetTutorialEnemy", "Prefab": "hud/AimMarker",
                                             "Padding": [0, 0.5, 0]},
                                            {"type": "SetTutorialSpecialObject", "Object": "Tutorial/Hint"}],
                              "children": [{"name": "Hint", "position": place,
                                            "components": [{"type": "WorldText", "Text": words, "Color": "#FFFFFFFF",
                                                            "OutlineColor": "#1A0A30FF", "Size": 0.5,
                                                            "FaceCamera": True},
                                                           {"type": "PulseScale", "Amount": 0.05, "Rate": 1.2}]}]}))


def main():
    write("data/offers/CardSelected", card_animator())
    write("templates/ui/PowerUpRoulette", roulette())
    write("templates/ui/Leaderboard", leaderboard())
    write("templates/hud/AimMarker", aim_marker())
    write("data/offers/materials/AimMarker", {"type": "Material", "Shader": "Unlit", "Color": [1, 0.82, 0.25, 1]})
    for name, direction, bands in FLAGS:
        make_flag(CONTENT / f"icons/flags/{name}.png", direction, bands)
    make_star_flag(CONTENT / (PLAYER_FLAG + ".png"))
    names = read("data/results/Nicknames")
    names["Sprites"] = [f"icons/flags/{name}" for name, _, _ in FLAGS]
    write("data/results/Nicknames", names, 2)
    wire_main_scene()
    patch("templates/ui/StartScreen", wire_start_screen)
    patch("templates/ui/WinScreen", wire_win_screen)
    wire_hint_levels()


if __name__ == "__main__":
    main()
