#!/usr/bin/env python3
"""Writes the arena scene content/scenes/arena.json and the two panels it spawns
(ArenaWin, ArenaGameOver). Edit the layout here, run the script, and commit both the
script and what it wrote.

Layout (x east, z north; the floor's top at y = 0.5, the player's centre at 1.4):
- A square floor, 44 units a side, walled in. The player starts in the south facing
  north, with its camera behind and above it.
- The targets stand in a ring around the centre; the walkers wait beyond them in the
  north and give chase once the player comes near or hits them.
- The round is won when no target is left (the referee counts the objects tagged
  "target" at start) and lost when a walker reaches the player.

HUD on the 1280 x 720 reference screen (UI units from the named corner):
- bottom left: the move stick, with the swipe pad above it and to its right (clear of the
  ad manager's reward-ready notice at the top left); bottom right: the look stick,
  HIT and HEAVY left of it, JUMP and SHOOT above it (the middle stays clear, where the
  player is); top centre: the targets left; top left: the keys; top right: pause (II).
No control covers another (the scene test checks every pair).
"""
import math

from level_hazards import launcher, missile
from make_levels import pause_panel
from scene_kit import (ROOT, button, call, comp, full_canvas, obj, one_shot, panel, rect, sound_keepers, text, time_holder,
                       write)

FLOOR = 44
PLAYER_START = [0, 1.4, -16]
RING = 7               # targets stand this far from the centre, every 60 degrees from north
TARGET_ANGLES = [0, 60, 120, 180, 240, 300]
WALKERS = [(-12, 17), (-4, 18), (4, 18), (12, 17)]
WALKER_SIGHT = 2.5
# The player's body is on a collider layer of its own, the only one a walker's sight looks
# at: a sight in the pile then tests no other walker, target or wall.
PLAYER_LAYER = 8
PAD = [1, 1, 1, 0.18]
KNOB = [1, 1, 1, 0.6]
RED, ORANGE, PURPLE, BLUE = [0.9, 0.3, 0.25, 1], [0.95, 0.6, 0.2, 1], [0.6, 0.4, 0.85, 1], [0.35, 0.6, 0.95, 1]

# The HUD's controls: (name, anchor, centre from the anchor, size).
MOVE_STICK = ("MoveStick", [0, 0], [170, 170], [240, 240])
LOOK_STICK = ("LookStick", [1, 0], [-170, 170], [240, 240])
SWIPE_PAD = ("SwipePad", [0, 1], [480, -210], [440, 200])
ATTACKS = [  # name, label, operation, centre from the bottom-right corner, size, colour
    ("Attack", "HIT", "ATTACK", [-400, 110], [150, 150], RED),
    ("Heavy", "HEAVY", "ATTACK2", [-400, 280], [150, 100], ORANGE),
    ("JumpAttack", "JUMP", "JUMP_ATTACK", [-110, 360], [120, 90], PURPLE),
    ("Shoot", "SHOOT", "SHOOT", [-250, 360], [120, 90], BLUE),
]


def scaled(o, scale):
    o["scale"] = scale
    return o


def tinted(o, colour):
    next(c for c in o["components"] if c["type"] == "Image")["color"] = colour
    return o


def touch_pad(pad, kind, knob_size):
    name, anchor, centre, size = pad
    return obj(name, components=[rect(anchor, centre, size), comp("Image", color=PAD), comp(kind)], children=[
        obj("Knob", components=[rect([0.5, 0.5], [0, 0], [knob_size, knob_size]),
                                comp("Image", color=KNOB, raycastTarget=False)])])


def hud():
    attacks = [tinted(button(name, [1, 0], centre, label, [call("Player", f"PlayerAttack.{op}")], size), colour)
               for name, label, op, centre, size, colour in ATTACKS]
    controls = panel("Hud", [
        obj("TargetsLabel", components=[rect([0.5, 1], [-60, -40], [220, 50]), text("TARGETS", 32)]),
        obj("TargetsLeft", components=[rect([0.5, 1], [90, -40], [80, 50]), text("0", 36), comp("UItext", iniJUMLAHMUSUH=True)]),
        obj("Keys", components=[rect([0, 1], [250, -25], [480, 30]),
                                text("WASD walk  J K Space L attack  Esc pause", 18), comp("keyHint")]),
        touch_pad(MOVE_STICK, "ControlAnalogmove", 100),
        touch_pad(LOOK_STICK, "ControlAnalog", 80),
        touch_pad(SWIPE_PAD, "ControlSwipe", 60),
        *attacks,
        button("PauseButton", [1, 1], [-80, -60], "II", [call("PausePanel", "PanelToggle.open")], (90, 70)),
    ])
    return full_canvas("Canvas", [controls])


