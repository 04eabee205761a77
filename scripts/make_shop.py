#!/usr/bin/env python3
"""Writes the shop screen template (content/templates/ui/ShopScreen.json): a header with the coin
counter and the back button, three page tabs, the three skin pages side by side in a paged scroll
view (a 3 x 3 grid each, one item per skin of the catalogue page), and the pages' buy and advert
buttons in the footer.

Run from anywhere: scripts/make_shop.py
"""
import json

from content_kit import CONTENT, GOLD, GREEN, WHITE

OUT = CONTENT / "templates/ui/ShopScreen.json"

INK = [0.03, 0.05, 0.15, 1]
BLUE = [0.2, 0.5, 1, 1]
GREY = [0.42, 0.44, 0.5, 1]
# name, tab label, card colour, page component, first skin id, grid columns x rows
PAGES = [
    ("Common", "COMMON", [0.16, 0.22, 0.4, 1], "ShopPageDataCammon", 0),
    ("Rare", "RARE", [0.3, 0.18, 0.45, 1], "ShopPageRare", 100),
    ("Epic", "EPIC", [0.42, 0.12, 0.36, 1], "ShopPageEpic", 1000),
]
COLUMNS, ROWS = 3, 3
ITEM, GAP = 300, 40


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "AnchorMin": list(anchor_min), "AnchorMax": list(anchor_max or anchor_min),
            "AnchoredPosition": list(pos), "SizeDelta": list(size), "Pivot": list(pivot)}


def stretch(inset=0):
    return rect((0, 0), (1, 1), (0, 0), (-2 * inset, -2 * inset))


def image(colour, sprite="", raycast=False, aspect=False):
    component = {"type": "Image", "Color": colour, "RaycastTarget": raycast}
    if sprite:
        component["Sprite"] = sprite
    if aspect:
        component["PreserveAspect"] = True
    return component


def text(value, size, colour=WHITE, align="MiddleCenter"):
    return {"type": "Text", "Value": value, "FontSize": size, "Color": colour, "Alignment": align, "RaycastTarget": False}


def node(name, components, children=(), active=True):
    result = {"name": name, "layer": "UI", "components": components}
    if children:
        result["children"] = list(children)
    if not active:
        result["active"] = False
    return result


def call(target, component, method, arg=None):
    listener = {"target": target, "component": component, "method": method}
    if arg is not None:
        listener["arg"] = arg
    return listener


def button(name, r, colour, on_click, children=(), extra=()):
    return node(name, [r, image(colour, "Rounded", raycast=True), {"type": "Button", "OnClick": on_click},
                       {"type": "PressPunch"}, *extra], children)


def label(name, value, size, colour=WHITE, r=None, align="MiddleCenter"):
    return node(name, [r or stretch(), text(value, size, colour, align)])


def coin_price(name, colour, path):
    """A buy button's look: coloured card, coin icon and the price."""
    return node(name, [stretch(), image(colour, "Rounded")], [
        node("Coin", [rect((0, 0.5), pos=(80, 0), size=(90, 90)), image(WHITE, "Icons/Coin", aspect=True)]),
        label("Price", "0", 64, WHITE, rect((0, 0), (1, 1), (50, 0), (-110, 0))),
    ])


def item(page, index, card, epic):
    column, row = index % COLUMNS, index // COLUMNS
    x = (column - (COLUMNS - 1) / 2) * (ITEM + GAP)
    y = ((ROWS - 1) / 2 - row) * (ITEM + GAP) - 20
    path = f"Panel/Scroll/Content/{page}/Grid/Item{index}"
    kind = "ShopItemEpic" if epic else "ShopItem"
    components = [rect(pos=(x, y), size=(ITEM, ITEM)), image(card, "Rounded", raycast=True),
                  {"type": "Button", "OnClick": [call(path, kind, "Clicked")]}, {"type": "PressPunch"},
                  {"type": kind, "TargetImg": f"{path}/Icon", "FrameSelection": f"{path}/Frame"}]
    children = [
        node("Frame", [stretch(10), image([1, 0.82, 0.25, 0.9], "Rounded")], active=False),
        node("Icon", [rect(size=(230, 230), pos=(0, 14)), image(WHITE, aspect=True)]),
    ]
    if epic:
        components[-1].update({"PriceText": f"{path}/AddsBuy/Count", "AddsBuy": f"{path}/AddsBuy"})
        components.append({"type": "OfflineOnlineButtonClicked", "NormalAds": f"{path}/AddsBuy/Advert",
                           "NoInternetAds": f"{path}/AddsBuy/NoInternet"})
        children.append(node("AddsBuy", [rect((0.5, 0), pos=(0, 46), size=(240, 76)), image([0, 0, 0, 0.55], "Rounded")], [
            node("Advert", [rect((0, 0.5), pos=(46, 0), size=(64, 64)), image(WHITE, "Icons/Advert", aspect=True)]),
            node("NoInternet", [rect((0, 0.5), pos=(46, 0), size=(64, 64)), image(GREY, "Icons/Advert", aspect=True)]),
            label("Count", "0/1", 48, WHITE, rect((0, 0), (1, 1), (40, 0), (-80, 0))),
        ]))
    return node(f"Item{index}", components, children)


