#!/usr/bin/env python3
"""Writes content/meshes.json: a low-poly model for every mesh name the content uses,
composed of primitives (box, sphere, cylinder, capsule, cone, plane).

Each part: shape, size (its bounding box), offset, turn (Euler degrees), and either a
colour or, without one, the renderer's colour times `shade` (default 1). A mesh with
"fit": "box" is scaled to its object's box collider (authored in a unit box), "sphere"
to its sphere collider. Objects face +z; y is up.

Origins follow the scenes: the runner and the cook stand around their middle (feet at
-0.9), street people on their feet, checkpoint and goal fill their trigger boxes (the
ground's top lies a third of the way up), shophouse 3 units above the street.
Run it after editing and commit both.
"""
import json
import os

WHITE = [0.95, 0.95, 0.93]
BLACK = [0.08, 0.08, 0.1]
RED = [0.85, 0.15, 0.12]
SKIN = [0.93, 0.75, 0.58]


def part(shape, size, offset=(0, 0, 0), color=None, turn=None, shade=None):
    p = {"shape": shape, "size": [round(v, 4) for v in size], "offset": [round(v, 4) for v in offset]}
    if turn:
        p["turn"] = list(turn)
    if color is not None:
        p["color"] = list(color)
    if shade is not None:
        p["shade"] = shade
    return p


def mirror(shape, size, offset, **kw):
    x, y, z = offset
    return [part(shape, size, (-x, y, z), **kw), part(shape, size, (x, y, z), **kw)]


MESHES = {}

# ---- the sky ----
MESHES["skydome"] = {"unlit": True, "parts": [part("sphere", (800, 800, 800))]}

# ---- the runner: orange shirt, blue trousers, a green backpack to show its back ----
runner = [
    *mirror("capsule", (0.22, 0.78, 0.24), (0.13, -0.5, 0), color=[0.2, 0.3, 0.62]),
    *mirror("box", (0.24, 0.12, 0.36), (0.13, -0.85, 0.05), color=BLACK),
    part("box", (0.56, 0.6, 0.32), (0, 0.18, 0), color=[0.96, 0.45, 0.12]),
    *mirror("capsule", (0.16, 0.6, 0.16), (0.37, 0.14, 0), color=[0.96, 0.45, 0.12]),
    *mirror("sphere", (0.15, 0.15, 0.15), (0.37, -0.2, 0), color=SKIN),
    part("sphere", (0.44, 0.46, 0.44), (0, 0.72, 0), color=SKIN),
    part("sphere", (0.47, 0.38, 0.47), (0, 0.8, -0.05), color=[0.22, 0.13, 0.07]),
    part("box", (0.48, 0.07, 0.48), (0, 0.8, 0), color=RED),
    *mirror("box", (0.06, 0.09, 0.04), (0.09, 0.74, 0.21), color=BLACK),
    part("box", (0.42, 0.44, 0.18), (0, 0.2, -0.24), color=[0.2, 0.6, 0.3]),
]
MESHES["runner"] = {"parts": runner}

# ---- street people: the body carries the skin colour, the clothes mesh the shirt ----
PEOPLE = {  # height factor, trouser colour, hair style
    1: (1.0, [0.2, 0.22, 0.3], "short"),
    2: (0.96, [0.35, 0.25, 0.2], "hijab"),
    3: (1.05, [0.15, 0.15, 0.18], "peci"),
    4: (0.93, [0.3, 0.32, 0.4], "long"),
    5: (1.02, [0.4, 0.35, 0.25], "hat"),
}


