#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/CloudStore.h"
#include "game/framework/OrderedMap.h"

// The online configuration record: the nine settings of SettingConstant that the cloud
// store's "OnlineTest" object replaces at every start. Each value is read as its text form;
// the ladders and the version list hold JSON as text. A record is read whole before anything
// is written, so one with a missing key or a JSON value that does not parse is refused whole
// and changes no setting.
class OnlineRecord {
public:
    static constexpr const char* ClassName = "OnlineTest";
    // The keys, in the order they are applied.
    static constexpr std::array<const char*, 9> Keys = {"mousePanelDic", "newMousePanelDic", "updateApkReward",
                                                        "isCrimeTipsOpen", "defaultSelectModel", "wrongVersion",
                                                        "latestVersion", "qqGroup", "toponWeight"};

    // The record an object holds; nullopt with the reason in `why` when it is refused.
    static std::optional<OnlineRecord> Read(const CloudObject& object, std::string* why);
    // The same over a record file's text (JSON, nested no deeper than the JSON reader allows).
    static std::optional<OnlineRecord> ReadText(std::string_view text, std::string* why);

    // Writes the nine settings in key order, each with its log line.
    void Apply() const;
    // The record as a file's text; ReadText reads it back to the same record.
    std::string ToText() const;

    // Where the last record the server gave is kept (the writable folder), and the record
    // that ships with the game (the read-only asset folder).
    static std::string LastGoodPath();
    static std::string ShippedPath();
    // The record of a file; nullopt with the reason when it is missing, unreadable or refused.
    static std::optional<OnlineRecord> ReadFile(const std::string& path, std::string* why);
    // Replaces the kept record with this one, whole; false (logged) when it cannot be written.
    bool KeepAsLastGood() const;

private:
    using Ladder = OrderedMap<int32_t, std::string>;
    // A JSON object of rungs: integer member names (kept in rising order) and text values.
    static std::optional<Ladder> ReadLadder(std::string_view key, const std::string& text, std::string* why);
    static std::optional<std::vector<std::string>> ReadVersionList(const std::string& text, std::string* why);

    Ladder drawCardCount;
    Ladder newMousePanel;
    std::string updateApkReward;
    bool isCrimeTipsOpen = false;
    int32_t defaultSelectModel = 0;
    std::vector<std::string> wrongVersions;
    std::string latestVersion;
    std::string joinGroupKey;
    float toponWeight = 0;
    nlohmann::json values_;  // the object as read, for ToText
};
