// Handing bowls over and keeping seats. BowlTray (on the stall, next to PlayerInventory)
// cooks a bowl onto the counter and sends it to a seat when the player taps that seat's
// button; the bowl is a trigger tagged "bakso" that serves the customer it reaches. It
// flies level at flightHeight to above the seat and then drops onto it, so it passes
// over the heads of the customers sitting on the way.
// StallSeat (on a sitting surface) marks its seat target taken while a customer sits
// there, so the customers still walking look for a free one.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace lompat {

class Registry;
class Template;
class Text;

class BowlTray : public Component {
public:
    const Template* bowl = nullptr;  // the bowl handed over: a trigger tagged "bakso"
    ObjectRef counter;               // where a cooked bowl waits
    std::vector<ObjectRef> seats;    // the seat targets, in the order of their buttons
    float bowlSpeed = 8.f;           // units per second on the way to a seat
    float flightHeight = 2.6f;       // world height of the level part of the flight
    float bowlLinger = 0.1f;         // seconds a bowl stays at the seat before it is cleared
    const Template* noStock = nullptr;  // the notice shown when MASAK finds no stock for the bowl

    void onPhysicsStep() override;

    // Cooks a bowl (PlayerInventory.MULAI_MASAK) unless one is still waiting or flying, or
    // the chosen kind or a chosen topping has run out (then the noStock notice shows).
    void cook();
    // Sends the waiting bowl to seat n (1 = the first seat).
    void serveSeat(int n);
    bool bowlWaiting() const { return static_cast<bool>(waiting_); }

    static void registerType(Registry& registry);

private:
    ObjectRef waiting_, flying_;
    Vec3 above_{0, 0, 0}, destination_{0, 0, 0};
    bool overSeat_ = false;
    float lingered_ = 0;
};

class StallSeat : public Component {
public:
    ObjectRef seat;            // the "kursi" target of this surface
    float leaveDistance = 1.2f;  // a sitter this far from the surface has left

    void onCollisionEnter(Collision& collision) override;
    void onFrame() override;
    bool taken() const { return occupied_; }

    static void registerType(Registry& registry);

private:
    ObjectRef sitter_;
    bool occupied_ = false;
};

// The stall's stock at a glance: meatballs of the chosen kind and the four toppings.
class StockText : public Component {
public:
    void onActivate() override;
    void onFrame() override;

    static void registerType(Registry& registry);

private:
    Text* text_ = nullptr;
};

// A seated customer's order in words on its bowl bubble: the meatball kind as the kind
// buttons name it, then each ordered topping on a line of its own ("Polos" for none).
class OrderCard : public Component {
public:
    ObjectRef customer;  // the NPCpembeli whose order is shown

    void onActivate() override;
    void onFrame() override;
    // Gives the cards under `o`, shown or not, room for any order, so the order that
    // first shows one does not allocate.
    static void makeRoom(Object& o);

    static void registerType(Registry& registry);

private:
    Text* text_ = nullptr;
};

}  // namespace lompat
