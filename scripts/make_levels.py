#!/usr/bin/env python3
"""Writes the obstacle-course scenes content/scenes/level1..3.json and the templates they
spawn from the short course descriptions below. Edit a course here, run the script, and
commit both the script and the scenes it wrote.

Courses run along +z. Ground tops sit at y = 0.5; the runner stands at y = 1.4.
"""
from scene_kit import ROOT, button, call, comp, full_canvas, obj, panel, rect, text, write
import level_hazards

# Each piece: (kind, z_start, z_end, extra). Kinds: ground, mover, checkpoint, timer,
# tungtung, spikes (death), pusher (back to the respawn point), goal.
COURSES = {
    "level1": dict(difficulty="iniEASY", width=6, pieces=[
        ("ground", -2, 12), ("ground", 14, 24), ("checkpoint", 20),
        ("mover", 25.5, 29.5, dict(points=[0, 0, 0, 2, 0, 0, -2, 0, 0], speed=1.5)),
        ("ground", 31, 43), ("checkpoint", 34), ("timer", 38), ("tungtung", 40),
        ("ground", 45, 57), ("spikes", 48), ("pusher", 52), ("checkpoint", 54),
        ("ground", 59, 68), ("goal", 65),
    ]),
    "level2": dict(difficulty="iniMEDIUM", width=5, pieces=[
        ("ground", -2, 10), ("ground", 12.5, 20), ("checkpoint", 16),
        ("mover", 21.5, 25, dict(points=[0, 0, 0, 2.5, 0, 0, -2.5, 0, 0], speed=2)),
        ("ground", 26.5, 32), ("checkpoint", 29), ("timer", 31),
        ("ground", 34.5, 42), ("spikes", 38), ("tungtung", 40),
        ("mover", 43.5, 47, dict(points=[0, 0, 0, -2.5, 0, 0, 2.5, 0, 0], speed=2.5)),
        ("ground", 48.5, 56), ("checkpoint", 52), ("pusher", 54.5),
        ("ground", 58.5, 66), ("goal", 63),
    ]),
    "level3": dict(difficulty="iniHARD", width=4, pieces=[
        ("ground", -2, 8), ("ground", 10.5, 16), ("checkpoint", 13),
        ("mover", 17.5, 20.5, dict(points=[0, 0, 0, 1.2, 0, 0, -1.2, 0, 0], speed=2.5)),
        ("ground", 22, 27), ("spikes", 25), ("checkpoint", 26),
        ("ground", 29.5, 34), ("timer", 32),
        ("mover", 35.5, 38.5, dict(points=[0, 0, 0, 0, 0, 2, 0, 0, -1], speed=1.5)),
        ("ground", 40.5, 46), ("checkpoint", 43), ("tungtung", 45),
        ("ground", 48.5, 53), ("pusher", 51),
        ("ground", 55.5, 62), ("checkpoint", 57), ("goal", 60),
    ]),
}

NEXT = {"level1": "level2", "level2": "level3", "level3": "mainmenu"}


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
            out.append(obj(f"Checkpoint{number(kind)}", "CHECKPOINT", [0, 1.5, piece[1]], components=[
                comp("BoxCollider", isTrigger=True, size=[width, 3, 0.5]),
                comp("MeshRenderer", mesh="flag", color=[1, 0.85, 0.1])]))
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
    last = max(p[2] if p[0] in ("ground", "mover") else p[1] for p in course["pieces"])
    out.append(obj("Ravine", "jurang", [0, -12, last / 2], components=[
        comp("BoxCollider", isTrigger=True, size=[200, 2, last + 200])]))
    return out


