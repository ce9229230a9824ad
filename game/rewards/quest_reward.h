// QuestReward: a play-time quest card. Its claim button opens once the minutes played in
// total (stored by the ad manager) reach the quest's; the completion is kept under
// "SAVE" + minutes + amount, so two cards of the same pair share it.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace lompat {

class Registry;
class Button;

// A button's colours as one set, to be saved and given back whole.
struct ButtonColors {
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    static ButtonColors of(const Button& button);
    void applyTo(Button& button) const;
};

class QuestReward : public Component {
public:
    static constexpr int kDone = 100;      // a stored completion at or above this is done
    static constexpr int kClaimed = 9999;  // what a claim stores

    float QUEST_berapa_menit = 0;
    int total_hadiah = 0;
    ObjectRef text_deskripsi, text_totalhadiah;
    ObjectRef button_claimhadiah;
    Color newColor{1, 1, 1, 1};  // held, never used
    ButtonColors cb;             // the claim button's colours, saved at start
    int save_complete_quest = 0;

    // "SAVE" + the minutes in their shortest form + the amount: 2.5 and 50 give "SAVE2.550".
    static std::string questKey(float minutes, int amount);
    // "Play the game for \n" + minutes + " minutes".
    static std::string description(float minutes);

    void onStart() override;
    void onFrame() override;
    void BUTTON_CLAIM_QUEST_REWARD();

    static void registerType(Registry& registry);

private:
    Button* button() const;
    void setDescription(std::string_view text);
    // The waiting description, made again only when the minutes change.
    std::string waiting_;
    float waitingFor_ = 0;
};

}  // namespace lompat
