// A world for the reward tests: the shared records reset, an empty "mainmenu" scene, the
// platform's store kept over app runs, and reward cards built in code.
#pragma once
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/platform/pref_store.h"
#include "engine/platform/services.h"
#include "engine/scene_io/registry.h"
#include "engine/ui/ui.h"
#include "game/ads/admob_full_setting.h"
#include "game/register.h"
#include "game/rewards/daily_reward.h"
#include "game/rewards/quest_reward.h"
#include "tests/game/tagged_template.h"

namespace lompat::testing {

struct RewardsWorld {
    Registry registry;
    PlatformServices platform;
    std::unique_ptr<World> world;

    RewardsWorld() {
        registerGame(registry);
        begin();
    }
    // A new app run on the same store: every object gone, the records from their app-start
    // values (stored ones from the store).
    void restart() {
        world.reset();
        begin();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->frame(1.0 / 60);
    }
    PrefStore& prefs() { return platform.prefs(); }
    ADMOBFULLSETTING::Record& ads() { return world->record<AdManagerRecord>(); }

    // A day card as the calendar has it: its claim button, received mark and lock.
    struct Card {
        DailyReward* reward;
        Button* claim;
        Object* received;
        Object* lock;
    };
    Card card(int day, const Template* gift = nullptr) {
        Object& o = world->newObject("Day" + std::to_string(day));
        o.add<Image>();
        Object& claim = world->newObject("Claim", &o);
        Button& button = claim.add<Button>();
        button.interactable = false;
        Object& received = world->newObject("Received", &o);
        received.setActive(false);
        Object& lock = world->newObject("Lock", &o);
        lock.setActive(false);
        auto& d = o.add<DailyReward>();
        d.INI_DAY_KE_BERAPA = day;
        d.btn_CLAIM = &claim;
        d.image_sudahDITERIMA = &received;
        d.btn_LOCK = &lock;
        d.SUMMON_Reward = gift;
        world->wake(o);
        return Card{&d, &button, &received, &lock};
    }

    // A quest card: its claim button (with colours of its own) and two texts.
    struct Quest {
        QuestReward* quest;
        Button* claim;
        Text* description;
        Text* amount;
    };
    Quest quest(float minutes, int amount, const std::string& name = "Quest") {
        Object& o = world->newObject(name);
        Object& claim = world->newObject("Claim", &o);
        Button& button = claim.add<Button>();
        button.normalColor = Color{0.2f, 0.8f, 0.3f, 1};
        button.pressedColor = Color{0.1f, 0.5f, 0.2f, 1};
        button.disabledColor = Color{0.5f, 0.5f, 0.5f, 0.5f};
        Text& description = world->newObject("Description", &o).add<Text>();
        Text& shown = world->newObject("Amount", &o).add<Text>();
        auto& q = o.add<QuestReward>();
        q.QUEST_berapa_menit = minutes;
        q.total_hadiah = amount;
        q.button_claimhadiah = &claim;
        q.text_deskripsi = &description.object();
        q.text_totalhadiah = &shown.object();
        world->wake(o);
        return Quest{&q, &button, &description, &shown};
    }

    // With the internet check answered and `played` minutes stored: a quest card past its
    // first frame.
    Quest onlineQuest(float played, float minutes, int amount, const std::string& name = "Quest") {
        ads().INTERNETSUDAHAKTIF = true;
        prefs().setFloat("menit_bermain", played);
        Quest q = quest(minutes, amount, name);
        frames(1);
        return q;
    }

private:
    void begin() {
        world = std::make_unique<World>(platform.services());
        registry.resetRecords(world->records(), platform.prefs());
        world->loadSceneNow("mainmenu", true);
    }
};

}  // namespace lompat::testing
