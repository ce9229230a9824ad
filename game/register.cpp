// The one list of the game's component families.
#include "game/register.h"

#include "game/ads/admob_full_setting.h"
#include "game/ads/banner_on_off.h"
#include "game/ads/klik_setting.h"
#include "game/ads/promotion_buttons.h"
#include "game/ads/text_pengumuman.h"
#include "game/ads/native_show_hide.h"
#include "game/hazards/destructible.h"
#include "game/hazards/enemy.h"
#include "game/hazards/hit_feedback.h"
#include "game/hazards/missile.h"
#include "game/input/camera_follow.h"
#include "game/input/look_pad.h"
#include "game/platformer/checkpoint_objects.h"
#include "game/input/arena_referee.h"
#include "game/input/player_attack.h"
#include "game/input/player_control.h"
#include "game/input/touch_sticks.h"
#include "game/platformer/player_control_fps.h"
#include "game/platformer/player_ui.h"
#include "game/platformer/skill_shop.h"
#include "game/platformer/ui_text.h"
#include "game/rewards/button_watch_ad.h"
#include "game/rewards/daily_reward.h"
#include "game/rewards/hadiah_reward.h"
#include "game/rewards/quest_reward.h"
#include "game/stall/day_clock.h"
#include "game/stall/npc_pembeli.h"
#include "game/stall/player_inventory.h"
#include "game/stall/player_shop.h"
#include "game/stall/serving.h"
#include "game/stall/summon_npc.h"
#include "game/state/level_select.h"
#include "game/state/mainmenu.h"
#include "game/state/player_save.h"
#include "game/util/sound_keepers.h"
#include "game/util/timed.h"

namespace lompat {

// Makes the game's component types known to the registry by calling each class's own registerType.
// Such a function names its component and lists the fields and operations that can be reached by
// name, so those details stay beside the class and this list only decides which classes take part.
// The calls share nothing here but the registry and pass no results to one another. A new
// component class needs its header included above and one line here; a class dropped from the list
// is no longer registered by this function.
void registerGame(Registry& r) {
    PlayerSave::registerType(r);
    ADMOBFULLSETTING::registerType(r);
    TEXTDEBUG::registerType(r);
    admobbannerOnOff::registerType(r);
    ADMOBbanneronoff_biasa::registerType(r);
    ANYMINDbannerOnOff::registerType(r);
    nativeshowhide::registerType(r);
    interval_animation::registerType(r);
    PlayerControlFps::registerType(r);
    // Exposes the flags that choose what a text shows. The text and slider pointers are not
    // registered, because onActivate looks them up from the object itself.
    UItext::registerType(r);
    // Registers a name and no fields, so there is nothing to set per instance; the clock it runs
    // lives in the shared PlayerSave record.
    UItexttimerscore::registerType(r);
    playerUi::registerType(r);
    // The needed score defaults to 0, so a cover whose field is left unset goes away on activation
    // for any score of 0 or more.
    playerShopUnlock::registerType(r);
    // Registers two things under the name "keyHint": the component and the record holding
    // touchSeen. Removing this line would drop both.
    keyHint::registerType(r);
    PlayerInventory::registerType(r);
    PlayerShop::registerType(r);
    SkinPlayer::registerType(r);
    UIjamsiangmalam::registerType(r);
    hsvcontrolmaterial::registerType(r);
    BowlTray::registerType(r);
    StallSeat::registerType(r);
    StockText::registerType(r);
    OrderCard::registerType(r);
    NPCpembeli::registerType(r);
    SummonNPC::registerType(r);
    NPCjalanbiasa::registerType(r);
    randomBAJUnpc::registerType(r);
    mainmenu::registerType(r);
    pausegame::registerType(r);
    aktiflevelberapa::registerType(r);
    panelselectlevel::registerType(r);
    btnSELECTLEVEL::registerType(r);
    bukalevel::registerType(r);
    DontDestroyAudio::registerType(r);
    DontDestroyMUSIC::registerType(r);
    BTNSummon::registerType(r);
    SoundEffect::registerType(r);
    animreset::registerType(r);
    resetanim::registerType(r);
    backbutton::registerType(r);
    deaktiftimer::registerType(r);
    Deaktif_timer2::registerType(r);
    deaktive::registerType(r);
    sadetikhilang::registerType(r);
    starcoroutineaktif::registerType(r);
    SummonAkti::registerType(r);
    summon_timer::registerType(r);
    PrefabSummon::registerType(r);
    ButtonSummon::registerType(r);
    btn_summon::registerType(r);
    btn_destroy::registerType(r);
    Enemy::registerType(r);
    EnemyAnimator::registerType(r);
    LostInRavine::registerType(r);
    summonneweffect::registerType(r);
    misileScript::registerType(r);
    GoneOnImpact::registerType(r);
    HitFeedback::registerType(r);
    ObjectBisaDestroy::registerType(r);
    newAnimMeshRandom::registerType(r);
    animatorDETECT::registerType(r);
    // Besides its fields this exposes the operation BELI_SKILL, so a purchase can be triggered by
    // name; renaming the string in registerType breaks whatever refers to it.
    shop_skill::registerType(r);
    // Has fields but no operation: it only displays a stock and never spends one.
    buttonSKILL::registerType(r);
    cooldownbutton::registerType(r);
    logicOBJECT::registerType(r);
    Reward_Checkpoint::registerType(r);
    DarahObject::registerType(r);
    checkpoint::registerType(r);
    JoystickROTATION::registerType(r);
    FollowPosisiTarget::registerType(r);
    CameraTracksPlayer::registerType(r);
    FollowRotasiTarget::registerType(r);
    followtarget::registerType(r);
    CameraZoomInOut::registerType(r);
    ControlAnalog::registerType(r);
    ControlAnalogmove::registerType(r);
    ControlSwipe::registerType(r);
    PlayerControl::registerType(r);
    PlayerAttack::registerType(r);
    ArenaReferee::registerType(r);
    DailyReward::registerType(r);
    QuestReward::registerType(r);
    HadiahReward::registerType(r);
    // Exposes only the operation WATCH_REWARD. The button pointer is found in onStart, and the
    // state that decides whether it can be pressed comes from the ad record.
    button_watch_ad::registerType(r);
    KLIK_setting::registerType(r);
    TEXTpengumuman::registerType(r);
    ButtonPROMOSI::registerType(r);
    creditbutton::registerType(r);
}

}  // namespace lompat
