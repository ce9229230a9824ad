"""The hazards of the obstacle courses, added by make_levels.py through `add()` and
`TEMPLATES`: side yards off the course, each with a walker guarding a smashable crate
(its floating health bar and a marker that goes with it), posts and lanterns along the
course sized by its difficulty, windmills that turn only near the runner, and the summons
of skills 3 and 4, which fire missiles.

A yard lies beside the course, a short jump across a gap, so the runner that keeps to the
course never wakes its walker; one that goes for the crate's coins does. Missiles carry the
tag "playerattack1" (walkers take a hit from each one that strikes them) and a blast
volume tagged "playerHIT" (the light missile) or "playerHIT2" (the heavy one) that
damages crates.
"""
from scene_kit import comp, obj

# Per course: its walkers' difficulty flag, the dressing's sizing, and the yards:
# (side, z, walker hit points, crate coins). Side +1 is +x. level1's runner leaves the
# course on the left past z 35 in its scenario, so its yards there are on the right.
PLACES = {
    "level1": dict(flag="level1", sizing="ini_EASYMODE_otomatis", yards=[(1, 6, 2, 2), (-1, 19, 2, 3), (1, 51, 3, 3)]),
    "level2": dict(flag="level3", sizing=None, yards=[(1, 4, 2, 2), (-1, 30, 3, 3), (1, 52, 3, 4)]),
    "level3": dict(flag="level5", sizing="ini_HARDMODE_otomatis", yards=[(-1, 3, 3, 3), (1, 25, 3, 4), (-1, 44, 4, 5)]),
}

YARD_WIDTH, YARD_LENGTH, YARD_GAP = 3, 7, 1
DETECT_ACROSS, DETECT_ALONG = 2, 3  # the walker wakes when the runner comes this near
CRATE_SCALE, CRATE_UNIT = 6, 0.25  # a 1.5-unit crate whose hits bulge it by two thirds
WALKER_MASS = 5            # its hop impulses (18 to 28 up) lift it half a unit to 1.6


def yard_x(course, side):
    return side * (course["width"] / 2 + YARD_GAP + YARD_WIDTH / 2)


def yard(i, x, z):
    return obj(f"Yard{i}", "TANAH", [x, 0, z], components=[
        comp("BoxCollider", size=[YARD_WIDTH, 1, YARD_LENGTH]),
        comp("BoxCollider", isTrigger=True, center=[0, 0.4, 0], size=[YARD_WIDTH - 0.2, 0.6, YARD_LENGTH - 0.2]),
        comp("MeshRenderer", mesh="cube", color=[0.62, 0.55, 0.38])])


def walker(i, x, z, darah, flag):
    return obj(f"Walker{i}", position=[x, 1.35, z], rotation=[0, 180, 0], components=[
        comp("Rigidbody", mass=WALKER_MASS, freezeRotation=True),
        comp("CapsuleCollider", radius=0.35, height=1.6),
        # Clear of the ground: a volume resting in it would be tested against it every step.
        comp("BoxCollider", isTrigger=True, center=[0, 0.35, 0], size=[2 * DETECT_ACROSS, 1.8, 2 * DETECT_ALONG]),
        comp("Enemy", darah=darah), comp("LostInRavine")], children=[
        obj("Model", components=[comp("Animator", controller="pocong"), comp("EnemyAnimator", **{flag: True}),
                                 comp("MeshRenderer", mesh="pocong")]),
        # Touching the walker itself is deadly to the runner.
        obj("Touch", "ENEMY", components=[comp("BoxCollider", isTrigger=True, center=[0, 0.15, 0], size=[1.4, 1.4, 1.4])]),
    ])


def crate(i, x, z, coins):
    bar = f"CrateBar{i}"
    body = obj(f"Crate{i}", position=[x, 0.5 + CRATE_SCALE * CRATE_UNIT / 2, z], components=[
            comp("Rigidbody", isKinematic=True, useGravity=True),
            comp("BoxCollider", size=[CRATE_UNIT] * 3),
            comp("MeshRenderer", mesh="crate", color=[0.72, 0.5, 0.28]),
            comp("ObjectBisaDestroy", iniBOXCOLIDER=True, TARGETDARAH=bar, TARGETDARAHfull=f"{bar}/Fill",
                 SummonCOIN="HazardCoin", jumlahkoin=coins, ikutDestroy_1=f"CrateMarker{i}")])
    body["scale"] = [CRATE_SCALE] * 3
    return [
        body,
        obj(f"CrateMarker{i}", position=[x, 2.6, z], components=[comp("MeshRenderer", mesh="loot_marker")]),
        # The bar is a root of its own: a hit puts it at the crate's centre, and its parts
        # sit above that. The fill grows from its left end.
        obj(bar, active=False, position=[x, 1.25, z], children=[
            obj("Back", position=[0, 1.7, 0], components=[comp("MeshRenderer", mesh="health_back")]),
            obj("Fill", position=[-0.6, 1.7, 0], components=[comp("MeshRenderer", mesh="health_fill")]),
        ]),
    ]


