// ButtonPROMOSI: a button promoting another app of the maker (its store page), or the
// maker's developer page; a button for this very app is shown but cannot be pressed.
// creditbutton: opens a credit address.
#pragma once
#include <string>

#include "engine/core/component.h"

namespace lompat {

class Registry;

class ButtonPROMOSI : public Component {
public:
    std::string PACKAGE1;

    void onStart() override;
    void BUTTONCLICK();
    void BUTTON_MOREAPP();

    static void registerType(Registry& registry);
};

class creditbutton : public Component {
public:
    std::string LINK_CREDIT;

    void BUTTON_CREDIT();

    static void registerType(Registry& registry);
};

}  // namespace lompat