def player():
    volumes = [
        # A swing just ahead, a heavier and wider one, and a ring around the player.
        obj("Hit", "playerHIT", [0, 0, 1.3], active=False, components=[comp("BoxCollider", isTrigger=True, size=[1.6, 1.8, 1.6])]),
        obj("Hit2", "playerHIT2", [0, 0, 1.5], active=False, components=[comp("BoxCollider", isTrigger=True, size=[2.4, 1.8, 2])]),
        obj("JumpHit", "playerJUMPATTACK", [0, -0.4, 0], active=False, components=[comp("SphereCollider", isTrigger=True, radius=2.6)]),
    ]
    camera = obj("Camera", "MainCamera", [0, 2.6, -5.5], rotation=[16, 0, 0], components=[comp("Camera", fieldOfView=65)])
    return obj("Player", "PLAYER", PLAYER_START, components=[
        comp("Rigidbody", mass=1, freezeRotation=True),
        comp("CapsuleCollider", radius=0.4, height=1.8, layer=PLAYER_LAYER),
        comp("Animator", controller="fighter"),
        comp("PlayerControl", PANELGAMEOVER="ArenaGameOver", PANELWIN="ArenaWin"),
        # SHOOT fires a level shot: its body hurts walkers, its blast targets.
        comp("PlayerAttack", HIT="Player/Hit", HIT2="Player/Hit2", JUMPATTACK="Player/JumpHit", MISSILE="ArenaShotSummon"),
    ], children=[obj("Model", components=[comp("MeshRenderer", mesh="runner")]), *volumes, camera])


def walker(name, x, z):
    # Heavy enough that the big hop of 18 to 28 is a hop; wider than the player's reach of
    # 1 unit, so a walker that has arrived is touching the player.
    return obj(name, "ENEMY", [x, 1.4, z], rotation=[0, 180, 0], components=[
        comp("Rigidbody", mass=8, freezeRotation=True),
        # Spheres: their contacts with each other and with the floor are the cheap ones.
        comp("SphereCollider", radius=0.9),
        comp("SphereCollider", isTrigger=True, radius=WALKER_SIGHT, contactLayers=1 << PLAYER_LAYER),
        comp("Animator", controller="walker"),
        comp("Enemy", darah=3),
        comp("EnemyAnimator", level2=True),
        # Its shroud flashes red and it squashes for a moment, with a thump, at every hit.
        comp("HitFeedback", flashColor=[1, 0.3, 0.25], squash=0.2, sound="ArenaHitSound"),
    ], children=[obj("Model", position=[0, -0.07, 0], components=[comp("MeshRenderer", mesh="pocong", color=[1, 0.99, 0.94])])])


def target(name, x, z, bar=None):
    # A hit makes the target's scale 4 larger for a moment: at a scale of 20 that is a
    # bulge of a fifth, with the box sized back down by its own numbers. The drum is drawn
    # at the box, so it bulges with it.
    bars = dict(TARGETDARAH=bar, TARGETDARAHfull=f"{bar}/Fill") if bar else {}
    return scaled(obj(name, "target", [x, 1.3, z], components=[
        comp("Rigidbody", isKinematic=True),
        comp("BoxCollider", size=[0.08, 0.08, 0.08]),
        comp("MeshRenderer", mesh="drum", color=[0.85, 0.35, 0.2]),
        comp("ObjectBisaDestroy", iniBOXCOLIDER=True, SummonCOIN="ArenaCoin", jumlahkoin=3, **bars),
        # The drum flashes pale at every hit (its bulge is the light swing's alone).
        comp("HitFeedback", flashColor=[1, 0.95, 0.7], sound="ArenaHitSound"),
    ]), [20, 20, 20])


def health_bar(index):
    """Where a target's bar is shown: placed at the target, turned to the camera."""
    return obj(f"Bar{index}", active=False, children=[
        obj("Back", position=[0, 1.5, 0], components=[comp("MeshRenderer", mesh="health_back")]),
        # The fill's mesh starts at its origin, so it shrinks from the left end.
        obj("Fill", position=[-0.6, 1.5, 0], components=[comp("MeshRenderer", mesh="health_fill")]),
    ])


def floor():
    half = FLOOR / 2
    walls = [obj(f"Wall{i}", position=p, components=[comp("BoxCollider", size=s), comp("MeshRenderer", mesh="cube", color=[0.55, 0.5, 0.45])])
             for i, (p, s) in enumerate([([0, 1.5, half + 0.5], [FLOOR + 2, 3, 1]), ([0, 1.5, -half - 0.5], [FLOOR + 2, 3, 1]),
                                         ([half + 0.5, 1.5, 0], [1, 3, FLOOR]), ([-half - 0.5, 1.5, 0], [1, 3, FLOOR])], 1)]
    ground = obj("Floor", "TANAH", [0, 0, 0], components=[
        comp("BoxCollider", size=[FLOOR, 1, FLOOR]), comp("MeshRenderer", mesh="cube", color=[0.5, 0.62, 0.4])])
    return [ground, *walls]


