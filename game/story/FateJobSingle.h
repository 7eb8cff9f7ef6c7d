#pragma once
#include <cstdint>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/SingleViewBase.h"

namespace ProtoBuf {
class FateData;
class JobData;
}  // namespace ProtoBuf
struct JobSetting;

// One job of the fate shop's job list: its picture, its name and, while the job is locked, the
// lock mark. A tap raises EventDef.FatePanelJobOpen [its JobSetting, its index]; the shop slides
// the chosen job's jobRectContent out.
class FateJobSingle : public SingleViewBase {
    ENG_COMPONENT(FateJobSingle)
public:
    static constexpr const char* PictureBundle = "fateui";
    static constexpr const char* PicturePrefix = "btn_myzs_";

    const JobSetting* config = nullptr;
    eng::Button* btn_chooseThis = nullptr;
    eng::Image* img_job = nullptr;
    eng::Node* obj_lock = nullptr;
    eng::Node* jobRectContent = nullptr;
    eng::Text* txt_jobName = nullptr;
    int32_t index = 0;
    ProtoBuf::FateData* fateData = nullptr;
    // The player's record of the job; null when the save has none (shown locked).
    ProtoBuf::JobData* curJob = nullptr;

    // [JobSetting, int index, FateData]
    static eng::Args MakeArgs(const JobSetting* config, int32_t index, ProtoBuf::FateData* fateData);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;

protected:
    void BindFields(TemplateBinder& binder) override;
};
