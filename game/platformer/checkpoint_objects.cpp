// Checkpoint markers, the reward panel, health pickups and score coins.
#include "game/platformer/checkpoint_objects.h"

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/media/media.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/pref_store.h"
#include "engine/scene_io/registry.h"
#include "engine/scene_io/stored_field.h"
#include "engine/ui/ui.h"
#include "game/ads/admob_full_setting.h"
#include "game/common/clamped.h"
#include "game/common/text_line.h"
#include "game/platformer/player_control_fps.h"
#include "game/stall/player_inventory.h"
#include "game/state/player_save.h"
#include "game/state/pref_keys.h"

namespace lompat {

// ---- markers ----

void logicOBJECT::onActivate() {
    PlayerSave::Record& s = PlayerSave::shared;
    // A zero posisinya means the marker has no registered place yet, so it draws the next number
    // from the shared counter. Once the slot below is filled posisinya is no longer zero, and a
    // second activation keeps the number.
    if (glm::dot(posisinya, posisinya) < 1e-10f) nomorposisi = ++s.NOMORCHECKPOINT;
    if (Vec3* slot = s.posisiSlot(nomorposisi)) {
        *slot = object().transform().position();
        posisinya = *slot;
    }
}

// The reference is to key_ itself, so a call made after the marker has moved changes the string an
// earlier caller still holds.
const std::string& logicOBJECT::stateKey() {
    // Built again only when the marker has moved, so the finished level's every-frame
    // write allocates nothing.
    const Vec3 p = object().transform().position();
    // The empty test covers the first call: keyPosition_ starts at zero, which a marker standing
    // at the origin would match without ever getting a key.
    if (key_.empty() || p != keyPosition_) {
        key_ = positionKey("save", world(), p);
        keyPosition_ = p;
    }
    return key_;
}

void logicOBJECT::setOpen(bool open) {
    // sphere is found in onStart and stays null when the object has no such collider. Collider and
    // visual switch together, so a hidden checkpoint cannot be triggered.
    if (sphere) sphere->setEnabled(open);
    setActive(checkpointOBJ, open);
}

void logicOBJECT::onStart() {
    // A marker without iniCHECKPOINT still registers its position in onActivate; the reached
    // state, the trigger and the animation are skipped for it.
    if (!iniCHECKPOINT) return;
    player_go = world().findWithTag("PLAYER");
    anim = object().get<Animator>();
    sphere = object().get<SphereCollider>();
    savecheckpoint = 1;
    savecheckpoint = world().prefs().getInt(stateKey(), 1);
    // A touch stores 100, which is above 50 and hides the marker. A missing key reads as 1 and a
    // finished level stores 0, so both leave it open.
    if (savecheckpoint > kReachedAbove) {
        setOpen(false);
        if (anim) anim->setEnabled(false);
    }
}

void logicOBJECT::onFrame() {
    if (!iniCHECKPOINT) return;
    // Finishing opens the markers again and clears their stored state, so the next run meets them
    // unreached. The write repeats each frame until the shared flag is cleared.
    if (PlayerControlFps::shared.PLAYERSUDAHFINISH) {
        savecheckpoint = 0;
        world().prefs().setInt(stateKey(), savecheckpoint);
        setOpen(true);
    }
    if (anim) {
        const Object* player = player_go.get();
        anim->setEnabled(player && distance(object().transform().position(), player->transform().position()) <=
                                       kAnimationRange);
    }
}

void logicOBJECT::onTriggerEnter(Collider& other) {
    if (!iniCHECKPOINT || other.tag() != "PLAYER") return;
    savecheckpoint = 100;
    world().prefs().setInt(stateKey(), savecheckpoint);
    setOpen(false);
    if (anim) anim->setEnabled(false);
}

void logicOBJECT::registerType(Registry& r) {
    using L = logicOBJECT;
    r.component<L>("logicOBJECT")
        .LOMPAT_FIELD(L, iniCHECKPOINT)
        .LOMPAT_FIELD(L, checkpointOBJ)
        .LOMPAT_FIELD(L, player_go)
        .LOMPAT_FIELD(L, savecheckpoint)
        .LOMPAT_FIELD(L, nomorposisi)
        .LOMPAT_FIELD(L, posisinya);
}

// ---- reward panel ----

int Reward_Checkpoint::coinsFor(int gacha, int current, Random& random) {
    int coins = current;
    // Of the 99 draws, 80 fall in the first band, 12 in the second and 6 in the last.
    if (gacha >= 1 && gacha <= 80) coins = random.range(1, 2);
    else if (gacha >= 81 && gacha <= 92) coins = random.range(1, 3);
    else if (gacha >= 94 && gacha <= 99) coins = random.range(2, 4);
    // A draw of 93 on a fresh panel arrives here with 0 and pays 1; with 3 left from an earlier
    // draw it pays 3.
    return coins == 0 ? 1 : coins;
}

void Reward_Checkpoint::onActivate() {
    Random& random = world().random();
    tambahancoin = 0;
    randomgacha = random.range(1, 99);
    // The last result goes in as the current value, which is what a draw of 93 keeps.
    randomcoin = coinsFor(randomgacha, randomcoin, random);
    jumlahcoin = randomcoin + tambahancoin;
    setText(componentOf<Text>(TOTALHADIAH), TextLine().add("+").add(jumlahcoin).view());
}

void Reward_Checkpoint::CLAIM_REWARD() {
    ADMOBFULLSETTING::Record& ads = ADMOBFULLSETTING::shared;
    // The ad is only requested here, through a shared flag, and only once the interval has run
    // past its limit. The coins are paid either way.
    if (ads.detik_interval > ads.detik_interval_inter) {
        ads.SHOW_INTER = true;
        ADMOBFULLSETTING::debug("\nDETIKWAKTU >60 lsg show inter karna belom show dari tadi");
    }
    PlayerInventory::addCoins(world(), jumlahcoin);
}

void Reward_Checkpoint::registerType(Registry& r) {
    using R = Reward_Checkpoint;
    r.component<R>("Reward_Checkpoint")
        .LOMPAT_FIELD(R, TOTALHADIAH)
        .LOMPAT_FIELD(R, randomgacha)
        .LOMPAT_FIELD(R, randomcoin)
        .LOMPAT_FIELD(R, tambahancoin)
        .LOMPAT_FIELD(R, jumlahcoin)
        .op("CLAIM_REWARD", &R::CLAIM_REWARD);
}

// ---- health pickups ----

void DarahObject::onActivate() { key_ = numberKey("DARAH", iniNOMOBERAPAR); }

// Polled each frame, so the object appears as soon as a pickup of the same number has stored its
// 100, and stays hidden while the key is missing.
void DarahObject::onFrame() { setActive(checkpoint, world().prefs().getInt(key_, 0) > 0); }

void DarahObject::onCollisionEnter(Collision& collision) {
    if (!collision.compareTag("PLAYER")) return;
    World& w = world();
    // The effect is spawned as an object of its own, since the pickup is destroyed at the end of
    // this method.
    if (suaraCHECKPOINT) w.spawn(*suaraCHECKPOINT, object().transform().position(), object().transform().rotation());
    w.prefs().setInt(key_, 100);
    PlayerSave::shared.DARAHplayer = 1;
    w.destroy(object());
}

void DarahObject::registerType(Registry& r) {
    using D = DarahObject;
    r.component<D>("DarahObject")
        .LOMPAT_FIELD(D, iniNOMOBERAPAR)
        .LOMPAT_FIELD(D, checkpoint)
        .LOMPAT_FIELD(D, suaraCHECKPOINT);
}

// ---- score coins ----

void checkpoint::jump() {
    // The coin lands at a random x from 20 and z from -100, always at height 20.
    Random& random = world().random();
    const float x = static_cast<float>(random.range(20, 39));
    const float z = static_cast<float>(random.range(-100, 799));
    object().transform().setPosition({x, 20, z});
}

void checkpoint::onActivate() {
    if (!scorepoint) return;
    rigid = object().get<Rigidbody>();
    jump();
}

void checkpoint::onTriggerEnter(Collider& other) {
    // The tag here is spelled Player, while the markers and health pickups test for PLAYER; the
    // comparison is case-sensitive.
    if (!scorepoint || other.tag() != "Player") return;
    PlayerSave::shared.highscoresave = addClamped(PlayerSave::shared.highscoresave, 1);
    LOMPAT_SAVE(world().prefs(), PlayerSave::shared, highscoresave);
    world().prefs().flush();
    // The coin is moved instead of destroyed, so one object can score again and again. The score
    // is already flushed by then.
    jump();
}

void checkpoint::registerType(Registry& r) {
    r.component<checkpoint>("checkpoint").LOMPAT_FIELD(checkpoint, scorepoint);
}

}  // namespace lompat
