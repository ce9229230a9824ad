#!/usr/bin/env python3
"""Writes the level select scene content/scenes/levelselect.json: a page per course with its
level button (locked ones show "?"), next and previous page buttons, the coin total, a
button back to the menu, and the back key's question panel. Run it after editing and
commit both."""
from ad_placements import banner_toggle
from scene_kit import ROOT, back_key_panel, button, call, comp, full_canvas, obj, panel, rect, text, write

# (level number, scene, caption) per page; the paging component shows three pages.
COURSES = [(1, "level1", "EASY"), (2, "level2", "MEDIUM"), (3, "level3", "HARD")]
GREEN, BLUE, RED = [0.5, 0.85, 0.42, 1], [0.55, 0.75, 1, 1], [0.98, 0.6, 0.55, 1]


def tinted(b, color):
    b["components"][1]["color"] = color
    return b


def page(number, scene, caption):
    level = button(f"Level{number}", [0.5, 0.5], [0, 20], "?", [call(f"Canvas/Pages/Page{number}/Level{number}",
                                                                      "aktiflevelberapa.SELECT_LEVEL")], (240, 240))
    level["children"][0]["components"][1]["fontSize"] = 110
    tinted(level, GREEN)
    level["components"].append(comp("aktiflevelberapa", LEVELSELECT_ui=True, selectlevelberapa=number,
                                    inilevelberapa=str(number), namascene=scene))
    return panel(f"Page{number}", [
        level,
        obj("Caption", components=[rect([0.5, 0.5], [0, -150], [500, 60]), text(f"LEVEL {number} - {caption}", 36)]),
    ], active=number == 1)


def scene():
    pages = panel("Pages", [page(*c) for c in COURSES])
    pages["components"].append(comp("panelselectlevel", **{f"level{n}": f"Canvas/Pages/Page{n}" for n, _, _ in COURSES}))
    question, key = back_key_panel("BackPanel", "Back to the menu?", [call("Canvas/Back", "btnSELECTLEVEL.GANTI_MAP")])
    back = tinted(button("Back", [0, 1], [110, -60], "MENU", [call("Canvas/Back", "btnSELECTLEVEL.GANTI_MAP")], (180, 80)), RED)
    back["components"].append(comp("btnSELECTLEVEL", NAMA_SCENE="mainmenu"))
    canvas = full_canvas("Canvas", [
        obj("Background", components=[comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                                      comp("Image", sprite="pictures/menu_backdrop.png", raycastTarget=False)]),
        obj("Title", components=[rect([0.5, 1], [0, -70], [800, 100]), text("SELECT LEVEL", 64)]),
        obj("CoinText", components=[rect([1, 1], [-130, -60], [220, 50]), text("0 :", 32), comp("UItext", iniUANG=True)]),
        pages,
        tinted(button("Previous", [0.5, 0.5], [-330, 20], "<", [call("Canvas/Pages", "panelselectlevel.KURANGI")], (120, 120)), BLUE),
        tinted(button("Next", [0.5, 0.5], [330, 20], ">", [call("Canvas/Pages", "panelselectlevel.TAMBAH")], (120, 120)), BLUE),
        back,
        question,
    ])
    canvas["components"].append(banner_toggle("bottom"))
    # Its scene start writes the first level's unlock key on a fresh install.
    save = obj("PlayerSave", components=[comp("PlayerSave")])
    return {"objects": [save, canvas, key]}


def main():
    write(ROOT / "scenes" / "levelselect.json", scene())


if __name__ == "__main__":
    main()
