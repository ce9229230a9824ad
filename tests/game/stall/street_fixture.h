// A stall street built in code: the order spot, a seat with its sitting surface, the
// exit, a bowl, and templates of a buying customer and a passer-by built as the stall's
// templates are (body and collider on the root, the animator on the model, bubbles hidden).
#pragma once
#include <string>

#include "engine/core/world.h"
#include "engine/media/media.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/services.h"
#include "engine/scene_io/registry.h"
#include "engine/ui/ui.h"
#include "game/register.h"
#include "game/stall/npc_pembeli.h"
#include "game/stall/player_inventory.h"
#include "game/stall/summon_npc.h"
#include "tests/game/tagged_template.h"

namespace lompat::testing {

// Builds walkers and the fixed things of a street, and lets tests play out contacts between them
// without waiting for physics. Both templates start from the same body, then add their own
// component; the customer also gets its bubbles and countdown text. StreetFixture spawns from
// these templates and passes enter, leave and collide events to the world by hand. A test can
// begin with a new customer, one that has ordered, or one already seated, each helper building on
// the one before, and then move time on with run.
inline Object& walkerBody(World& w, const std::string& name) {
    Object& root = w.newObject(name);
    root.add<Rigidbody>();
    root.add<CapsuleCollider>();
    // The animator sits on a child of the root, which is why StreetFixture::animator searches the
    // children.
    w.newObject("Model", &root).add<Animator>().controller = "orang";
    return root;
}

// Starts switched off, so a test that finds it active knows the code under test has shown it.
inline Object& hidden(World& w, const char* name, Object& parent) {
    Object& o = w.newObject(name, &parent);
    o.setActive(false);
    return o;
}

class CustomerTemplate : public Template {
public:
    TaggedTemplate wrongOrderSound{"SalahPesanan"};
    // Copied into waktumenunggu while building, so a test has to set it before it spawns the
    // customer.
    int scenePatience = 0;

    const std::string& name() const override { return name_; }
    Object& build(World& w) const override {
        Object& root = walkerBody(w, "Pembeli");
        Object& order = hidden(w, "DialogBeli", root);
        order.setTag("dialogbelibakso1");
        order.add<BoxCollider>().isTrigger = true;
        Object& bowl = hidden(w, "DialogBakso", root);
        w.newObject("Waktu", &root).add<Text>();
        auto& c = root.add<NPCpembeli>();
        c.mauBELI = true;
        c.darah = 2;
        c.waktumenunggu = scenePatience;
        c.dialogbeli1 = &order;
        // Pointers to the six references let one loop fill them. Both arrays must keep the same
        // order, so that index 0 links baksoNO1 to Bakso1.
        ObjectRef* pictures[] = {&c.baksoNO1, &c.baksoNO2, &c.baksoNO3, &c.baksoNO4, &c.baksoNO5, &c.baksoNO6};
        for (int i = 0; i < 6; ++i) *pictures[i] = &hidden(w, kPictures[i], order);
        c.dialogbeliBAKSO = &bowl;
        // The four missing-topping marks hang under the bowl bubble, while the meatball pictures
        // hang under the order bubble.
        c.tidakpakaiTOGE = &hidden(w, "TidakTOGE", bowl);
        c.tidakpakaiBIHUN = &hidden(w, "TidakBIHUN", bowl);
        c.tidakpakaiMIE = &hidden(w, "TidakMIE", bowl);
        c.tidakpakaiPANGSIT = &hidden(w, "TidakPANGSIT", bowl);
        // Found by name, so it must match the child created above; StreetFixture::text reads the
        // countdown from it.
        c.textWAKTUMENUNGGU = root.findChild("Waktu");
        c.dialogKESAL = &hidden(w, "Kesal", root);
        c.dialogSENANG = &hidden(w, "Senang", root);
        // Points at the template's own member, so a test reads the count from customerTemplate,
        // and the template must live as long as its customers are in use.
        c.SUARAsalahpesanan = &wrongOrderSound;
        return root;
    }

private:
    static constexpr const char* kPictures[] = {"Bakso1", "Bakso2", "Bakso3", "Bakso4", "Bakso5", "Bakso6"};
    std::string name_ = "Pembeli";
};

// The same body as a customer but with no bubbles, text or order.
class PasserByTemplate : public Template {
public:
    const std::string& name() const override { return name_; }
    Object& build(World& w) const override {
        Object& root = walkerBody(w, "Orang");
        root.add<NPCjalanbiasa>().darah = 2;
        return root;
    }

private:
    std::string name_ = "Orang";
};

struct StreetFixture {
    Registry registry;
    PlatformServices platform;
    // Takes its services from platform, which therefore has to be declared before it.
    World world{platform.services()};
    CustomerTemplate customerTemplate;
    PasserByTemplate passerByTemplate;
    Object* spot = nullptr;
    Object* seat = nullptr;
    Collider* seatSurface = nullptr;
    Collider* exit = nullptr;
    Collider* bowl = nullptr;
    Collider* boundary = nullptr;
    Collider* attack = nullptr;