def hud(scene):
    top_left, top_right, top = [0, 1], [1, 1], [0.5, 1]
    control = panel("ControlPanel", [
        obj("Joystick", components=[rect([0, 0], [200, 200], [240, 240]), comp("Image"),
                                    comp("Joystick", joystickType="Fixed", deadZone=0.1, handle="Canvas/ControlPanel/Joystick/Handle")],
            children=[obj("Handle", components=[rect([0.5, 0.5], [0, 0], [100, 100]), comp("Image", raycastTarget=False)])]),
        button("JumpButton", [1, 0], [-150, 150], "JUMP", [call("Player", "PlayerControlFps.BTNJUMP")]),
        button("CameraButton", [1, 0], [-150, 300], "CAM", [call("Player", "PlayerControlFps.BTN_GANTTI_CAMERA")], (120, 80)),
        obj("ShadowToggle", components=[rect([1, 0], [-320, 100], [120, 60]), comp("Image"),
                                        comp("Toggle", onValueChanged=[call("Player", "PlayerControlFps.BTN_SHADOWONOFF", passValue=True)])]),
    ])
    return full_canvas("Canvas", [
        obj("DeathText", components=[rect(top_left, [160, -40], [300, 50]), text("Total Death : 0"), comp("UItext", saveDEAD=True)]),
        obj("ClockText", components=[rect(top, [0, -40], [200, 50]), text("00:00", 36), comp("UItexttimerscore")]),
        obj("GameOverCountdown", components=[rect(top, [0, -90], [200, 50]), text("00:60"), comp("UItext", iniTUNGTUNG_TIMERGAMEOVER=True)]),
        obj("CoinText", components=[rect(top_right, [-120, -40], [200, 50]), text("0 :"), comp("UItext", iniUANG=True)]),
        obj("LevelText", components=[rect(top_right, [-120, -90], [200, 50]), text(f"LEVEL"), comp("UItext", initext_LEVELBERAPA=True)]),
        obj("BestText", components=[rect(top_left, [160, -90], [300, 50]), text("1000:1000"), comp("UItext", saveHIGHSCOREtimer=True)]),
        obj("Sensitivity", components=[rect(top_left, [160, -140], [260, 30]), comp("Slider", minValue=0, maxValue=2), comp("UItext", iniSENSITIVE=True)]),
        control,
        panel("GameOverCamera", [
            obj("ReviveText", components=[rect([0.5, 0.5], [0, -120], [400, 60]), text("revive in 4", 40), comp("UItext", initextREVIVE=True)]),
        ], active=False),
        panel("WinCamera", [], active=False),
        panel("WinPanel", [
            obj("Title", components=[rect([0.5, 0.5], [0, 120], [500, 80]), text("FINISH!", 56)]),
            obj("Best", components=[rect([0.5, 0.5], [0, 40], [500, 50]), text("", 32), comp("UItext", saveHIGHSCOREtimer=True)]),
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
             variableJoystick="Canvas/ControlPanel/Joystick", CAMERA="CameraRig",
             maincamera1="CameraRig/Camera1", maincamera2="CameraRig/Camera2",
             maincamera3="CameraRig/Camera3", maincamera4="CameraRig/Camera4",
             SKYBOX="Sky", LIGHT="Sun", PANEL_CONTROL="Canvas/ControlPanel",
             PANEL_CAMERAGAMEOVER="Canvas/GameOverCamera", PANEL_CAMERAWIN="Canvas/WinCamera",
             PANELNATIVEADS="Canvas/NativeAdsPanel", PANELWIN="Canvas/WinPanel",
             PANELGAMEOVER="GameOverPanel", efekCHECKPOINT="CheckpointEffect",
             CANVAS_CHECKPOINT_REWARD="CheckpointReward", SuaraDAPETUANG="SoundCoin",
             suaraTERIMAKASIH="SoundThanks", suara_tungtungtung="SoundTungTung")],
        children=[obj("Model", components=[comp("Animator", controller="runner"), comp("MeshRenderer", mesh="runner")])])
    objects = [
        obj("PlayerSave", components=[comp("PlayerSave", countPlayTime=True)]),
        obj("Sun", rotation=[50, -30, 0], components=[comp("Light", intensity=1.1, shadowMode="None")]),
        obj("Sky", components=[comp("MeshRenderer", mesh="skydome", color=[0.55, 0.75, 1])]),
        # Its right axis runs along the course, so W and S walk the runner along it.
        obj("LookTarget", "targetlookat", [0, 1.4, 4], rotation=[0, -90, 0]),
        player,
        obj("CameraRig", children=cameras),
        *course_objects(course),
        hud(name),
        pause_panel(),
        obj("BackKey", components=[comp("backbutton", Target="PausePanel")]),
    ]
    # The win panel's buttons: the level again, the next scene, or the menu. Finishing a
    # level opens the next one on the level select.
    win = next(o for o in objects[-3]["children"] if o["name"] == "WinPanel")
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
    level_hazards.add(name, course, objects)
    return {"objects": objects}


TEMPLATES = {
    "GameOverPanel": full_canvas("GameOverPanel", [
        obj("Title", components=[rect([0.5, 0.5], [0, 120], [500, 80]), text("GAME OVER", 56)]),
        button("TryAgain", [0.5, 0.5], [0, -40], "TRY AGAIN", [call(".", "mainmenu.KLIK_TRYAGAIN_BANGKIT")], (260, 90)),
    ], order=10),
    "CheckpointReward": full_canvas("CheckpointReward", [
        obj("Title", components=[rect([0.5, 0.5], [0, 60], [500, 60]), text("CHECKPOINT!", 44)]),
        button("Close", [0.5, 0.5], [0, -40], "OK", [call(".", "mainmenu.KLIK_DESTROY_THIS")]),
    ], order=5),
    "CheckpointEffect": obj("CheckpointEffect", components=[comp("AudioSource", clip="sparkle", destroyAfter=1.5)]),
    "SoundCoin": obj("SoundCoin", components=[comp("AudioSource", clip="coin", destroyAfter=1.5)]),
    "SoundThanks": obj("SoundThanks", components=[comp("AudioSource", clip="thanks", destroyAfter=2)]),
    "SoundTungTung": obj("SoundTungTung", components=[comp("AudioSource", clip="tungtungtung", destroyAfter=3)]),
}

# mainmenu components of the panels sit on their canvas roots.
TEMPLATES["GameOverPanel"]["components"].append(comp("mainmenu"))
TEMPLATES["CheckpointReward"]["components"].append(comp("mainmenu"))


def main():
    for name, course in COURSES.items():
        write(ROOT / "scenes" / f"{name}.json", level(name, course))
    for name, template in {**TEMPLATES, **level_hazards.TEMPLATES}.items():
        write(ROOT / "templates" / f"{name}.json", template)


if __name__ == "__main__":
    main()
