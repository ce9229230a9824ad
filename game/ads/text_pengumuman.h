// TEXTpengumuman: a text that shows, each time it is activated, the next running
// announcement of the dialog page (INI_TEXT_BERJALAN) or the image dialog's title
// (INI_TEXT_DIALOG). Tapping the announcement (KLIK_IKLAN) opens its address.
#pragma once
#include "engine/core/component.h"

namespace lompat {

class Registry;
class Text;

class TEXTpengumuman : public Component {
public:
    bool INI_TEXT_BERJALAN = false;
    bool INI_TEXT_DIALOG = false;
    Text* text = nullptr;  // its own object's text, found on activation

    void onActivate() override;
    void KLIK_IKLAN();

    static void registerType(Registry& registry);
};

}  // namespace lompat
