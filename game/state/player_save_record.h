// The saved level state every scene shares.
#pragma once
#include <array>

#include "engine/math/math.h"

namespace lompat {

struct PlayerSaveRecord {
    int highscoresave = 0;
    int MAINBERAPALAMA = 0;
    int MAINBERAPALAMAmenit = 0;
    float DARAHplayer = 0;
    float speedsensitivetambahan = 0;
    int timer = 0;
    int timerGAMEOVER = 0;
    int jumlahMUSUH = 0;
    int scoreTUNGTUNG = 0;
    int detik = 0;
    int saveSCOREtimer = 0;
    int saveDEAD = 0;
    int saveHIGHSCOREdetik = 0;
    int saveHIGHSCOREtimer = 0;
    int saveHIGHSCOREDEAD = 0;
    int LEVELBERAPASEKARANG = 0;
    int NOMORCHECKPOINT = 0;
    // Loaded at scene start; nothing else uses them.
    int selectlevel = 0;
    int duit = 0;
    int INImodeBERAPA = 0;
    // Checkpoint position slots 1 to 50; posisi[0] is slot 1.
    std::array<Vec3, 50> posisi{};

    // Slot n, or null outside 1..50.
    Vec3* posisiSlot(int n) { return n >= 1 && n <= 50 ? &posisi[static_cast<std::size_t>(n - 1)] : nullptr; }
};

}  // namespace lompat
