// The morning report opened through the screen manager from the shipped template and pictures:
// its texts, the payment made once at opening, the status rows, the offers of its close, and a
// picture of a report with four new statuses.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/data/setting/WeatherSetting.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/SettingConstant.h"
#include "game/framework/SingleViewBase.h"
#include "game/home/EventHappenPanel.h"
#include "screens/NightScreenFixture.h"

namespace {

// The longest names of the statuses the report lists (the shown ones), by test id.
const std::map<int32_t, std::string> kStatusNames = {{1, "身强体壮"}, {2, "被盯上了"}, {3, "营养不良"}, {4, "崩溃边缘"},
                                                     {5, "斗志昂扬"}, {6, "手气正旺"}, {7, "药物依赖"}};

// Stands in for the home screen's status badge (TempStatusSingle, which the home screen
// ships): a plate with the status name, as wide as the name needs at the badges' 30 px.
class StatusBadge : public SingleViewBase {
    ENG_COMPONENT(StatusBadge)
public:
    // Added on both sides of the name, so a name 100 wide gives a plate 140 wide.
    static constexpr float Padding = 20;
    eng::Text* txt_statusName = nullptr;
    int32_t id = 0;

    // Takes the status from the first argument. The name lookup uses at(), which throws for an id
    // outside 1 to 7, so a badge can only be opened with an id from the table above.
    void DataInit(const eng::Args& args) override {
        id = eng::Arg<ProtoBuf::StatusData>(args, 0, "TempStatusSingle").id();
        txt_statusName->SetText(kStatusNames.at(id));
        // Measured after the text is set, because the preferred width belongs to the current name.
        // Plate and label then take the same size, which keeps the centred name in the middle of
        // the plate.
        const eng::Vec2 size{txt_statusName->PreferredWidth() + 2 * Padding, 72};
        Transform().SetSizeDelta(size);
        txt_statusName->Transform().SetSizeDelta(size);
    }

protected:
    void BindFields(TemplateBinder& binder) override {
        SingleViewBase::BindFields(binder);
        txt_statusName = binder.Required<eng::Text>("txt_statusName");
    }
};

class NewDayPanelTest : public NightScreenFixture {
protected:
    // The crime tips switch is static and outlives a test, so it is put back to off both before
    // and after each one. A test may then turn it on without changing the headline of the next.
    void SetUp() override {
        NightScreenFixture::SetUp();
        SettingConstant::IsCrimeTipsOpen = false;
    }
    void TearDown() override {
        SettingConstant::IsCrimeTipsOpen = false;
        NightScreenFixture::TearDown();
    }

    // Badges for `count` statuses, waiting in the pool.
    void PoolBadges(int count) {
        for (int i = 0; i < count; ++i) {
            // Each badge is put together by hand. The child must be called txt_statusName, since
            // BindFields looks the label up under that name.
            eng::Node* root = eng::Node::Create("TempStatusSingle");
            root->AddComponent<eng::Image>()->SetSprite(*ABManager::Instance().Store().LoadSprite("pic/ui/commonui", "btn_secondary"));
            eng::Node* label = eng::Node::Create("txt_statusName", root);
            eng::Text* text = label->AddComponent<eng::Text>();
            text->SetFontSize(30);
            // Without wrapping the name stays on one line, so the preferred width read in DataInit
            // is that of the whole name.
            text->SetWrap(false);
            text->SetAlignment(eng::Alignment::MiddleCenter);
            root->AddComponent<StatusBadge>();
            // Saved under the pool type that the report's rows draw from, so the badges must be
            // pooled before the report is opened.
            ObjectPoolManager::Instance().SaveObject(PoolType::TempStatusSingle, root, false);
        }
    }
    static std::vector<StatusBadge*> Badges(eng::Node* row) {
        std::vector<StatusBadge*> open;
        // IsOpen decides what counts, so a badge that is closed but still sits under the row is
        // left out.
        for (StatusBadge* badge : row->GetComponentsInChildren<StatusBadge>(true))
            if (badge->IsOpen()) open.push_back(badge);
        return open;
    }
    // The changes differ in kind on purpose: one negative, one positive, one zero and one with a
    // fraction. With the run's 100 money, the 12 earned here gives the 112 the tests look for.
    static NewDayInfo Morning(int statuses = 0) {
        NewDayInfo info;
        info.isNewDay = true;
        info.money = 12;
        info.fate = 0.5f;
        info.foodDvalue = -5;
        info.waterDvalue = 2;
        info.sanDvalue = 0;
        info.tempDvalue = -1.5f;
        // Ids run upwards from 1, so the status at index i has id i + 1. The order tests rely on
        // this, and only ids up to 7 have a name.
        for (int id = 1; id <= statuses; ++id) {
            ProtoBuf::StatusData status;
            status.set_id(id);
            info.statusList.push_back(status);
        }
        return info;
    }
    // Opening is also the moment of payment: the tests find the money and fate already added when
    // this call returns.
    NewDayPanel* Open(const NewDayInfo& info) {
        return manager.OpenPanel<NewDayPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true, NewDayPanel::MakeArgs(info));
    }
    static float Fate() { return DataManager::PlayerProxy->FateCount(); }
};