def panel_template(name, title, colour, buttons):
    t = full_canvas(name, [
        obj("Shade", components=[comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                                 comp("Image", color=[0, 0, 0, 0.5])]),
        obj("Title", components=[rect([0.5, 0.5], [0, 130], [700, 90]), comp("Text", text=title, fontSize=60, color=colour)]),
        *[button(n, [0.5, 0.5], [x, -40], label, ops, (260, 90)) for n, x, label, ops in buttons],
    ], order=10)
    t["components"].append(comp("mainmenu", gantiscenestring="mainmenu"))
    return t


def round_buttons(again):
    return [("Again", -150, again, [call(".", "mainmenu.RESTART_SCENE")]),
            ("Menu", 150, "MENU", [call(".", "mainmenu.GANTI_SCENE")])]


def shot():
    """The player's shot: the courses' light missile, fired from the middle of the body and
    flying level (no upward throw, no gravity), so it strikes a walker or a target wherever
    it is aimed in the arena; it goes at its first collision."""
    m = missile("ArenaShot", "playerHIT", "missile")
    parts = {c["type"]: c for c in m["components"]}
    parts["Rigidbody"]["useGravity"] = False
    parts["misileScript"]["kecepatanmisilekeatas"] = 0
    m["components"].append(comp("GoneOnImpact"))
    fire = launcher("Launcher", 0, "ArenaShot")
    fire["position"][1] = 0
    return {"ArenaShotSummon": obj("ArenaShotSummon", components=[comp("Deaktif_timer2", berapadetik=1, DESTROY_aja=True)],
                                   children=[fire]),
            "ArenaShot": m}


TEMPLATES = {
    # More of the same for a bigger round (the benchmark's crowd), and a projectile that
    # coasts once its push is over: no gravity, gone after 20 s.
    "ArenaWalker": walker("ArenaWalker", 0, 0),
    "ArenaTarget": target("ArenaTarget", 0, 0),
    "ArenaMissile": obj("ArenaMissile", "ENEMY", components=[
        comp("Rigidbody", mass=0.5, useGravity=False), comp("SphereCollider", radius=0.25),
        comp("MeshRenderer", mesh="missile"),
        comp("misileScript", kecepatanmisile=4, kecepatanmisilekeatas=1, berapadetik=2),
        comp("deaktive", berapadetik=20, destroysaja=True)]),
    # Thrown out of a smashed target; gone a moment later.
    "ArenaCoin": obj("ArenaCoin", components=[
        comp("Rigidbody", mass=0.2), comp("SphereCollider", radius=0.2),
        comp("MeshRenderer", mesh="coin"), comp("deaktive", berapadetik=2.5, destroysaja=True)]),
    **shot(),
    "ArenaHitSound": obj("ArenaHitSound", components=one_shot("hit", 1)),
    "ArenaWin": panel_template("ArenaWin", "ARENA CLEARED!", [1, 0.85, 0.2, 1], round_buttons("AGAIN")),
    "ArenaGameOver": panel_template("ArenaGameOver", "GAME OVER", [1, 0.35, 0.3, 1], round_buttons("TRY AGAIN")),
}


def scene():
    objects = [
        obj("Sun", rotation=[50, -30, 0], components=[comp("Light", intensity=1.1, shadowMode="Hard")]),
        obj("Sky", components=[comp("MeshRenderer", mesh="skydome", color=[0.6, 0.7, 0.95])]),
        *floor(),
        player(),
        *[walker(f"Walker{i}", x, z) for i, (x, z) in enumerate(WALKERS, 1)],
        *[target(f"Target{i}", round(RING * math.sin(math.radians(a)), 3), round(RING * math.cos(math.radians(a)), 3), f"Bars/Bar{i}")
          for i, a in enumerate(TARGET_ANGLES, 1)],
        obj("Bars", children=[health_bar(i) for i in range(1, len(TARGET_ANGLES) + 1)]),
        obj("Referee", components=[comp("ArenaReferee", player="Player", hud="Canvas/Hud")]),
        hud(),
        pause_panel(),
        time_holder(),
        obj("BackKey", components=[comp("backbutton", Target="PausePanel")]),
        # Music and sounds when the arena is started directly (from the menu, the kept
        # ones stay and these remove themselves).
        *sound_keepers(),
    ]
    return {"objects": objects}


def main():
    write(ROOT / "scenes" / "arena.json", scene())
    for name, template in TEMPLATES.items():
        write(ROOT / "templates" / f"{name}.json", template)


if __name__ == "__main__":
    main()
