#!/usr/bin/env python3
"""Writes the stall scene content/scenes/stall.json and the templates it spawns: five
buying customers, five passers-by, the bowl, the shop notices and the wrong-order sound.
Edit the layout here, run the script, and commit both the script and what it wrote.

Layout (x east, z north, ground top at y = 0, people stand with their centre at 0.9):
- The street runs east-west at z = -12; passers-by walk it from the west end to the
  exit at the east end. Each spawn point sits in a small "batas" zone that keeps people
  kinematic while they step out of it.
- Buyers appear on the street at x = 0 and walk north to the order spot inside the
  counter at z = 6; they stop 3.5 units short of it, at z = 2.5, to order.
- The seats are one row at z = 6 on both sides of the counter, reached from the south.
  Customers leave from their trace points, south of the row, towards the exit in the
  south-east, so no way out crosses another seat. The odd seats lie west of the counter,
  the even ones east, 2.5 units apart: far enough that the order cards over the heads of
  neighbours do not cover each other, even on a phone's 844 x 390.

Texts in the world (a Text without a RectTransform, outside the canvases) are drawn facing
the camera at their place, over the 3D view and under the HUD; an Image beside the Text
is its plate. They carry the seat numbers and the customers' orders and countdowns.
"""
from ad_placements import banner_toggle
from scene_kit import ROOT, back_key_panel, button, call, coin_text, comp, full_canvas, obj, one_shot, panel, rect, text, write
from scene_kit import sound_keepers

SEAT_X = [-3, 3, -5.5, 5.5, -8, 8, -10.5, 10.5]  # nearest the counter first: the first free seat is taken
ROW_Z = 6
STREET_Z = -12
EXIT_X = 30
PERSON_COLOURS = [
    ([0.95, 0.8, 0.65], 1.0), ([0.75, 0.55, 0.4], 0.95), ([0.55, 0.38, 0.25], 1.05),
    ([0.9, 0.7, 0.55], 0.9), ([0.65, 0.45, 0.3], 1.1),
]
CLOTHES = [[0.85, 0.2, 0.2], [0.2, 0.45, 0.85], [0.2, 0.7, 0.3], [0.95, 0.8, 0.2], [0.6, 0.3, 0.7]]
OUTFITS = 12


def person_model(index):
    skin, height = PERSON_COLOURS[index]
    variants = [obj(f"Clothes{v + 1}", components=[
        comp("MeshRenderer", mesh=f"person{index + 1}_clothes", color=colour),
        comp("randomBAJUnpc", iniBAJUnomor=v + 1)]) for v, colour in enumerate(CLOTHES)]
    return obj("Model", position=[0, -0.9, 0], components=[
        comp("Animator", controller="person"),
        comp("MeshRenderer", mesh=f"person{index + 1}", color=skin)], children=variants)


def body(mass=1):
    # People walk at their own height and never fall, so they need no gravity; the capsule
    # floats just clear of the ground, which keeps the ground out of their contact pairs.
    return [comp("Rigidbody", mass=mass, freezeRotation=True, useGravity=False),
            comp("CapsuleCollider", radius=0.3, height=1.8, center=[0, 0.1, 0])]


def bubble(name, children=(), components=()):
    return obj(name, position=[0, 1.4, 0], active=False, components=list(components), children=list(children))


# Cream plates with dark letters, alike by day and by night.
PLATE = [1, 0.97, 0.88, 0.95]
INK = [0.12, 0.1, 0.08, 1]


def world_label(name, position, value, size, alignment="MiddleCenter", extra=()):
    label = text(value, size)
    label.update(color=INK, alignment=alignment)
    return obj(name, position=position, components=[label, comp("Image", color=PLATE)] + list(extra))


def order_card(height):
    """The order in words: the kind as the kind buttons name it, then each topping ordered."""
    return world_label("Order", [0, height, 0], "", 20, "LowerCenter", [comp("OrderCard", customer=".")])


