// The shared control fields the on-screen sticks write and PlayerControl reads.
#pragma once

namespace lompat {

// Plain flags and speeds, starting at false or 0, through which components pass requests: the
// sticks and swipe pad set turning and walking, PlayerAttack raises TEMBAKANIM, and PlayerControl
// acts on them and clears the two animation requests.
struct PlayerControlRecord {
    bool mati = false;
    bool warningdekat = false;
    bool gerakmaju = false;
    bool gerakmundur = false;
    bool gerakkiri = false;
    bool gerakkanan = false;
    float SpeedUpkirikanan = 0;
    float SpeedUpatasbawah = 0;
    float SpeedUpkirikananslow = 0;
    bool bisagerak = false;
    bool KANAN = false;
    bool KIRI = false;
    bool ATAS = false;
    bool BAWAH = false;
    bool ATTACK1 = false;
    bool SPECIALATTACK1 = false;
    bool analogtersentuh = false;
    bool analogfast = false;
    bool analogslow = false;
    bool TEMBAKANIM = false;
    bool SIAPTEMBAKANIM = false;
};

}  // namespace lompat
