/*
 * Fills the daily report from a NewDayInfo and pays out its money and fate. DataInit stores the
 * info; OnOpenIng then writes the headline, the days left, the status badges, the payment and the
 * weather. Opening therefore changes the player's data, and each opening pays once. Closing clears
 * the badges, tells listeners that the role data changed, and only then may open the offer panel
 * or the riot notice.
 */
#include "game/home/NewDayPanel.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/ui/LayoutRebuilder.h"
#include "game/data/DataManager.h"
#include "game/data/setting/WeatherSetting.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"
#include "game/framework/RoleHiddenValue.h"
#include "game/framework/SettingConstant.h"
#include "game/framework/WeatherType.h"
#include "game/model/DymanicProxy.h"
#include "game/model/InfluenceData.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/SpecialEventManager.h"
#include "game/model/WorldProxy.h"

namespace {

constexpr const char* kSafeNight = "你平安的度过了一天";
constexpr const char* kReleased = "你从小黑屋放出来了";
// Fixed text: the report after confinement shows these costs whatever the need values in the info
// are.
constexpr const char* kConfinementCost = "<sprite=1>=10    <sprite=2>=10    <sprite=3>=10    <sprite=0>=10    ";
constexpr const char* kRiotNotice = "暴动计划开启！保证自己活下去！";
constexpr const char* kPieceEnd = "    ";
constexpr const char* kLoss = "#E4404C";
constexpr const char* kGain = "#55CC89";

// A need change: the inline sprite, "+" when `plus` holds, the value.
std::string NeedPiece(int sprite, float value, bool plus) {
    // Only the plus is written here; the sign of a negative value has to come from ToText. The
    // trailing spaces separate the pieces when they are joined.
    return fmt::format("<sprite={}>{}{}{}", sprite, plus ? "+" : "", CommonUtil::ToText(value), kPieceEnd);
}

std::string Coloured(const char* label, const char* colour, const std::string& value) {
    return fmt::format("{}<color={}>{}</color>", label, colour, value);
}

// The piece one weather influence entry writes; nullopt for the keys the report leaves out.
std::optional<std::string> WeatherPiece(RoleHiddenValue key, float v) {
    const std::string text = CommonUtil::ToText(v);
    // Rates are fractions: 0.15 is written as "15.0%" and -0.05 as "-5.0%".
    const std::string percent = fmt::format("{:.1f}%", v * 100);
    switch (key) {
        case RoleHiddenValue::FoodDValue: return Coloured("食物额外", kLoss, text);
        case RoleHiddenValue::WaterDValue: return Coloured("饮水额外", kLoss, text);
        case RoleHiddenValue::OtherSanInfluenceValue: return Coloured("精神额外", kLoss, text);
        case RoleHiddenValue::TemperatureDValue:
            // A rise in temperature is a gain, while a rise in fever chance below is a loss, so
            // the two use opposite colours. A value of exactly 0 takes the second branch: the loss
            // colour for temperature, the gain colour for fever.
            return v > 0 ? Coloured("温度额外", kGain, "+" + text) : Coloured("温度额外", kLoss, text);
        case RoleHiddenValue::FeverRate:
            return v > 0 ? Coloured("发烧概率", kLoss, "+" + percent) : Coloured("发烧概率", kGain, percent);
        default: return std::nullopt;
    }
}

// The line the report gives each shipped weather; nullptr for any other name.
const char* WeatherLine(std::string_view name) {
    static const std::pair<std::string_view, const char*> lines[] = {
        {"晴天", "天气晴朗，身子都暖和不少"},
        {"小雪", "虽然是小雪，可是雪..."},
        {"大雪", "大雪了！在这么冷的天..."},
        {"暴风雪", "暴风雪来了...努力活下去"},
    };
    // The name must match exactly; the caller leaves the text alone when there is no line for it.
    for (const auto& [weather, line] : lines)
        if (weather == name) return line;
    return nullptr;
}

}  // namespace

eng::Args NewDayPanel::MakeArgs(NewDayInfo info) { return {std::move(info)}; }

