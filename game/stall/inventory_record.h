// The stall's shared record: money, stock, the topping choice, upgrade levels, outfits,
// customer counts and the day clock.
#pragma once

namespace lompat {

struct InventoryRecord {
    int UANG = 0;
    int stokBAKSO1 = 10, stokBAKSO2 = 2, stokBAKSO3 = 2, stokBAKSO4 = 2, stokBAKSO5 = 2, stokBAKSO6 = 2;
    int stokTOGE = 15, stokBIHUN = 15, stokMIE = 15, stokPANGSIT = 15;
    bool pakaiTOGE = false, pakaiBIHUN = false, pakaiMIE = false, pakaiPANGSIT = false;
    bool sudahpakaiTOGE = false, sudahpakaiBIHUN = false, sudahpakaiMIE = false, sudahpakaiPANGSIT = false;
    int iniBAKSONOMORBERAPA = 1;
    int BAKSOSUDAHLEVELBERAPA = 1;
    int KECEPATANMASAKLEVELBERAPA = 1;
    int MEJALEVELBERAPA = 1;
    int skinPLAYER = 1;
    int maksimalSKINPLAYER = 1;
    int randombajuNPC = 0;
    int jumlahPEMBELI = 0;
    int maksimaljumlahPEMBELI = 0;
    int JAM = 0, JAMSORE = 0, MENIT = 0;
    float intensitascahaya = 0;
};

}  // namespace lompat