def buyer(index):
    kinds = [obj(f"Kind{k}", active=False, components=[comp("MeshRenderer", mesh=f"bakso{k}")]) for k in range(1, 7)]
    toppings = ["Toge", "Bihun", "Mie", "Pangsit"]
    without = [obj(f"No{t}", active=False, components=[comp("MeshRenderer", mesh=f"no_{t.lower()}")]) for t in toppings]
    countdown = world_label("Countdown", [0, 0, 0], "", 20)
    fields = {
        "mauBELI": True, "darah": 3,
        "dialogbeli1": "./OrderBubble", "dialogbeliBAKSO": "./BowlBubble",
        "textWAKTUMENUNGGU": "./BowlBubble/Countdown",
        "dialogKESAL": "./Annoyed", "dialogSENANG": "./Happy",
        "SUARAsalahpesanan": "SoundWrongOrder",
    }
    for k in range(1, 7):
        fields[f"baksoNO{k}"] = f"./OrderBubble/Kind{k}"
    for t in toppings:
        fields[f"tidakpakai{t.upper()}"] = f"./BowlBubble/No{t}"
    # The order bubble's trigger surrounds the customer, so the one behind stops short of it.
    order_bubble = bubble("OrderBubble", kinds + [order_card(0.3)], [
        comp("SphereCollider", isTrigger=True, radius=1.3, center=[0, -1.4, 0]),
        comp("MeshRenderer", mesh="bubble")])
    order_bubble["tag"] = "dialogbelibakso1"
    return obj(f"Pembeli{index + 1}", "pembeli", components=body() + [comp("NPCpembeli", **fields)], children=[
        person_model(index), order_bubble,
        bubble("BowlBubble", without + [countdown, order_card(0.5)], [comp("MeshRenderer", mesh="bubble_bowl")]),
        bubble("Annoyed", components=[comp("MeshRenderer", mesh="bubble_annoyed")]),
        bubble("Happy", components=[comp("MeshRenderer", mesh="bubble_happy")]),
    ])


def passer_by(index):
    return obj(f"Pejalan{index + 1}", "pejalan", components=body() + [comp("NPCjalanbiasa", darah=3)],
               children=[person_model(index)])


def notice(name, message, clip):
    return obj(name, components=[
        comp("Canvas", sortOrder=30), comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
        *one_shot(clip, 1.5)], children=[
        obj("Message", components=[rect([0.5, 0.5], [0, 200], [600, 80]), text(message, 36)])])


TEMPLATES = {f"Pembeli{i + 1}": buyer(i) for i in range(5)}
TEMPLATES.update({f"Pejalan{i + 1}": passer_by(i) for i in range(5)})
TEMPLATES["BowlBakso"] = obj("BowlBakso", "bakso", components=[
    comp("SphereCollider", isTrigger=True, radius=0.4), comp("MeshRenderer", mesh="bowl", color=[0.95, 0.95, 0.9])])
TEMPLATES["SoundWrongOrder"] = obj("SoundWrongOrder", components=one_shot("wrong_order", 1.0))
TEMPLATES["NoticeBought"] = notice("NoticeBought", "Berhasil dibeli!", "purchase")
TEMPLATES["NoticeNoMoney"] = notice("NoticeNoMoney", "Uang tidak cukup", "refused")
TEMPLATES["NoticeNoStock"] = notice("NoticeNoStock", "Stok habis", "refused")


def seat_objects():
    out = []
    for n, x in enumerate(SEAT_X, start=1):
        # The seat's number, as its button names it, on the ground in front of the table.
        out.append(obj(f"Seat{n}", "kursi", [x, 0.9, ROW_Z], components=[comp("MeshRenderer", mesh="table")],
                       children=[world_label("Number", [0, -0.85, -0.9], str(n), 26)]))
        out.append(obj(f"SeatSurface{n}", "kursiduduk", [x, 0.2, ROW_Z], components=[
            comp("BoxCollider", size=[0.5, 0.4, 0.5]), comp("StallSeat", seat=f"Seat{n}"),
            comp("MeshRenderer", mesh="stool", color=[0.55, 0.35, 0.2])]))
    return out


