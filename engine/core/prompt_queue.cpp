// The prompt queue: which raised panel is on screen.
#include "engine/core/prompt_queue.h"

#include <algorithm>

namespace lompat {

// A panel already raised returns early, so a new rank or coversPlay is ignored until it has been
// lowered.
void PromptQueue::raise(Object& panel, int rank, bool coversPlay) {
    for (const Entry& e : entries_)
        if (e.panel.get() == &panel) return;
    // Entries of vanished panels are erased here and in lower(); the const queries skip them.
    std::erase_if(entries_, [](const Entry& e) { return !e.panel; });
    entries_.push_back(Entry{ObjectRef(&panel), rank, coversPlay, nextSequence_++});
}

void PromptQueue::lower(const Object& panel) {
    std::erase_if(entries_, [&](const Entry& e) {
        const Object* o = e.panel.get();
        return !o || o == &panel;
    });
}

Object* PromptQueue::shown() const {
    if (fullScreenAdUp()) return nullptr;
    const Entry* best = nullptr;
    for (const Entry& e : entries_) {
        if (!e.panel) continue;
        // With ranks 2, 1, 1 raised in that order, the second panel wins: lowest rank, then lowest
        // sequence.
        if (!best || e.rank < best->rank || (e.rank == best->rank && e.sequence < best->sequence)) best = &e;
    }
    return best ? best->panel.get() : nullptr;
}

// During an ad shown() is null, so each raised panel counts as waiting.
bool PromptQueue::isWaiting(const Object& panel) const {
    bool raised = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.panel.get() == &panel; });
    return raised && shown() != &panel;
}

std::size_t PromptQueue::raisedCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return bool(e.panel); }));
}

// Waiting panels count too: a small card in front doesn't uncover play while a covering panel is
// queued behind it.
bool PromptQueue::playCovered() const {
    return fullScreenAdUp() ||
           std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.panel && e.coversPlay; });
}

}  // namespace lompat
