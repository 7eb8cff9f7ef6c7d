/*
 * The constructor brings up the global services a run depends on, in order: folders, shipped
 * files, engine, then tables and save. The first step that fails leaves its reason in the error
 * text and skips the rest. The object still counts as constructed then, so the destructor runs and
 * puts the global switches back in that case too.
 */
#include "tools/sim/SimSession.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/data/DataManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"
#include "game/framework/StreamingFilesCopy.h"
#include "game/model/DymanicProxy.h"
#include "game/model/PictureLoader.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/WorldProxy.h"
#include "proto/SaveData.pb.h"

#include <any>

namespace {

// The confinement's curtain covers the screen and runs the action it was handed.
void CoverAndRun(const eng::Args& args) {
    // The pointer form of any_cast gives null for a slot of another type, so other arguments are
    // passed over, as is an empty callback.
    for (const std::any& slot : args)
        if (const auto* action = std::any_cast<EventCenter::Callback>(&slot); action && *action) (*action)();
}

}  // namespace

SimSession::SimSession(const std::string& assetFolder, const std::string& dataFolder, Saves saves) {
    eng::Log::SetEnabled(false);
    DataManager::Reset();
    if (!eng::Application::SetFolders(assetFolder, dataFolder, &error_)) return;
    if (StreamingFilesCopy::Run().failed > 0) {
        error_ = "the shipped files of " + assetFolder + " could not be copied to " + dataFolder;
        return;
    }
    engine_ = eng::Engine::Create(eng::EngineOptions{}, &error_);
    if (!engine_) return;
    PictureLoader::SetEnabled(false);  // nothing is shown: the rule engine's rebuilds decode no picture
    DataManager& hub = DataManager::Instance();
    // Set before the data loads, so a save made while loading goes to memory too. The lambda holds
    // its own share of the buffer, which therefore lives as long as the writer does.
    if (saves == Saves::Memory)
        hub.SetSaveWriter([memory = memorySave_](const ProtoBuf::SaveData& save) { return save.SerializeToString(memory.get()); });
    if (!hub.InitialData()) {
        error_ = "the tables or the save in " + dataFolder + " do not load";
        return;
    }
    PanelManager::Instance().RecordOpenRequests(true);
    EventCenter::AddListener(EventDef::MaskPanelUseToConfinement, CoverAndRun);
}

SimSession::~SimSession() {
    EventCenter::RemoveAllListener(EventDef::MaskPanelUseToConfinement);
    PanelManager::Instance().RecordOpenRequests(false);
    DataManager::Reset();
    // Released by hand so that the engine is gone before pictures and logging come back on; as a
    // plain member it would outlive this body.
    engine_.reset();
    PictureLoader::SetEnabled(true);
    eng::Log::SetEnabled(true);
}
