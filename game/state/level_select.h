// The level select screen: level buttons that are open or show "?", the in-level object
// groups of the chosen level, the paging panel and a plain scene button; and the unlock
// of the next level when a level is finished.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace lompat {

class Registry;
class Button;
class Text;

class aktiflevelberapa : public Component {
public:
    int selectlevelberapa = 0;
    std::string inilevelberapa;
    std::string namascene;
    bool LEVELSELECT_ui = false;
    bool LEVELingame = false;
    ObjectRef ALLOBJECT;
    Button* btn = nullptr;
    Text* text = nullptr;

    static constexpr double kSelectDelay = 0.5;

    // What a level button shows for the stored unlock value of its key.
    static bool isOpen(int stored, int number) { return stored == number; }
    // The unlock value a button goes by. The first level's key holds 1 once any scene with
    // a PlayerSave has started, but a level select entered first would read it before its
    // own PlayerSave starts, so that key counts as 1 whatever the store holds yet.
    static int unlockValue(const std::string& name, int stored) { return name == "1" ? 1 : stored; }
    static std::string label(int stored, int number) { return isOpen(stored, number) ? std::to_string(number) : "?"; }

    void onActivate() override;
    void SELECT_LEVEL();
    Routine pindahlevel();

    static void registerType(Registry& registry);
};

class panelselectlevel : public Component {
public:
    int inilevel = 1;
    int maxlevel = 3;
    ObjectRef level1, level2, level3, level4, level5;

    // The page after `page` and the one before it, wrapping at both ends.
    static int next(int page, int pages) { return page >= pages ? 1 : page + 1; }
    static int previous(int page, int pages) { return page <= 1 ? pages : page - 1; }

    void onStart() override;
    void TAMBAH();
    void KURANGI();

    static void registerType(Registry& registry);

private:
    void showPage();
};

class btnSELECTLEVEL : public Component {
public:
    std::string NAMA_SCENE;
    void GANTI_MAP();
    static void registerType(Registry& registry);
};

// On a level's win panel: finishing the level opens the next one, by writing its number
// under its unlock key ("level" + name), which is what its level button looks for.
class bukalevel : public Component {
public:
    int selectlevelberapa = 0;
    std::string inilevelberapa;

    void onActivate() override;

    static void registerType(Registry& registry);
};

}  // namespace lompat