def person_body(h, trousers, hair, skin=None):
    """A person standing on y = 0, `h` times 1.7 units tall. Skin from the tint or given."""
    def s(v):
        return v * h
    parts = [
        *mirror("capsule", (0.2, s(0.84), 0.22), (0.12, s(0.42), 0), color=trousers),
        *mirror("box", (0.22, 0.1, 0.32), (0.12, 0.05, 0.05), color=BLACK),
        part("sphere", (0.34, 0.36, 0.34), (0, s(1.55), 0), color=skin),
        *mirror("sphere", (0.13, 0.13, 0.13), (0.33, s(0.8), 0), color=skin),
        *mirror("box", (0.05, 0.07, 0.03), (0.07, s(1.57), 0.165), color=BLACK),
    ]
    top = s(1.55)
    if hair == "short":
        parts.append(part("sphere", (0.37, 0.2, 0.37), (0, top + 0.1, -0.02), color=[0.12, 0.08, 0.05]))
    elif hair == "hijab":
        parts.append(part("sphere", (0.4, 0.42, 0.4), (0, top + 0.03, -0.03), color=[0.55, 0.25, 0.45]))
        parts.append(part("cone", (0.44, 0.3, 0.36), (0, top - 0.24, -0.02), color=[0.55, 0.25, 0.45]))
    elif hair == "peci":
        parts.append(part("cylinder", (0.33, 0.13, 0.33), (0, top + 0.15, 0), color=BLACK))
    elif hair == "long":
        parts.append(part("sphere", (0.38, 0.22, 0.38), (0, top + 0.09, -0.02), color=[0.3, 0.18, 0.08]))
        parts.append(part("box", (0.34, 0.42, 0.1), (0, top - 0.16, -0.14), color=[0.3, 0.18, 0.08]))
    elif hair == "hat":
        parts.append(part("cylinder", (0.5, 0.03, 0.5), (0, top + 0.12, 0), color=[0.8, 0.7, 0.45]))
        parts.append(part("cone", (0.3, 0.18, 0.3), (0, top + 0.22, 0), color=[0.8, 0.7, 0.45]))
    return parts


def person_clothes(h, shirt=None, shade=None):
    def s(v):
        return v * h
    kw = {"color": shirt} if shirt else {"shade": shade} if shade else {}
    sleeve = {"color": [c * 0.88 for c in shirt]} if shirt else {"shade": 0.88}
    return [
        part("box", (0.5, s(0.58), 0.3), (0, s(1.08), 0), **kw),
        *mirror("capsule", (0.15, s(0.5), 0.15), (0.33, s(1.07), 0), **sleeve),
    ]


for i, (h, trousers, hair) in PEOPLE.items():
    MESHES["person%d" % i] = {"parts": person_body(h, trousers, hair)}
    MESHES["person%d_clothes" % i] = {"parts": person_clothes(h)}

# ---- the cook: twelve outfits, each a whole person standing around its middle ----
OUTFITS = [
    ([0.95, 0.95, 0.95], "chef"), ([0.2, 0.45, 0.85], "peci"), ([0.85, 0.2, 0.2], "chef"),
    ([0.2, 0.65, 0.35], "peci"), ([0.95, 0.75, 0.2], "chef"), ([0.55, 0.3, 0.7], "peci"),
    ([0.1, 0.6, 0.65], "chef"), ([0.9, 0.45, 0.6], "peci"), ([0.4, 0.4, 0.42], "chef"),
    ([0.95, 0.5, 0.1], "peci"), ([0.15, 0.2, 0.45], "chef"), ([0.6, 0.8, 0.2], "peci"),
]
for n, (shirt, hat) in enumerate(OUTFITS, start=1):
    body = person_body(1.0, [0.18, 0.18, 0.22], "short" if hat == "chef" else "peci", skin=[0.85, 0.64, 0.45])
    parts = body + person_clothes(1.0, shirt=shirt)
    parts.append(part("box", (0.44, 0.62, 0.04), (0, 0.88, 0.16), color=WHITE))  # apron
    if hat == "chef":
        parts.append(part("cylinder", (0.34, 0.22, 0.34), (0, 1.78, 0), color=WHITE))
        parts.append(part("sphere", (0.42, 0.2, 0.42), (0, 1.9, 0), color=WHITE))
    for p in parts:
        p["offset"][1] = round(p["offset"][1] - 0.9, 4)
    MESHES["cook_outfit%d" % n] = {"parts": parts}

