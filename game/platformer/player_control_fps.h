// PlayerControlFps: the runner of the obstacle courses. It faces a look target that the
// stick and keys push around, walks along its own forward direction by moving its
// position, jumps, switches cameras and shadows, and reacts to the tagged objects of the
// level: ground, moving platforms, checkpoints, ravines, enemies, pickups and the goal.
// Movement lives in player_control_fps.cpp, contacts, deaths, revive, finish and
// restart in player_contacts.cpp, the skill buttons in player_skills.cpp.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/scene_io/stored_field.h"

namespace lompat {

class Registry;
class Rigidbody;
class Animator;
class SphereCollider;
class Joystick;
class Template;

class PlayerControlFps : public Component {
public:
    struct Record {
        bool BANGKIT = false;             // revive request
        bool PLAYERSUDAHFINISH = false;   // the level is finished
        int save_skill1 = 0, save_skill2 = 0, save_skill3 = 0, save_skill4 = 0, save_skill5 = 0;
        ObjectRef targetLOOKAT;           // the look target
        bool animJALAN = false;           // walking
        bool RESETpos = false;            // look-target reset request
        bool iniEASYstatic = false, iniMEDIUMstatic = false, iniHARDstatic = false;
    };
    static Record shared;

    // Movement and jumping.
    float speedAWAL = 5.f;
    float tambahanspeed = 5.f;
    bool iniEASY = false, iniMEDIUM = false, iniHARD = false;
    Rigidbody* rb = nullptr;
    Animator* anim = nullptr;
    float TinggiLoncatan = 9.f;
    bool bisaloncat = true;
    bool bisajalan = true;
    bool highjump = false;
    bool IsGround = false;
    bool sedang_di_TANAHANIM = false;
    SphereCollider* sphere_detect = nullptr;
    float arahmaju = 0, arahkanan = 0;
    float tambahanSPEEDlookat = 0, tambahanSPEEDlookatZ = 0;
    ObjectRef variableJoystick;
    ObjectRef CAMERA;
    ObjectRef maincamera1, maincamera2, maincamera3, maincamera4;
    int cameranomor = 1;
    ObjectRef SKYBOX;
    ObjectRef LIGHT;
    bool shadowON = false;
    bool INI_LAVA_TOWER = false;
    ObjectRef LAVA_JURANG;
    int kejauhan_lava = 20;
    float posxAWAL = 0, posyAWAL = 0, poszAWAL = 0;
    float saveposX = 0, saveposY = 0, saveposZ = 0, saverotY = 0;
    int interval_checkpoint = 1;
    bool sudahkenaCHECKPOINT = true;
    bool bisasuaratungtung = true;

    // Contacts, deaths and finish.
    ObjectRef PANEL_CONTROL, PANEL_CAMERAGAMEOVER, PANEL_CAMERAWIN, PANELNATIVEADS, PANELWIN;
    const Template* PANELGAMEOVER = nullptr;
    const Template* efekCHECKPOINT = nullptr;
    const Template* CANVAS_CHECKPOINT_REWARD = nullptr;
    const Template* SuaraDAPETUANG = nullptr;
    const Template* suaraTERIMAKASIH = nullptr;
    const Template* suara_tungtungtung = nullptr;
    // What the summon skills spawn next to the runner.
    const Template* SUMMON_skill_1 = nullptr;
    const Template* SUMMON_skill_2 = nullptr;
    const Template* SUMMON_skill_3 = nullptr;
    const Template* SUMMON_skill_4 = nullptr;
    const Template* SUMMON_skill_5 = nullptr;
    bool animmatisekali = false;
    bool cuman_sekali = false;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onCollisionEnter(Collision& collision) override;

    // Buttons.
    void BTNJUMP();
    void BTNATTACK();
    void BTN_SHADOWONOFF(bool on);
    void BTN_GANTTI_CAMERA();
    void PLAYERrestartgame();
    void SHOWINTER();

    // Skills: each spends one use of its stock ("save_skill" + number) when one is left.
    void BTN_SKILL_1_doubleJUMP();
    void BTN_SKILL_2_HIGHJUMP();
    void BTN_SKILL_1_SUMMON();
    void BTN_SKILL_2_SUMMON();
    void BTN_SKILL_3_SUMMON();
    void BTN_SKILL_4_SUMMON();
    void BTN_SKILL_5_SUMMON();
    void BTN_SKILL_SKIP_LEVEL();

    Routine jumpturun();
    Routine skill5();
    Routine aktifkanbool();
    Routine delaysuaratungtung();
    Routine sekali_aja();

    static void registerType(Registry& registry);
    // The stored stock of skill n (1 to 5): save_skill1...
    static const StoredField<Record, int>& skillStock(int n);
    // The store key of the skill numbered `number` in a scene's text ("3" gives "save_skill3",
    // the key of save_skill3); the shop and the counters reach the stock by it.
    static std::string skillStockKey(std::string_view number);

private:
    enum class Death { TimeOut, Falling, Enemy };
    // Movement.
    void moveLava(float factor);
    void faceLookTarget();
    void stickAndKeys(float dt);
    // Contacts.
    void land();
    void reachCheckpoint();
    void finish();
    void finishCommon();
    void die(Death kind);
    void dropPlatform();
    void revive();
    void spawnAtRunner(const Template* t);
    // Removes the open reward card, paying nothing: a win or a death closes it.
    void closeRewardCard();
    // Skills: the stock of skill n read again from the store; spending one use stores it.
    int& readStock(int n);
    void spendStock(int n);
    void summon(int n, const Template* t);
    // The level start from the store, each value its own default where nothing is stored.
    void loadLevelStart();
    // The respawn point := the runner's position, stored under the scene's keys.
    void storeRespawnPoint();
    Vec3 position() const;
    void place(Vec3 p);
    // A respawn: placed at p with no speed. A teleport keeps the body's velocity, so a
    // runner that fell for a while would drop through the ground at once.
    void placeAtRest(Vec3 p);
    void stopMoving();
    // The panels this runner spawned and has not seen closed yet.
    ObjectRef gameOverPanel_;
    ObjectRef rewardCard_;
};

}  // namespace lompat
