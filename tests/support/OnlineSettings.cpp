/*
 * Puts process-wide static settings back to fixed values, so that what one test changed does not
 * reach the next. The two functions touch separate groups, settings and cloud account, and a test
 * that changes both has to call both.
 */
#include "OnlineSettings.h"

#include "game/framework/PathConstant.h"
#include "game/framework/SettingConstant.h"

namespace testsupport {

void ResetOnlineSettings() {
    SettingConstant::DrawCardCountDic.Clear();
    SettingConstant::NewMousePanelDic.Clear();
    SettingConstant::UpdateApkReward.reset();
    SettingConstant::IsCrimeTipsOpen = false;
    SettingConstant::DefaultSelectModel = 0;
    SettingConstant::WrongVersionList.clear();
    SettingConstant::LatestVersion.reset();
    SettingConstant::JoinGroupKey.reset();
    SettingConstant::ToponWeight = 0.5f;
}

void ResetCloudAccount() {
    PathConstant::serverURL.clear();
    PathConstant::onlineRecordId.clear();
    PathConstant::clientID.clear();
    PathConstant::tokenID.clear();
    PathConstant::cloudTimeoutMs = PathConstant::DefaultCloudTimeoutMs;
}

}  // namespace testsupport
