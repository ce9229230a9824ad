#!/usr/bin/env python3
"""Writes the obstacle-course scenes content/scenes/level1..3.json and the templates they
spawn from the short course descriptions below. Edit a course here, run the script, and
commit both the script and the scenes it wrote.

Courses run along +z. Ground tops sit at y = 0.5; the runner stands at y = 1.4.
"""
from ad_placements import level_banners
from scene_kit import (ROOT, button, call, coin_text, comp, full_canvas, modal_panel, obj, one_shot, panel, rect, sound_keepers,
                       text, time_holder, write)
import level_hazards

# Each piece: (kind, z_start, z_end, extra). Kinds: ground, mover, checkpoint, timer,
# tungtung, spikes (death), pusher (back to the respawn point), heart (a numbered health
# pickup, next to a hazard), goal.
COURSES = {
    "level1": dict(difficulty="iniEASY", width=6, pieces=[
        ("ground", -2, 12), ("ground", 14, 24), ("checkpoint", 20),
        ("mover", 25.5, 29.5, dict(points=[0, 0, 0, 2, 0, 0, -2, 0, 0], speed=1.5)),
        ("ground", 31, 43), ("checkpoint", 36), ("timer", 38), ("tungtung", 40),
        ("ground", 45, 57), ("spikes", 48), ("heart", 50), ("pusher", 52), ("checkpoint", 54),
        ("ground", 59, 80), ("goal", 65),
    ]),
    "level2": dict(difficulty="iniMEDIUM", width=5, pieces=[
        ("ground", -2, 10), ("ground", 12.5, 20), ("checkpoint", 16),
        ("mover", 21.5, 25, dict(points=[0, 0, 0, 2.5, 0, 0, -2.5, 0, 0], speed=2)),
        ("ground", 26.5, 32), ("checkpoint", 29.5), ("timer", 31),
        ("ground", 34.5, 42), ("spikes", 38), ("heart", 39.5), ("tungtung", 40),
        ("mover", 43.5, 47, dict(points=[0, 0, 0, -2.5, 0, 0, 2.5, 0, 0], speed=2.5)),
        ("ground", 48.5, 56), ("checkpoint", 52), ("pusher", 54.5),
        ("ground", 58.5, 78), ("goal", 63),
    ]),
    "level3": dict(difficulty="iniHARD", width=4, pieces=[
        ("ground", -2, 8), ("ground", 10.5, 16), ("checkpoint", 14),
        ("mover", 17.5, 20.5, dict(points=[0, 0, 0, 1.2, 0, 0, -1.2, 0, 0], speed=2.5)),
        ("ground", 22, 27), ("heart", 23.5), ("spikes", 25), ("checkpoint", 26),
        ("ground", 29.5, 34), ("timer", 32),
        ("mover", 35.5, 38.5, dict(points=[0, 0, 0, 0, 0, 2, 0, 0, -1], speed=1.5)),
        ("ground", 40.5, 46), ("checkpoint", 44), ("tungtung", 45),
        ("ground", 48.5, 53), ("pusher", 51),
        ("ground", 55.5, 75), ("checkpoint", 58.5), ("goal", 60),
    ]),
}

# The ground under each goal runs on this far beyond it, so nothing that carries the runner
# past the arch (a jump, a push) drops it off the end of a course it has won.
GOAL_RUN_OUT = 12


def check_goal_ground(name, course):
    goal = next(p[1] for p in course["pieces"] if p[0] == "goal")
    under = [p for p in course["pieces"] if p[0] == "ground" and p[1] <= goal <= p[2]]
    if not under or under[0][2] < goal + GOAL_RUN_OUT:
        raise SystemExit(f"{name}: the ground must run {GOAL_RUN_OUT} units past the goal at z {goal}")


NEXT = {"level1": "level2", "level2": "level3", "level3": "mainmenu"}
# Each level's health pickup has a number of its own: its "DARAH" key.
HEART_NUMBER = {"level1": 1, "level2": 2, "level3": 3}
# Score coins in the meadow beside each course; each lands on a random spot of it.
SCORE_COINS = 6