# ---- the stall cart (gerobak), tinted by its renderer ----
gerobak = [
    part("box", (3.2, 0.95, 1.4), (0, 0.68, 0)),
    part("box", (3.3, 0.12, 1.5), (0, 0.2, 0), shade=0.6),
    *mirror("cylinder", (0.8, 0.1, 0.8), (1.66, 0.4, 0), color=[0.25, 0.2, 0.15], turn=(0, 0, 90)),
    *mirror("cylinder", (0.3, 0.12, 0.3), (1.68, 0.4, 0), color=[0.8, 0.75, 0.6], turn=(0, 0, 90)),
    part("box", (3.4, 0.08, 1.6), (0, 1.19, 0), color=[0.75, 0.55, 0.35]),
    # The glass case and the pot stand at the ends, the cook between them.
    part("box", (0.9, 0.5, 0.7), (-1.05, 1.48, 0.1), color=[0.75, 0.9, 0.95]),
    part("cylinder", (0.55, 0.45, 0.55), (1.05, 1.45, 0.1), color=[0.72, 0.72, 0.75]),
    part("cylinder", (0.6, 0.05, 0.6), (1.05, 1.7, 0.1), color=[0.55, 0.55, 0.58]),
    *[part("cylinder", (0.3, 0.07, 0.3), (0.5, 1.27 + 0.08 * k, -0.5), color=WHITE) for k in range(4)],
    part("box", (2.6, 0.5, 0.04), (0, 0.75, -0.72), color=[0.98, 0.9, 0.5]),
    # The roof stands high, so the cook behind the counter shows under it.
    *[part("box", (0.08, 2.3, 0.08), (x, 2.35, z), color=[0.6, 0.45, 0.3]) for x in (-1.55, 1.55) for z in (-0.65, 0.65)],
    part("box", (3.6, 0.12, 1.9), (0, 3.52, 0.1)),
    *[part("box", (0.45, 0.28, 0.04), (-1.575 + 0.45 * k, 3.34, -0.85), color=WHITE if k % 2 else RED) for k in range(8)],
    part("box", (1.8, 0.45, 0.08), (0, 3.85, 0.2), color=[1, 0.85, 0.2]),
    part("box", (1.6, 0.08, 0.1), (0, 3.85, 0.15), color=RED),
]
MESHES["gerobak"] = {"parts": gerobak}

# ---- tables, stools and the bowl ----
WOOD = [0.7, 0.5, 0.32]
MESHES["table"] = {"parts": [
    part("box", (0.85, 0.06, 0.62), (0, -0.15, 0.55), color=WOOD),
    part("cylinder", (0.09, 0.72, 0.09), (0, -0.52, 0.55), color=[0.35, 0.25, 0.18]),
    part("cylinder", (0.4, 0.04, 0.4), (0, -0.88, 0.55), color=[0.35, 0.25, 0.18]),
]}
MESHES["stool"] = {"parts": [
    part("cylinder", (0.46, 0.06, 0.46), (0, 0.17, 0)),
    *[part("box", (0.05, 0.36, 0.05), (x, -0.03, z), shade=0.7) for x in (-0.15, 0.15) for z in (-0.15, 0.15)],
]}
SOUP = [0.62, 0.42, 0.22]
BALL = [0.5, 0.36, 0.27]
MESHES["bowl"] = {"parts": [
    part("cylinder", (0.5, 0.18, 0.5), (0, 0, 0)),
    part("cylinder", (0.3, 0.05, 0.3), (0, -0.1, 0)),
    part("cylinder", (0.44, 0.02, 0.44), (0, 0.085, 0), color=SOUP),
    *[part("sphere", (0.13, 0.13, 0.13), (x, 0.12, z), color=BALL) for x, z in ((-0.08, -0.05), (0.08, -0.04), (0, 0.08))],
    part("box", (0.3, 0.02, 0.06), (0.02, 0.1, -0.12), color=[0.3, 0.6, 0.25]),
]}

# ---- bubbles over customers: thin enough that their icons show through both faces ----
def bubble(color=None):
    kw = {"color": color} if color else {}
    return [part("sphere", (1.1, 0.8, 0.3), (0, 0, 0), **kw), part("cone", (0.22, 0.28, 0.12), (0, -0.42, 0), turn=(180, 0, 0), **kw)]


