#!/usr/bin/env python3
"""Writes the settings screens, the rate-us pop-up, the QA menu and the frame-rate counter into
content/templates/ui/ (SettingsEU, SettingsUSA, RateUsPopUp, QaMenu, QaProbes, FpsCounter).

Usage: scripts/make_screens.py content/templates/ui"""
import os, sys

from content_kit import GOLD, WHITE, write_json

# Opaque: the start screen's title must not read through a panel.
NAVY = [0.03, 0.05, 0.15, 1]
DIM = [0.0, 0.0, 0.05, 0.6]
INK = [0.16, 0.1, 0.05, 1]
SLATE = [0.22, 0.26, 0.4, 1]


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(0, 0), stretch=False):
    r = {"type": "RectTransform", "AnchorMin": [0, 0] if stretch else list(anchor),
         "AnchorMax": [1, 1] if stretch else list(anchor), "AnchoredPosition": list(pos), "SizeDelta": list(size)}
    return r


def node(name, components, children=None, active=True):
    n = {"name": name, "layer": "UI", "components": components}
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


def label(name, text, size, color=WHITE, pos=(0, 0), box=None, align="MiddleCenter"):
    r = rect(pos=pos, size=box) if box else rect(stretch=True)
    return node(name, [r, {"type": "Text", "Value": text, "FontSize": size, "Color": color, "Alignment": align,
                           "RaycastTarget": False}])


def button(name, text, pos, size, on_click, color=GOLD, ink=INK, extra=None, children=None, font=60):
    comps = [rect(pos=pos, size=size), {"type": "Image", "Color": color}, {"type": "Button", "OnClick": on_click},
             {"type": "PressPunch"}]
    comps += extra or []
    kids = [label("Label", text, font, ink)] if text else []
    return node(name, comps, kids + (children or []))


def call(component, method, arg=None, target="."):
    c = {"target": target, "component": component, "method": method}
    if arg is not None:
        c["arg"] = arg
    return [c]


def root(name, sort, components, children):
    return {"name": name, "layer": "UI",
            "components": [{"type": "RectTransform"}, {"type": "Canvas", "SortOrder": sort, "MatchWidthOrHeight": 0}]
                          + components,
            "children": [node("Dim", [rect(stretch=True), {"type": "Image", "Color": DIM}])] + children}


def toggle_row(name, caption, y, component, mark_path):
    # The box on the right is the toggle; its check mark shows while the setting is on.
    box = button("Toggle", None, (250, 0), (150, 150), [], color=WHITE,
                 extra=[{"type": component, "CeckMark": mark_path}],
                 children=[node("CeckMark", [rect(size=(120, 120)), {"type": "Image", "Sprite": "Icons/Check",
                                                                     "RaycastTarget": False}])])
    return node(name, [rect(pos=(0, y), size=(720, 170))],
                [label("Caption", caption, 64, WHITE, pos=(-120, 0), box=(480, 120), align="MiddleLeft"), box])