void NewDayPanel::DataInit(const eng::Args& args) { info = eng::Arg<NewDayInfo>(args, 0, "NewDayPanel"); }

void NewDayPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    ShowHeadline();
    const float maxDay = DataManager::DymanicProxy->ReturnRoleHiddenValueByType(RoleHiddenValue::MaxDay);
    // The limit is cut to a whole number before the subtraction: a limit of 30 on day 12 shows 18.
    txt_remainDay->SetText(std::to_string(CommonUtil::ToInt32(maxDay) - DataManager::WorldProxy->GameDays()) + "天");
    ShowStatuses();
    Pay();
    ShowWeather();
}

void NewDayPanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    PanelManager& manager = PanelManager::Instance();
    manager.CloseAllSingleViewFromSelf(statusContent1);
    manager.CloseAllSingleViewFromSelf(statusContent2);
    EventCenter::Call(EventDef::RoleBagDataChange);
    EventCenter::Call(EventDef::RoleDataChange);
    // ShowStatuses only turns the second row on, so it is hidden again here; otherwise a later
    // report with few badges would show an empty row.
    statusContent2->SetActive(false);
    // Last on purpose: the panels it opens appear after this one has cleaned up and sent its
    // events.
    CloseOffers();
}

std::string NewDayPanel::NeedChangeText(const NewDayInfo& info) {
    // The rule for the plus differs by need: food and temperature get one above 0, sanity from 0
    // upward, water none. With every change at 0, only sanity is written with a plus. The sprites
    // appear in the order 1, 2, 3, 0.
    return NeedPiece(1, info.foodDvalue, info.foodDvalue > 0) + NeedPiece(2, info.waterDvalue, false) +
           NeedPiece(3, info.sanDvalue, info.sanDvalue >= 0) + NeedPiece(0, info.tempDvalue, info.tempDvalue > 0);
}

std::string NewDayPanel::WeatherEffectText(const WeatherSetting& weather) {
    std::string text;
    int onLine = 0;
    for (const InfluenceData& entry : InfluenceData::Parse(CommonUtil::Text(weather.influence).View(), nullptr)) {
        const auto key = static_cast<RoleHiddenValue>(entry.target);
        const std::optional<std::string> piece = WeatherPiece(key, CommonUtil::ToFloat(entry.value));
        // An entry the report leaves out is skipped before counting, so it takes no place on the
        // line.
        if (!piece) continue;
        const bool breaks = key != RoleHiddenValue::FoodDValue && key != RoleHiddenValue::WaterDValue;
        // A line breaks only before an entry other than food or water, and only when it already
        // holds two pieces. Food, water, sanity, temperature, fever gives the lines food and
        // water, sanity and temperature, fever. Sanity, temperature, food stays on one line, since
        // food never starts a new one.
        if (breaks && onLine >= 2) {
            text += "\n";
            onLine = 0;
        }
        text += *piece;
        ++onLine;
    }
    return text;
}

void NewDayPanel::ShowHeadline() {
    if (info.isNewDay) {
        // With the crime tips switched on, a report without a tip shows an empty headline, not the
        // safe-night text.
        txt_newDayInfo->SetText(SettingConstant::IsCrimeTipsOpen ? info.crimeTips.value_or("") : kSafeNight);
        txt_newDayCost->SetText(NeedChangeText(info));
    } else {
        txt_newDayInfo->SetText(kReleased);
        txt_newDayCost->SetText(kConfinementCost);
    }
}

void NewDayPanel::ShowStatuses() {
    PanelManager& manager = PanelManager::Instance();
    // Statuses beyond MaxBadges are dropped without a sign; the list's order decides which ones
    // are shown.
    const size_t shown = std::min(info.statusList.size(), static_cast<size_t>(MaxBadges));
    for (size_t i = 0; i < shown; ++i) {
        const bool firstRow = i < static_cast<size_t>(FirstRowBadges);
        eng::Node* row = firstRow ? statusContent1 : statusContent2;
        // The second row is switched on only when a badge goes into it.
        if (!firstRow) row->SetActive(true);
        manager.OpenSingleView(EnumName(PoolType::TempStatusSingle), row, true, eng::Args{info.statusList[i]});
    }
}