MESHES["bubble"] = {"shadow": False, "parts": bubble()}
KIND_BALLS = [[0.55, 0.4, 0.3], [0.42, 0.28, 0.2], [0.8, 0.25, 0.15], [0.6, 0.45, 0.35], [0.85, 0.6, 0.25], [0.45, 0.55, 0.3]]
for k in range(1, 7):
    balls = []
    per_row = 3
    for b in range(k):
        row, col = divmod(b, per_row)
        n_in_row = min(per_row, k - row * per_row)
        x = (col - (n_in_row - 1) / 2) * 0.14
        balls.append(part("sphere", (0.13, 0.13, 0.44), (x, 0.06 + row * 0.12, 0), color=KIND_BALLS[k - 1]))
    MESHES["bakso%d" % k] = {"shadow": False, "parts": [
        part("cylinder", (0.46, 0.16, 0.4), (0, -0.08, 0), color=WHITE),
        part("box", (0.5, 0.04, 0.42), (0, -0.17, 0), color=[0.2, 0.45, 0.75]),
        *balls,
    ]}
MESHES["bubble_bowl"] = {"shadow": False, "parts": bubble([1, 0.96, 0.82]) + [
    part("cylinder", (0.34, 0.12, 0.36), (0, 0.16, 0), color=WHITE),
    part("cylinder", (0.3, 0.02, 0.37), (0, 0.22, 0), color=SOUP),
]}


def cross(x):
    return [part("box", (0.2, 0.03, 0.42), (x, -0.16, 0), color=[0.9, 0.08, 0.08], turn=(0, 0, a)) for a in (45, -45)]


MESHES["no_toge"] = {"shadow": False, "parts": [part("box", (0.03, 0.14, 0.4), (-0.36 + d, -0.16, 0), color=[0.95, 0.95, 0.78]) for d in (-0.04, 0, 0.04)] + cross(-0.36)}
MESHES["no_bihun"] = {"shadow": False, "parts": [part("box", (0.15, 0.03, 0.4), (-0.12, -0.16 + d, 0), color=[0.98, 0.98, 0.98]) for d in (-0.04, 0, 0.04)] + cross(-0.12)}
MESHES["no_mie"] = {"shadow": False, "parts": [part("box", (0.15, 0.035, 0.4), (0.12, -0.16 + d, 0), color=[0.95, 0.8, 0.3]) for d in (-0.04, 0, 0.04)] + cross(0.12)}
MESHES["no_pangsit"] = {"shadow": False, "parts": [part("cone", (0.16, 0.14, 0.4), (0.36, -0.16, 0), color=[0.85, 0.6, 0.25])] + cross(0.36)}
MESHES["bubble_annoyed"] = {"shadow": False, "parts": bubble([0.95, 0.35, 0.25]) + [
    part("box", (0.14, 0.05, 0.36), (-0.15, 0.12, 0), color=BLACK, turn=(0, 0, -20)),
    part("box", (0.14, 0.05, 0.36), (0.15, 0.12, 0), color=BLACK, turn=(0, 0, 20)),
    part("box", (0.32, 0.05, 0.36), (0, -0.12, 0), color=BLACK),
]}
MESHES["bubble_happy"] = {"shadow": False, "parts": bubble([0.6, 0.9, 0.45]) + [
    part("sphere", (0.2, 0.2, 0.4), (-0.08, 0.06, 0), color=[0.95, 0.2, 0.35]),
    part("sphere", (0.2, 0.2, 0.4), (0.08, 0.06, 0), color=[0.95, 0.2, 0.35]),
    part("cone", (0.34, 0.24, 0.4), (0, -0.1, 0), color=[0.95, 0.2, 0.35], turn=(180, 0, 0)),
]}

# ---- the street and the shophouse row (ruko) across it ----
road = [part("box", (80, 0.02, 7), (0, 0, 0))]
road += [part("box", (1.6, 0.025, 0.15), (x, 0.005, 0), color=[0.95, 0.95, 0.9]) for x in range(-38, 39, 4)]
road += [part("box", (80, 0.025, 0.12), (0, 0.005, z), color=[0.85, 0.85, 0.8]) for z in (-3.2, 3.2)]
road += [part("box", (80, 0.16, 0.3), (0, 0.07, z), color=[0.62, 0.62, 0.6]) for z in (-3.65, 3.65)]
MESHES["road"] = {"parts": road}