def settings(privacy_entry):
    name = "SettingsEU" if privacy_entry else "SettingsUSA"
    # Room under the title for the toggles: the title and the close button sit in the top 200 units.
    height = 1220 if privacy_entry else 1020
    top = height / 2
    rows = [toggle_row("Sound", "SOUND", top - 300, "SoundButtonCeckMark", "Panel/Sound/Toggle/CeckMark"),
            toggle_row("Vibration", "VIBRATION", top - 480, "VibrateButtonCeckMark", "Panel/Vibration/Toggle/CeckMark")]
    links = []
    y = top - 660
    if privacy_entry:
        links.append(button("PrivacySettings", "PRIVACY SETTINGS", (0, y), (720, 140),
                            call("PrivacyClicking", "ClickPrivacy", target="Panel"), color=SLATE, ink=WHITE, font=52))
        y -= 170
    links.append(button("PrivacyPolicy", "PRIVACY POLICY", (0, y), (720, 140),
                        call("PrivacyClicking", "ClickPolicy", target="Panel"), color=SLATE, ink=WHITE, font=52))
    y -= 170
    links.append(button("TermsOfUse", "TERMS OF USE", (0, y), (720, 140),
                        call("PrivacyClicking", "ClickTermsOfUse", target="Panel"), color=SLATE, ink=WHITE, font=52))
    close = button("Close", "X", (340, height / 2 - 20), (130, 130), [], color=[0.95, 0.3, 0.35, 1], ink=WHITE,
                   extra=[{"type": "SettingCloseButton", "UI": "."}], font=72)
    # Low enough that the close button sits under the start screen's gear, not over it.
    panel = node("Panel", [rect(pos=(0, -100 if privacy_entry else -10), size=(860, height)), {"type": "Image", "Color": NAVY},
                           {"type": "PrivacyClicking"}, {"type": "PopInOnEnable"}],
                 [label("Title", "SETTINGS", 88, GOLD, pos=(0, height / 2 - 90), box=(700, 120))] + rows + links + [close])
    return name, root(name, 50, [], [panel])


def rate_us():
    stars = [node("Star%d" % i, [rect(pos=(-240 + 120 * i, 0), size=(110, 110)),
                                 {"type": "Image", "Sprite": "Icons/Star", "RaycastTarget": False}]) for i in range(5)]
    panel = node("Panel", [rect(size=(860, 820)), {"type": "Image", "Color": NAVY}, {"type": "PopInOnEnable"}],
                 [label("Title", "DO YOU LIKE", 80, WHITE, pos=(0, 300), box=(800, 110)),
                  label("Game", "POPSHOT?", 100, GOLD, pos=(0, 190), box=(800, 130)),
                  node("Stars", [rect(pos=(0, 50), size=(600, 120))], stars),
                  button("Yes", "YES, RATE IT", (0, -120), (640, 150), call("RateUsOwnPupUp", "ShowPopUp")),
                  button("No", "NOT NOW", (0, -300), (640, 130), call("RateUsOwnPupUp", "ClickedNo"), color=SLATE,
                         ink=WHITE, font=52)])
    return "RateUsPopUp", root("RateUsPopUp", 100, [{"type": "RateUsOwnPupUp"}], [panel])


def field_row(name, caption, y, field_name, action, method, hint="tap"):
    field = node(field_name, [rect(pos=(40, 0), size=(260, 120)), {"type": "Image", "Color": WHITE},
                              {"type": "InputField", "ContentType": "IntegerNumber", "CharacterLimit": 6,
                               "TextComponent": "Panel/%s/%s/Text" % (name, field_name),
                               "Placeholder": "Panel/%s/%s/Placeholder" % (name, field_name)}],
                 [label("Text", "", 60, INK), label("Placeholder", hint, 48, [0.5, 0.5, 0.55, 1])])
    go = button("Go", action, (300, 0), (220, 120), call("TestingUIHelpper", method), font=52)
    return node(name, [rect(pos=(0, y), size=(860, 130))],
                [label("Caption", caption, 52, WHITE, pos=(-270, 0), box=(320, 110), align="MiddleLeft"), field, go])