def ground(index, z0, z1, width):
    length = z1 - z0
    return obj(f"Ground{index}", "TANAH", [0, 0, (z0 + z1) / 2], components=[
        comp("BoxCollider", size=[width, 1, length]),
        comp("BoxCollider", isTrigger=True, center=[0, 0.4, 0], size=[width - 0.2, 0.6, length - 0.2]),
        comp("MeshRenderer", mesh="cube", color=[0.45, 0.7, 0.35])])


def mover(index, z0, z1, width, extra):
    length = z1 - z0
    return obj(f"Mover{index}", "TANAHANIM", [0, 0, (z0 + z1) / 2], components=[
        comp("Rigidbody", isKinematic=True, useGravity=False),
        comp("BoxCollider", size=[width - 1, 1, length]),
        comp("BoxCollider", isTrigger=True, center=[0, 0.4, 0], size=[width - 1.2, 0.6, length - 0.2]),
        comp("PathMover", points=extra["points"], speed=extra["speed"]),
        comp("MeshRenderer", mesh="mover", color=[0.9, 0.6, 0.2])])


def course_objects(course):
    width = course["width"]
    out, counts = [], {}

    def number(kind):
        counts[kind] = counts.get(kind, 0) + 1
        return counts[kind]

    for piece in course["pieces"]:
        kind = piece[0]
        if kind == "ground":
            out.append(ground(number(kind), piece[1], piece[2], width))
        elif kind == "mover":
            out.append(mover(number(kind), piece[1], piece[2], width, piece[3]))
        elif kind == "checkpoint":
            out.append(checkpoint_marker(number(kind), piece[1], width))
        elif kind == "heart":
            out.append(obj("HealthPickup", position=[0, 1.2, piece[1]], components=[
                comp("SphereCollider", radius=0.45),
                comp("DarahObject", iniNOMOBERAPAR=course["heart"], checkpoint="Canvas/HealthBadge",
                     suaraCHECKPOINT="SoundHealth")],
                children=[obj("Model", components=[comp("MeshRenderer", mesh="sphere", color=[0.95, 0.15, 0.25])])]))
        elif kind == "timer":
            out.append(obj("TimePickup", "TIMER", [0.4, 1.2, piece[1]], components=[
                comp("SphereCollider", isTrigger=True, radius=0.6), comp("MeshRenderer", mesh="time_pickup", color=[0.2, 0.6, 1])]))
        elif kind == "tungtung":
            out.append(obj("TungTung", "TUNGTUNG", [width / 2 - 0.8, 1.0, piece[1]], components=[
                comp("BoxCollider", size=[1, 1, 1]),
                comp("SphereCollider", isTrigger=True, radius=3),
                comp("MeshRenderer", mesh="drum", color=[0.8, 0.2, 0.2])]))
        elif kind == "spikes":
            out.append(obj("Spikes", "ENEMY", [-(width / 2 - 0.6), 1.0, piece[1]], components=[
                comp("BoxCollider", isTrigger=True, size=[1, 1, 1]), comp("MeshRenderer", mesh="spikes", color=[0.3, 0.3, 0.3])]))
        elif kind == "pusher":
            out.append(obj("Pusher", "enemy", [width / 2 - 0.6, 1.0, piece[1]], components=[
                comp("BoxCollider", isTrigger=True, size=[1, 1.5, 1]), comp("MeshRenderer", mesh="pusher", color=[0.6, 0.1, 0.6])]))
        elif kind == "goal":
            out.append(obj("Goal", "FINISH", [0, 1.5, piece[1]], components=[
                comp("BoxCollider", isTrigger=True, size=[width, 3, 1]), comp("MeshRenderer", mesh="arch", color=[1, 1, 1])]))
    out += score_field(width)
    # Under the course and the whole meadow.
    out.append(obj("Ravine", "jurang", [0, -12, (FIELD_Z[0] + FIELD_Z[1]) / 2], components=[
        comp("BoxCollider", isTrigger=True, size=[200, 2, FIELD_Z[1] - FIELD_Z[0] + 200])]))
    return out


