#pragma once
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/PanelBase.h"
#include "game/model/NewDayInfo.h"

struct WeatherSetting;

// The morning report, opened by the model's morning step after a night and after a
// confinement with the NewDayInfo it filled. Opening shows the night's need changes, the days
// left, the new statuses (five badges in the first row, a sixth in the second, none after),
// the weather with its effects, and pays the day's money and fate: the report pays once, as it
// opens. Closing it redraws the home screen and, in the normal and hard modes, may open the
// blessing choice and announce the riot.
class NewDayPanel : public PanelBase {
    ENG_COMPONENT(NewDayPanel)
public:
    static constexpr int FirstRowBadges = 5;
    static constexpr int MaxBadges = 6;

    eng::Text* txt_newDayInfo = nullptr;
    // Rich text with inline sprites: the night's need changes.
    eng::Text* txt_newDayCost = nullptr;
    eng::Text* txt_remainDay = nullptr;
    eng::Node* statusContent1 = nullptr;
    eng::Node* statusContent2 = nullptr;
    eng::Node* statusContent1Rect = nullptr;
    eng::Node* statusContent2Rect = nullptr;
    eng::Node* statusContentRect = nullptr;
    eng::Text* txt_weatherName = nullptr;
    eng::Text* txt_weatherInfo = nullptr;
    eng::Text* txt_weatherEffect = nullptr;
    eng::Image* img_weather = nullptr;
    eng::Text* txt_mny = nullptr;
    eng::Text* txt_fate = nullptr;
    NewDayInfo info;

    // [NewDayInfo]
    static eng::Args MakeArgs(NewDayInfo info);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    // The night's need changes as the report writes them, each piece followed by four spaces:
    // food with "+" above 0, water never with "+", sanity with "+" from 0 up, body warmth with
    // "+" above 0.
    static std::string NeedChangeText(const NewDayInfo& info);
    // The weather influence's pieces for food (901), water (902), sanity (904), body warmth
    // (905) and fever chance (906), in order; a line break goes before a 904, 905 or 906 piece
    // once two pieces stand on the line. Other keys and malformed entries are skipped.
    static std::string WeatherEffectText(const WeatherSetting& weather);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void ShowHeadline();
    void ShowStatuses();
    void Pay();
    void ShowWeather();
    // The blessing choice and the riot notice of the normal and hard modes.
    void CloseOffers() const;
};