    StreetFixture() {
        registerGame(registry);
        world.record<InventoryRecord>().JAM = 10;  // by day, away from the 7:00 reset
        spot = &world.createObject("Spot");
        spot->setTag("lokasipesanbakso");
        // Ten units ahead of the default spawn point, with the seat six units to the side, so both
        // walks have a real length.
        spot->transform().setPosition({0, 0, 10});
        seat = &world.createObject("Seat");
        seat->setTag("kursi");
        seat->transform().setPosition({6, 0, 10});
        // Solid, not a trigger: seatedCustomer touches it through collide, not enter.
        seatSurface = &thing("kursiduduk", false);
        exit = &thing("EXIT", true);
        exit->object().transform().setPosition({-20, 0, 0});
        bowl = &thing("bakso", true);
        boundary = &thing("batas", true);
        attack = &thing("playerattack1", false);
    }

    // The tag doubles as the object's name. The collider is returned because the contact helpers
    // need it; its object is reached through object().
    Collider& thing(const std::string& tag, bool trigger) {
        Object& o = world.createObject(tag);
        o.setTag(tag);
        auto& c = o.add<BoxCollider>();
        c.isTrigger = trigger;
        return c;
    }

    NPCpembeli& customer(Vec3 at = {0, 0, 0}) {
        return *world.spawn(customerTemplate, at, quatIdentity()).get<NPCpembeli>();
    }
    NPCjalanbiasa& passerBy(Vec3 at = {0, 0, 0}) {
        return *world.spawn(passerByTemplate, at, quatIdentity()).get<NPCjalanbiasa>();
    }

    // Expects a component on the walker's root, where walkerBody puts the capsule; there is no
    // check for a missing one.
    static Collider& bodyOf(Component& c) { return *c.object().get<CapsuleCollider>(); }
    void enter(Component& c, Collider& other) { world.deliverTriggerEnter(other, bodyOf(c)); }
    void leave(Component& c, Collider& other) { world.deliverTriggerExit(other, bodyOf(c)); }
    // The walker's body goes first here, the reverse of enter and leave, where the other collider
    // leads.
    void collide(Component& c, Collider& other) { world.deliverCollisionEnter(bodyOf(c), other, Collision{}); }

    // A customer that has ordered kind 1 with no toppings, without the ordering walk.
    NPCpembeli& orderedCustomer(Vec3 at = {0, 0, 0}) {
        NPCpembeli& c = customer(at);
        // Written after the spawn, so these values replace whatever building and waking the
        // customer left there.
        c.sudahPESAN = true;
        c.marah = false;
        c.randomBAKSONOMOR = 1;
        return c;
    }
    // The same, sitting with its countdown running.
    NPCpembeli& seatedCustomer(Vec3 at = {0, 0, 0}) {
        NPCpembeli& c = orderedCustomer(at);
        // Contact is delivered wherever the customer stands; it is not moved to the seat.
        collide(c, *seatSurface);
        return c;
    }

    static Animator& animator(Component& c) { return *c.object().getInChildren<Animator>(); }
    // Reads the object's own flag, so a picture can count as shown while the bubble around it is
    // hidden.
    static bool shown(const ObjectRef& ref) { return ref->activeSelf(); }
    static std::string text(const NPCpembeli& c) { return c.textWAKTUMENUNGGU->get<Text>()->text; }
    static Vec3 position(const Component& c) { return c.object().transform().position(); }

    // Frames of dt seconds until s more seconds of game time have passed.
    void run(double s, double dt = 0.02) {
        // Goes by game time and not by a number of frames, unlike StallWorld::run. The small
        // margin keeps rounding from adding a frame when many steps of 0.02 add up to a hair less
        // than the end.
        const double end = world.time().time + s;
        while (world.time().time < end - 1e-9) world.frame(dt);
    }
};

}  // namespace lompat::testing
