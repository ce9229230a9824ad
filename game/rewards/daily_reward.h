// DailyReward: one card of the daily-login calendar (days 1 to 20). A card opens once the
// ad manager's count of days the app was started has reached its day; its claim is kept
// under "SAVE_CLAIM" + day. The last card starts the calendar over.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace lompat {

class Registry;
class Template;
class Image;

class DailyReward : public Component {
public:
    static constexpr int kDays = 20;
    static constexpr int kClaimed = 100;

    Image* img = nullptr;  // the card's own image, taken at start
    ObjectRef image_sudahDITERIMA;
    ObjectRef btn_CLAIM;
    ObjectRef btn_LOCK;
    const Template* SUMMON_Reward = nullptr;
    int INI_DAY_KE_BERAPA = 1;
    int SAVE_CLAIM = 0;

    // "SAVE_CLAIM" + day.
    static std::string claimKey(int day);

    void onStart() override;
    void AMBIL_REWARD();
    void AMBIL_REWARD_TERAKHIR();

    static void registerType(Registry& registry);

private:
    void showClaimed();
    void setClaimable(bool on);
};

}  // namespace lompat
