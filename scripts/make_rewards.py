#!/usr/bin/env python3
"""Writes the reward panels the main menu opens (content/templates/):

- DailyCalendar: the daily-login calendar, 20 day cards in four rows of five. Cards 1-19
  give a RewardGift when claimed; card 20 starts the calendar over and gives nothing.
  The ad manager spawns it on the first start of a day; the menu's DAILY button any time.
- QuestBoard: the play-time quests (5, 15 and 30 minutes). A quest's whole row is its
  claim button, lit once enough minutes are played; its claim stores the completion and
  gives a RewardGift, which is what the row says it pays.
- RewardGift: the gift panel, +10 coins on CLAIM.

Each is a modal canvas of its own (sort orders 20, 21, 25: the calendar and the board
under the gift they give), dimming the screen, clear of the banner at the bottom. Run it
after editing and commit the files."""
from scene_kit import ROOT, call, comp, full_canvas, modal_panel, obj, panel, rect, write

DARK = [0.1, 0.12, 0.2, 1]
WHITE = [1, 1, 1, 1]
BOARD = [0.1, 0.16, 0.32, 0.97]
GREEN = [0.45, 0.82, 0.4, 1]
GIFT_COINS = 10  # what HadiahReward always adds


def label(name, anchor, position, size, value, font, color=DARK):
    return obj(name, components=[rect(anchor, position, list(size)),
                                 comp("Text", text=value, fontSize=font, color=color)])


def fill(name, color, children=(), active=True, raycast=True):
    """An image over the whole of its parent."""
    image = comp("Image", color=color) if raycast else comp("Image", color=color, raycastTarget=False)
    filled = panel(name, children, active)
    filled["components"].append(image)
    return filled


def press(name, anchor, position, size, color, ops, caption, font, interactable=True, extra=()):
    fields = {"onClick": ops}
    if not interactable:
        fields["interactable"] = False
    return obj(name, components=[rect(anchor, position, list(size)), comp("Image", color=color),
                                 comp("Button", **fields), *extra],
               children=[label("Label", [0.5, 0.5], [0, 0], [size[0] - 16, size[1] - 6], caption, font)])


def modal(name, order, children, extra=()):
    """A canvas of its own over the screen; `mainmenu` on the root lets a button close it."""
    canvas = full_canvas(name, [fill("Dim", [0, 0, 0, 0.55]), *children], order=order)
    canvas["components"] += [comp("mainmenu"), *extra]
    return canvas


def close_button():
    return press("Close", [1, 1], [-42, -34], [60, 50], [0.9, 0.35, 0.3, 1],
                 [call(".", "mainmenu.KLIK_DESTROY_THIS")], "X", 28)


# ---- the daily calendar ----

COLUMNS = [-440, -220, 0, 220, 440]
ROWS = [174, 48, -78, -204]
CARD = [200, 112]


def day_card(day):
    path = f"./Board/Day{day:02d}"
    last = day == 20
    fields = {"INI_DAY_KE_BERAPA": day, "image_sudahDITERIMA": f"{path}/Received",
              "btn_CLAIM": f"{path}/Claim", "btn_LOCK": f"{path}/Lock"}
    if not last:
        fields["SUMMON_Reward"] = "RewardGift"
    claim_op = "DailyReward.AMBIL_REWARD_TERAKHIR" if last else "DailyReward.AMBIL_REWARD"
    row, column = divmod(day - 1, 5)
    return obj(f"Day{day:02d}", components=[
        rect([0.5, 0.5], [COLUMNS[column], ROWS[row]], CARD),
        comp("Image", color=[0.98, 0.9, 0.68, 1]),
        comp("DailyReward", **fields)], children=[
        label("Day", [0.5, 1], [0, -18], [190, 30], f"DAY {day}", 22),
        label("Amount", [0.5, 0.5], [0, 6], [190, 32], "NEW ROUND" if last else f"+{GIFT_COINS}",
              20 if last else 28, [0.75, 0.35, 0.05, 1]),
        press("Claim", [0.5, 0], [0, 24], [150, 38], GREEN, [call(path, claim_op)], "CLAIM", 22,
              interactable=False),
        obj("Received", active=False, components=[
            rect([0.5, 0], [0, 24], [190, 42]), comp("Image", color=[0.15, 0.55, 0.25, 1], raycastTarget=False)],
            children=[label("Label", [0.5, 0.5], [0, 0], [186, 40], "RECEIVED", 22, WHITE)]),
        # Over the whole card, with a plate of its own over the claim button.
        fill("Lock", [0.05, 0.07, 0.12, 0.55], active=False, raycast=False, children=[
            obj("Plate", components=[rect([0.5, 0], [0, 24], [190, 42]),
                                     comp("Image", color=[0.3, 0.32, 0.38, 1], raycastTarget=False)],
                children=[label("Label", [0.5, 0.5], [0, 0], [186, 40], "LOCKED", 22, WHITE)])]),
    ])