def qa_menu():
    groups = [button("Group" + g, g, (-285 + 190 * i, 0), (170, 120), call("TestingUIHelpper", "ClickedGroup", v), font=56)
              for i, (g, v) in enumerate([("A", 1), ("B", 2), ("C", 3), ("OFF", -1)])]
    panel = node("Panel", [rect(size=(940, 1400)), {"type": "Image", "Color": NAVY}],
                 [label("Title", "QA MENU", 84, GOLD, pos=(0, 600), box=(800, 110)),
                  field_row("Level", "LEVEL", 440, "LevelField", "GO", "ClickedSetLevel"),
                  field_row("Skin", "SKIN", 280, "SkinField", "SET", "ClickedSetSkin"),
                  field_row("PowerUp", "POWER-UP", 120, "PowerUpField", "SET", "ClickedSetPW", hint="1-5"),
                  label("GroupCaption", "PIN TEST GROUP", 48, WHITE, pos=(0, -20), box=(800, 70)),
                  node("Groups", [rect(pos=(0, -120), size=(860, 130))], groups),
                  button("Fps", "FPS ON", (-290, -290), (270, 120), call("TestingUIHelpper", "ClickedFpsButton"), color=SLATE,
                         ink=WHITE, font=42),
                  button("LogFlags", "LOG FLAGS", (0, -290), (270, 120),
                         [call("DebugGameprefsData", m, target="Panel/LogFlags")[0] for m in ("DebugSetedGroup", "DebugShield", "DebugPw")],
                         color=SLATE, ink=WHITE, extra=[{"type": "DebugGameprefsData"}], font=42),
                  button("Probes", "PRIVACY", (290, -290), (270, 120), call("TestingUIHelpper", "ClickedProbes"), color=SLATE,
                         ink=WHITE, font=42),
                  button("MidPopUp", "MID POP-UP ON", (0, -405), (560, 100), call("TestingUIHelpper", "ClickedMidPopUp"),
                         color=SLATE, ink=WHITE, font=42),
                  label("Message", "", 44, [1, 0.6, 0.55, 1], pos=(0, -505), box=(860, 80)),
                  button("Close", "CLOSE", (0, -615), (560, 120), call("TestingUIHelpper", "Close"),
                         color=[0.95, 0.3, 0.35, 1], ink=WHITE)])
    helper = {"type": "TestingUIHelpper", "LevelField": "Panel/Level/LevelField", "SkinField": "Panel/Skin/SkinField",
              "PowerUpField": "Panel/PowerUp/PowerUpField", "FpsButtonText": "Panel/Fps/Label",
              "MidPopUpButtonText": "Panel/MidPopUp/Label",
              "MessageText": "Panel/Message", "ProbesPrefab": "ui/QaProbes"}
    return "QaMenu", root("QaMenu", 500, [helper], [panel])


def qa_probes():
    # Over the QA menu: the privacy probe opens the privacy settings as it appears and logs the region.
    # Tall enough to cover the menu's own close button, so only one CLOSE shows at a time.
    panel = node("Panel", [rect(pos=(0, -300), size=(860, 680)), {"type": "Image", "Color": NAVY}],
                 [label("Title", "PRIVACY PROBE", 64, GOLD, pos=(0, 250), box=(800, 100)),
                  button("RateUs", "RATE-US PROMPT", (0, 110), (640, 120), call("TestRateUs", "ClickRateUs", target="."), font=52),
                  button("RateUsPopUp", "RATE-US POP-UP", (0, -40), (640, 120), call("TestRateUs", "ClickRateUsPopUp", target="."),
                         font=52),
                  button("Close", "CLOSE", (0, -200), (640, 110), [], color=[0.95, 0.3, 0.35, 1], ink=WHITE,
                         extra=[{"type": "SettingCloseButton", "UI": "."}], font=52)])
    return "QaProbes", root("QaProbes", 600, [{"type": "TestRateUs"}], [panel])


def fps_counter():
    return "FpsCounter", {"name": "FpsCounter", "layer": "UI",
                          "components": [{"type": "RectTransform"}, {"type": "Canvas", "SortOrder": 900, "MatchWidthOrHeight": 0},
                                         {"type": "FpsCounter", "Label": "Box/Label"}],
                          "children": [node("Box", [rect(anchor=(0, 0), pos=(130, 60), size=(220, 80)),
                                                    {"type": "Image", "Color": [0, 0, 0, 0.6], "RaycastTarget": False}],
                                            [label("Label", "-- FPS", 44, [0.5, 1, 0.5, 1])])]}


def main(folder):
    for name, tree in [settings(True), settings(False), rate_us(), qa_menu(), qa_probes(), fps_counter()]:
        write_json(os.path.join(folder, name + ".json"), tree)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "content/templates/ui")
