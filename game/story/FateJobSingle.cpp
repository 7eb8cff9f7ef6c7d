/*
 * Shows one job as a tappable entry and reports the tap by event, leaving the reaction to the
 * listener. DataInit looks up the player's record of the job, and OnOpenIng derives the lock mark
 * from it, so DataInit has to run first.
 */
#include "game/story/FateJobSingle.h"

#include <algorithm>
#include <string>

#include "game/data/setting/JobSetting.h"
#include "game/framework/ABManager.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PathConstant.h"
#include "proto/SaveData.pb.h"

eng::Args FateJobSingle::MakeArgs(const JobSetting* config, int32_t index, ProtoBuf::FateData* fateData) {
    return {config, index, fateData};
}

void FateJobSingle::DataInit(const eng::Args& args) {
    config = eng::Arg<const JobSetting*>(args, 0, "FateJobSingle");
    index = eng::Arg<int32_t>(args, 1, "FateJobSingle");
    fateData = eng::Arg<ProtoBuf::FateData*>(args, 2, "FateJobSingle");
    // Cleared before the early return, so a reused entry cannot keep the record of its former job.
    curJob = nullptr;
    if (!config || !fateData) return;
    const int32_t jobId = CommonUtil::ToInt32(config->id);
    auto& jobs = *fateData->mutable_joblist();
    const auto found = std::find_if(jobs.begin(), jobs.end(), [jobId](const ProtoBuf::JobData& job) { return job.jobid() == jobId; });
    // Points into fateData's own list and is not owned here; it is usable only as long as that
    // record stays in place.
    if (found != jobs.end()) curJob = &*found;
}

void FateJobSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    // A job without a record counts as locked, just like one whose record says so.
    obj_lock->SetActive(!curJob || curJob->islock());
    txt_jobName->SetText(config ? config->jobName.value_or("") : "");
    // The sprite name is the prefix plus the job id, so id 3 loads btn_myzs_3. When nothing loads,
    // the image keeps its picture.
    if (config)
        if (const auto picture = ABManager::Instance().LoadResource<eng::Sprite>(PathConstant::GetUIPicPath(PictureBundle),
                                                                                 std::string(PicturePrefix) + config->id.value_or("")))
            img_job->SetSprite(*picture);
    // config and index are read at the tap, so the event carries the values held then.
    AddBtnListener(btn_chooseThis, [this] { EventCenter::Call(EventDef::FatePanelJobOpen, eng::Args{config, index}); });
}

void FateJobSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    btn_chooseThis = binder.Required<eng::Button>("btn_chooseThis");
    img_job = binder.Required<eng::Image>("img_job");
    obj_lock = binder.RequiredNode("obj_lock");
    jobRectContent = binder.RequiredNode("jobRectContent");
    txt_jobName = binder.Required<eng::Text>("txt_jobName");
}