def world_objects():
    outfits = [obj(f"Outfit{n}", components=[comp("MeshRenderer", mesh=f"cook_outfit{n}"), comp("SkinPlayer", iniNOMOR=n)])
               for n in range(1, OUTFITS + 1)]
    buyers = {f"NPC{i + 1}": f"Pembeli{i + 1}" for i in range(5)}
    walkers = {f"NPC{i + 1}": f"Pejalan{i + 1}" for i in range(5)}
    return [
        obj("Main Camera", position=[0, 11, -8], rotation=[42, 0, 0], components=[comp("Camera", fieldOfView=55)]),
        obj("Sun", position=[0, 20, 0], rotation=[50, -30, 0], components=[comp("Light", intensity=1, shadowMode="Soft")]),
        obj("Ground", position=[0, -0.5, 0], components=[
            comp("BoxCollider", size=[80, 1, 60]), comp("MeshRenderer", mesh="cube", color=[0.5, 0.5, 0.48])]),
        obj("Road", position=[0, 0.01, STREET_Z], components=[comp("MeshRenderer", mesh="road", color=[0.2, 0.2, 0.22])]),
        obj("Ruko", position=[0, 3, ROW_Z + 8], components=[
            comp("MeshRenderer", mesh="shophouse", color=[0.9, 0.85, 0.75]), comp("hsvcontrolmaterial")]),
        obj("Stall", position=[0, 0, ROW_Z], components=[
            comp("PlayerInventory"),
            comp("BowlTray", bowl="BowlBakso", counter="Stall/Counter", seats=[f"Seat{n}" for n in range(1, len(SEAT_X) + 1)],
                 noStock="NoticeNoStock"),
            comp("MeshRenderer", mesh="gerobak", color=[0.85, 0.3, 0.2])], children=[
            obj("Counter", position=[0, 1.2, 0]),
            obj("OrderSpot", "lokasipesanbakso", [0, 0.9, 0]),
        ]),
        obj("Cook", position=[0, 0.9, ROW_Z + 1.2], rotation=[0, 180, 0], children=outfits),
        *seat_objects(),
        obj("BuyerSpawner", position=[0, 0.9, STREET_Z], components=[
            comp("SummonNPC", iniNPCPEMBELI=True, **buyers)]),
        obj("WalkerSpawner", position=[-EXIT_X, 0.9, STREET_Z], rotation=[0, 90, 0], components=[
            comp("SummonNPC", iniNPChanyajalan=True, **walkers)]),
        obj("Exit", "EXIT", [EXIT_X, 0.9, STREET_Z], components=[comp("BoxCollider", isTrigger=True, size=[2, 4, 8])]),
        # Spawned people start where the one before may still stand: kinematic there, they
        # do not shove each other apart.
        obj("BuyerSpawnZone", "batas", [0, 1, STREET_Z], components=[comp("BoxCollider", isTrigger=True, size=[3, 2, 3])]),
        obj("WalkerSpawnZone", "batas", [-EXIT_X, 1, STREET_Z], components=[comp("BoxCollider", isTrigger=True, size=[3, 2, 3])]),
        *overview(),
    ]


def overview():
    """A map of the street from above, switched on and off by its own MAP button: pinch or
    the wheel zoom it, one finger or the mouse drags it. Its canvas lies under the stall's,
    so the stall's panels cover the button."""
    camera = obj("Overview", "MainCamera", [0, 30, (ROW_Z + STREET_Z) / 2 + 3], rotation=[90, 0, 0], active=False, components=[
        comp("Camera", orthographic=True, orthographicSize=14, depth=1),
        comp("CameraZoomInOut", zoomOutMin=4, zoomOutMax=20)])
    switch = full_canvas("OverviewCanvas", [
        button("Map", [1, 1], [-475, -40], "MAP", [call("OverviewCanvas/Map", "PanelToggle.toggle")], (130, 64)),
    ], order=-1)
    switch["children"][0]["components"].append(comp("PanelToggle", panel="Overview"))
    return [camera, switch]


def toggle(name, position, label, op):
    return obj(name, components=[rect([0, 0], position, [150, 60]), comp("Image"),
                                 comp("Toggle", onValueChanged=[call("Stall", op, passValue=True)])],
               children=[obj("Label", components=[rect([0.5, 0.5], [0, 0], [150, 60]), text(label, 24)])])


def shop_panel():
    buys = [("Toge", "BELI_TOGE", 500), ("Bihun", "BELI_BIHUN", 500), ("Mie", "BELI_MIE", 500),
            ("Pangsit", "BELI_PANGSIT", 500)]
    buys += [(f"Bakso {k}", f"BELI_STOK_BAKSO{k}", p) for k, p in
             zip(range(1, 7), [8000, 9000, 10500, 14000, 17000, 20000])]
    buys += [("Upgrade Bakso", "BELI_UPGRADE_BAKSO", None), ("Upgrade Masak", "BELI_UPGRADE_KECEPATANMASAK", None),
             ("Upgrade Meja", "BELI_UPGRADE_LEVEL_MEJA", None), ("Baju Baru", "BELI_UPGRADE_LEVEL_BAJU", 25000)]
    buttons = []
    for i, (label, op, price) in enumerate(buys):
        column, row = i % 2, i // 2
        caption = f"{label} ({price})" if price else label
        buttons.append(button(op, [0.5, 1], [-170 + 340 * column, -120 - 80 * row], caption,
                              [call("Canvas/ShopPanel", f"PlayerShop.{op}")], (320, 70)))
    buttons.append(button("Close", [0.5, 0], [0, 60], "TUTUP", [call("Canvas/ShopPanel/Close", "PanelToggle.close")]))
    buttons[-1]["components"].append(comp("PanelToggle", panel="Canvas/ShopPanel"))
    shop = panel("ShopPanel", buttons + [coin_text([0, 1], [170, -45], [260, 50], 30)], active=False)
    shop["components"] += [comp("Image"), comp("PlayerShop", BERHASIL_BELI="NoticeBought", KURANG_UANG="NoticeNoMoney")]
    shop["components"].append(banner_toggle("top", "size__SMALL", on_disable="hide"))
    return shop