def dressing(name, course, sizing):
    """Posts and lanterns along both edges, windmills farther out."""
    last = max(p[2] if p[0] in ("ground", "mover") else p[1] for p in course["pieces"])
    edge = course["width"] / 2 + 0.4
    out = []
    size = {sizing: True} if sizing else {}
    # Clear of the moving platforms' sweep, which would pass through a post.
    movers = [(p[1] - 1, p[2] + 1) for p in course["pieces"] if p[0] == "mover"]
    for k, z in enumerate(range(0, int(last) + 1, 8)):
        if any(lo <= z + 2 <= hi for lo, hi in movers):
            continue
        for side in (-1, 1):
            # Posts get a shape of their own at start; lanterns are only looked at.
            out.append(obj(f"Post{k}{'LR'[side > 0]}", position=[side * edge, -0.4, z + 2], components=[
                comp("MeshRenderer", mesh="cylinder", color=[0.45, 0.32, 0.2]),
                comp("newAnimMeshRandom", AddMeshCollider=True, **size)]))
            out[-1]["scale"] = [0.3, 1.4, 0.3]
            out.append(obj(f"Lantern{k}{'LR'[side > 0]}", position=[side * (edge + 0.1), 0.5, z], components=[
                comp("MeshRenderer", mesh="warna_lantern"), comp("Animator", controller="lantern_colours"),
                comp("newAnimMeshRandom", RandomMaterial=True, **size)]))
    for k, z in enumerate(range(10, int(last), 25)):
        side = 1 if k % 2 == 0 else -1
        out.append(obj(f"Windmill{k}", position=[side * (course["width"] / 2 + 22), 4, z], rotation=[0, 180, 0], components=[
            comp("MeshRenderer", mesh="windmill"), comp("Animator", controller="windmill"),
            comp("animatorDETECT", ANIMSPEED=0.5)]))
    return out


def add(name, course, objects):
    """Adds the hazards of course `name` to its scene objects, tags the cameras for the
    crates' health bars, and gives the runner the missile summons of skills 3 and 4."""
    places = PLACES[name]
    for o in objects:
        if o["name"] == "Player":
            runner = next(c for c in o["components"] if c["type"] == "PlayerControlFps")
            runner["SUMMON_skill_3"] = "SummonMissile"
            runner["SUMMON_skill_4"] = "SummonMissileFan"
        if o["name"] == "CameraRig":
            for camera in o["children"]:
                camera["tag"] = "MainCamera"
    for i, (side, z, darah, coins) in enumerate(places["yards"], start=1):
        x = yard_x(course, side)
        objects.append(yard(i, x, z))
        # The walker stands between the course and its crate, which lies at the yard's far end.
        objects.append(walker(i, x - side * 0.4, z - 0.5, darah, places["flag"]))
        objects.extend(crate(i, x + side * 0.4, z + 2.2, coins))
    objects.extend(dressing(name, course, places["sizing"]))


def missile(name, blast_tag, mesh):
    return obj(name, "playerattack1", components=[
        comp("Rigidbody", mass=0.2, drag=0.5),
        comp("SphereCollider", radius=0.2),
        comp("misileScript", kecepatanmisile=120, kecepatanmisilekeatas=4, berapadetik=0.25),
        comp("MeshRenderer", mesh=mesh),
        comp("deaktive", berapadetik=3, destroysaja=True)], children=[
        obj("Blast", blast_tag, components=[comp("SphereCollider", isTrigger=True, radius=0.6)]),
    ])


def launcher(name, yaw, projectile):
    # Ahead of the runner and a little up, far enough that the runner cannot catch up with
    # a missile that starts from rest.
    return obj(name, position=[0, 0.5, 1.5], rotation=[0, yaw, 0], components=[comp("summonneweffect", misile=projectile)])


TEMPLATES = {
    "SummonMissile": obj("SummonMissile", components=[comp("Deaktif_timer2", berapadetik=1, DESTROY_aja=True)],
                         children=[launcher("Launcher", 0, "Missile")]),
    "SummonMissileFan": obj("SummonMissileFan", components=[comp("Deaktif_timer2", berapadetik=1, DESTROY_aja=True)],
                            children=[launcher(f"Launcher{k}", yaw, "MissileHeavy") for k, yaw in enumerate((-12, 0, 12), start=1)]),
    "Missile": missile("Missile", "playerHIT", "missile"),
    "MissileHeavy": missile("MissileHeavy", "playerHIT2", "missile_heavy"),
    "HazardCoin": obj("HazardCoin", components=[
        comp("Rigidbody", mass=0.1),
        comp("SphereCollider", radius=0.2),
        comp("MeshRenderer", mesh="coin"),
        comp("Deaktif_timer2", berapadetik=2.5, DESTROY_aja=True)]),
}
