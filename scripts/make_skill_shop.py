#!/usr/bin/env python3
"""Writes the skill shop scene content/scenes/skillshop.json and its two popups: an item
per skill stock (what it buys, the stock held, the price, BUY), the coin total, the score,
a way back to the menu and the back key's question panel. Coins are the one stored total
the levels pay. Run it after editing and commit both."""
from scene_kit import ROOT, back_key_panel, button, call, coin_text, comp, full_canvas, obj, rect, sound_keepers, text, write

# (stock number, what it buys, price in coins); an item is unlocked from this score on.
ITEMS = [
    (1, "DOUBLE JUMP\nSKIP, BRIDGE", 5, 0),
    (2, "HIGH JUMP\n+10 SECONDS", 5, 0),
    (3, "SUMMON 3", 10, 0),
    (4, "SUMMON 4", 10, 0),
    (5, "STEP UP", 8, 3),
]
GREEN, RED, CARD = [0.5, 0.85, 0.42, 1], [0.98, 0.6, 0.55, 1], [0.12, 0.18, 0.32, 0.92]
ITEM_W, ITEM_PITCH = 220, 240


def light(value, size):
    """Letters for the dark cards."""
    return comp("Text", text=value, fontSize=size, color=[1, 1, 1, 1])


def item(number, caption, price, score_needed):
    path = f"Canvas/Item{number}"
    x = (number - 3) * ITEM_PITCH
    buy = button("Buy", [0.5, 0], [0, 50], "BUY", [call(f"{path}/Buy", "shop_skill.BELI_SKILL")], (160, 64))
    buy["components"][1]["color"] = GREEN
    children = [
        obj("Caption", components=[rect([0.5, 1], [0, -55], [ITEM_W - 10, 80]), light(caption, 22)]),
        obj("StockLabel", components=[rect([0.5, 0.5], [-30, 5], [110, 40]), light("have :", 24)]),
        obj("Stock", components=[rect([0.5, 0.5], [45, 5], [70, 40]), light("0", 30),
                                 comp("buttonSKILL", NOMORBERAPA=number, ini_SHOP=True, txt=f"{path}/Stock")]),
        obj("Price", components=[rect([0.5, 0.5], [0, -40], [ITEM_W - 10, 36]), light("price : 0", 24)]),
    ]
    item_obj = obj(f"Item{number}", components=[rect([0.5, 0.5], [x, -70], [ITEM_W, 320]), comp("Image", color=CARD)],
                   children=children)
    buy["components"].append(comp("shop_skill", namaskill_nomor=str(number), hargajual=price,
                                  text_hargajual=f"{path}/Price", BERHASIL_BELI="SkillBought", KURANG_UANG="SkillNoMoney"))
    item_obj["children"].append(buy)
    if score_needed:
        # A cover over the item that lifts once the score is high enough.
        item_obj["children"].append(obj("Cover", components=[
            comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
            comp("Image", color=[0.05, 0.05, 0.1, 0.95]), comp("playerShopUnlock", scoreharusberapa=score_needed)],
            children=[obj("Label", components=[rect([0.5, 0.5], [0, 0], [ITEM_W - 20, 90]),
                                               light(f"SCORE {score_needed}\nTO UNLOCK", 26)])]))
    return item_obj


def popup(name, message, color):
    """Spawned over the shop for a moment; it removes itself."""
    return full_canvas(name, [
        obj("Card", components=[rect([0.5, 0.5], [0, 250], [520, 80]), comp("Image", color=color, raycastTarget=False)],
            children=[obj("Message", components=[rect([0.5, 0.5], [0, 0], [500, 70]), light(message, 32)])]),
    ], order=10)


def scene():
    question, key = back_key_panel("BackPanel", "Back to the menu?", [call("Canvas", "mainmenu.GANTI_SCENE")])
    back = button("Back", [0, 1], [110, -60], "MENU", [call("Canvas", "mainmenu.GANTI_SCENE")], (180, 80))
    back["components"][1]["color"] = RED
    canvas = full_canvas("Canvas", [
        obj("Background", components=[comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                                      comp("Image", sprite="pictures/menu_backdrop.png", raycastTarget=False)]),
        obj("Title", components=[rect([0.5, 1], [0, -70], [800, 100]), text("SKILL SHOP", 64)]),
        coin_text([1, 1], [-165, -60], [220, 50], 32),
        obj("ScoreText", components=[rect([1, 1], [-130, -110], [220, 40]), text("Score : 0", 24), comp("playerUi", iniSCORE=True)]),
        *[item(*i) for i in ITEMS],
        obj("Hint", components=[rect([0.5, 0], [0, 60], [1100, 40]), text("Coins come from checkpoints and finished levels.", 24)]),
        back,
        question,
    ])
    canvas["components"].append(comp("mainmenu", gantiscenestring="mainmenu"))
    # Its scene start loads the score the cover of the last item looks at.
    save = obj("PlayerSave", components=[comp("PlayerSave")])
    return {"objects": [save, canvas, key, *sound_keepers()]}


TEMPLATES = {
    "SkillBought": popup("SkillBought", "ONE MORE USE BOUGHT!", [0.3, 0.7, 0.35, 0.95]),
    "SkillNoMoney": popup("SkillNoMoney", "NOT ENOUGH COINS", [0.8, 0.25, 0.2, 0.95]),
}
for t in TEMPLATES.values():
    t["components"].append(comp("deaktive", berapadetik=1.2, destroysaja=True))


def main():
    write(ROOT / "scenes" / "skillshop.json", scene())
    for name, template in TEMPLATES.items():
        write(ROOT / "templates" / f"{name}.json", template)


if __name__ == "__main__":
    main()
