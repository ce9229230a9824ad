// The spawner's cycle by the day clock, the passer-by and the clothing variants.
#include "game/stall/summon_npc.h"

#include "engine/core/world.h"
#include "engine/scene_io/registry.h"
#include "game/stall/inventory_record.h"

namespace lompat {

// Four customers per table level up to level 4: level 1 gives 4, level 3 gives 12, and level 4 or
// more gives 16.
int SummonNPC::capFor(int tableLevel, int unchanged) {
    if (tableLevel < 1) return unchanged;
    return tableLevel >= 4 ? 16 : 4 * tableLevel;
}

void SummonNPC::onStart() {
    startRoutine("MULAISUMMON", MULAISUMMON());
    // The routine waits before its first passer-by, so one is spawned at once to keep the street
    // from starting empty.
    if (iniNPChanyajalan) SUMMON_NPC();
}

void SummonNPC::SUMMON_NPC() {
    InventoryRecord& inv = world().record<InventoryRecord>();
    // Both copies are taken before the cap is recomputed, so they show the values this call found.
    jumlahpembeliCOPY = inv.jumlahPEMBELI;
    jumlahmaksimalpembeliCOPY = inv.maksimaljumlahPEMBELI;
    inv.maksimaljumlahPEMBELI = capFor(inv.MEJALEVELBERAPA, inv.maksimaljumlahPEMBELI);
    Random& random = world().random();
    // Drawn before the spawn because the new person's randomBAJUnpc components read it from the
    // shared record in onStart.
    inv.randombajuNPC = random.range(1, 5);
    randomnpc = random.range(1, 5);
    const Template* people[] = {NPC1, NPC2, NPC3, NPC4, NPC5};
    if (const Template* person = people[randomnpc - 1]) {
        const Transform& t = object().transform();
        world().spawn(*person, t.position(), t.rotation());
    }
}

Routine SummonNPC::MULAISUMMON() {
    const InventoryRecord& inv = world().record<InventoryRecord>();
    Random& random = world().random();
    // Hours 6 to 17 count as day, so 17:59 is still day and 18:00 is night. The hour is tested
    // once per cycle; a wait already running is not cut short.
    if (inv.JAM < 6 || inv.JAM > 17) {
        co_await wait(random.range(30, 59));
        if (iniNPChanyajalan) SUMMON_NPC();
    } else {
        if (iniNPCPEMBELI) {
            co_await wait(random.range(7, 14));
            // Tested after the wait, through a reference to the live record, so customers who came
            // or left meanwhile are counted.
            if (inv.jumlahPEMBELI < inv.maksimaljumlahPEMBELI) SUMMON_NPC();
        }
        // With both flags set the two waits follow each other, so one cycle takes the sum of both.
        if (iniNPChanyajalan) {
            co_await wait(random.range(4, 29));
            SUMMON_NPC();
        } else if (!iniNPCPEMBELI) {
            // Without this wait a spawner with neither flag would restart by day without ever
            // pausing.
            co_await wait(kIdleCycleSeconds);
        }
    }
    // Each cycle ends by starting the next under the same name, which tests the hour afresh.
    startRoutine("MULAISUMMON", MULAISUMMON());
}

void SummonNPC::registerType(Registry& r) {
    using S = SummonNPC;
    r.component<S>("SummonNPC")
        .LOMPAT_FIELD(S, NPC1)
        .LOMPAT_FIELD(S, NPC2)
        .LOMPAT_FIELD(S, NPC3)
        .LOMPAT_FIELD(S, NPC4)
        .LOMPAT_FIELD(S, NPC5)
        .LOMPAT_FIELD(S, iniNPCPEMBELI)
        .LOMPAT_FIELD(S, iniNPChanyajalan)
        .LOMPAT_FIELD(S, jumlahpembeliCOPY)
        .LOMPAT_FIELD(S, jumlahmaksimalpembeliCOPY)
        .LOMPAT_FIELD(S, randomnpc)
        .op("SUMMON_NPC", &S::SUMMON_NPC);
}

void NPCjalanbiasa::onActivate() {
    findAnimator();
    targetlokasipembeli = world().findWithTag("EXIT");
}

void NPCjalanbiasa::onFrame() {
    healthStep();
    // Walks on the waypoint and flag set in the previous frame; the new aim below takes effect in
    // the next one.
    walkStep(bisajalan);
    if (Object* exit = targetlokasipembeli.get()) {
        aimAt(*exit);
        // Exact equality is enough because walkStep lands on the waypoint itself instead of
        // stopping near it.
        bisajalan = !atWaypoint();
    }
}

void NPCjalanbiasa::registerType(Registry& r) {
    auto type = r.component<NPCjalanbiasa>("NPCjalanbiasa");
    walkerFields(type).LOMPAT_FIELD(NPCjalanbiasa, targetlokasipembeli);
}

void randomBAJUnpc::onStart() {
    const int drawn = world().record<InventoryRecord>().randombajuNPC;
    // A draw of 3 leaves only variant 3 active. With 0, before any draw, every variant stays
    // visible.
    if (drawn > 0 && drawn != iniBAJUnomor) object().setActive(false);
}

void randomBAJUnpc::registerType(Registry& r) {
    r.component<randomBAJUnpc>("randomBAJUnpc").LOMPAT_FIELD(randomBAJUnpc, iniBAJUnomor);
}

}  // namespace lompat
