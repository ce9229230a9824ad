// The HUD texts of the levels. UItext shows the shared value its flags pick and runs the
// level countdown, the revive countdown and the sensitivity slider; UItexttimerscore runs
// the play clock and the game-over countdown.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace lompat {

class Registry;
class Text;
class Slider;

// "03:05" from 3 minutes and 5 seconds: a leading 0 below 10 minutes, ":0" below 10 seconds.
std::string_view clockText(int minutes, int seconds);

class UItext : public Component {
public:
    Text* text = nullptr;
    Slider* slider = nullptr;
    int minutes = 0, seconds = 0;
    int hitungmundur = 0;
    bool saveDEAD = false, saveSCOREtimer = false, iniTUNGTUNG_TIMERGAMEOVER = false, iniJUMLAHMUSUH = false,
         saveHIGHSCOREDEAD = false, saveHIGHSCOREtimer = false, iniUANG = false, iniTUNGTUNG = false,
         initextREVIVE = false, initext_LEVELBERAPA = false, iniTIMER = false, iniSENSITIVE = false;

    void onActivate() override;
    void onFrame() override;
    Routine mulaitimer();
    Routine mulairevive();

    static void registerType(Registry& registry);

private:
    void show(std::string_view s);
};

class UItexttimerscore : public Component {
public:
    Text* text = nullptr;

    void onActivate() override;
    void onFrame() override;
    Routine MULAITIMER();

    static void registerType(Registry& registry);
};

}  // namespace lompat