def page(name, caption, card, kind, first):
    base = f"Panel/Scroll/Content/{name}"
    count = COLUMNS * ROWS
    index = [p[0] for p in PAGES].index(name)
    components = [rect((index / 3, 0), ((index + 1) / 3, 1), (0, 0), (0, 0)),
                  {"type": kind, "Button": f"Footer/{name}Buttons", "Grid": f"{base}/Grid", "GridData": f"{base}/Grid",
                   "PageButton": f"Tabs/{name}", "HideGridWhenInactive": False}]
    if kind != "ShopPageEpic":
        components[-1].update({"price": f"shop/{name}Prices", "ButonMoney": f"Footer/{name}Buttons/Buy", "AnimRandom": base})
        components.append({"type": "UnlockRandomAnim"})
    if kind == "ShopPageRare":
        components[-1 - 1].update({"MoneyRewardAdd": 300, "AnimationMoney": f"Footer/{name}Buttons/Advert"})
    grid = node("Grid", [stretch(), {"type": "ShopGridConfig", "StartIndexing": first,
                                      "Items": [f"{base}/Grid/Item{i}" for i in range(count)],
                                      "LockedColor": [0.16, 0.17, 0.24, 0.85], "UnlockedColor": WHITE}],
                [item(name, i, card, kind == "ShopPageEpic") for i in range(count)])
    return node(name, components, [grid])


def advert_look(caption):
    return [
        node("Icon", [rect((0, 0.5), pos=(70, 0), size=(84, 84)), image(WHITE, "Icons/Advert", aspect=True)]),
        label("Caption", caption, 52, WHITE, rect((0, 0), (1, 1), (50, 0), (-110, 0))),
    ]


def footer_buttons(name, kind):
    base = f"Footer/{name}Buttons"
    page_path = f"Panel/Scroll/Content/{name}"
    if kind == "ShopPageEpic":
        return node(f"{name}Buttons", [stretch()], [
            label("Hint", "Watch adverts on a skin to unlock it", 52, [1, 1, 1, 0.85]),
        ], active=False)
    buy = button("Buy", rect((0.27, 0.5), pos=(0, 0), size=(470, 150)), [0, 0, 0, 0], [call(page_path, kind, "ClickedMoney")],
                 [coin_price("Normal", GREEN, base), coin_price("NoMoney", GREY, base)],
                 [{"type": "ButonNoMoneySwither", "NormalButton": f"{base}/Buy/Normal", "NoMoneyButton": f"{base}/Buy/NoMoney",
                   "PriceNormalTxt": f"{base}/Buy/Normal/Price", "PriceNoMoneyTxt": f"{base}/Buy/NoMoney/Price"}])
    caption = "RANDOM" if kind == "ShopPageDataCammon" else "+300"
    extra = [{"type": "OfflineOnlineButtonClicked", "NormalAds": f"{base}/Advert/Online", "NoInternetAds": f"{base}/Advert/Offline"}]
    if kind == "ShopPageRare":
        extra.append({"type": "MoneyGoCookyAnimation", "GoPosition": "Header/CoinCounter/Icon", "ParticleObject": "ui/Coin"})
    advert = button("Advert", rect((0.73, 0.5), pos=(0, 0), size=(470, 150)), [0, 0, 0, 0], [call(page_path, kind, "ClickedAdd")], [
        node("Online", [stretch(), image(BLUE, "Rounded")], advert_look(caption)),
        # Without an advert it looks like every other advert button: grey, no advert icon.
        node("Offline", [stretch(), image(GREY, "Rounded")], [label("Caption", "NO VIDEO YET", 48, [1, 1, 1, 0.85])]),
    ], extra)
    return node(f"{name}Buttons", [stretch()], [buy, advert], active=name == "Common")


