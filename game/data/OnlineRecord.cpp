/*
 * Reads the online configuration record and copies it into the static fields of SettingConstant.
 * ReadFile hands its bytes to ReadText, which hands the parsed object to Read; Read builds a whole
 * record or refuses with a reason, and Apply then publishes it. The object as read is kept beside
 * the parsed fields, and ToText and KeepAsLastGood write that object, not the fields.
 */
#include "game/data/OnlineRecord.h"

#include <charconv>
#include <map>
#include <utility>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileAccess.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/PathConstant.h"
#include "game/framework/SettingConstant.h"

namespace {

// The whole text as a 32-bit integer, or nullopt.
std::optional<int32_t> WholeInteger(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses "12a", " 12", "+12" and numbers beyond 32 bits; "-3" is accepted.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// A string gives its bare characters, where dump() would add quotes; other values give their JSON,
// so 5 becomes "5".
std::string TextForm(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

}  // namespace

std::optional<OnlineRecord> OnlineRecord::Read(const CloudObject& object, std::string* why) {
    std::map<std::string_view, std::string> texts;
    // All the texts are fetched before one is parsed, so a missing key is reported ahead of a
    // malformed value.
    for (const char* key : Keys) {
        auto text = object.Text(key);
        if (!text) {
            *why = std::string("缺少") + key;
            return std::nullopt;
        }
        texts[key] = std::move(*text);
    }
    OnlineRecord record;
    auto drawCard = ReadLadder("mousePanelDic", texts["mousePanelDic"], why);
    auto newMouse = drawCard ? ReadLadder("newMousePanelDic", texts["newMousePanelDic"], why) : std::nullopt;
    auto versions = newMouse ? ReadVersionList(texts["wrongVersion"], why) : std::nullopt;
    // Each read above runs only if the one before it succeeded. This one test therefore covers all
    // three, `why` holds the first failure, and the dereferences below are valid.
    if (!versions) return std::nullopt;
    record.drawCardCount = std::move(*drawCard);
    record.newMousePanel = std::move(*newMouse);
    record.wrongVersions = std::move(*versions);
    record.updateApkReward = texts["updateApkReward"];
    // The plain values have no refusal path here; only the ladders and the version list can refuse
    // a record for its content.
    record.isCrimeTipsOpen = CommonUtil::ToBool(texts["isCrimeTipsOpen"]);
    record.defaultSelectModel = CommonUtil::ToInt32(texts["defaultSelectModel"]);
    record.latestVersion = texts["latestVersion"];
    record.joinGroupKey = texts["qqGroup"];
    record.toponWeight = CommonUtil::ToFloat(texts["toponWeight"]);
    record.values_ = object.Values();
    return record;
}

std::optional<OnlineRecord> OnlineRecord::ReadText(std::string_view text, std::string* why) {
    auto values = eng::JsonReader::Parse(text, why);
    if (!values) return std::nullopt;
    // Valid JSON such as [] or 5 gets past the parser but has no keys to look up.
    if (!values->is_object()) {
        *why = "记录不是一个对象";
        return std::nullopt;
    }
    return Read(CloudObject(std::move(*values)), why);
}

std::optional<OnlineRecord::Ladder> OnlineRecord::ReadLadder(std::string_view key, const std::string& text, std::string* why) {
    // Sets the reason and returns nullopt, so each check below can report and leave in one
    // statement.
    const auto refuse = [&](const std::string& reason) {
        *why = std::string(key) + reason;
        return std::nullopt;
    };
    std::string parseError;
    const auto object = eng::JsonReader::Parse(text, &parseError);
    if (!object) return refuse("不是JSON：" + parseError);
    if (!object->is_object()) return refuse("不是一个对象");
    std::map<int32_t, std::string> rungs;  // a JSON object keeps its names in text order; rungs go by number
    for (const auto& [name, value] : object->items()) {
        const auto rung = WholeInteger(name);
        if (!rung) return refuse("的键不是整数：" + name.substr(0, 16));
        // "07" and "7" are the same rung; names come in text order, "07" first, so the value of
        // "7" stays.
        rungs[*rung] = TextForm(value);
    }
    Ladder ladder;
    // Names in text order would run 1, 10, 2; the integer map fills the ladder as 1, 2, 10.
    for (auto& [rung, value] : rungs) ladder.Set(rung, std::move(value));
    return ladder;
}

std::optional<std::vector<std::string>> OnlineRecord::ReadVersionList(const std::string& text, std::string* why) {
    std::string parseError;
    const auto list = eng::JsonReader::Parse(text, &parseError);
    // Valid JSON of another kind, such as {}, is refused too; the parser's message is added only
    // when there is one.
    if (!list || !list->is_array()) {
        *why = "wrongVersion不是JSON数组" + (parseError.empty() ? "" : "：" + parseError);
        return std::nullopt;
    }
    std::vector<std::string> versions;
    for (const nlohmann::json& entry : *list) {
        // One entry that is not text refuses the whole record: ["1.0", 2] fails, while [] is
        // accepted as an empty list.
        if (!entry.is_string()) {
            *why = "wrongVersion的版本不是文本";
            return std::nullopt;
        }
        versions.push_back(entry.get<std::string>());
    }
    return versions;
}

// Makes no checks of its own, since Read has made them. The values are copied, so the record can
// still be saved afterwards.
void OnlineRecord::Apply() const {
    SettingConstant::DrawCardCountDic = drawCardCount;
    SettingConstant::NewMousePanelDic = newMousePanel;
    SettingConstant::UpdateApkReward = updateApkReward;
    eng::Log::Info("UpdateApkReward:{}", updateApkReward);
    SettingConstant::IsCrimeTipsOpen = isCrimeTipsOpen;
    eng::Log::Info("IsCrimeTipsOpen:{}", isCrimeTipsOpen ? "True" : "False");
    SettingConstant::DefaultSelectModel = defaultSelectModel;
    eng::Log::Info("DefaultSelectModel:{}", defaultSelectModel);
    SettingConstant::WrongVersionList = wrongVersions;
    eng::Log::Info("WrongVersionList:{}", nlohmann::json(wrongVersions).dump());
    SettingConstant::LatestVersion = latestVersion;
    eng::Log::Info("LatestVersion:{}", latestVersion);
    SettingConstant::JoinGroupKey = joinGroupKey;
    eng::Log::Info("JoinGroupKey:{}", joinGroupKey);
    SettingConstant::ToponWeight = toponWeight;
    eng::Log::Info("ToponWeight:{}", toponWeight);
}

std::string OnlineRecord::ToText() const { return values_.dump(2) + "\n"; }

std::string OnlineRecord::LastGoodPath() { return eng::Application::PersistentDataPath() + "/LastOnlineRecord.json"; }

std::string OnlineRecord::ShippedPath() { return PathConstant::GetFileInStreamPath("res/OnlineRecord.json"); }

std::optional<OnlineRecord> OnlineRecord::ReadFile(const std::string& path, std::string* why) {
    const eng::FileAccess::ReadResult file = eng::FileAccess::Read(path);
    // A missing file gets a reason of its own, apart from the other read failures.
    if (!file.bytes) {
        *why = file.Missing() ? "没有这个文件" : file.Reason();
        return std::nullopt;
    }
    return ReadText(*file.bytes, why);
}

bool OnlineRecord::KeepAsLastGood() const {
    std::string why;
    // A failed save is logged and returned; it does not touch the applied settings.
    if (eng::FileAccess::Replace(LastGoodPath(), ToText(), 0644, &why)) return true;
    eng::Log::Error("无法保存在线数据：{}", why);
    return false;
}
