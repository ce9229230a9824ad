// Play-time quests: the card's state every frame and the claim.
#include "game/rewards/quest_reward.h"

#include "engine/core/world.h"
#include "engine/math/number_text.h"
#include "engine/platform/pref_store.h"
#include "engine/scene_io/registry.h"
#include "engine/scene_io/stored_field.h"
#include "engine/ui/ui.h"
#include "game/ads/admob_full_setting.h"
#include "game/common/text_line.h"

namespace lompat {

// Runs a quest card from two stored values: its own completion and the total minutes played.
// onStart loads the completion and saves the button's colours, and onFrame then picks one of three
// states: offline, complete or waiting. A claim writes the completion to the store and to
// save_complete_quest, which the next frame reads to show the card as complete.
ButtonColors ButtonColors::of(const Button& button) {
    return ButtonColors{button.normalColor, button.pressedColor, button.disabledColor};
}

void ButtonColors::applyTo(Button& button) const {
    button.normalColor = normalColor;
    button.pressedColor = pressedColor;
    button.disabledColor = disabledColor;
}

std::string QuestReward::questKey(float minutes, int amount) {
    return std::string("SAVE").append(numberText(minutes)).append(numberText(amount));
}

std::string QuestReward::description(float minutes) {
    return std::string("Play the game for \n").append(numberText(minutes)).append(" minutes");
}

Button* QuestReward::button() const { return componentOf<Button>(button_claimhadiah); }

void QuestReward::setDescription(std::string_view text) { setText(componentOf<Text>(text_deskripsi), text); }

void QuestReward::onStart() {
    // A quest with no stored entry reads as 0, which is below kDone, so it starts unfinished.
    save_complete_quest = world().prefs().getInt(questKey(QUEST_berapa_menit, total_hadiah), 0);
    setText(componentOf<Text>(text_totalhadiah), TextLine().add(total_hadiah).view());
    if (Button* b = button()) cb = ButtonColors::of(*b);
    waiting_ = description(QUEST_berapa_menit);
    waitingFor_ = QUEST_berapa_menit;
}

void QuestReward::onFrame() {
    Button* b = button();
    // Tested before completion, so a finished quest also shows this message while offline.
    if (!ADMOBFULLSETTING::shared.INTERNETSUDAHAKTIF) {
        setDescription("Need internet/wifi\nto load quest");
        if (b) b->interactable = false;
        return;
    }
    if (save_complete_quest >= kDone) {
        if (b) {
            b->interactable = false;
            // Zero alpha hides the disabled button; the normal and pressed colours stay as saved
            // at start.
            cb.disabledColor = Color{0, 0, 0, 0};
            cb.applyTo(*b);
        }
        setDescription("Quest complete");
        return;
    }
    const float played = storedFieldValue(world().prefs(), LOMPAT_STORE_FIELD(ADMOBFULLSETTING::Record, menit_bermain), 0.f);
    // Reaching the minutes exactly is enough: a quest of 2.5 opens at 2.5.
    if (b) b->interactable = played >= QUEST_berapa_menit;
    // Exact float comparison works here because waitingFor_ is a plain copy of the minutes.
    if (waitingFor_ != QUEST_berapa_menit) {
        waiting_ = description(QUEST_berapa_menit);
        waitingFor_ = QUEST_berapa_menit;
    }
    setDescription(waiting_);
}

// Grants nothing itself: the button's other actions in the scene bring the reward.
void QuestReward::BUTTON_CLAIM_QUEST_REWARD() {
    const std::string key = questKey(QUEST_berapa_menit, total_hadiah);
    PrefStore& prefs = world().prefs();
    prefs.setInt(key, kClaimed);
    // With 9999 read back, the next onFrame passes the kDone test of 100.
    save_complete_quest = prefs.getInt(key, 0);
}

void QuestReward::registerType(Registry& r) {
    using Q = QuestReward;
    // cb and the waiting text are not registered, since onStart derives them.
    r.component<Q>("QuestReward")
        .LOMPAT_FIELD(Q, QUEST_berapa_menit)
        .LOMPAT_FIELD(Q, total_hadiah)
        .LOMPAT_FIELD(Q, text_deskripsi)
        .LOMPAT_FIELD(Q, text_totalhadiah)
        .LOMPAT_FIELD(Q, button_claimhadiah)
        .LOMPAT_FIELD(Q, newColor)
        .LOMPAT_FIELD(Q, save_complete_quest)
        .op("BUTTON_CLAIM_QUEST_REWARD", &Q::BUTTON_CLAIM_QUEST_REWARD);
}

}  // namespace lompat