def tab(index, name, caption):
    x = (index - 1) * 340
    return button(name, rect((0.5, 1), pos=(x, -330), size=(320, 120)), [0.1, 0.13, 0.3, 1],
                  [call(".", "ShopController", "ClickedPage", index), call("Panel/Scroll", "ScroolHelper", "MoveToPage", index)],
                  [label("Label", caption, 56, GREY)],
                  [{"type": "ButtonSelection", "Selection": f"Tabs/{name}", "Selected": "Rounded", "NoSelected": "Rounded",
                    "TextCC": f"Tabs/{name}/Label", "SelectedColor": GOLD, "NotSelectedColor": [0.6, 0.62, 0.7, 1]}])


def main():
    header = node("Header", [rect((0, 1), (1, 1), (0, 0), (0, 220), (0.5, 1))], [
        label("Title", "SKINS", 110, GOLD, rect((0.5, 0.5), pos=(0, -20), size=(500, 160))),
        button("Back", rect((0, 0.5), pos=(110, -20), size=(150, 130)), [0.9, 0.3, 0.35, 1],
               [call(".", "ShopController", "ClickedBack")], [label("Label", "<", 80)]),
        node("CoinCounter", [rect((1, 0.5), pos=(-36, -20), size=(320, 110), pivot=(1, 0.5)), image([0, 0, 0, 0.45], "Rounded")], [
            node("Icon", [rect(pos=(-100, 0), size=(90, 90)), image(WHITE, "Icons/Coin", aspect=True)]),
            node("Balance", [rect(pos=(40, 0), size=(200, 100)), text("0", 64, WHITE, "MiddleLeft"), {"type": "MoneyText"}]),
        ]),
    ])
    tabs = node("Tabs", [stretch()], [tab(i, p[0], p[1]) for i, p in enumerate(PAGES)])
    top, bottom = 420, 230
    panel = node("Panel", [rect((0, 0), (1, 1), (0, (bottom - top) / 2), (0, -(top + bottom)))], [
        node("Scroll", [stretch(), image([0, 0, 0, 0.01], raycast=True), {"type": "RectMask"},
                        {"type": "ScrollRect", "Content": "Panel/Scroll/Content", "Horizontal": True, "Vertical": False,
                         "MovementType": "Elastic", "Inertia": True, "HorizontalScrollbar": "Panel/Scroll/Bar"},
                        {"type": "ScroolHelper", "_Scroolbar": "Panel/Scroll/Bar", "Content": "Panel/Scroll/Content",
                         "SpeedMoveNext": 0.2}], [
            node("Bar", [rect((0, 0), (1, 0), (0, 0), (0, 0)), {"type": "Scrollbar", "Value": 0, "Size": 0.33}]),
            node("Content", [rect((0, 0), (0, 1), (0, 0), (3 * 1080, 0), (0, 0.5))], [page(*p) for p in PAGES]),
        ]),
    ])
    footer = node("Footer", [rect((0, 0), (1, 0), (0, 0), (0, bottom), (0.5, 0))],
                  [footer_buttons(p[0], p[3]) for p in PAGES])
    screen = {
        "name": "ShopScreen",
        "layer": "UI",
        "components": [
            {"type": "RectTransform"},
            {"type": "Canvas", "SortOrder": 20, "MatchWidthOrHeight": 0},
            {"type": "CanvasGroup"},
            {"type": "ShopController", "PageCommon": "Panel/Scroll/Content/Common", "PageRare": "Panel/Scroll/Content/Rare",
             "PageEpic": "Panel/Scroll/Content/Epic", "Skins": "shooting/SyringeSkins", "Scroller": "Panel/Scroll"},
            {"type": "ShopUIRescaller", "Rect": ".", "RectPanel": "Panel"},
        ],
        "children": [
            node("Backdrop", [stretch(), image([0.05, 0.07, 0.18, 1], raycast=True)]),
            header, tabs, panel, footer,
        ],
    }
    OUT.write_text(json.dumps(screen, indent=2) + "\n")


if __name__ == "__main__":
    main()