# The runner reaches a checkpoint this far before its flag (2.4 units, with its own
# radius), so each flag stands far enough into its ground piece for the respawn point to
# be on the ground; the narrowest course is 4 wide.
CHECKPOINT_RADIUS = 2


def checkpoint_marker(index, z, width):
    """A checkpoint: the marker's sphere is what the runner reaches; the flag shows until
    then and again once the level is finished."""
    return obj(f"Checkpoint{index}", "CHECKPOINT", [0, 1.5, z], components=[
        comp("SphereCollider", isTrigger=True, radius=CHECKPOINT_RADIUS),
        comp("Animator", controller="flag"),
        comp("logicOBJECT", iniCHECKPOINT=True, checkpointOBJ=f"Checkpoint{index}/Flag")],
        children=[dict(obj("Flag", components=[comp("MeshRenderer", mesh="flag", color=[1, 0.85, 0.1])]),
                       scale=[width, 3, 0.5])])


# The meadow where the score coins land: the coins jump to x 20 to 39 and z -100 to 799,
# from a height of 20. A path from the start ground leads onto it.
FIELD_X, FIELD_Z = (19, 40), (-101, 800)
MEADOW_PIECE = 100


def score_field(width):
    field_w = FIELD_X[1] - FIELD_X[0]
    # In pieces of 100: a coin landing far out on one box 900 long fell through it.
    pieces = [(z, min(z + MEADOW_PIECE, FIELD_Z[1])) for z in range(FIELD_Z[0], FIELD_Z[1], MEADOW_PIECE)]
    out = [obj(f"Meadow{i}", "TANAH", [(FIELD_X[0] + FIELD_X[1]) / 2, 0, (z0 + z1) / 2], components=[
        comp("BoxCollider", size=[field_w, 1, z1 - z0]),
        comp("BoxCollider", isTrigger=True, center=[0, 0.4, 0], size=[field_w - 0.2, 0.6, z1 - z0 - 0.2]),
        comp("MeshRenderer", mesh="cube", color=[0.5, 0.78, 0.4])]) for i, (z0, z1) in enumerate(pieces, start=1)]
    out += [
        obj("MeadowPath", "TANAH", [(width / 2 + FIELD_X[0]) / 2, 0, 1], components=[
            comp("BoxCollider", size=[FIELD_X[0] - width / 2 + 0.5, 1, 3]),
            comp("BoxCollider", isTrigger=True, center=[0, 0.4, 0], size=[FIELD_X[0] - width / 2 + 0.3, 0.6, 2.8]),
            comp("MeshRenderer", mesh="cube", color=[0.62, 0.55, 0.4])]),
    ]
    for n in range(1, SCORE_COINS + 1):
        # Placed over the meadow already: a body made inside the start ground would be
        # pushed out of it as it jumps away.
        out.append(obj(f"ScoreCoin{n}", position=[(FIELD_X[0] + FIELD_X[1]) / 2, 20, 10 * n], components=[
            comp("Rigidbody", mass=0.2, freezeRotation=True),
            comp("SphereCollider", radius=0.35),
            comp("checkpoint", scorepoint=True)],
            children=[dict(obj("Model", rotation=[90, 0, 0], components=[
                comp("MeshRenderer", mesh="cylinder", color=[1, 0.8, 0.1])]), scale=[0.7, 0.12, 0.7])]))
    return out


