// The buying customer: its frame step, ordering, queuing, sitting, countdown, serving
// and leaving, and its registration.
#include "game/stall/npc_pembeli.h"

#include <algorithm>

#include "engine/core/contact.h"
#include "engine/core/world.h"
#include "engine/media/media.h"
#include "engine/ui/ui.h"
#include "game/common/text_line.h"
#include "game/stall/inventory_record.h"
#include "game/stall/player_inventory.h"
#include "game/stall/serving.h"
#include "game/stall/summon_npc.h"

namespace lompat {

void NPCpembeli::onCreate() {
    // At the order spot the order is started anew every frame until the first copy ends
    // two seconds later: 121 copies at 60 frames a second. Room for that many for every
    // buyer the stall can hold, so that ordering never takes memory from the heap.
    constexpr std::size_t kCopiesPerBuyer = 2 * 60 + 1;
    const auto buyers = static_cast<std::size_t>(SummonNPC::capFor(4, 0));
    world().scheduler().reserve(sedangPESANTRUE(), buyers * kCopiesPerBuyer);
    OrderCard::makeRoom(object());
}

void NPCpembeli::onActivate() {
    InventoryRecord& inv = world().record<InventoryRecord>();
    findAnimator();
    marah = true;
    sudahexit = false;
    ++inv.jumlahPEMBELI;
    // A table level below 1 keeps the scene's patience.
    const int level = inv.MEJALEVELBERAPA;
    if (level >= 1) waktumenunggu = level == 1 ? 75 : level == 2 ? 110 : level == 3 ? 160 : 220;
    World& w = world();
    targetlokasipembeli = w.findWithTag("lokasipesanbakso");
    targetkursi = w.findWithTag("kursi");
    targetexit = w.findWithTag("EXIT");
}

void NPCpembeli::onFrame() {
    // Already on its way out of the world (the exit took it this frame): nothing to count.
    if (object().destroyRequested()) return;
    InventoryRecord& inv = world().record<InventoryRecord>();

    // 7:00 sends every customer home.
    if (inv.JAM == 7 && inv.MENIT == 0) {
        if (!sudahexit) --inv.jumlahPEMBELI;
        sudahexit = true;
        world().destroy(object());
        return;
    }

    healthStep();
    walkStep(!sedangANTRI && bisajalan);

    if (mauBELI) {
        if (!sudahPESAN) {
            if (Object* spot = targetlokasipembeli.get()) {
                aimAt(*spot);
                if (planarDistance(spot->transform().position()) <= 3.5f) {
                    bisajalan = false;
                    // Started anew every frame at the spot; the first run to finish ends them all.
                    startRoutine("sedangPESANTRUE", sedangPESANTRUE());
                } else {
                    bisajalan = true;
                }
            }
        } else {
            Object* seat = targetkursi.get();
            if (!seat || !seat->compareTag("kursi")) {
                seat = world().findWithTag("kursi");
                targetkursi = seat;
            }
            // Without a free seat the customer stays where it ordered.
            if (seat) {
                aimAt(*seat);
                bisajalan = true;
                if (!jejakpertama && planarDistance(seat->transform().position()) <= 0.8f) {
                    const Vec3 own = object().transform().position();
                    jejakpertama = true;
                    jejakposX = own.x;
                    jejakposZ = own.z;
                }
            }
        }
    }

    if (sedangmenujuEXIT) {
        // Back along z to the trace point's line, then onto the trace point, then out.
        aimAt(object().transform().position().x, jejakposZ);
        if (!atWaypoint()) return;
        aimAt(jejakposX, jejakposZ);
        if (!atWaypoint()) return;
        if (Object* exit = targetexit.get()) aimAt(*exit);
        // A second leave (the countdown ending after the meal) must not count twice.
        if (!sudahexit) --inv.jumlahPEMBELI;
        sedangmenujuEXIT = false;
        sudahexit = true;
    }
}

bool NPCpembeli::drawTopping() {
    randomPAKAI = world().random().range(1, 19);
    return randomPAKAI > 10;
}

Routine NPCpembeli::sedangPESANTRUE() {
    setActive(dialogbeli1, true);
    // Only kinds that exist: a level from outside the shop's range (a store, a scenario)
    // would order a bowl no button makes.
    randomBAKSONOMOR = world().random().range(1, std::clamp(world().record<InventoryRecord>().BAKSOSUDAHLEVELBERAPA, 1, 6));
    const ObjectRef* pictures[] = {&baksoNO1, &baksoNO2, &baksoNO3, &baksoNO4, &baksoNO5, &baksoNO6};
    for (int kind = 1; kind <= 6; ++kind) setActive(*pictures[kind - 1], kind == randomBAKSONOMOR);
    baksonyaPAKAITOGE = drawTopping();
    co_await wait(1);
    baksonyaPAKAIBIHUN = drawTopping();
    co_await wait(0.5);
    baksonyaPAKAIMIE = drawTopping();
    co_await wait(0.5);
    baksonyaPAKAIPANGSIT = drawTopping();
    setActive(dialogbeli1, false);
    sudahPESAN = true;
    marah = false;
    stopRoutine("sedangPESANTRUE");
}

Routine NPCpembeli::sedangantriFALSE() {
    co_await wait(3.5);
    sedangANTRI = false;
}

void NPCpembeli::showCountdown() {
    setText(componentOf<Text>(textWAKTUMENUNGGU), TextLine().add(waktumenunggu).view());
}

Routine NPCpembeli::timermenunggu() {
    for (;;) {
        co_await wait(1);
        --waktumenunggu;
        showCountdown();
        if (waktumenunggu <= 0) break;
    }
    marah = true;
    setActive(dialogbeliBAKSO, false);
    setActive(dialogKESAL, true);
    setAnimBool("duduk", false);
    sedangDUDUK = false;
    bisajalan = true;
    startLeaving();
}

Routine NPCpembeli::hitungmundur() {
    co_await wait(10);
    setAnimBool("duduk", false);
    sedangDUDUK = false;
    startLeaving();
    bisajalan = true;
    setActive(dialogSENANG, true);
}

void NPCpembeli::startLeaving() {
    sedangmenujuEXIT = true;
    aimAt(object().transform().position().x, jejakposZ);
}

void NPCpembeli::sitDown() {
    setAnimBool("duduk", true);
    bisajalan = false;
    sedangDUDUK = true;
    mauBELI = false;
    // One countdown at a time, however often the seat is touched.
    stopRoutine("timermenunggu");
    startRoutine("timermenunggu", timermenunggu());
    setKinematic(true);
    setActive(tidakpakaiTOGE, !baksonyaPAKAITOGE);
    setActive(tidakpakaiBIHUN, !baksonyaPAKAIBIHUN);
    setActive(tidakpakaiMIE, !baksonyaPAKAIMIE);
    setActive(tidakpakaiPANGSIT, !baksonyaPAKAIPANGSIT);
    setActive(dialogbeliBAKSO, true);
}

bool NPCpembeli::orderMatchesBowl() const {
    const InventoryRecord& bowl = world().record<InventoryRecord>();
    return randomBAKSONOMOR == bowl.iniBAKSONOMORBERAPA && baksonyaPAKAITOGE == bowl.sudahpakaiTOGE &&
           baksonyaPAKAIBIHUN == bowl.sudahpakaiBIHUN && baksonyaPAKAIMIE == bowl.sudahpakaiMIE &&
           baksonyaPAKAIPANGSIT == bowl.sudahpakaiPANGSIT;
}

void NPCpembeli::serve() {
    Transform& t = object().transform();
    if (!orderMatchesBowl()) {
        if (SUARAsalahpesanan) world().spawn(*SUARAsalahpesanan, t.position(), t.rotation());
        return;
    }
    waktumenunggu = 100;
    if (anim) anim->setTrigger("makanbakso");
    setActive(dialogbeliBAKSO, false);
    startRoutine("hitungmundur", hitungmundur());
    // The customer takes every right bowl, but pays for its order once.
    if (paid_) return;
    paid_ = true;
    const int toppings = int{baksonyaPAKAITOGE} + int{baksonyaPAKAIBIHUN} + int{baksonyaPAKAIMIE} +
                         int{baksonyaPAKAIPANGSIT};
    PlayerInventory::payForBowl(world(), randomBAKSONOMOR, toppings);
    ++shared().served;
}

bool NPCpembeli::isOwn(const Object& o) const {
    for (const Object* p = &o; p; p = p->parent())
        if (p == &object()) return true;
    return false;
}

void NPCpembeli::onTriggerEnter(Collider& other) {
    StreetWalker::onTriggerEnter(other);
    if (other.compareTag("dialogbelibakso1") && !sudahPESAN && !isOwn(other.object())) {
        sedangANTRI = true;
        startRoutine("sedangantriFALSE", sedangantriFALSE());
    }
    if (other.compareTag("bakso") && !marah) serve();
}

void NPCpembeli::onCollisionEnter(Collision& collision) {
    if (collision.compareTag("kursiduduk")) sitDown();
    if (collision.compareTag("playerattack1")) {
        --darah;
        if (!bisajalan) bisajalan = true;
    }
}

void NPCpembeli::registerType(Registry& r) {
    using N = NPCpembeli;
    auto type = r.component<N>("NPCpembeli");
    walkerFields(type)
        .LOMPAT_FIELD(N, mauBELI)
        .LOMPAT_FIELD(N, sudahPESAN)
        .LOMPAT_FIELD(N, marah)
        .LOMPAT_FIELD(N, sedangANTRI)
        .LOMPAT_FIELD(N, sedangDUDUK)
        .LOMPAT_FIELD(N, sedangmenujuEXIT)
        .LOMPAT_FIELD(N, sudahexit)
        .LOMPAT_FIELD(N, waktumenunggu)
        .LOMPAT_FIELD(N, randomBAKSONOMOR)
        .LOMPAT_FIELD(N, baksonyaPAKAITOGE)
        .LOMPAT_FIELD(N, baksonyaPAKAIBIHUN)
        .LOMPAT_FIELD(N, baksonyaPAKAIMIE)
        .LOMPAT_FIELD(N, baksonyaPAKAIPANGSIT)
        .LOMPAT_FIELD(N, randomPAKAI)
        .LOMPAT_FIELD(N, jejakpertama)
        .LOMPAT_FIELD(N, jejakposX)
        .LOMPAT_FIELD(N, jejakposZ)
        .LOMPAT_FIELD(N, targetlokasipembeli)
        .LOMPAT_FIELD(N, targetkursi)
        .LOMPAT_FIELD(N, targetexit)
        .LOMPAT_FIELD(N, dialogbeli1)
        .LOMPAT_FIELD(N, baksoNO1)
        .LOMPAT_FIELD(N, baksoNO2)
        .LOMPAT_FIELD(N, baksoNO3)
        .LOMPAT_FIELD(N, baksoNO4)
        .LOMPAT_FIELD(N, baksoNO5)
        .LOMPAT_FIELD(N, baksoNO6)
        .LOMPAT_FIELD(N, dialogbeliBAKSO)
        .LOMPAT_FIELD(N, tidakpakaiTOGE)
        .LOMPAT_FIELD(N, tidakpakaiBIHUN)
        .LOMPAT_FIELD(N, tidakpakaiMIE)
        .LOMPAT_FIELD(N, tidakpakaiPANGSIT)
        .LOMPAT_FIELD(N, textWAKTUMENUNGGU)
        .LOMPAT_FIELD(N, dialogKESAL)
        .LOMPAT_FIELD(N, dialogSENANG)
        .LOMPAT_FIELD(N, SUARAsalahpesanan);
    r.record<Record>("NPCpembeli")
        .LOMPAT_FIELD(Record, served);
}

}  // namespace lompat
