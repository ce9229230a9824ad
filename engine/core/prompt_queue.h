// The modal prompts over play (questions, notices, dialogs, reward cards) and full-screen
// ads, as one queue. The game raises a prompt by activating its panel, as it always did;
// the queue only decides which raised panel is on screen: a full-screen ad first, then the
// panel of the lowest rank (the earliest raised among equals). The others wait, still
// active, undrawn and untouchable, until those before them are answered or closed.
//
// Scenes where a round runs under the prompts (courses, the arena) ask for game time to
// stand still while anything is up; menus and the stall run on.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace lompat {

class PromptQueue {
public:
    PromptQueue() { entries_.reserve(16); }

    // Idempotent; a raised panel keeps its place. A panel that leaves play visible and
    // playable around it (a small card) does not cover play.
    void raise(Object& panel, int rank, bool coversPlay = true);
    void lower(const Object& panel);

    // The panel on screen: none while a full-screen ad is up or nothing is raised.
    Object* shown() const;
    bool isShown(const Object& panel) const { return shown() == &panel; }
    // Raised but behind another prompt or an ad.
    bool isWaiting(const Object& panel) const;
    // Panels raised and still there.
    std::size_t raisedCount() const;
    // A prompt that covers play, or a full-screen ad, is up.
    bool playCovered() const;

    // Tells whether a full-screen ad covers the game (the app's ad services know).
    void setFullScreenAdProbe(std::function<bool()> probe) { adProbe_ = std::move(probe); }
    bool fullScreenAdUp() const { return adProbe_ && adProbe_(); }

    // Scene markers that want game time held while anything is up.
    void holdTimeHere(bool on) { timeHolders_ += on ? 1 : -1; }
    bool holdsTime() const { return timeHolders_ > 0 && playCovered(); }

private:
    struct Entry {
        ObjectRef panel;
        int rank;
        bool coversPlay;
        std::uint64_t sequence;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextSequence_ = 1;
    std::function<bool()> adProbe_;
    int timeHolders_ = 0;
};

}  // namespace lompat