SIGNS = [[0.85, 0.2, 0.2], [0.2, 0.55, 0.3], [0.2, 0.4, 0.75], [0.95, 0.75, 0.2]]
ruko = [part("box", (26, 6, 5), (0, 0, 0))]
for n, x in enumerate((-9.75, -3.25, 3.25, 9.75)):
    ruko.append(part("box", (4.6, 2.5, 0.1), (x, -1.75, -2.52), color=[0.55, 0.6, 0.66]))
    ruko += [part("box", (4.6, 0.04, 0.12), (x, -2.8 + 0.35 * k, -2.55), color=[0.45, 0.5, 0.55]) for k in range(7)]
    ruko.append(part("box", (5.6, 0.7, 0.14), (x, -0.05, -2.56), color=SIGNS[n]))
    for dx in (-1.4, 1.4):
        ruko.append(part("box", (1.5, 1.4, 0.12), (x + dx, 1.7, -2.53), color=[0.92, 0.92, 0.9]))
        ruko.append(part("box", (1.3, 1.2, 0.14), (x + dx, 1.7, -2.54), color=[0.28, 0.38, 0.52]))
ruko += [part("box", (0.45, 6, 0.3), (x, 0, -2.6), shade=0.82) for x in (-13, -6.5, 0, 6.5, 13)]
ruko.append(part("box", (26.2, 0.25, 0.5), (0, 0.55, -2.7), shade=0.75))
ruko.append(part("box", (26.8, 0.35, 5.8), (0, 3.1, 0), color=[0.68, 0.3, 0.2]))
MESHES["shophouse"] = {"parts": ruko}

# ---- course pieces, in unit boxes fitted to their trigger volumes ----
GROUND = -1 / 3  # the ground's top, a third of the way up a checkpoint or goal box
pole_h = 0.45 - GROUND
MESHES["flag"] = {"fit": "box", "parts": [
    *mirror("box", (0.025, pole_h, 0.3), (0.47, GROUND + pole_h / 2, 0), color=[0.92, 0.92, 0.92]),
    *mirror("sphere", (0.05, 0.1, 0.5), (0.47, 0.46, 0)),
    *mirror("box", (0.12, 0.14, 0.1), (0.4, 0.36, 0)),
    part("box", (0.94, 0.012, 0.8), (0, GROUND + 0.006, 0), shade=0.95),
]}
pillar_h = 0.5 - GROUND
arch = [
    *mirror("box", (0.06, pillar_h, 0.6), (0.47, GROUND + pillar_h / 2, 0)),
    part("box", (1.0, 0.16, 0.7), (0, 0.42, 0), color=RED),
]
for k in range(10):
    for row in range(2):
        c = BLACK if (k + row) % 2 else WHITE
        arch.append(part("box", (0.1, 0.07, 0.02), (-0.45 + 0.1 * k, 0.385 + 0.07 * row, -0.36), color=c))
for k in range(12):
    for row in range(2):
        c = BLACK if (k + row) % 2 else WHITE
        arch.append(part("box", (1 / 12, 0.012, 0.3), (-0.5 + (k + 0.5) / 12, GROUND + 0.006, -0.15 + 0.3 * row), color=c))
MESHES["arch"] = {"fit": "box", "parts": arch}

spikes = [part("box", (1, 0.1, 1), (0, -0.45, 0), color=[0.8, 0.15, 0.1])]
spikes += [part("cone", (0.26, 0.6, 0.26), (x, -0.1, z), color=[0.78, 0.78, 0.82]) for x in (-0.3, 0, 0.3) for z in (-0.3, 0, 0.3)]
MESHES["spikes"] = {"fit": "box", "parts": spikes}

MESHES["drum"] = {"fit": "box", "parts": [
    part("cylinder", (0.8, 0.9, 0.8), (0, -0.05, 0)),
    part("cylinder", (0.86, 0.07, 0.86), (0, -0.47, 0), color=[0.9, 0.75, 0.3]),
    part("cylinder", (0.86, 0.07, 0.86), (0, 0.37, 0), color=[0.9, 0.75, 0.3]),
    part("cylinder", (0.76, 0.02, 0.76), (0, 0.41, 0), color=[0.95, 0.9, 0.8]),
    part("capsule", (0.05, 0.6, 0.05), (-0.12, 0.5, 0), color=[0.55, 0.35, 0.2], turn=(0, 0, 60)),
    part("capsule", (0.05, 0.6, 0.05), (0.12, 0.5, 0), color=[0.55, 0.35, 0.2], turn=(0, 0, -60)),
]}