void NewDayPanel::Pay() {
    // The amounts are applied as they stand in the info, and the labels below show the same
    // amounts, not the new totals.
    DataManager::RoleProxy->ChangeMoney(info.money);
    DataManager::PlayerProxy->ChangeFate(info.fate);
    txt_mny->SetText("X" + std::to_string(info.money));
    txt_fate->SetText("X" + CommonUtil::ToText(info.fate));
    // The badges and labels have just changed, so the layout is rebuilt at once. This is why
    // ShowStatuses runs before Pay. The two rows come first, so that statusContentRect is laid out
    // with their new sizes.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(statusContent1Rect);
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(statusContent2Rect);
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(statusContentRect);
}

void NewDayPanel::ShowWeather() {
    const WeatherSetting* weather = DataManager::WorldProxy->Weather();
    // Cleared before the check, so a day without weather does not keep the effects of an earlier
    // report.
    txt_weatherEffect->SetText("");
    if (!weather) return;
    const std::string name = weather->weatherName.value_or("");
    txt_weatherName->SetText(name);
    const auto& pictures = DataManager::DymanicProxy->NewDayUIDic;
    const auto picture = pictures.find(static_cast<WeatherType>(CommonUtil::ToInt32(weather->id)));
    // A weather without a picture gets an empty sprite, which replaces the picture of an earlier
    // report.
    img_weather->SetSprite(picture != pictures.end() && picture->second ? *picture->second : eng::Sprite{});
    if (const char* line = WeatherLine(name)) txt_weatherInfo->SetText(line);
    txt_weatherEffect->SetText(WeatherEffectText(*weather));
}

void NewDayPanel::CloseOffers() const {
    SpecialEventManager& offers = SpecialEventManager::Instance();
    const bool afterNight = info.isNewDay;
    PanelManager& manager = PanelManager::Instance();
    if (offers.IsHaxOfferDay(afterNight)) {
        // The offer is updated before its panel opens, so the panel is opened on the updated
        // state.
        offers.UpdateHax();
        manager.OpenPanel(EnumName(PoolType::HaxPanel), manager.GetParentOfPanel(PanelType::MainPanel), true, {});
    }
    // This check does not depend on the one above: the offer panel and the riot notice can both
    // open at the same close.
    if (!offers.IsRiotNoticeDay(afterNight)) return;
    manager.OpenEventHappenPanel(kRiotNotice, std::nullopt, std::nullopt);
    AudioManager& audio = AudioManager::Instance();
    // Music that is already playing is left to run on; playing it again would start it over.
    if (!audio.isAudioSourcePlaying(AudioSourceType::BGM, AudioClipName::BaoDong))
        audio.PlayAudio(AudioClipName::BaoDong, AudioSourceType::BGM, true, 1);
}

void NewDayPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    txt_newDayInfo = binder.Required<eng::Text>("txt_newDayInfo");
    txt_newDayCost = binder.Required<eng::Text>("txt_newDayCost");
    txt_remainDay = binder.Required<eng::Text>("txt_remainDay");
    statusContent1 = binder.RequiredNode("statusContent1");
    statusContent2 = binder.RequiredNode("statusContent2");
    statusContent1Rect = binder.RequiredNode("statusContent1Rect");
    statusContent2Rect = binder.RequiredNode("statusContent2Rect");
    statusContentRect = binder.RequiredNode("statusContentRect");
    txt_weatherName = binder.Required<eng::Text>("txt_weatherName");
    txt_weatherInfo = binder.Required<eng::Text>("txt_weatherInfo");
    txt_weatherEffect = binder.Required<eng::Text>("txt_weatherEffect");
    img_weather = binder.Required<eng::Image>("img_weather");
    txt_mny = binder.Required<eng::Text>("txt_mny");
    txt_fate = binder.Required<eng::Text>("txt_fate");
}