WeatherSetting Weather(const char* influence) {
    WeatherSetting row;
    row.influence = influence;
    return row;
}

}  // namespace

// Food and warmth carry a plus only above zero, sanity carries one from zero up, and water never
// does in these rows: a change of 2 reads "2" for water but "+2" for warmth. The four trailing
// spaces are part of the expected text.
TEST(NewDayPanelTexts, NeedChangesCarryAPlusByTheirOwnRule) {
    struct Case {
        float food, water, san, temp;
        const char* text;
    } cases[] = {
        {0, 0, 0, 0, "<sprite=1>0    <sprite=2>0    <sprite=3>+0    <sprite=0>0    "},
        {-5, 2, 3.5f, -1, "<sprite=1>-5    <sprite=2>2    <sprite=3>+3.5    <sprite=0>-1    "},
        {1.5f, -4, -2, 2, "<sprite=1>+1.5    <sprite=2>-4    <sprite=3>-2    <sprite=0>+2    "},
    };
    for (const Case& c : cases) {
        NewDayInfo info;
        info.foodDvalue = c.food;
        info.waterDvalue = c.water;
        info.sanDvalue = c.san;
        info.tempDvalue = c.temp;
        EXPECT_EQ(NewDayPanel::NeedChangeText(info), c.text);
    }
}

// A piece for 904, 905 or 906 starts a new line once two or more pieces are written. In the fifth
// row the third piece is food and stays on the line, while the sanity piece after it breaks. An
// entry that cannot be read, such as "oops", writes nothing. Green marks a change that helps, so
// the fever chance turns the colours round: +0.05 is a red +5.0% and -0.1 a green -10.0%.
TEST(NewDayPanelTexts, WeatherEffectsBreakTheLineBeforeASanityWarmthOrFeverPieceAfterTwo) {
    const std::pair<const char*, const char*> cases[] = {
        {"0:901:0:-2|0:902:0:-3|0:905:0:-4",
         "食物额外<color=#E4404C>-2</color>饮水额外<color=#E4404C>-3</color>\n温度额外<color=#E4404C>-4</color>"},
        // The shipped blizzard: the item entry writes nothing.
        {"0:905:0:-10|0:904:0:-2|0:906:0:+0.05|1:114:2:+1",
         "温度额外<color=#E4404C>-10</color>精神额外<color=#E4404C>-2</color>\n发烧概率<color=#E4404C>+5.0%</color>"},
        {"0:905:0:+2", "温度额外<color=#55CC89>+2</color>"},
        {"0:906:0:-0.1|oops|0:901:0:-1", "发烧概率<color=#55CC89>-10.0%</color>食物额外<color=#E4404C>-1</color>"},
        {"0:901:0:-1|0:902:0:-1|0:901:0:-1|0:904:0:-1",
         "食物额外<color=#E4404C>-1</color>饮水额外<color=#E4404C>-1</color>食物额外<color=#E4404C>-1</color>\n"
         "精神额外<color=#E4404C>-1</color>"},
        {"", ""},
    };
    for (const auto& [influence, text] : cases) EXPECT_EQ(NewDayPanel::WeatherEffectText(Weather(influence)), text) << influence;
}

