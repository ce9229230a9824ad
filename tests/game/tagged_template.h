// A template for tests: each copy is an empty object named and tagged after the template;
// the copies are counted.
#pragma once
#include <string>

#include "engine/core/world.h"

namespace lompat::testing {

class TaggedTemplate : public Template {
public:
    explicit TaggedTemplate(std::string name) : name_(std::move(name)) {}
    const std::string& name() const override { return name_; }
    Object& build(World& w) const override {
        ++copies;
        Object& o = w.newObject(name_);
        o.setTag(name_);
        return o;
    }
    mutable int copies = 0;

private:
    std::string name_;
};

}  // namespace lompat::testing