def daily_calendar():
    board = obj("Board", components=[rect([0.5, 0.5], [0, 45], [1160, 590]), comp("Image", color=BOARD)],
                children=[label("Title", [0.5, 1], [0, -34], [700, 50], "DAILY REWARDS", 34, WHITE),
                          close_button(), *[day_card(d) for d in range(1, 21)]])
    return modal("DailyCalendar", 20, [board], extra=[modal_panel("calendar")])


# ---- the quest board ----

QUESTS = [5, 15, 30]  # minutes


def quest_row(index, minutes):
    name = f"Quest{minutes:02d}"
    path = f"./Board/{name}"
    return obj(name, components=[
        rect([0.5, 1], [0, -160 - 120 * index], [800, 108]),
        comp("Image", color=[0.95, 0.92, 0.82, 1]),
        comp("QuestReward", QUEST_berapa_menit=minutes, total_hadiah=GIFT_COINS,
             text_deskripsi=f"{path}/Claim/Label", text_totalhadiah=f"{path}/Amount",
             button_claimhadiah=f"{path}/Claim"),
        comp("ButtonSummon", targetsummon="RewardGift")], children=[
        press("Claim", [0, 0.5], [275, 0], [520, 90], GREEN,
              [call(path, "QuestReward.BUTTON_CLAIM_QUEST_REWARD"), call(path, "ButtonSummon.SUMMON")],
              f"Play the game for \n{minutes} minutes", 24, interactable=False),
        label("Amount", [1, 0.5], [-130, 14], [200, 44], str(GIFT_COINS), 36, [0.75, 0.35, 0.05, 1]),
        label("Coins", [1, 0.5], [-130, -26], [200, 30], "coins", 20),
    ])


def quest_board():
    board = obj("Board", components=[rect([0.5, 0.5], [0, 45], [860, 480]), comp("Image", color=BOARD)],
                children=[label("Title", [0.5, 1], [0, -34], [640, 50], "PLAY-TIME QUESTS", 34, WHITE),
                          label("Hint", [0.5, 1], [0, -80], [780, 34],
                                "Play, then tap a lit quest to claim its gift", 20, WHITE),
                          close_button(), *[quest_row(i, m) for i, m in enumerate(QUESTS)]])
    return modal("QuestBoard", 21, [board])


# ---- the gift ----

def reward_gift():
    card = obj("Card", components=[rect([0.5, 0.5], [0, 40], [480, 300]), comp("Image", color=[0.98, 0.86, 0.35, 1])],
               children=[label("Title", [0.5, 1], [0, -40], [440, 50], "A GIFT FOR YOU!", 34),
                         label("Amount", [0.5, 0.5], [0, 20], [300, 76], f"+{GIFT_COINS}", 64, [0.6, 0.25, 0.02, 1]),
                         label("Coins", [0.5, 0.5], [0, -40], [300, 36], "coins", 24),
                         press("Claim", [0.5, 0], [0, 50], [220, 70], GREEN,
                               [call(".", "HadiahReward.CLAIM_REWARD"), call(".", "mainmenu.KLIK_DESTROY_THIS")],
                               "CLAIM", 30)])
    return modal("RewardGift", 25, [card], extra=[comp("HadiahReward", TOTALHADIAH="./Card/Amount"), modal_panel("gift")])


def main():
    for template in (daily_calendar(), quest_board(), reward_gift()):
        write(ROOT / "templates" / f"{template['name']}.json", template)


if __name__ == "__main__":
    main()