# The skill buttons, two rows of four above the jump button: (name, label, runner
# operation, stock number). Stock 1 feeds the double jump, the skip and the first
# summon, stock 2 the high jump and the second summon.
SKILL_BUTTONS = [
    [("SkillDoubleJump", "2x JUMP", "BTN_SKILL_1_doubleJUMP", 1), ("SkillHighJump", "HIGH", "BTN_SKILL_2_HIGHJUMP", 2),
     ("SkillSkip", "SKIP", "BTN_SKILL_SKIP_LEVEL", 1), ("SkillStep", "STEP", "BTN_SKILL_5_SUMMON", 5)],
    [("SkillBridge", "BRIDGE", "BTN_SKILL_1_SUMMON", 1), ("SkillTime", "+10s", "BTN_SKILL_2_SUMMON", 2),
     ("SkillSummon3", "CALL 3", "BTN_SKILL_3_SUMMON", 3), ("SkillSummon4", "CALL 4", "BTN_SKILL_4_SUMMON", 4)],
]
SKILL_SIZE, SKILL_PITCH = (95, 65), (105, 75)


def skill_button(name, label, op, stock, position):
    path = f"Canvas/ControlPanel/{name}"
    b = button(name, [1, 0], position, label, [call("Player", f"PlayerControlFps.{op}"),
                                               call(path, "cooldownbutton.USESKILL")], SKILL_SIZE)
    b["children"][0]["components"][1]["fontSize"] = 18
    b["components"] += [comp("Animator", controller="cooldown"), comp("cooldownbutton"),
                        comp("buttonSKILL", NOMORBERAPA=stock, txt=f"{path}/Badge/Count")]
    # The uses left, on a badge over the top right corner.
    b["children"].append(obj("Badge", components=[rect([1, 1], [-6, -2], [36, 22]),
                                                  comp("Image", color=[0.1, 0.15, 0.3, 0.9], raycastTarget=False)],
                             children=[obj("Count", components=[rect([0.5, 0.5], [0, 0], [36, 22]),
                                                                comp("Text", text="", fontSize=16, color=[1, 1, 1, 1])])]))
    return b


def skill_buttons():
    out = []
    for row, buttons in enumerate(SKILL_BUTTONS):
        for col, (name, label, op, stock) in enumerate(buttons):
            out.append(skill_button(name, label, op, stock, [-80 - SKILL_PITCH[0] * col, 237 + SKILL_PITCH[1] * row]))
    return out