YELLOW = [1, 0.82, 0.15]
MESHES["mover"] = {"fit": "box", "parts": [
    part("box", (1, 1, 1), (0, 0, 0)),
    *[part("box", (1.0, 0.07, 0.04), (0, 0.47, z), shade=0.6) for z in (-0.49, 0.49)],
    *[part("box", (0.07, 0.012, 0.8), (x, 0.5, 0), color=YELLOW) for x in (-0.3, 0, 0.3)],
]}
pusher = [part("box", (1, 1, 1), (0, 0, 0)), part("box", (1.02, 0.14, 1.02), (0, -0.3, 0), color=YELLOW)]
pusher += [part("box", (0.08, 0.145, 1.03), (x, -0.3, 0), color=BLACK) for x in (-0.4, -0.2, 0, 0.2, 0.4)]
pusher += [part("box", (1.03, 0.145, 0.08), (0, -0.3, z), color=BLACK) for z in (-0.3, 0, 0.3)]
for side in (-1, 1):
    z = 0.51 * side
    pusher += [part("box", (0.2, 0.16, 0.02), (x, 0.12, z), color=WHITE) for x in (-0.2, 0.2)]
    pusher += [part("box", (0.08, 0.08, 0.025), (x, 0.1, z), color=BLACK) for x in (-0.2, 0.2)]
    pusher += [part("box", (0.24, 0.05, 0.025), (-0.2, 0.25, z), color=BLACK, turn=(0, 0, -18 * side)),
               part("box", (0.24, 0.05, 0.025), (0.2, 0.25, z), color=BLACK, turn=(0, 0, 18 * side))]
MESHES["pusher"] = {"fit": "box", "parts": pusher}
MESHES["time_pickup"] = {"fit": "sphere", "parts": [
    part("sphere", (1, 1, 1), (0, 0, 0)),
    part("cylinder", (0.7, 1.04, 0.7), (0, 0, 0), color=WHITE, turn=(90, 0, 0)),
    *[part("box", (0.05, 0.24, 1.08), (0, 0.09, 0), color=BLACK)],
    *[part("box", (0.18, 0.05, 1.08), (0.07, 0, 0), color=BLACK)],
    part("sphere", (0.24, 0.12, 0.24), (0, 0.52, 0), shade=0.7),
]}

# ---- hazards: the walker (a wrapped ghost), crates, their health bars, coins, missiles,
# the dressing along the courses. The walker stands around its middle (feet at -0.8). ----
# The shroud takes the renderer's colour (white unless the scene says), so a hit can flash it.
SHROUD = 0.96
MESHES["pocong"] = {"parts": [
    part("capsule", (0.68, 1.5, 0.6), (0, -0.08, 0), shade=SHROUD),
    part("sphere", (0.52, 0.54, 0.52), (0, 0.58, 0), shade=SHROUD),
    part("cone", (0.22, 0.26, 0.22), (0, 0.94, 0), shade=SHROUD),
    part("sphere", (0.12, 0.12, 0.12), (0, 1.08, 0), shade=SHROUD),
    part("box", (0.56, 0.05, 0.54), (0, 0.3, 0), color=[0.78, 0.76, 0.7]),
    part("box", (0.6, 0.05, 0.58), (0, -0.62, 0), color=[0.78, 0.76, 0.7]),
    part("sphere", (0.32, 0.36, 0.12), (0, 0.58, 0.22), color=[0.3, 0.24, 0.2]),
    *mirror("sphere", (0.07, 0.07, 0.05), (0.07, 0.62, 0.28), color=RED),
]}
wood_dark = [0.42, 0.27, 0.13]
crate = [part("box", (0.96, 0.96, 0.96), (0, 0, 0))]
for a in (-0.45, 0.45):
    for b in (-0.45, 0.45):
        crate += [part("box", (0.1, 1.0, 0.1), (a, 0, b), color=wood_dark),
                  part("box", (1.0, 0.1, 0.1), (0, a, b), color=wood_dark),
                  part("box", (0.1, 0.1, 1.0), (a, b, 0), color=wood_dark)]
