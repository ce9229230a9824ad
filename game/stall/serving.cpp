// Bowls on their way to seats, taken seats, and the stock line.
#include "game/stall/serving.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/contact.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/scene_io/registry.h"
#include "engine/ui/ui.h"
#include "game/common/text_line.h"
#include "game/stall/inventory_record.h"
#include "game/stall/npc_pembeli.h"
#include "game/stall/player_inventory.h"

namespace lompat {
namespace {

// A seat that a customer sits on carries this tag instead of "kursi".
constexpr const char* kTakenSeat = "kursiterisi";

}  // namespace

// One bowl at a time, on the counter or on its way: customers judge a bowl by the marks
// of the bowl last prepared, so a new one may only be cooked once the last has landed.
void BowlTray::cook() {
    if (waiting_ || flying_) return;
    auto* stall = object().get<PlayerInventory>();
    if (!stall) {
        Log::line(std::string("BowlTray: no PlayerInventory on ").append(object().path()));
        return;
    }
    // Cooking from an empty stock would make bowls from nothing and leave the stock owing.
    if (!PlayerInventory::inStock(world().record<InventoryRecord>())) {
        if (noStock) world().spawn(*noStock, object().transform().position(), object().transform().rotation());
        return;
    }
    stall->MULAI_MASAK();
    Object* at = counter.get();
    if (!bowl || !at) return;
    waiting_ = &world().spawn(*bowl, at->transform().position(), at->transform().rotation());
}

void BowlTray::serveSeat(int n) {
    if (!waiting_ || n < 1 || n > static_cast<int>(seats.size())) return;
    Object* seat = seats[static_cast<std::size_t>(n - 1)].get();
    if (!seat) return;
    flying_ = waiting_;
    waiting_ = ObjectRef();
    destination_ = seat->transform().position();
    Vec3 from = flying_->transform().position();
    above_ = {destination_.x, std::max(flightHeight, from.y), destination_.z};
    overSeat_ = false;
    lingered_ = 0;
    // Up to the flight height first, where the bowl starts below it.
    if (from.y < above_.y) flying_->transform().setPosition({from.x, above_.y, from.z});
}

// In physics steps, so the bowl's trigger sees every position it passes.
void BowlTray::onPhysicsStep() {
    Object* b = flying_.get();
    if (!b) return;
    float step = bowlSpeed * static_cast<float>(world().time().deltaTime);
    Vec3 p = b->transform().position();
    Vec3 target = overSeat_ ? destination_ : above_;
    Vec3 to = target - p;
    float d = glm::length(to);
    if (d > step) {
        b->transform().setPosition(p + to * (step / d));
        return;
    }
    b->transform().setPosition(target);
    if (!overSeat_) {
        overSeat_ = true;
        return;
    }
    lingered_ += static_cast<float>(world().time().deltaTime);
    if (lingered_ >= bowlLinger) {
        world().destroy(*b);
        flying_ = ObjectRef();
    }
}

void BowlTray::registerType(Registry& r) {
    r.component<BowlTray>("BowlTray")
        .LOMPAT_FIELD(BowlTray, bowl)
        .LOMPAT_FIELD(BowlTray, counter)
        .LOMPAT_FIELD(BowlTray, seats)
        .LOMPAT_FIELD(BowlTray, bowlSpeed)
        .LOMPAT_FIELD(BowlTray, flightHeight)
        .LOMPAT_FIELD(BowlTray, bowlLinger)
        .LOMPAT_FIELD(BowlTray, noStock)
        .op("cook", &BowlTray::cook)
        .op("serveSeat", &BowlTray::serveSeat);
}

void StallSeat::onCollisionEnter(Collision& c) {
    Object& other = c.collider->object();
    if (occupied_ || !other.get<NPCpembeli>()) return;
    sitter_ = &other;
    occupied_ = true;
    if (Object* s = seat.get()) s->setTag(kTakenSeat);
}

void StallSeat::onFrame() {
    if (!occupied_) return;
    // A destroyed sitter leaves an empty reference behind.
    if (Object* sitter = sitter_.get()) {
        Vec3 d = sitter->transform().position() - object().transform().position();
        if (!sitter->destroyRequested() && std::hypot(d.x, d.z) <= leaveDistance) return;
    }
    sitter_ = ObjectRef();
    occupied_ = false;
    if (Object* s = seat.get()) s->setTag("kursi");
}

void StallSeat::registerType(Registry& r) {
    r.component<StallSeat>("StallSeat").LOMPAT_FIELD(StallSeat, seat).LOMPAT_FIELD(StallSeat, leaveDistance);
}

void StockText::onActivate() { text_ = object().get<Text>(); }

void StockText::onFrame() {
    InventoryRecord& s = world().record<InventoryRecord>();
    const int* meatballs = PlayerInventory::meatballStock(s, s.iniBAKSONOMORBERAPA);
    TextLine line;
    line.add("Bakso ").add(s.iniBAKSONOMORBERAPA).add(": ").add(meatballs ? *meatballs : 0);
    line.add("  Toge ").add(s.stokTOGE).add("  Bihun ").add(s.stokBIHUN);
    line.add("  Mie ").add(s.stokMIE).add("  Pangsit ").add(s.stokPANGSIT);
    setText(text_, line.view());
}

void StockText::registerType(Registry& r) { r.component<StockText>("StockText"); }

void OrderCard::onActivate() { text_ = object().get<Text>(); }

void OrderCard::makeRoom(Object& o) {
    // The longest card: every topping.
    if (auto* t = o.get<Text>(); t && o.get<OrderCard>()) t->text.reserve(sizeof("Bakso 99\nToge\nBihun\nMie\nPangsit"));
    for (Object* child : o.children()) makeRoom(*child);
}

void OrderCard::onFrame() {
    const auto* c = componentOf<NPCpembeli>(customer);
    if (!c) return;
    TextLine card;
    card.add("Bakso ").add(c->randomBAKSONOMOR);
    const std::pair<bool, const char*> toppings[] = {
        {c->baksonyaPAKAITOGE, "Toge"}, {c->baksonyaPAKAIBIHUN, "Bihun"}, {c->baksonyaPAKAIMIE, "Mie"}, {c->baksonyaPAKAIPANGSIT, "Pangsit"}};
    bool any = false;
    for (const auto& [ordered, name] : toppings)
        if (ordered) {
            card.add("\n").add(name);
            any = true;
        }
    if (!any) card.add("\nPolos");
    setText(text_, card.view());
}

void OrderCard::registerType(Registry& r) { r.component<OrderCard>("OrderCard").LOMPAT_FIELD(OrderCard, customer); }

}  // namespace lompat