def look_pad():
    """The right half of the screen turns the view: a ring shows under the finger and
    trails it. It lies under every other control of the panel."""
    pad = "Canvas/ControlPanel/LookPad"
    return obj("LookPad", components=[
        comp("RectTransform", anchorMin=[0.5, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
        comp("JoystickROTATION", RotationSpeedawal=0.2, RotatableH="CameraRig", RotatableH2="LookTarget",
             RotatableV="CameraRig/Camera1", background=f"{pad}/Ring", handle=f"{pad}/Ring/Knob")],
        children=[obj("Ring", active=False, components=[rect([0, 0], [0, 0], [160, 160]),
                                                        comp("Image", color=[1, 1, 1, 0.25], raycastTarget=False)],
                      children=[obj("Knob", components=[rect([0.5, 0.5], [0, 0], [70, 70]),
                                                        comp("Image", color=[1, 1, 1, 0.5], raycastTarget=False)])])])


def hud(scene):
    top_left, top_right, top = [0, 1], [1, 1], [0.5, 1]
    control = panel("ControlPanel", [
        look_pad(),
        # The runner's keys on a desktop (W down the course, S back, A and D steer), just above
        # the stick, clear of the banner at the bottom centre; a touch hides it.
        obj("Keys", components=[rect([0, 0], [200, 340], [380, 30]), text("WASD walk  Space jump  Esc pause", 18),
                                comp("keyHint")]),
        obj("Joystick", components=[rect([0, 0], [200, 200], [240, 240]), comp("Image"),
                                    comp("Joystick", joystickType="Fixed", deadZone=0.1, handle="Canvas/ControlPanel/Joystick/Handle")],
            children=[obj("Handle", components=[rect([0.5, 0.5], [0, 0], [100, 100]), comp("Image", raycastTarget=False)])]),
        button("JumpButton", [1, 0], [-150, 150], "JUMP", [call("Player", "PlayerControlFps.BTNJUMP")]),
        *skill_buttons(),
        button("CameraButton", top_right, [-250, -150], "CAM", [call("Player", "PlayerControlFps.BTN_GANTTI_CAMERA")], (120, 70)),
        obj("ShadowToggle", components=[rect([1, 0], [-320, 100], [120, 60]), comp("Image"),
                                        comp("Toggle", onValueChanged=[call("Player", "PlayerControlFps.BTN_SHADOWONOFF", passValue=True)])]),
    ])
    return full_canvas("Canvas", [
        obj("DeathText", components=[rect(top_left, [160, -40], [300, 50]), text("Total Death : 0"), comp("UItext", saveDEAD=True)]),
        obj("ClockText", components=[rect(top, [0, -40], [200, 50]), text("00:00", 36), comp("UItexttimerscore")]),
        obj("GameOverCountdown", components=[rect(top, [0, -90], [200, 50]), text("00:60"), comp("UItext", iniTUNGTUNG_TIMERGAMEOVER=True)]),
        coin_text(top_right, [-150, -40], [200, 50]),
        obj("LevelText", components=[rect(top_right, [-120, -90], [200, 50]), text(f"LEVEL"), comp("UItext", initext_LEVELBERAPA=True)]),
        obj("BestText", components=[rect(top_left, [160, -90], [300, 50]), text("1000:1000"), comp("UItext", saveHIGHSCOREtimer=True)]),
        obj("Sensitivity", components=[rect(top_left, [160, -140], [260, 30]), comp("Slider", minValue=0, maxValue=2), comp("UItext", iniSENSITIVE=True)]),
        obj("ScoreText", components=[rect(top_left, [160, -185], [300, 40]), text("Score : 0", 24), comp("playerUi", iniSCORE=True)]),
        # Lit for good once this level's health pickup is taken.
        obj("HealthBadge", active=False, components=[rect(top_right, [-120, -215], [160, 40]), comp("Image", color=[0.95, 0.15, 0.25, 0.85], raycastTarget=False)],
            children=[obj("Label", components=[rect([0.5, 0.5], [0, 0], [160, 40]), text("HEALTH +1", 22)])]),
        control,
        panel("GameOverCamera", [
            obj("ReviveText", components=[rect([0.5, 0.5], [0, -120], [400, 60]), text("revive in 4", 40), comp("UItext", initextREVIVE=True)]),
        ], active=False),
        panel("WinCamera", [], active=False),
        panel("WinPanel", [
            # A plate under the title and the time, so they read over the arch and the posts.
            obj("Plate", components=[rect([0.5, 0.5], [0, 85], [540, 170]),
                                     comp("Image", color=[0.1, 0.15, 0.3, 0.88], raycastTarget=False)]),
            obj("Title", components=[rect([0.5, 0.5], [0, 120], [500, 80]),
                                     comp("Text", text="FINISH!", fontSize=56, color=[1, 0.85, 0.1, 1])]),
            obj("Best", components=[rect([0.5, 0.5], [0, 40], [500, 50]), comp("Text", text="", fontSize=32, color=[1, 1, 1, 1]),
                                    comp("UItext", saveHIGHSCOREtimer=True)]),
            button("Again", [0.5, 0.5], [-120, -80], "AGAIN", [call("Player", "PlayerControlFps.PLAYERrestartgame"),
                                                               call("Canvas/WinPanel", "mainmenu.RESTART_SCENE")]),
            # Leaving a finished level clears its finish state as AGAIN does, or the next level
            # would start finished: no clock, no records.
            button("Next", [0.5, 0.5], [120, -80], "NEXT", [call("Player", "PlayerControlFps.PLAYERrestartgame"),
                                                             call("Canvas/WinPanel", "mainmenu.GANTI_SCENE")]),
        ], active=False),
        panel("NativeAdsPanel", [obj("Placement", components=[rect([0.5, 0], [0, 120], [600, 160]), comp("Image")])], active=False),
        button("PauseButton", top_right, [-120, -150], "II", [call("PausePanel", "PanelToggle.open")], (90, 70)),
    ])


def pause_panel():
    """Over the course while it stands still, a canvas of its own above the HUD's and the
    panels' the course spawns; the back key (Escape) shows it as well. RESTART and MENU let
    the game run on first, so that their delayed scene change can end."""
    resume = call("PausePanel", "pausegame.RESUME")
    pause = full_canvas("PausePanel", [
        obj("Title", components=[rect([0.5, 0.5], [0, 150], [500, 80]), text("PAUSED", 56)]),
        button("Resume", [0.5, 0.5], [0, 40], "RESUME", [call("PausePanel", "PanelToggle.close")], (300, 90)),
        button("Restart", [0.5, 0.5], [0, -70], "RESTART", [resume, call("PausePanel", "mainmenu.RESTART_SCENE")], (300, 90)),
        button("Menu", [0.5, 0.5], [0, -180], "MENU", [resume, call("PausePanel", "mainmenu.GANTI_SCENE")], (300, 90)),
    ], active=False, order=20)
    pause["components"] += [comp("Image", color=[0, 0, 0, 0.55]), comp("PanelToggle", panel="PausePanel"),
                            comp("pausegame"), comp("mainmenu", gantiscenestring="mainmenu")]
    return pause


def level(name, course):
    start = [0, 1.4, 0]
    cameras = [obj(f"Camera{i}", position=pos, rotation=rot, active=(i == 1), components=[comp("Camera")])
               for i, pos, rot in [(1, [0, 4, -7], [20, 0, 0]), (2, [0, 9, -9], [40, 0, 0]),
                                   (3, [6, 3, 0], [15, -90, 0]), (4, [0, 20, 0], [90, 0, 0])]]
    player = obj("Player", "PLAYER", start, components=[
        comp("Rigidbody", mass=1, freezeRotation=True),
        comp("CapsuleCollider", radius=0.4, height=1.8),
        comp("PlayerControlFps", speedAWAL=5, tambahanspeed=5, **{course["difficulty"]: True},
             variableJoystick="Canvas/ControlPanel/Joystick",
             maincamera1="CameraRig/Camera1", maincamera2="CameraRig/Camera2",
             maincamera3="CameraRig/Camera3", maincamera4="CameraRig/Camera4",
             LIGHT="Sun", PANEL_CONTROL="Canvas/ControlPanel",
             PANEL_CAMERAGAMEOVER="Canvas/GameOverCamera", PANEL_CAMERAWIN="Canvas/WinCamera",
             PANELNATIVEADS="Canvas/NativeAdsPanel", PANELWIN="Canvas/WinPanel",
             PANELGAMEOVER="GameOverPanel", efekCHECKPOINT="CheckpointEffect",
             CANVAS_CHECKPOINT_REWARD="CheckpointReward", SuaraDAPETUANG="SoundCoin",
             suaraTERIMAKASIH="SoundThanks", suara_tungtungtung="SoundTungTung",
             SUMMON_skill_1="SkillBridge", SUMMON_skill_2="SkillTime", SUMMON_skill_5="SkillStep")],
        children=[obj("Model", components=[comp("Animator", controller="runner"), comp("MeshRenderer", mesh="runner")]),
                  # What picks up the score coins: they answer to "Player" only. Clear of the
                  # ground's landing trigger, so it touches nothing while the runner walks.
                  obj("Collector", "Player", components=[comp("SphereCollider", isTrigger=True, radius=0.6)])])
    objects = [
        obj("PlayerSave", components=[comp("PlayerSave", countPlayTime=True)]),
        obj("Sun", rotation=[50, -30, 0], components=[comp("Light", intensity=1.1, shadowMode="None")]),
        # The sky and the camera rig trail the runner on the ground plane at their own
        # heights; the rig with a short lag, the sky with a long one.
        obj("Sky", position=[0, 51.4, 0], components=[comp("MeshRenderer", mesh="skydome", color=[0.55, 0.75, 1]),
                                                 comp("FollowPosisiTarget", dampTime=0.6)]),
        # Its right axis runs along the course, so W and S walk the runner along it.
        obj("LookTarget", "targetlookat", [0, 1.4, 4], rotation=[0, -90, 0]),
        player,
        obj("CameraRig", position=start, components=[comp("CameraTracksPlayer", dampTime=0.12)], children=cameras),
        *course_objects(dict(course, heart=HEART_NUMBER[name])),
        hud(name),
        pause_panel(),
        time_holder(),
        obj("BackKey", components=[comp("backbutton", Target="PausePanel")]),
        # Music and sounds when a level is started directly; arriving from the menu, the
        # kept ones stay and these remove themselves.
        *sound_keepers(),
    ]
    level_banners(objects)
    # The win panel's buttons: the level again, the next scene, or the menu. Finishing a
    # level opens the next one on the level select.
    win = next(o for o in next(o for o in objects if o["name"] == "Canvas")["children"] if o["name"] == "WinPanel")
    win["components"].append(comp("mainmenu", gantiscenestring=NEXT[name], MAP1="mainmenu"))
    win["children"].append(button("Menu", [0.5, 0.5], [0, -190], "MENU", [
        call("Player", "PlayerControlFps.PLAYERrestartgame"), call("Canvas/WinPanel", "mainmenu.GANTI_MAP1")]))
    following = NEXT[name]
    if following in COURSES:
        number = following[len("level"):]
        win["components"].append(comp("bukalevel", selectlevelberapa=int(number), inilevelberapa=number))
        # A notice that hides itself after a few seconds.
        win["children"].append(obj("UnlockNotice", components=[
            rect([0.5, 0.5], [0, 200], [700, 60]), comp("Text", text=f"LEVEL {number} IS OPEN", fontSize=40, color=[1, 0.85, 0.1, 1]),
            comp("deaktiftimer", berapadetik=3)]))
    # A sparkle at the finish, which ends by itself.
    win["components"].append(comp("SummonAkti", hanyaSUMMON=True, PANELAKTIFsummon="CheckpointEffect"))
    # Over the finished level's panel until the player taps: the tap asks for an
    # interstitial and uncovers the panel's buttons. It covers the screen at any aspect.
    tap = "Canvas/WinPanel/TapToContinue"
    win["children"].append(obj("TapToContinue", components=[
        comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]), comp("Image", color=[0, 0, 0, 0.45]),
        comp("Button", onClick=[call(tap, "mainmenu.KLIK_TAPTOCONTINUE")]), comp("mainmenu")], children=[
        obj("Label", components=[rect([0.5, 0.5], [0, -260], [700, 60]),
                                 comp("Text", text="TAP TO CONTINUE", fontSize=44, color=[1, 1, 1, 1])])]))
    level_hazards.add(name, course, objects)
    return {"objects": objects}