crate += [part("box", (0.08, 1.2, 0.02), (0, 0, z), color=wood_dark, turn=(0, 0, 45)) for z in (-0.49, 0.49)]
crate += [part("box", (0.02, 1.2, 0.08), (x, 0, 0), color=wood_dark, turn=(45, 0, 0)) for x in (-0.49, 0.49)]
MESHES["crate"] = {"fit": "box", "parts": crate}
# The bar is flat (its depth scale is 0), so the frame and the fill never overlap.
MESHES["health_back"] = {"shadow": False, "parts": [
    *mirror("box", (0.05, 0.24, 0.05), (0.625, 0, 0), color=BLACK),
    part("box", (1.3, 0.05, 0.05), (0, 0.095, 0), color=BLACK),
    part("box", (1.3, 0.05, 0.05), (0, -0.095, 0), color=BLACK),
]}
MESHES["health_fill"] = {"shadow": False, "parts": [part("box", (1.2, 0.14, 0.05), (0.6, 0, 0), color=[0.3, 1, 0.25])]}
MESHES["coin"] = {"parts": [
    part("cylinder", (0.4, 0.07, 0.4), (0, 0, 0), color=[1, 0.8, 0.15], turn=(90, 0, 0)),
    part("cylinder", (0.26, 0.09, 0.26), (0, 0, 0), color=[0.92, 0.66, 0.1], turn=(90, 0, 0)),
]}


def missile_parts(r, length, body, nose):
    return [
        part("capsule", (r, length, r), (0, 0, 0), color=body, turn=(90, 0, 0)),
        part("cone", (r * 1.1, r * 1.6, r * 1.1), (0, 0, length / 2 + r * 0.5), color=nose, turn=(90, 0, 0)),
        *mirror("box", (r * 1.2, 0.03, r * 1.2), (r * 0.6, 0, -length / 2 + r * 0.5), color=nose),
    ]


MESHES["missile"] = {"parts": missile_parts(0.16, 0.5, [0.75, 0.77, 0.8], RED)}
MESHES["missile_heavy"] = {"parts": missile_parts(0.24, 0.7, [0.3, 0.32, 0.36], [1, 0.55, 0.1])}
MESHES["loot_marker"] = {"shadow": False, "parts": [
    part("cone", (0.32, 0.3, 0.32), (0, 0.15, 0), color=YELLOW),
    part("cone", (0.32, 0.3, 0.32), (0, -0.15, 0), color=YELLOW, turn=(180, 0, 0)),
]}
MESHES["warna_lantern"] = {"parts": [
    part("cylinder", (0.08, 1.4, 0.08), (0, 0.7, 0), color=BLACK),
    part("sphere", (0.3, 0.36, 0.3), (0, 1.5, 0), color=[1, 0.7, 0.3]),
    part("cone", (0.36, 0.16, 0.36), (0, 1.74, 0), color=RED),
]}
MESHES["windmill"] = {"parts": [
    part("box", (1.4, 24, 1.4), (0, -12, -0.5), color=[0.85, 0.82, 0.78]),
    part("cone", (2.2, 1.6, 2.2), (0, 0.6, -0.5), color=[0.6, 0.2, 0.15]),
    part("sphere", (0.6, 0.6, 0.6), (0, 0, 0.3), color=BLACK),
    *[part("box", (0.6, 4.2, 0.08), (0, 0, 0.4), color=WHITE, turn=(0, 0, angle)) for angle in (0, 90)],
]}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "..", "content", "meshes.json")
    lines = ['  %s: %s' % (json.dumps(name), json.dumps(MESHES[name], separators=(",", ":"))) for name in sorted(MESHES)]
    with open(path, "w") as f:
        f.write('{"meshes": {\n' + ",\n".join(lines) + "\n}}\n")


if __name__ == "__main__":
    main()