TEST_F(NewDayPanelTest, AfterANightTheReportShowsTheMorningAndPaysItOnceAsItOpens) {
    World().set_weather(1);
    // Read before opening, because the payment is checked as a difference from whatever fate the
    // run starts with.
    const float fate = Fate();
    NewDayPanel* report = Open(Morning());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->txt_newDayInfo->GetText(), "你平安的度过了一天");
    EXPECT_EQ(report->txt_newDayCost->GetText(), "<sprite=1>-5    <sprite=2>2    <sprite=3>+0    <sprite=0>-1.5    ");
    // 100 days to serve less day 10 leaves 90.
    EXPECT_EQ(report->txt_remainDay->GetText(), "90天");
    EXPECT_EQ(report->txt_weatherName->GetText(), "小雪");
    EXPECT_EQ(report->txt_weatherInfo->GetText(), "虽然是小雪，可是雪...");
    EXPECT_EQ(report->txt_weatherEffect->GetText(), "温度额外<color=#E4404C>-3</color>");
    ASSERT_NE(report->img_weather->GetSprite().texture, nullptr);
    EXPECT_EQ(report->img_weather->GetSprite().name, "img_next_weather2");
    EXPECT_EQ(report->txt_mny->GetText(), "X12");
    EXPECT_EQ(report->txt_fate->GetText(), "X0.5");
    EXPECT_EQ(Role().money(), 112);
    EXPECT_FLOAT_EQ(Fate(), fate + 0.5f);
    EXPECT_FALSE(report->statusContent2->ActiveSelf());
    // Half a second of frames, so that the texts are measured after the report has had time to
    // open and lay itself out.
    engine.Step(30, 1.f / 60);
    screentest::ExpectTextsFit(report->GetNode());

    // Listening starts only after the report is open, so whatever the opening raised is not in the
    // list. The comparison below also fixes the order of the two events.
    std::vector<std::string> heard;
    const auto hear = [&heard](EventDef e) {
        EventCenter::AddListener(e, EventCenter::Handler([&heard, e](const eng::Args&) { heard.emplace_back(EnumName(e)); }));
    };
    hear(EventDef::RoleBagDataChange);
    hear(EventDef::RoleDataChange);
    report->btn_close->Click();
    EXPECT_FALSE(report->IsOpen());
    EXPECT_EQ(heard, (std::vector<std::string>{"RoleBagDataChange", "RoleDataChange"})) << "the home screen redraws";
    EXPECT_EQ(Role().money(), 112) << "paid once";
    // The handlers hold a reference to the local list, so they have to be gone before the test
    // returns.
    EventCenter::RemoveAllListener(EventDef::RoleBagDataChange);
    EventCenter::RemoveAllListener(EventDef::RoleDataChange);

    // With crime tips on the headline is the day's tip, empty when there is none.
    SettingConstant::IsCrimeTipsOpen = true;
    NewDayInfo tipped = Morning();
    tipped.crimeTips = "一名犯人声称自己的减刑令被偷了，结果在枕头底下找到了。";
    report = Open(tipped);
    ASSERT_NE(report, nullptr);
    engine.Step(30, 1.f / 60);
    EXPECT_EQ(report->txt_newDayInfo->GetText(), *tipped.crimeTips);
    screentest::ExpectTextsFit(report->GetNode());
    report->btn_close->Click();
    // This morning has no tip at all. The headline must then be empty and not fall back to the
    // sentence about a peaceful day, which belongs to the switched-off state.
    report = Open(Morning());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->txt_newDayInfo->GetText(), "");
}

