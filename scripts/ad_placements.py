"""Where the game's scenes show banners: the banner toggles the scene generators put on
their menus and HUDs. A toggle asks the ad manager for a banner when its object is
activated and for another request (or a hide) when it is deactivated; the scene-loaded
hook hides the previous scene's banner."""
from scene_kit import comp


def banner_toggle(edge="bottom", size="size__NORMAL", place="posisi__CENTER", on_disable=None):
    """A toggle showing a banner at `edge` on activation; `on_disable` ("hide", "top",
    "bottom") is what it asks for when its object goes."""
    fields = {f"onENABLE_SHOW_{edge.upper()}": True, size: True, place: True}
    if on_disable == "hide":
        fields["onDISABLE_HIDE"] = True
    elif on_disable:
        fields[f"onDISABLE_SHOW_{on_disable.upper()}"] = True
    return comp("ADMOBbanneronoff_biasa", **fields)


def level_banners(objects):
    """A course: a small banner at the bottom centre under the HUD; the pause panel moves
    it to the top while the course stands still and back to the bottom on RESUME."""
    for o in objects:
        if o["name"] == "Canvas":
            o["components"].append(banner_toggle("bottom", "size__SMALL"))
        elif o["name"] == "PausePanel":
            o["components"].append(banner_toggle("top", "size__SMALL", on_disable="bottom"))
    return objects
