"""Small builders shared by the scene scripts: objects, components, UI pieces, and
writing a scene or template file under content/."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent / "content"


def obj(name, tag=None, position=None, rotation=None, components=(), children=(), active=True):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = position
    if rotation is not None:
        o["rotation"] = rotation
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def comp(kind, **fields):
    return {"type": kind, **fields}


def rect(anchor, position, size):
    return comp("RectTransform", anchorMin=anchor, anchorMax=anchor, anchoredPosition=position, sizeDelta=size)


def text(value, size=28):
    return comp("Text", text=value, fontSize=size)


COIN = "\u25cf"  # a black circle, drawn in gold


def coin_text(anchor, position, size, font=28, color=None, name="CoinText"):
    """The coin total ("N :"), set against the right edge of its rectangle with a gold coin
    just past that edge, so the number reads as coins. Leave room on the right. The coin is
    a glyph, so it is drawn with the letters and costs no draw call of its own."""
    label = text("0 :", font)
    label["alignment"] = "MiddleRight"
    if color:
        label["color"] = color
    side = round(font * 1.3)
    coin = text(COIN, round(font * 1.25))
    coin["color"] = [0.98, 0.72, 0.08, 1]
    icon = obj("Coin", components=[rect([1, 0.5], [side // 2 + 6, 0], [side, side]), coin])
    return obj(name, components=[rect(anchor, position, size), label, comp("UItext", iniUANG=True)], children=[icon])


def call(target, op, **extra):
    return {"target": target, "op": op, **extra}


def button(name, anchor, position, label, ops, size=(180, 90)):
    return obj(name, components=[rect(anchor, position, list(size)), comp("Image"), comp("Button", onClick=ops)],
               children=[obj("Label", components=[rect([0.5, 0.5], [0, 0], list(size)), text(label)])])


def full_canvas(name, children, active=True, order=0):
    return obj(name, active=active, components=[
        comp("Canvas", sortOrder=order),
        comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])], children=children)


def panel(name, children, active=True):
    return obj(name, active=active, components=[
        comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])], children=children)


# The prompt queue's order, first shown first (a full-screen ad comes before them all). A
# gift is only ever given by a claim on the calendar or a quest row, so it comes over the
# calendar whose claim gave it.
PROMPT_RANK = {"consent": 10, "internet": 20, "rating": 30, "picture": 40, "gift": 45, "calendar": 50, "reward": 60,
               "quit": 70}


def modal_panel(kind, covers_play=True):
    fields = {"rank": PROMPT_RANK[kind]}
    if not covers_play:
        fields["coversPlay"] = False
    return comp("ModalPanel", **fields)


def time_holder():
    """In a course or the arena: the round stands still while a prompt covers it."""
    return obj("PromptsHoldTime", components=[comp("PromptsHoldTime")])


def write(path, data):
    path.write_text(json.dumps(data, indent=1) + "\n")


def back_key_panel(name, question, yes_ops, canvas="Canvas"):
    """A hidden question panel the back key (Escape) shows over the screen: YES carries out
    `yes_ops`, NO hides the panel again. Returns the panel and the back-key object."""
    path = f"{canvas}/{name}"
    panel_obj = obj(name, active=False, components=[
        comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
        comp("Image", color=[0, 0, 0, 0.6]),
        comp("PanelToggle", panel=path)], children=[
        obj("Question", components=[rect([0.5, 0.5], [0, 80], [900, 80]), text(question, 44)]),
        button("Yes", [0.5, 0.5], [-130, -40], "YES", yes_ops, (200, 90)),
        button("No", [0.5, 0.5], [130, -40], "NO", [call(path, "PanelToggle.close")], (200, 90)),
    ])
    key = obj("BackKey", components=[comp("backbutton", Target=path)])
    return panel_obj, key


def one_shot(clip, seconds):
    """A sound that plays once and removes itself; silent while SOUND OFF is set."""
    return [comp("AudioSource", clip=clip, destroyAfter=seconds), comp("SoundEffect")]


def sound_keepers():
    """The sound keeper (a chime) and the music keeper (a looping tune), as the main menu has
    them: a scene entered first brings its own, and a copy in a later scene removes itself."""
    return [
        obj("SoundKeeper", "SoundKeeper", components=[comp("AudioSource", clip="sparkle", volume=0.6),
                                                      comp("DontDestroyAudio")]),
        obj("MusicKeeper", "MusicKeeper", components=[comp("AudioSource", clip="music", volume=0.35, loop=True),
                                                      comp("DontDestroyMUSIC")]),
    ]
