#!/usr/bin/env python3
"""Writes the level select scene content/scenes/levelselect.json: a page per course with its
level button (locked ones show "?"), next and previous page buttons, the coin total, a
button back to the menu, and the back key's question panel. Run it after editing and
commit both."""
from ad_placements import banner_toggle
from scene_kit import ROOT, back_key_panel, button, call, coin_text, comp, full_canvas, obj, panel, rect, text, write
from scene_kit import sound_keepers

# (level number, scene, caption) per page; the paging component shows three pages.
COURSES = [(1, "level1", "EASY"), (2, "level2", "MEDIUM"), (3, "level3", "HARD")]
GREEN, BLUE, RED = [0.5, 0.85, 0.42, 1], [0.55, 0.75, 1, 1], [0.98, 0.6, 0.55, 1]
# Behind the buttons lies a meadow where meatballs rain down: the rain spawner drops one every
# 5 s at a height of 25 over x -3049..-2986, z -42..24 (its rule, in world coordinates), so the
# meadow is laid out over that square, far from the courses and the stall, with its own camera.
# A few lie there from the start, and the DROP button lets one fall where it can be seen landing.
MEADOW = [-3018, 0, -9]  # the middle of the square the rain falls on
MEATBALL_LIFE = 15  # seconds a fallen meatball lies before it goes, so the meadow never fills up


def meatball():
    """The template the rain, the first pile and the DROP button spawn: a meatball that falls,
    rolls to a stop and removes itself."""
    ball = obj("Meatball", "meatball", components=[
        comp("Rigidbody", mass=1), comp("SphereCollider", radius=0.5),
        comp("MeshRenderer", mesh="sphere", color=[0.55, 0.38, 0.25]),
        comp("Deaktif_timer2", berapadetik=MEATBALL_LIFE, DESTROY_aja=True)])
    ball["scale"] = [1.4, 1.4, 1.4]
    return ball


def meadow():
    x, _, z = MEADOW
    pile = [obj(f"Pile{n}", position=[x + dx, 1.5 + 2 * n, z + dz], components=[
        comp("PrefabSummon", prefab="Meatball", aktifinA=True)]) for n, (dx, dz) in enumerate([(-6, -20), (4, -14), (10, -24)])]
    return [
        obj("Main Camera", position=[x, 9, z - 45], rotation=[12, 0, 0], components=[comp("Camera", fieldOfView=60)]),
        obj("Sun", position=[x, 20, z], rotation=[50, -30, 0], components=[comp("Light", intensity=1, shadowMode="Soft")]),
        obj("Sky", position=[x, 0, z], components=[comp("MeshRenderer", mesh="skydome", color=[0.55, 0.75, 1])]),
        obj("Meadow", position=[x, -0.5, z], components=[
            comp("BoxCollider", size=[70, 1, 72]), comp("MeshRenderer", mesh="cube", color=[0.42, 0.7, 0.32])]),
        obj("Cart", position=[x - 9, 0, z - 29], rotation=[0, 150, 0], components=[
            comp("MeshRenderer", mesh="gerobak", color=[0.85, 0.3, 0.2])]),
        obj("Rain", position=MEADOW, components=[comp("summon_timer", Summon_Timer="Meatball")]),
        obj("Dropper", position=[x + 12, 25, z - 24], components=[comp("ButtonSummon", targetsummon="Meatball")]),
        *pile,
    ]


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
        obj("Title", components=[rect([0.5, 1], [0, -70], [800, 100]), text("SELECT LEVEL", 64)]),
        coin_text([1, 1], [-165, -60], [220, 50], 32),
        pages,
        tinted(button("Previous", [0.5, 0.5], [-330, 20], "<", [call("Canvas/Pages", "panelselectlevel.KURANGI")], (120, 120)), BLUE),
        tinted(button("Next", [0.5, 0.5], [330, 20], ">", [call("Canvas/Pages", "panelselectlevel.TAMBAH")], (120, 120)), BLUE),
        back,
        tinted(button("Drop", [1, 0], [-110, 60], "DROP", [call("Dropper", "ButtonSummon.SUMMON")], (180, 80)), BLUE),
        question,
    ])
    canvas["components"].append(banner_toggle("bottom"))
    # Its scene start writes the first level's unlock key on a fresh install.
    save = obj("PlayerSave", components=[comp("PlayerSave")])
    # Entered first, the screen brings its own music and sounds.
    return {"objects": [save, *sound_keepers(), *meadow(), canvas, key], "templates": [meatball()]}


def main():
    write(ROOT / "scenes" / "levelselect.json", scene())


if __name__ == "__main__":
    main()
