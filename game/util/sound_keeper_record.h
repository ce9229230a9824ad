// The sound keepers' shared flags, one pair per keeper (sound effects and music).
#pragma once

namespace lompat {

class DontDestroyAudio;
class DontDestroyMUSIC;

template <class Keeper>
struct SoundKeeperRecord {
    bool created = false;
    bool MUTE_SOUND_VOLUME = false;
};
using AudioKeeperRecord = SoundKeeperRecord<DontDestroyAudio>;
using MusicKeeperRecord = SoundKeeperRecord<DontDestroyMUSIC>;

}  // namespace lompat
