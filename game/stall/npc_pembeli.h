// NPCpembeli: the stall's buying customer. It walks to the order spot, queues behind
// ordering customers, orders a meatball kind and toppings, walks to a seat, waits with a
// countdown, eats when served the right bowl and leaves, or leaves annoyed when its
// patience runs out. It keeps the stall's customer count (jumlahPEMBELI).
#pragma once
#include "engine/core/object.h"
#include "game/stall/customer_record.h"
#include "game/stall/street_walker.h"

namespace lompat {

class Registry;
class Template;

class NPCpembeli : public StreetWalker {
public:
    using Record = CustomerRecord;
    // This app run's record.
    Record& shared() const { return world().record<Record>(); }

    bool mauBELI = false;
    bool sudahPESAN = false;
    bool marah = true;
    bool sedangANTRI = false;
    bool sedangDUDUK = false;
    bool sedangmenujuEXIT = false;
    bool sudahexit = false;
    int waktumenunggu = 0;
    int randomBAKSONOMOR = 0;
    bool baksonyaPAKAITOGE = false, baksonyaPAKAIBIHUN = false, baksonyaPAKAIMIE = false,
         baksonyaPAKAIPANGSIT = false;
    int randomPAKAI = 0;
    bool jejakpertama = false;
    float jejakposX = 0, jejakposZ = 0;
    ObjectRef targetlokasipembeli, targetkursi, targetexit;
    ObjectRef dialogbeli1;
    ObjectRef baksoNO1, baksoNO2, baksoNO3, baksoNO4, baksoNO5, baksoNO6;
    ObjectRef dialogbeliBAKSO;
    ObjectRef tidakpakaiTOGE, tidakpakaiBIHUN, tidakpakaiMIE, tidakpakaiPANGSIT;
    ObjectRef textWAKTUMENUNGGU;
    ObjectRef dialogKESAL, dialogSENANG;
    const Template* SUARAsalahpesanan = nullptr;

    void onCreate() override;
    void onActivate() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(Collision& collision) override;

    Routine sedangPESANTRUE();
    Routine sedangantriFALSE();
    Routine timermenunggu();
    Routine hitungmundur();

    static void registerType(Registry& registry);

private:
    bool drawTopping();
    bool orderMatchesBowl() const;
    void serve();
    void startLeaving();
    void sitDown();
    void showCountdown();
    // The object is this customer or one of its parts (its own order bubble).
    bool isOwn(const Object& o) const;
    bool paid_ = false;
};

}  // namespace lompat
