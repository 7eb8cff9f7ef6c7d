#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Future.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/NetworkDate.h"
#include "game/framework/PanelBase.h"
#include "game/framework/SelfTime.h"

namespace ProtoBuf {
class RoleData;
}  // namespace ProtoBuf

// The title screen: a new game or the continuation of the saved run, the achievements, the fate
// shop and the daily pass, the store link with the version check against the online record
// (update mark, the update reward paid once per version, the block of faulty versions), the
// chat-group link, and the network date that opens the daily pass's claim.
//
// While the application's version is marked faulty, new game, continue, achievements and the
// fate shop only say so; the links and the daily pass still work. With no latest version in
// the online record the check fetches the record again a few times, waiting longer each time,
// then gives up and leaves the menu usable.
class StartPanel : public PanelBase {
    ENG_COMPONENT(StartPanel)
public:
    static constexpr int kVersionFetches = 3;
    // The wait before the second fetch; each later one waits twice as long.
    static constexpr float kFirstRefetchWait = 1.f;

    ProtoBuf::RoleData* role = nullptr;

    eng::Button* btn_startGame = nullptr;
    eng::Button* btn_achievement = nullptr;
    eng::Image* img_gantanhao = nullptr;
    eng::Button* btn_Fate = nullptr;
    eng::Node* obj_fateGanTanHao = nullptr;
    eng::Button* btn_happyPlay = nullptr;
    eng::Node* obj_happy = nullptr;
    eng::Button* btn_updateApk = nullptr;
    eng::Image* img_updateApkGnatanhao = nullptr;
    eng::Text* txt_updateApk = nullptr;
    eng::Node* obj_Tips = nullptr;
    eng::Node* obj_GetUpdateApkReward = nullptr;
    eng::Button* btn_GetUpdateApkReward = nullptr;
    eng::Button* btn_joinQQ = nullptr;
    eng::Button* btn_gm = nullptr;
    eng::Button* btn_tryToGetOAID = nullptr;

    // The network date last read.
    std::optional<SelfTime::DateTime> currentTime;
    // False while the application's version is marked faulty.
    bool isCanPlay = true;

    // How long the network date may take.
    std::chrono::milliseconds onlineTimeTimeout = NetworkDate::DefaultTimeout;
    // Where the version check fetches the online record again (the data hub's fetch).
    std::function<eng::Future<bool>()> fetchOnlineRecord;

    // [role]
    static eng::Args MakeArgs(ProtoBuf::RoleData* role);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    // Shows the daily pass's mark when the pass is not owned or today's claim is open.
    void HappyCardInitial(const eng::Args& args);
    void NewGame();
    void ContinueGame();
    void OpenAchievement();
    void OpenFate();
    void GetReward();
    void UpdateApk();
    void JoinQQ();

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    eng::Routine VersionInitial();
    eng::Routine GetOnlineTime();
    // The version matches the latest one, or it is older.
    void ShowLatestVersion(const std::string& version);
    void ShowUpdateOffer();
    // False, with the notice, while the version is blocked.
    bool PassesVersionGate();
    void OpenOnMainLayer(const char* screen, const eng::Args& args);

    NetworkDate networkDate;
};