def wardrobe_panel():
    buttons = []
    for n in range(1, OUTFITS + 1):
        column, row = (n - 1) % 4, (n - 1) // 4
        b = button(f"Outfit{n}", [0.5, 0.5], [-330 + 220 * column, 160 - 110 * row], f"Baju {n}",
                   [call(f"Canvas/WardrobePanel/Outfit{n}", "SkinPlayer.GANTIBAJU")], (200, 90))
        b["components"].append(comp("SkinPlayer", iniNOMOR=n, inibutton=True))
        buttons.append(b)
    close = button("Close", [0.5, 0], [0, 60], "TUTUP", [call("Canvas/WardrobePanel/Close", "PanelToggle.close")])
    close["components"].append(comp("PanelToggle", panel="Canvas/WardrobePanel"))
    wardrobe = panel("WardrobePanel", buttons + [close, coin_text([0, 1], [170, -45], [260, 50], 30)], active=False)
    wardrobe["components"].append(comp("Image"))
    wardrobe["components"].append(banner_toggle("top", "size__SMALL", on_disable="hide"))
    return wardrobe


def opener(name, position, label, target):
    b = button(name, [1, 1], position, label, [call(f"Canvas/{name}", "PanelToggle.toggle")], (130, 64))
    b["components"].append(comp("PanelToggle", panel=target))
    return b


def hud():
    top_left, top_right = [0, 1], [1, 1]
    # Laid out for the 1280 x 720 reference screen, no two controls overlapping.
    kinds = [button(f"Kind{k}", [0, 0], [75 + 125 * (k - 1), 150], f"Bakso {k}",
                    [call("Stall", "PlayerInventory.chooseKind", arg=k)], (120, 70)) for k in range(1, 7)]
    toppings = [toggle(f"Topping{t}", [90 + 160 * i, 60], t, f"PlayerInventory.bool{t.upper()}")
                for i, t in enumerate(["Toge", "Bihun", "Mie", "Pangsit"])]
    # The seats' buttons as the seats lie: odd ones (west of the counter) on the left,
    # even ones on the right, the pair nearest the counter on top.
    rows = len(SEAT_X) // 2
    serve = [button(f"Serve{n}", [1, 0], [-200 + 125 * ((n - 1) % 2), 60 + 80 * (rows - 1 - (n - 1) // 2)], f"Kursi {n}",
                    [call("Stall", "BowlTray.serveSeat", arg=n)], (120, 70)) for n in range(1, len(SEAT_X) + 1)]
    back_question, back_key = back_key_panel("BackPanel", "Back to the menu?", [call("Canvas", "mainmenu.GANTI_SCENE")])
    # The clock, coins and stock sit on light plates, so their dark letters read at every
    # hour of the day clock, the darkest night included.
    hud_plate = comp("Image", color=[1, 1, 1, 0.85], raycastTarget=False)
    money = coin_text(top_left, [170, -40], [260, 50], name="MoneyText")
    canvas = full_canvas("Canvas", [
        obj("ClockText", components=[rect([0.5, 1], [0, -40], [170, 60]), hud_plate, text("07:00", 40), comp("UIjamsiangmalam")]),
        obj("MoneyPlate", components=[rect(top_left, [190, -40], [340, 60]), hud_plate]),
        money,
        obj("StockText", components=[rect([0, 0], [400, 215], [700, 40]), hud_plate, text("", 22), comp("StockText")]),
        *kinds, *toppings,
        button("Cook", [0, 0], [860, 60], "MASAK", [call("Stall", "BowlTray.cook")], (160, 80)),
        button("ResetToppings", [0, 0], [860, 150], "RESET", [call("Stall", "PlayerInventory.RESETTAMBAHANHARGA")], (160, 70)),
        *serve,
        # One row along the top, so the seat row below has the screen's width.
        button("Sleep", top_right, [-75, -40], "TIDUR", [call("Stall", "PlayerInventory.btn_TIDUR")], (130, 64)),
        opener("ShopButton", [-340, -40], "TOKO", "Canvas/ShopPanel"),
        opener("WardrobeButton", [-205, -40], "BAJU", "Canvas/WardrobePanel"),
        button("Back", top_left, [100, -120], "MENU", [call("Canvas", "mainmenu.GANTI_SCENE")], (160, 70)),
        shop_panel(), wardrobe_panel(), back_question,
    ])
    canvas["components"].append(comp("mainmenu", gantiscenestring="mainmenu"))
    return canvas, back_key


def main():
    # Entered first, the stall brings its own music and sounds.
    write(ROOT / "scenes" / "stall.json", {"objects": world_objects() + list(hud()) + sound_keepers()})
    for name, template in TEMPLATES.items():
        write(ROOT / "templates" / f"{name}.json", template)


if __name__ == "__main__":
    main()