TEMPLATES = {
    "GameOverPanel": full_canvas("GameOverPanel", [
        obj("Title", components=[rect([0.5, 0.5], [0, 120], [500, 80]), text("GAME OVER", 56)]),
        button("TryAgain", [0.5, 0.5], [0, -40], "TRY AGAIN", [call(".", "mainmenu.KLIK_TRYAGAIN_BANGKIT")], (260, 90)),
    ], order=10),
    # A card at the top centre, under the clock, that leaves the controls free: CLAIM pays
    # the coins drawn and closes it, X closes it without them.
    "CheckpointReward": full_canvas("CheckpointReward", [
        obj("Card", components=[rect([0.5, 1], [0, -250], [460, 200]), comp("Image", color=[0.1, 0.15, 0.3, 0.88])], children=[
            obj("Title", components=[rect([0.5, 1], [0, -32], [400, 50]), comp("Text", text="CHECKPOINT!", fontSize=36, color=[1, 1, 1, 1])]),
            obj("Amount", components=[rect([0.5, 0.5], [-60, 0], [160, 60]), comp("Text", text="+1", fontSize=44, color=[1, 0.85, 0.1, 1])]),
            obj("CoinLabel", components=[rect([0.5, 0.5], [60, 0], [140, 50]), comp("Text", text="coins", fontSize=28, color=[1, 1, 1, 1])]),
            button("Claim", [0.5, 0], [0, 45], "CLAIM", [call(".", "Reward_Checkpoint.CLAIM_REWARD"),
                                                        call(".", "mainmenu.KLIK_DESTROY_THIS")], (200, 64)),
            button("Close", [1, 1], [-30, -30], "X", [call(".", "mainmenu.KLIK_DESTROY_THIS")], (44, 44)),
        ]),
    ], order=5),
    "SoundHealth": obj("SoundHealth", components=one_shot("coin", 1.5)),
    # Summoned by the skills: a bridge ahead of the runner (stock 1), ten more seconds on
    # the countdown (stock 2), and a step to stand on after the little hop of skill 5.
    "SkillBridge": obj("SkillBridge", components=[comp("deaktive", berapadetik=6, destroysaja=True)], children=[
        obj("Plank", "TANAH_SKILL", [0, -1.05, 3.5], components=[
            comp("BoxCollider", size=[2, 0.3, 7]),
            comp("BoxCollider", isTrigger=True, center=[0, 0.2, 0], size=[1.8, 0.3, 6.8]),
            comp("MeshRenderer", mesh="cube", color=[0.75, 0.55, 0.3])])]),
    "SkillTime": obj("SkillTime", "TIMER", components=[comp("SphereCollider", isTrigger=True, radius=0.6),
                                                       comp("MeshRenderer", mesh="time_pickup", color=[0.2, 0.6, 1]),
                                                       comp("deaktive", berapadetik=3, destroysaja=True)]),
    "SkillStep": obj("SkillStep", components=[comp("deaktive", berapadetik=5, destroysaja=True)], children=[
        obj("Step", "TANAH_SKILL", [0, -1.05, 0], components=[
            comp("BoxCollider", size=[1.6, 0.3, 1.6]),
            comp("BoxCollider", isTrigger=True, center=[0, 0.2, 0], size=[1.4, 0.3, 1.4]),
            comp("MeshRenderer", mesh="cube", color=[0.3, 0.8, 0.9])])]),
    "CheckpointEffect": obj("CheckpointEffect", components=one_shot("sparkle", 1.5)),
    "SoundCoin": obj("SoundCoin", components=one_shot("coin", 1.5)),
    "SoundThanks": obj("SoundThanks", components=one_shot("thanks", 2)),
    "SoundTungTung": obj("SoundTungTung", components=one_shot("tungtungtung", 3)),
}

# mainmenu components of the panels sit on their canvas roots.
TEMPLATES["GameOverPanel"]["components"].append(comp("mainmenu"))
# The card leaves the course playable around it: it waits its turn, but time runs on.
TEMPLATES["CheckpointReward"]["components"] += [comp("mainmenu"), comp("Reward_Checkpoint", TOTALHADIAH="./Card/Amount"),
                                                modal_panel("reward", covers_play=False)]
# Tagged so that the copies up at a time can be counted.
TEMPLATES["GameOverPanel"]["tag"] = "gameoverpanel"
TEMPLATES["CheckpointReward"]["tag"] = "rewardcard"


def main():
    for name, course in COURSES.items():
        check_goal_ground(name, course)
        write(ROOT / "scenes" / f"{name}.json", level(name, course))
    for name, template in {**TEMPLATES, **level_hazards.TEMPLATES}.items():
        write(ROOT / "templates" / f"{name}.json", template)


if __name__ == "__main__":
    main()