// Seven new statuses with the longest names: five badges in the first row, the sixth in the
// second, the seventh left out; every name fits its badge and every badge its row.
TEST_F(NewDayPanelTest, SevenNewStatusesGiveFiveBadgesAndOneAndAreAllPaidFor) {
    // One badge more than the report shows, so the seventh is missing because of the report's own
    // limit and not because the pool ran dry.
    PoolBadges(7);
    NewDayPanel* report = Open(Morning(7));
    ASSERT_NE(report, nullptr);
    const std::vector<StatusBadge*> first = Badges(report->statusContent1);
    const std::vector<StatusBadge*> second = Badges(report->statusContent2);
    ASSERT_EQ(first.size(), 5u);
    ASSERT_EQ(second.size(), 1u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(first[static_cast<size_t>(i)]->id, i + 1);
    EXPECT_EQ(second[0]->id, 6);
    EXPECT_EQ(Requests("TempStatusSingle").size(), 6u) << "the seventh is not shown";
    EXPECT_TRUE(report->statusContent2->ActiveSelf());
    // The same sum as on a morning without statuses: neither their number nor the one left out
    // changes the money.
    EXPECT_EQ(Role().money(), 112);
    engine.Step(30, 1.f / 60);
    // The badges got their widths while the report was opening. The rebuild places them by those
    // widths before their corners are read.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(report->statusContentRect);
    screentest::ExpectTextsFit(report->GetNode());
    for (eng::Node* row : {report->statusContent1, report->statusContent2}) {
        // Corner 0 is the lower left and corner 2 the upper right, so these two give the left and
        // right edges. The small tolerance absorbs rounding in the layout.
        const auto bounds = row->Transform().WorldCorners();
        for (StatusBadge* badge : Badges(row)) {
            const auto corners = badge->Transform().WorldCorners();
            EXPECT_GE(corners[0].x, bounds[0].x - 1e-3f) << kStatusNames.at(badge->id);
            EXPECT_LE(corners[2].x, bounds[2].x + 1e-3f) << kStatusNames.at(badge->id);
        }
    }

    report->btn_close->Click();
    EXPECT_TRUE(Badges(report->statusContent1).empty()) << "the badges close with the report";
    EXPECT_TRUE(Badges(report->statusContent2).empty());
    EXPECT_FALSE(report->statusContent2->ActiveSelf());
}

// After a night the blessings come on days 10 and 40, but not in mode 2. After a release, day 43
// offers them with one blessing held and not with two. The riot is announced after the night that
// leads to day 91, or at a release while it runs, except in mode 3. No row expects both.
TEST_F(NewDayPanelTest, ClosingOffersTheBlessingsAndAnnouncesTheRiotOnTheirMornings) {
    struct Case {
        const char* name;
        int32_t mode;
        bool afterNight;
        int32_t day;
        int blessings;
        bool riot;
        bool offers, announces;
    } cases[] = {
        {"day 10", 0, true, 10, 0, false, true, false},
        {"day 40, hard", 1, true, 40, 1, false, true, false},
        {"day 10, endless", 2, true, 10, 0, false, false, false},
        {"day 11", 0, true, 11, 0, false, false, false},
        {"released on day 43 with one blessing", 1, false, 43, 1, false, true, false},
        {"released on day 43 with two", 1, false, 43, 2, false, false, false},
        {"the riot's first morning", 0, true, 91, 0, true, false, true},
        {"a later morning of the riot", 0, true, 92, 0, true, false, false},
        {"day 91 without a riot", 0, true, 91, 0, false, false, false},
        {"released during the riot", 1, false, 95, 2, true, false, true},
        {"released during the riot, quick mode", 3, false, 95, 2, true, false, false},
    };
    AudioManager& audio = AudioManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one world, so each sets the mode, blessings, day and riot afresh. The
        // blessings are cleared first because adding only appends.
        Role().set_thisgamemodel(c.mode);
        Role().clear_haxstatuslist();
        for (int i = 0; i < c.blessings; ++i) Role().add_haxstatuslist()->set_haxid(i + 1);
        World().set_day(c.day);
        World().set_isinbaodong(c.riot);
        // Silences music left by an earlier row, so that the riot's track can only be playing if
        // this close started it.
        audio.StopAudio(AudioSourceType::BGM);
        NewDayInfo info = Morning();
        info.isNewDay = c.afterNight;
        NewDayPanel* report = Open(info);
        ASSERT_NE(report, nullptr);
        engine.Step(30, 1.f / 60);  // the collect button answers once the report has opened
        // Switched on just before the close, so the lists below hold what the close asked for. The
        // counts are per row: day 40 expects one HaxPanel, not two together with day 10.
        manager.RecordOpenRequests(true);
        report->btn_close->Click();
        ASSERT_FALSE(report->IsOpen());
        EXPECT_EQ(Requests("HaxPanel").size(), c.offers ? 1u : 0u);
        const std::vector<eng::Args> popups = Requests("EventHappenPanel");
        ASSERT_EQ(popups.size(), c.announces ? 1u : 0u);
        EXPECT_EQ(audio.isAudioSourcePlaying(AudioSourceType::BGM, AudioClipName::BaoDong), c.announces);
        // Past this point a popup is known to exist, so its first argument can be read.
        if (!c.announces) continue;
        EXPECT_EQ(eng::Arg<EventData>(popups[0], 0, "test").content, "暴动计划开启！保证自己活下去！");
        // The popup is closed here so that it does not stay open over the next row's report.
        manager.OpenedPanel(PoolType::EventHappenPanel)->Closed();
    }
}

// A report with four new statuses, kept as screenshots/morning_report.png: the dimmed cell
// around the plate, the headline and need changes, one row of four badges, the snow picture
// with its effect, the day's money and fate, and the warm collect button.
TEST_F(NewDayPanelTest, ThePictureOfAReportWithFourNewStatuses) {
    World().set_weather(1);
    PoolBadges(4);
    NewDayPanel* report = Open(Morning(4));
    ASSERT_NE(report, nullptr);
    engine.Step(30, 1.f / 60);
    ASSERT_EQ(Badges(report->statusContent1).size(), 4u);
    screentest::ExpectTextsFit(report->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "morning_report.png");
    // Reads the pixel in the middle of a widget. The midpoint of two opposite corners goes from
    // world to screen, where y counts from the bottom, while picture rows count from the top. In a
    // picture 1920 high, screen y 100 is row 1819.
    const auto centre = [&](eng::Component* widget) {
        const auto corners = widget->Transform().WorldCorners();
        const eng::Vec3 world{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0};
        const eng::Vec3 screen = eng::Camera::Main()->WorldToScreenPoint(world);
        return At(pixels, static_cast<int>(screen.x), pixels.h - 1 - static_cast<int>(screen.y));
    };
    // A point near the left edge and outside the plate. A sum below 90 means the three channels
    // average less than 30 of 255.
    const Rgb edge = At(pixels, 10, 1910);
    EXPECT_LT(edge.r + edge.g + edge.b, 90) << "the cell is dimmed";
    const Rgb button = centre(report->btn_close);
    EXPECT_GT(button.r, button.b + 80) << "the collect button is ember";
    const Rgb snow = centre(report->img_weather);
    EXPECT_GT(snow.b, 200) << "the light snow's pale cloud";
}
