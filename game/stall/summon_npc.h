// The people of the stall's street: SummonNPC spawns buying customers under a cap that
// grows with the table level, and passers-by, fewer at night; NPCjalanbiasa is a
// passer-by walking to the exit; randomBAJUnpc keeps only the drawn clothing variant of
// a spawned person visible.
#pragma once
#include "engine/core/component.h"
#include "game/stall/street_walker.h"

namespace lompat {

class Registry;
class Template;

class SummonNPC : public Component {
public:
    const Template* NPC1 = nullptr;
    const Template* NPC2 = nullptr;
    const Template* NPC3 = nullptr;
    const Template* NPC4 = nullptr;
    const Template* NPC5 = nullptr;
    bool iniNPCPEMBELI = false;
    bool iniNPChanyajalan = false;
    int jumlahpembeliCOPY = 0, jumlahmaksimalpembeliCOPY = 0;
    int randomnpc = 0;

    // A spawner with neither flag still pauses this long between day cycles.
    static constexpr double kIdleCycleSeconds = 10;

    // The buying-customer cap of a table level; `unchanged` for a level below 1.
    static int capFor(int tableLevel, int unchanged);

    void onStart() override;

    void SUMMON_NPC();
    Routine MULAISUMMON();

    static void registerType(Registry& registry);
};

class NPCjalanbiasa : public StreetWalker {
public:
    ObjectRef targetlokasipembeli;  // the exit

    void onActivate() override;
    void onFrame() override;

    static void registerType(Registry& registry);
};

class randomBAJUnpc : public Component {
public:
    int iniBAJUnomor = 0;

    void onStart() override;

    static void registerType(Registry& registry);
};

}  // namespace lompat
