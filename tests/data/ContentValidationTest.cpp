// Checks the shipped game data (content/DataTable, loaded by the data hub, and
// content/OnlineRecord.json) against what the code relies on: the ids and names it looks up, the
// grammars of the texts it parses, the shape of the balance tables, and that every text can be
// drawn with the shipped font. Each rule is one row of the rule table below; a breach names the
// table, the row and the rule.
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Utf8.h"
#include "game/data/DataManager.h"
#include "game/framework/InfluenceClass.h"
#include "game/framework/ItemInfluenceValue.h"
#include "game/model/InfluenceData.h"
#include "game/model/UseEffectEntry.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Row = std::map<std::string, std::string>;

fs::path ContentDir() { return testsupport::SourceRoot() / "content"; }

// The data hub's table lists, in load order; the row classes give the table names and fields.
constexpr auto kTableLists = std::tuple{
    &DataManager::haxList, &DataManager::specialEvtList, &DataManager::workingEvtList, &DataManager::gameModelList,
    &DataManager::crimeList, &DataManager::gameStyleDesInfoList, &DataManager::orderItemProbaList,
    &DataManager::orderStarProbaList, &DataManager::achieveList, &DataManager::gamoverList, &DataManager::tipsList,
    &DataManager::talentList, &DataManager::guideList, &DataManager::dialogueList, &DataManager::newsList,
    &DataManager::itemTreeList, &DataManager::jobList, &DataManager::eventSettingList, &DataManager::switchNPCList,
    &DataManager::marketPlotList, &DataManager::npcPlotList, &DataManager::worldHiddenValueList,
    &DataManager::roleHiddenValueList, &DataManager::weatherList, &DataManager::thiefProbaList, &DataManager::npcList,
    &DataManager::roleStatusList, &DataManager::itemList, &DataManager::npcShotList};

template <class... T>
constexpr bool EveryLoadedTable(std::tuple<std::vector<T> DataManager::*...>) {
    // Deduces the row types from the member pointers and compares them with
    // DataManager::LoadedRows as one tuple type, so both the set of tables and their order must
    // agree. A table added to the hub but not to kTableLists stops the build instead of going
    // unchecked.
    return std::is_same_v<std::tuple<T...>, DataManager::LoadedRows>;
}
static_assert(EveryLoadedTable(kTableLists), "the validation walks every table the data hub loads");

// ---- text helpers ------------------------------------------------------------------------------

std::vector<std::string> Split(std::string_view text, char separator) {
    // There is at least one part: empty text gives one empty part, "a||b" gives "a", "" and "b",
    // and a separator at the end gives a last empty part. The rules rely on this to notice empty
    // entries, and callers for which an empty field means no list test for that before they split.
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// The text up to the first separator, and the rest after it.
std::pair<std::string, std::string> SplitFirst(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    // A missing separator and a separator with nothing behind it look alike to the caller: both
    // give an empty second text. With ':' the text "a:b:c" gives "a" and "b:c".
    if (at == std::string_view::npos) return {std::string(text), ""};
    return {std::string(text.substr(0, at)), std::string(text.substr(at + 1))};
}

bool IsDigits(std::string_view text) {
    // Compares with the characters '0' and '9' instead of asking the C library, so the bytes of
    // Chinese text, which may be negative as char, are plainly no digits. Empty text does not
    // count as digits.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number written plainly: an optional minus and digits.
std::optional<long> Int(std::string_view text) {
    // The sign is taken off before the digits are tested, so "-" alone, "+5", " 5" and "" give
    // nothing, while "-12" gives -12 and "007" gives 7.
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    // Nine digits at most keeps std::stol from overflowing even where long has 32 bits: the
    // largest value let through is 999999999.
    if (!IsDigits(text) || text.size() > 9) return std::nullopt;
    const long value = std::stol(std::string(text));
    return negative ? -value : value;
}

// A decimal number written plainly: an optional minus, digits and an optional fraction.
std::optional<double> Number(std::string_view text) {
    // Checks the shape on a copy without the minus and converts the untouched text. Both sides of
    // a point need digits: "-1.5" and "3" are numbers, ".5" and "1." are not. Without a point,
    // substr up to npos takes the whole rest.
    std::string_view rest = text;
    if (!rest.empty() && rest.front() == '-') rest.remove_prefix(1);
    const size_t dot = rest.find('.');
    const std::string_view whole = rest.substr(0, dot);
    if (!IsDigits(whole) || (dot != std::string_view::npos && !IsDigits(rest.substr(dot + 1)))) return std::nullopt;
    return std::stod(std::string(text));
}

std::string Quote(std::string_view text) { return "\"" + std::string(text) + "\""; }

// ---- the shipped data --------------------------------------------------------------------------

// Fields whose absence means something to the code: a weather without a trip cost has no effect.
const std::set<std::pair<std::string, std::string>> kMayBeAbsent = {{"WeatherSetting", "effect"}};

// The shipped tables as the data hub loads them, copied into rows of field texts (an absent
// value reads as empty text), with the shape breaches of the files themselves.
class Content {
public:
    using Classes = std::vector<std::pair<std::string, std::vector<std::string>>>;

    // Built when the first rule asks for it and shared by the rest, so the tables are copied and
    // loaded once for the whole test program. The rules get it as const, and the references and
    // row pointers they take from it stay valid to the end.
    static const Content& Shipped() {
        static const Content content(ContentDir());
        return content;
    }

    // Every table with its fields, in load order.
    const Classes& RowClasses() const { return classes_; }
    const std::vector<Row>& Rows(const std::string& table) const {
        // A table with no rows has no entry in tables_, so an unknown name and an empty table both
        // come back as this one empty list. A loop over it reports nothing, which is why rules
        // that need rows ask for them separately.
        static const std::vector<Row> none;
        const auto found = tables_.find(table);
        return found == tables_.end() ? none : found->second;
    }
    // Compares an optional with the id, so a row whose id is no whole number matches nothing. With
    // duplicate ids the first row in table order is found; the UniqueIds rule names the others.
    const Row* Find(const std::string& table, long id) const {
        for (const Row& row : Rows(table))
            if (Int(Get(row, "id")) == id) return &row;
        return nullptr;
    }
    bool Has(const std::string& table, long id) const { return Find(table, id) != nullptr; }
    static const std::string& Get(const Row& row, const std::string& field) {
        // A static text, because the function returns a reference. An absent field and an empty
        // one read alike here; a rule that must tell them apart looks into the Row itself, as
        // CheckTripCosts does.
        static const std::string empty;
        const auto found = row.find(field);
        return found == row.end() ? empty : found->second;
    }
    const nlohmann::json& OnlineRecord() const { return onlineRecord_; }
    // A fault met while loading, kept as data because the constructor runs outside any one rule.
    // The Shape rule turns these into failures.
    struct Breach {
        std::string table, row, problem;
    };
    const std::vector<Breach>& LoadBreaches() const { return loadBreaches_; }

private:
    explicit Content(const fs::path& dir) {
        // Must come first: it fills classes_, which the loop below walks to know the files and
        // their declared fields. When the folders cannot be set up, classes_ stays empty and no
        // table file is checked, leaving the folder breach to explain the failure.
        LoadWithDataManager(dir / "DataTable");
        for (const auto& [table, fields] : classes_) CheckFile(dir / "DataTable" / (table + ".json"), table, fields);
        std::ifstream in(dir / "OnlineRecord.json");
        // With exceptions turned off, a missing or malformed file yields a discarded value, which
        // is no object and so ends up as a breach instead of aborting the load.
        onlineRecord_ = nlohmann::json::parse(in, nullptr, false);
        if (!onlineRecord_.is_object()) loadBreaches_.push_back({"OnlineRecord", "-", "the file is a JSON object"});
    }

    // Start-up copies the tables into the writable folder, where the data hub reads them.
    void LoadWithDataManager(const fs::path& tables) {
        // Works on a copy of the tables in a temporary folder, which serves as both application
        // folders, so the load runs as in play and the source tree is not written to.
        std::string error;
        if (!eng::Application::SetFolders(folder_.Path().string(), folder_.Path().string(), &error)) {
            loadBreaches_.push_back({"folders", "-", error});
            return;
        }
        const fs::path target = folder_ / "res" / "DataTable";
        fs::create_directories(target);
        for (const fs::directory_entry& file : fs::directory_iterator(tables))
            if (file.path().extension() == ".json") fs::copy_file(file.path(), target / file.path().filename());
        // Replaces the shared hub by a fresh one, so rows that something else in this process
        // loaded earlier cannot mix with the shipped ones.
        DataManager::Instance() = DataManager{};
        // Has to exist before InitialData runs, since the loader reports its complaints through
        // the log and the filter below reads them from this capture.
        eng::Log::Capture log;
        DataManager::Instance().InitialData();
        // every complaint of the table loader names a table ("配置表…") or a missing file or id
        std::istringstream lines(log.Text());
        // Keeps the lines that hold one of the three marks and passes over the rest of the log, so
        // ordinary start-up messages do not count as breaches. If the loader's wording changes,
        // these marks have to change with it.
        for (std::string line; std::getline(lines, line);)
            if (line.find("配置表") != std::string::npos || line.find("读取的文件不存在") != std::string::npos ||
                line.find("该ID无法转换为int") != std::string::npos)
                loadBreaches_.push_back({"DataManager", "-", line});
        // Unpacks the member pointers and calls Take for one list after another; the comma fold
        // keeps the order of kTableLists, which is why RowClasses comes out in load order.
        std::apply([this](auto... list) { (Take(DataManager::Instance().*list), ...); }, kTableLists);
    }

    // Turns typed rows into maps of field name to text, so one set of helpers can serve tables of
    // different row classes. The names come from the row class's own Fields(), not from the file.
    template <class T>
    void Take(const std::vector<T>& rows) {
        const std::string table(T::TableName);
        std::vector<std::string> fields;
        for (const auto& field : T::Fields()) fields.emplace_back(field.name);
        // Entered before the rows are read, so a table that loaded empty is still listed and its
        // file is still checked.
        classes_.emplace_back(table, fields);
        for (const T& loaded : rows) {
            Row row;  // an absent value stays out of the row, so rules can tell it from an empty text
            for (const auto& field : T::Fields())
                if (const auto& value = loaded.*field.member) row[std::string(field.name)] = *value;
            tables_[table].push_back(std::move(row));
        }
    }

    // The loader reads leniently; the shipped files hold exactly the declared fields, as text.
    void CheckFile(const fs::path& file, const std::string& table, const std::vector<std::string>& fields) {
        // Reads the source file a second time as plain JSON, because the typed rows no longer show
        // an unknown key or a value that was not a string.
        std::ifstream in(file);
        const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
        if (!json.is_array()) {
            loadBreaches_.push_back({table, "-", "the file exists and holds one JSON array"});
            return;
        }
        for (const nlohmann::json& object : json) {
            // A row is reported with one problem at most. A later bad value or unknown key
            // replaces an earlier one, and a missing field is noted only while nothing else was
            // found.
            std::string problem = object.is_object() ? "" : "every row is a JSON object";
            std::string id = "-";
            if (object.is_object()) {
                // Taken only when it is a string, so the breach can still name a row whose id is
                // missing or has another type, as "-".
                if (object.contains("id") && object["id"].is_string()) id = object["id"].get<std::string>();
                for (const auto& [key, value] : object.items()) {
                    if (!value.is_string()) problem = "every value is a string (" + key + ")";
                    else if (std::find(fields.begin(), fields.end(), key) == fields.end()) problem = "no field " + key;
                }
                for (const std::string& field : fields)
                    if (!object.contains(field) && !kMayBeAbsent.count({table, field}) && problem.empty())
                        problem = "every field is present (" + field + ")";
            }
            if (!problem.empty()) loadBreaches_.push_back({table, id, problem});
        }
    }

    // The application's folders point here after the load, so the folder is a member and lives as
    // long as the shared Content instead of ending with LoadWithDataManager.
    testsupport::TempDir folder_;
    Classes classes_;
    std::map<std::string, std::vector<Row>> tables_;
    nlohmann::json onlineRecord_;
    std::vector<Breach> loadBreaches_;
};

// ---- breaches ----------------------------------------------------------------------------------

class Report {
public:
    // Builds texts such as "ItemSetting row 104: worth above 0". The row is a text, so rules about
    // a table as a whole pass "-" and rules about a missing row pass the id they looked for.
    void Add(const std::string& table, const std::string& row, const std::string& detail = "") {
        breaches_.push_back(table + " row " + row + (detail.empty() ? "" : ": " + detail));
    }
    void Add(const std::string& table, const Row& row, const std::string& detail = "") {
        Add(table, Content::Get(row, "id"), detail);
    }
    // Reports when detail is not empty (the grammar helpers return an empty text for a good one).
    void Check(const std::string& table, const Row& row, const std::string& field, const std::string& detail) {
        // The field's present text is quoted in front of the detail, so the reader sees what has
        // to change without opening the table: "ItemSetting row 104: effect "x": ..." and then the
        // helper's complaint.
        if (!detail.empty()) Add(table, row, field + " " + Quote(Content::Get(row, field)) + ": " + detail);
    }
    const std::vector<std::string>& Breaches() const { return breaches_; }

private:
    std::vector<std::string> breaches_;
};

using RuleCheck = std::function<void(const Content&, Report&)>;
// One row of the rule table and one test. The test framework asks of the name that it is unique
// and made of ASCII letters, digits or underscores, so words run together there and the
// spelled-out rule goes into text.
struct Rule {
    std::string name;  // the test's name
    std::string text;  // the rule as it is reported
    RuleCheck check;
};

// ---- grammars ----------------------------------------------------------------------------------

bool IsStatusId(const Content& content, std::string_view text) {
    const auto id = Int(text);
    // The optional is tested first, so a text that is no number is refused before it is
    // dereferenced.
    return id && content.Has("RoleStatusSetting", *id);
}

// The texts are read with the model's own readers; a malformed entry is reported as they
// describe it. On top of what they accept, the content writes every operation as one operator in
// front of its number, names existing rows and uses only the classes and properties that act.
bool OneOperatorInFront(const std::string& value, const OperationText& operation) {
    // The count of steps is tested first, so front() is read only of a value that gave a step. A
    // value with two operations fails, and so does one whose first character is not the operator
    // that was read.
    return operation.Steps().size() == 1 && value.front() == operation.Steps().front().op;
}

// A need or money entry with an operation on a whole number, or a status id and an add (above 0)
// or remove (below 0) count.
std::string UseEffectContentError(const Content& content, const UseEffectEntry& effect) {
    if (effect.type == UseEffectEntry::kStatus) {
        // The row is looked up before the count is judged, so an unknown status is named as such
        // even when its count is wrong too.
        if (!content.Has("RoleStatusSetting", effect.statusId)) return "status " + std::to_string(effect.statusId) + " has no row";
        // A count of 0 is refused because it would neither add nor remove the status.
        return effect.count != 0 ? "" : "status count of " + Quote(effect.value) + " is not a non-zero number";
    }
    return OneOperatorInFront(effect.value, effect.operation) ? "" : "value " + Quote(effect.value) + " is not an operator and a whole number";
}

std::string UseEffectError(const Content& content, std::string_view text) {
    std::vector<std::string> problems;
    const std::vector<UseEffectEntry> effects = UseEffectEntry::Parse(text, &problems);
    // The reader's own complaints go first, so the content checks below run only on a text it took
    // without objection. One problem is returned at a time; the next shows once that one is gone.
    if (!problems.empty()) return problems.front();
    for (const UseEffectEntry& effect : effects)
        if (std::string error = UseEffectContentError(content, effect); !error.empty()) return error;
    return "";
}

// Every value carries an explicit operator; the worth of an item is a signed number.
std::string InfluenceContentError(const Content& content, const InfluenceData& entry) {
    // The entry's type picks the table its target must exist in: 0 the role's hidden values, 2 the
    // world's, 1 the items. Any other type is refused as one that changes nothing.
    const std::string target = std::to_string(entry.target);
    if (entry.type == 0 || entry.type == 2) {
        const bool known = content.Has(entry.type == 0 ? "RoleHiddenValueSetting" : "WorldHiddenValueSetting", entry.target);
        if (!known) return "hidden value " + target + " has no row";
        return OneOperatorInFront(entry.value, entry.operation) ? "" : "value " + Quote(entry.value) + " has no operator";
    }
    if (entry.type != 1) return "class " + std::to_string(entry.type) + " changes nothing";
    // The three kinds of target share one number: -1 for every item, 1 to 6 for an item type, else
    // an item's id. They stay apart because CheckItems demands item ids above 100.
    const bool targetOk = entry.target == -1 || (entry.target >= 1 && entry.target <= 6) || content.Has("ItemSetting", entry.target);
    if (!targetOk) return "item target " + target + " is neither -1, an item type nor an item";
    switch (entry.targetProp) {
        case 1: return OneOperatorInFront(entry.value, entry.operation) ? "" : "draw weight " + Quote(entry.value) + " has no operator";
        // Worth is not run as an operation: WorthUnder adds the entry's number, so a leading sign
        // is all that is asked, where draw weight and hidden values need exactly one operator.
        case 2: return entry.value.front() == '+' || entry.value.front() == '-' ? "" : "worth " + Quote(entry.value) + " is not a signed number";
        case 3:
        // Both properties carry a use effect inside the entry, which is held to the same rules as
        // the use effect of an item.
        case 4: return UseEffectContentError(content, entry.useEffect.front());
        default: return "property " + std::to_string(entry.targetProp) + " is not 1 to 4";
    }
}

std::string InfluenceError(const Content& content, std::string_view text) {
    // No influence is a valid influence. Tables in which every row must change something, such as
    // the talents, test for the empty text themselves.
    if (text.empty()) return "";
    std::vector<std::string> problems;
    const std::vector<InfluenceData> entries = InfluenceData::Parse(text, &problems);
    if (!problems.empty()) return problems.front();
    for (const InfluenceData& entry : entries)
        if (std::string error = InfluenceContentError(content, entry); !error.empty()) return error;
    return "";
}

// One entry of an influence string (a job level, a card upgrade).
std::string InfluenceEntryError(const Content& content, std::string_view entry) {
    // CheckJobs passes pieces already cut at '|', so this test bites on card upgrades, whose field
    // must hold one entry as a whole. The empty entry is refused here because InfluenceError would
    // accept it.
    if (entry.find('|') != std::string_view::npos) return "entry " + Quote(entry) + " is more than one entry";
    return entry.empty() ? "entry \"\" is empty" : InfluenceError(content, entry);
}

// Lines of spoken text: fields joined by ':', lines by '|'; every field but the last a number.
std::string SpokenLinesError(std::string_view text, size_t fields, const std::function<std::string(const std::vector<std::string>&)>& extra = nullptr) {
    // The field count must match exactly, which also catches a ':' inside the spoken text: with
    // two fields "3:hello" passes, while "3:a:b" has three and is refused.
    if (text.empty()) return "no lines";
    for (const std::string& line : Split(text, '|')) {
        const std::vector<std::string> parts = Split(line, ':');
        if (parts.size() != fields) return "line " + Quote(line) + " does not have " + std::to_string(fields) + " fields";
        // The bound i + 1 < fields leaves out the last field, the spoken text. With four fields
        // the indices 0, 1 and 2 must be whole numbers.
        for (size_t i = 0; i + 1 < fields; ++i)
            if (!Int(parts[i])) return "line " + Quote(line) + " field " + std::to_string(i + 1) + " is no number";
        if (parts.back().empty()) return "line " + Quote(line) + " has no text";
        // Runs after the number test, so the callbacks may dereference Int(parts[0]) without
        // checking it again.
        if (extra)
            if (std::string error = extra(parts); !error.empty()) return error;
    }
    return "";
}

std::string IdListError(const Content& content, const std::string& table, std::string_view text) {
    // Empty text splits into one empty id and is refused, so a field that may be empty is tested
    // for that before this is called. GuideSetting's isEndGuideStage is passed in untested,
    // because it must name at least one step.
    for (const std::string& id : Split(text, '|'))
        if (!Int(id) || !content.Has(table, *Int(id))) return "id " + Quote(id) + " has no " + table + " row";
    return "";
}

// ---- rule helpers ------------------------------------------------------------------------------

long IdOf(const Row& row) { return Int(Content::Get(row, "id")).value_or(0); }
// Short for the many field reads below. It returns a reference into the row, or to the shared
// empty text when the field is absent.
const std::string& F(const Row& row, const std::string& field) { return Content::Get(row, field); }

// Every id in [first, last] has a row.
RuleCheck IdsFromTo(const std::string& table, long first, long last) {
    // Captures copies of the table name and the bounds, because the check runs long after this
    // factory has returned. Rows outside the range are not complained about: the rule asks for
    // what must be there.
    return [=](const Content& content, Report& report) {
        for (long id = first; id <= last; ++id)
            if (!content.Has(table, id)) report.Add(table, std::to_string(id), "missing");
    };
}

// Ids start at first and follow each other in table order without gaps.
RuleCheck IdsInSequence(const std::string& table, long first) {
    return [=](const Content& content, Report& report) {
        // The expected id moves on with every row, even after a mismatch. With 1001, 1003, 1004
        // the second row is reported against 1002 and the third against 1003, so the first line
        // reported marks the gap.
        long expected = first;
        for (const Row& row : content.Rows(table)) {
            if (IdOf(row) != expected) report.Add(table, row, "expected id " + std::to_string(expected));
            ++expected;
        }
        // The loop says nothing about an empty table, so that case is reported on its own.
        if (content.Rows(table).empty()) report.Add(table, "-", "no rows");
    };
}

std::string OneOf(std::string_view value, std::initializer_list<std::string_view> allowed) {
    // Follows the grammar helpers: empty text means allowed. Callers therefore write
    // !OneOf(...).empty() for a value outside the list.
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end() ? "" : "not an allowed value";
}

// The pointers point into the content's own rows and keep table order. CheckShots and
// CheckMissingPerson depend on that order, since they compare neighbours or take the last row.
std::vector<const Row*> RowsWhere(const Content& content, const std::string& table, const std::function<bool(const Row&)>& keep) {
    std::vector<const Row*> rows;
    for (const Row& row : content.Rows(table))
        if (keep(row)) rows.push_back(&row);
    return rows;
}

// Text that is no number becomes NaN, for which every ordered comparison is false. That is why the
// rules are written as !(x > 0) and not as x <= 0: the negated form also reports a value that
// could not be read.
double Num(const Row& row, const std::string& field) { return Number(F(row, field)).value_or(std::nan("")); }

// The characters that shots, plots and work events are checked for. The role, -1, is not among
// them.
constexpr long kNpcs[] = {101, 102, 103, 104, 105};

// ---- per-table rules ---------------------------------------------------------------------------

void CheckHiddenValue(const std::string& table, const Content& content, Report& report) {
    // Serves both hidden value tables: TableCheck supplies the name, so the two rules differ only
    // in the table they walk.
    for (const Row& row : content.Rows(table))
        if (!Number(F(row, "hiddenValue"))) report.Check(table, row, "hiddenValue", "not a plain number");
}

void CheckWorldValues(const Content& content, Report& report) {
    // A missing row gives NaN like an unreadable value, so each negated comparison below reports
    // absence and a bad value in the same way.
    auto value = [&](long id) {
        const Row* row = content.Find("WorldHiddenValueSetting", id);
        return row ? Num(*row, "hiddenValue") : std::nan("");
    };
    // At most -1, so -1 and -2.5 pass while -0.5 and 0 are reported.
    if (!(value(701) <= -1)) report.Add("WorldHiddenValueSetting", "701", "negative, magnitude at least 1");
    for (long id = 703; id <= 706; ++id)
        if (!(value(id) > 0)) report.Add("WorldHiddenValueSetting", std::to_string(id), "a positive band width");
    if (!(value(707) > 0)) report.Add("WorldHiddenValueSetting", "707", "a positive window width");
    // The sum is NaN as soon as one of the two rows is missing or unreadable, and the negated
    // comparison reports that as well. 0.4 and 0.6 pass, 0.5 and 0.6 do not.
    if (!(value(714) + value(715) <= 1)) report.Add("WorldHiddenValueSetting", "714", "714 + 715 at most 1");
}

// What is fixed for one item id. A type of 0, an empty classis or an empty name leaves that
// property open, as for 115, which only has to exist, and for 101, whose name may change freely.
struct ItemShape {
    long id;
    int type;
    const char* classis;
    const char* name;  // the names the work events and achievements use; empty for any
};
constexpr ItemShape kItems[] = {
    {101, 1, "SSR", ""},     {102, 2, "A", "压缩饼干"}, {103, 2, "R", "沙拉"},    {104, 2, "SR", "汉堡"},
    {105, 3, "A", "矿泉水"}, {106, 3, "R", "奶茶"},     {107, 3, "SR", "冰可乐"}, {108, 4, "A", "薄荷糖"},
    {109, 4, "R", "漫画书"}, {110, 4, "SR", "镇定剂"},  {111, 5, "SR", "布洛芬"}, {112, 5, "SR", "头孢"},
    {113, 5, "SR", "安眠药"}, {114, 6, "B", "煤炭"},     {115, 0, "", ""},
};
// The number that classisId must hold for each classis. Both fields of a row are filled by hand,
// so CheckItems compares them through this map; a classis missing here is reported as well.
const std::map<std::string, int> kCardTypes = {{"SSR", 1}, {"SR", 2}, {"R", 3}, {"A", 4}, {"B", 5}, {"C", 6}};

void CheckItems(const Content& content, Report& report) {
    const std::string table = "ItemSetting";
    for (const ItemShape& shape : kItems) {
        const Row* row = content.Find(table, shape.id);
        // A missing id is left to the ItemIds rule, so it is not reported twice.
        if (!row) continue;
        if (shape.type && F(*row, "itemType") != std::to_string(shape.type))
            report.Add(table, *row, "itemType " + std::to_string(shape.type));
        if (*shape.classis && F(*row, "classis") != shape.classis) report.Add(table, *row, std::string("classis ") + shape.classis);
        if (*shape.name && F(*row, "itemName") != shape.name) report.Add(table, *row, std::string("itemName ") + shape.name);
    }
    for (const Row& row : content.Rows(table)) {
        // Influence targets 1 to 6 mean item types, and WorthUnder compares a target with both id
        // and type, so a small id would make one number mean two things.
        if (IdOf(row) <= 100) report.Add(table, row, "ids above 100");
        const auto grade = kCardTypes.find(F(row, "classis"));
        if (grade == kCardTypes.end() || F(row, "classisId") != std::to_string(grade->second))
            report.Add(table, row, "classisId is the CardType number of classis");
        // The number is tested before it is dereferenced, and the order of the || keeps it that
        // way.
        if (!Int(F(row, "itemType")) || *Int(F(row, "itemType")) < 1 || *Int(F(row, "itemType")) > 6)
            report.Add(table, row, "itemType 1 to 6");
        if (!(Num(row, "worth") > 0)) report.Add(table, row, "worth above 0");
        // 0 is allowed and means the card is not drawn; a negative or unreadable weight is
        // reported.
        if (!(Num(row, "drawProba") >= 0) || !(Num(row, "thiefProba") >= 0)) report.Add(table, row, "draw and blind-box weights are numbers");
        if (!IsDigits(F(row, "switchProba"))) report.Add(table, row, "switchProba a whole number");
        if (F(row, "picStr") != "item_" + F(row, "id")) report.Add(table, row, "picStr item_ + id");
        if (F(row, "itemName").empty() || F(row, "effectDes").empty() || F(row, "des").empty())
            report.Add(table, row, "itemName, effectDes and des are filled");
        if (F(row, "effect").empty() && IdOf(row) != 101) report.Add(table, row, "every card but the SSR card has a use effect");
        if (!F(row, "effect").empty()) report.Check(table, row, "effect", UseEffectError(content, F(row, "effect")));
    }
    // insert() reports false for a name already seen, so of two items with one name the later row
    // is the one reported.
    std::set<std::string> names;
    for (const Row& row : content.Rows(table))
        if (!names.insert(F(row, "itemName")).second) report.Add(table, row, "item names are unique (work events name cards)");
    // Item 115 is left out of the count, so it cannot be the only item of its type.
    for (int type = 1; type <= 6; ++type)
        if (RowsWhere(content, table, [&](const Row& r) { return IdOf(r) != 115 && F(r, "itemType") == std::to_string(type); }).empty())
            report.Add(table, "-", "no item other than 115 of type " + std::to_string(type));
    // The sum is compared with a tolerance, since decimal fractions such as 0.1 have no exact
    // binary form. An unreadable weight makes the sum NaN and slips past this comparison; the row
    // check above has named it already.
    double total = 0;
    for (const Row& row : content.Rows(table)) total += Num(row, "drawProba");
    if (std::fabs(total - 1.0) > 1e-6) report.Add(table, "-", "draw weights add up to " + std::to_string(total));
}

void CheckStatuses(const Content& content, Report& report) {
    const std::string table = "RoleStatusSetting";
    // Statuses that are looked up by name, so renaming one in the table breaks the lookup.
    // RunStarts finds four of them in the same way.
    for (const char* name : {"发烧", "上瘾", "劳累", "失眠", "感染几率增加", "劳累几率增加", "感染"})
        if (RowsWhere(content, table, [&](const Row& r) { return F(r, "statusName") == name; }).empty())
            report.Add(table, "-", std::string("no status named ") + name);
    // Here id and name must belong together, which the name search above does not prove: a status
    // called 感染 under another id would satisfy it.
    const Row* infection = content.Find(table, 10015);
    if (!infection || F(*infection, "statusName") != "感染") report.Add(table, "10015", "the status 感染");
    if (!content.Has(table, 10021)) report.Add(table, "10021", "the robber's mark");
    std::set<std::string> names;
    for (const Row& row : content.Rows(table)) {
        if (IdOf(row) < 10000 || IdOf(row) > 99999) report.Add(table, row, "five-digit id");
        if (!names.insert(F(row, "statusName")).second) report.Add(table, row, "status names are unique");
        const auto lasting = Int(F(row, "continueTime"));
        // 0 is refused along with unreadable text: a countdown is either -1 or at least one.
        if (!lasting || !(*lasting == -1 || *lasting >= 1)) report.Add(table, row, "continueTime -1 or at least 1");
        // The conditional is needed because Split gives one empty part for empty text, which would
        // then be reported as an unknown status. With "10003|10007" both ids must be statuses and
        // neither may be the row itself.
        for (const std::string& id : F(row, "conflictId").empty() ? std::vector<std::string>{} : Split(F(row, "conflictId"), '|'))
            if (id == F(row, "id") || !IsStatusId(content, id)) report.Check(table, row, "conflictId", "names its own row or no status");
        report.Check(table, row, "influence", InfluenceError(content, F(row, "influence")));
        // OneOf answers with a complaint, so a non-empty answer from any of the three fields
        // reports the row once, with one message for all of them.
        if (!OneOf(F(row, "isRepeat"), {"0", "1"}).empty() || !OneOf(F(row, "isAvailable"), {"0", "1"}).empty() ||
            !OneOf(F(row, "statusEva"), {"", "0", "1"}).empty())
            report.Add(table, row, "isRepeat, isAvailable 0 or 1; statusEva empty, 0 or 1");
        const auto classi = Int(F(row, "classi"));
        if (!classi || *classi < 0 || *classi > 8) report.Add(table, row, "classi 0 to 8");
        // Classes 0 to 3 are the needs, and the conditions inside apply to them alone. A class
        // that could not be read was reported above and is passed over here.
        if (classi && *classi <= 3) {
            if (!OneOf(F(row, "condition1"), {"0", "1", "2"}).empty()) report.Add(table, row, "need status condition1 0, 1 or 2");
            // Comparing an empty optional with > 0 is false, so text that is no number is reported
            // together with 0 and negative numbers.
            if (!F(row, "condition2").empty() && !(Int(F(row, "condition2")) > 0)) report.Add(table, row, "condition2 empty or nights");
            // given during the night before the countdown, a one-night status would be gone by morning
            if (lasting == 1) report.Add(table, row, "a need status outlasts the night that gives it");
        }
    }
    // Four needs with three states each make twelve combinations, and each must have at least one
    // row, whatever its condition2 is.
    for (long classi = 0; classi <= 3; ++classi)
        for (const char* state : {"0", "1", "2"})
            if (RowsWhere(content, table, [&](const Row& r) { return F(r, "classi") == std::to_string(classi) && F(r, "condition1") == state; }).empty())
                report.Add(table, "-", "class " + std::to_string(classi) + " has a status for state " + state);
}

void CheckWeather(const Content& content, Report& report) {
    // The position in the array is the weather's id, so reordering the names changes which row
    // each one is compared with.
    const char* names[] = {"晴天", "小雪", "大雪", "暴风雪"};
    for (long id = 0; id < 4; ++id) {
        const Row* row = content.Find("WeatherSetting", id);
        if (!row) continue;
        if (F(*row, "weatherName") != names[id]) report.Add("WeatherSetting", *row, std::string("weatherName ") + names[id]);
        report.Check("WeatherSetting", *row, "influence", InfluenceError(content, F(*row, "influence")));
        // Weathers without a trip cost end here. Whether the field is absent, as it should be, or
        // present but empty is the TripCosts rule's concern, since F reads both as empty.
        if (F(*row, "effect").empty()) continue;
        for (const std::string& entry : Split(F(*row, "effect"), '|')) {
            const auto [key, value] = SplitFirst(entry, ':');
            if ((key != "temperature" && key != "san") || !(Int(value) < 0))
                report.Check("WeatherSetting", *row, "effect", "entries temperature or san with a negative whole number");
        }
    }
}

void CheckModes(const Content& content, Report& report) {
    for (const Row& row : content.Rows("GameModelSetting")) {
        // Mode 0 may leave its influence empty; RunStarts and CheckLastDay count it as changing
        // nothing.
        if (IdOf(row) >= 1 && F(row, "influence").empty()) report.Add("GameModelSetting", row, "modes 1 to 3 carry an influence");
        report.Check("GameModelSetting", row, "influence", InfluenceError(content, F(row, "influence")));
        if (F(row, "modelName").empty() || F(row, "des").empty()) report.Add("GameModelSetting", row, "name and description");
    }
}

void CheckCharacters(const Content& content, Report& report) {
    const std::string table = "NpcCharacterSetting";
    // -1 is the role, which has a character row of its own beside the five characters. The list is
    // written out because kNpcs does not hold it.
    for (long id : {-1L, 101L, 102L, 103L, 104L, 105L}) {
        const Row* row = content.Find(table, id);
        if (!row) report.Add(table, std::to_string(id), "missing");
        else if (F(*row, "name").empty() || F(*row, "emojiIconList").empty() || !(Int(F(*row, "showUpDay")) >= 0))
            report.Add(table, *row, "name, emojiIconList and showUpDay");
    }
    const Row* warden = content.Find(table, 103);
    // Skipped when the row is missing, because the loop above has reported that already.
    if (warden && F(*warden, "showUpDay") != "7") report.Add(table, *warden, "the warden's showUpDay is 7, the Sunday of his debt");
}

void CheckShots(const Content& content, Report& report) {
    const std::string table = "NpcShotSetting";
    for (const Row& row : content.Rows(table)) {
        // A shot is "number:text". Its grammar alone would allow several lines joined by '|',
        // which the next check forbids.
        report.Check(table, row, "content", SpokenLinesError(F(row, "content"), 2));
        if (F(row, "content").find('|') != std::string::npos) report.Check(table, row, "content", "one line only");
        if (!F(row, "condition").empty() && !(Int(F(row, "condition")) >= 0)) report.Add(table, row, "condition empty or a favour");
        const auto kind = Int(F(row, "shotType"));
        if (!kind || *kind < 0 || *kind > 4) report.Add(table, row, "shotType 0 to 4");
        // An npcType that is no number becomes 0, which is not in kNpcs, so it is reported like an
        // unknown character.
        if (std::find(std::begin(kNpcs), std::end(kNpcs), Int(F(row, "npcType")).value_or(0)) == std::end(kNpcs))
            report.Add(table, row, "npcType 101 to 105");
    }
    // kinds each character uses: greetings and trade starts for all, the haggle lines for the gang boss
    for (long npc : kNpcs)
        for (long kind = 0; kind <= 4; ++kind) {
            // Keeps the table order of the lines of one character and kind, on which the two order
            // checks below rest.
            const auto lines = RowsWhere(content, table, [&](const Row& r) {
                return F(r, "npcType") == std::to_string(npc) && F(r, "shotType") == std::to_string(kind);
            });
            // Kinds 0 and 1 are needed by every character, kinds 2 to 4 by character 101 only.
            // Lines of an unused kind are allowed, and their order is still checked.
            const bool used = kind <= 1 || npc == 101;
            if (used && lines.empty()) report.Add(table, "-", "character " + std::to_string(npc) + " has lines of kind " + std::to_string(kind));
            // Starts high enough that the first line may ask for any favour up to 1000. Thresholds
            // 60, 30 and empty pass; 30 followed by 60 is reported at the second line; equal
            // neighbours are accepted.
            long previous = 1000;
            for (const Row* line : lines) {
                // A line without a condition counts as threshold 0, so it fits behind all the
                // others.
                const long threshold = Int(F(*line, "condition")).value_or(0);
                if (threshold > previous) report.Add(table, *line, "lines run from the highest favour down");
                previous = threshold;
            }
            // Were the last line conditional, a favour below its threshold would be left without
            // any line of that kind.
            if (!lines.empty() && !F(*lines.back(), "condition").empty() && F(*lines.back(), "condition") != "0")
                report.Add(table, *lines.back(), "the last line of a kind is unconditional");
            if (npc == 105 && kind == 1)
                for (const Row* line : lines)
                    if (F(*line, "content").find("{0}") == std::string::npos) report.Add(table, *line, "the thief's price line holds {0}");
        }
}

// The conditions for which each character needs exactly one plot of type 1. The texts must match
// the table's condition field character by character. CheckPlots reads the map with at(), so a
// character added to kNpcs needs an entry here too.
const std::map<long, std::vector<std::string>> kStorylines = {
    {101, {"普通结局", "困难结局"}},
    {102, {"赌鬼出狱"}},
    {103, {"第一次还", "还", "第一次崩", "崩", "普通结局", "困难结局"}},
    {104, {"第一次赢", "赢", "第一次输", "输", "困难结局"}},
    {105, {"普通结局"}},
};

bool IsOncePlot(const std::string& condition) {
    // rfind with start position 0 is a test for the beginning of the text: "第一次赢" matches, while
    // the repeatable "赢" does not.
    return condition.rfind("第一次", 0) == 0 || condition == "普通结局" || condition == "困难结局" || condition == "赌鬼出狱" ||
           condition == "引导";
}

void CheckPlots(const Content& content, Report& report) {
    const std::string table = "PlotSetting";
    // A plot is identified by character, type and condition together. The callers compare the
    // number found with 1, so a missing plot and a duplicate are both reported.
    auto find = [&](long npc, const char* type, const std::string& condition) {
        return RowsWhere(content, table, [&](const Row& r) {
            return F(r, "npcType") == std::to_string(npc) && F(r, "plotType") == type && F(r, "condition") == condition;
        });
    };
    for (long npc : kNpcs) {
        // Talk plots, type 0, carry their favour level as condition, so the conditions "0" to "5"
        // must each occur once for each character.
        for (int level = 0; level <= 5; ++level)
            if (find(npc, "0", std::to_string(level)).size() != 1)
                report.Add(table, "-", "character " + std::to_string(npc) + " has one talk plot for favour level " + std::to_string(level));
        if (find(npc, "2", "引导").size() != 1) report.Add(table, "-", "character " + std::to_string(npc) + " has one first-appearance plot");
        for (const std::string& condition : kStorylines.at(npc))
            if (find(npc, "1", condition).size() != 1)
                report.Add(table, "-", "character " + std::to_string(npc) + " has one storyline plot " + condition);
    }
    for (const Row& row : content.Rows(table)) {
        const long id = IdOf(row);
        // An unreadable id becomes 0 through IdOf and is reported here as well. The range is the
        // one the GuideIds rule requires for the tutorial steps.
        if (id == 0 || (id >= 10001 && id <= 10018)) report.Add(table, row, "no plot id is 0 or a tutorial step id");
        if (std::find(std::begin(kNpcs), std::end(kNpcs), Int(F(row, "npcType")).value_or(0)) == std::end(kNpcs))
            report.Add(table, row, "npcType 101 to 105");
        if (!OneOf(F(row, "plotType"), {"0", "1", "2"}).empty()) report.Add(table, row, "plotType 0, 1 or 2");
        // Talk plots are exempt because their condition is a favour level and not one of the names
        // that IsOncePlot knows.
        if (F(row, "plotType") != "0" && IsOncePlot(F(row, "condition")) && F(row, "isOnlyOnce") != "1")
            report.Add(table, row, "first-time, first-appearance and ending plots are only-once");
        report.Check(table, row, "content", SpokenLinesError(F(row, "content"), 3));
        // Searches inside the condition, so "第一次赢" and "赢" both ask for a choice, and so does
        // every condition holding 结局. Storylines about 输 or 还 need none.
        const bool wantsChoice = F(row, "plotType") == "1" &&
                                 (F(row, "condition").find("赢") != std::string::npos || F(row, "condition").find("崩") != std::string::npos ||
                                  F(row, "condition").find("结局") != std::string::npos);
        if (wantsChoice && F(row, "choose").empty()) report.Add(table, row, "a plot whose actions follow a choice has one");
        if (F(row, "choose").empty()) {
            if (!F(row, "endContent").empty()) report.Add(table, row, "endContent only with a choice");
        } else {
            // Exactly two, because ChoiceLabels cuts at the first '|' only: a third label would
            // show up inside the second one.
            const auto labels = Split(F(row, "choose"), '|');
            if (labels.size() != 2 || labels[0].empty() || labels[1].empty()) report.Check(table, row, "choose", "two labels");
            // The number of answers is settled before their grammar. PlotAnswer picks them by
            // index, 0 for the first label and 1 for the second, and each is "emoji:text".
            const auto answers = Split(F(row, "endContent"), '|');
            report.Check(table, row, "endContent", answers.size() == 2 ? SpokenLinesError(F(row, "endContent"), 2) : "two answers");
        }
        // An unlock that is no number is looked up as 0, which is not among the ids the GuideIds
        // rule requires.
        if (!F(row, "unlock").empty() && !content.Has("GuideSetting", Int(F(row, "unlock")).value_or(0)))
            report.Check(table, row, "unlock", "a tutorial step");
    }
}

void CheckGuides(const Content& content, Report& report) {
    const std::string table = "GuideSetting";
    for (const Row& row : content.Rows(table)) {
        // The field may be empty at the end of a chain, and is tested for that here because
        // IdListError refuses empty text.
        if (!F(row, "nextGuideId").empty()) report.Check(table, row, "nextGuideId", IdListError(content, table, F(row, "nextGuideId")));
        const auto ends = Split(F(row, "isEndGuideStage"), '|');
        report.Check(table, row, "isEndGuideStage", IdListError(content, table, F(row, "isEndGuideStage")));
        // The ids are compared as text, so the step's own id has to be written in the list exactly
        // as in the id field.
        if (std::find(ends.begin(), ends.end(), F(row, "id")) == ends.end()) report.Check(table, row, "isEndGuideStage", "finishes the step itself");
        if (!OneOf(F(row, "guideType"), {"0", "1"}).empty() || !OneOf(F(row, "isForced"), {"0", "1"}).empty())
            report.Add(table, row, "guideType and isForced 0 or 1");
        const auto direction = Int(F(row, "direction"));
        if (!direction || *direction < -1 || *direction > 6) report.Add(table, row, "direction -1 to 6");
        if (!(Num(row, "pointScale") > 0)) report.Add(table, row, "pointScale a positive number");
        if (F(row, "guideTips").empty()) report.Add(table, row, "guideTips");
        // following the chain from this step must end
        std::set<std::string> seen;
        // Walks from step to step until a next id is empty or has no row. Each visited id goes
        // into seen, and meeting one again means a circle: with A to B and B to A, the third stop
        // is A, whose insert fails, and the walk breaks off.
        for (const Row* step = &row; step && !F(*step, "nextGuideId").empty();
             step = content.Find(table, Int(F(*step, "nextGuideId")).value_or(0)))
            if (!seen.insert(F(*step, "id")).second) {
                report.Add(table, row, "the nextGuideId chain ends");
                break;
            }
    }
}

// A step only shows once something puts it into the ongoing state: a dialogue that closes, a plot
// that closes, or the step before it in its chain.
void CheckGuideStarters(const Content& content, Report& report) {
    // Gathers everything that is named as a start and then looks for each step in it. The
    // comparison is between texts and takes each field as one whole id, so a next-step field
    // listing two ids starts neither of them here.
    std::set<std::string> started;
    for (const Row& row : content.Rows("DialogueSetting")) started.insert(F(row, "guideCallbackId"));
    for (const Row& row : content.Rows("PlotSetting")) started.insert(F(row, "unlock"));
    for (const Row& row : content.Rows("GuideSetting")) started.insert(F(row, "nextGuideId"));
    for (const Row& row : content.Rows("GuideSetting"))
        if (!started.count(F(row, "id"))) report.Add("GuideSetting", row, "no dialogue, plot or earlier step starts it");
}

// The first run starts without the comic's money, and its tutorial asks for a ten-draw after the
// role sheet has paid one day's income.
void CheckTutorialDraw(const Content& content, Report& report) {
    // A missing row yields NaN, the comparison below is then false, and its negation reports it.
    auto value = [&](long id) {
        const Row* row = content.Find("RoleHiddenValueSetting", id);
        return row ? Num(*row, "hiddenValue") : std::nan("");
    };
    // Each value is cut to a whole number before it is added. With a price of 16, a start of 100
    // and an income of 60 just pay the 160 for ten draws; a start of 99.9 counts as 99 and is
    // reported.
    if (!(std::trunc(value(923)) + std::trunc(value(924)) >= 10 * std::trunc(value(948))))
        report.Add("RoleHiddenValueSetting", "923", "the start money and one day's income pay the tutorial's ten-draw");
}

void CheckDialogues(const Content& content, Report& report) {
    const std::string table = "DialogueSetting";
    for (const Row& row : content.Rows(table)) {
        for (const char* field : {"lastGuide", "guideCallbackId"}) {
            const std::string& value = F(row, field);
            // Empty and "0" both mean that no tutorial step is attached, so only other values are
            // looked up.
            if (!value.empty() && value != "0" && !content.Has("GuideSetting", Int(value).value_or(0)))
                report.Check(table, row, field, "a tutorial step");
        }
        // The first field of a dialogue line is the speaker. It can be dereferenced here because
        // SpokenLinesError has already made sure that every field but the last is a whole number.
        report.Check(table, row, "content", SpokenLinesError(F(row, "content"), 4, [&](const std::vector<std::string>& parts) -> std::string {
            const long speaker = *Int(parts[0]);
            return speaker == -1 || content.Has("NpcCharacterSetting", speaker) ? "" : "speaker " + parts[0] + " is no character";
        }));
    }
}

void CheckAchievements(const Content& content, Report& report) {
    // The position gives the id: the first title belongs to 1001 and the 62nd to 1062. A title put
    // in between moves all later ones to another id, so new ones go at the end.
    static const std::vector<std::string> titles = {
        "赖着不死", "来度假的", "有钱人", "手真的不累吗", "单抽出奇迹", "也别一直抽咯", "长大了", "头铁", "给我上好货",
        "今儿的货不行啊", "惯犯", "嚯", "双黄", "三黄", "四黄", "五黄", "六黄", "七黄", "八黄", "九黄", "十黄", "省钱达人",
        "抠抠搜搜的", "留着买新英雄", "你是真能攒啊", "饿死", "渴死", "冷死", "发疯", "被打死", "我是有底线的", "杰哥不要啦",
        "坚决不赌", "我就不信了", "没有负债", "信用透支", "自力更生", "风雨无阻", "小试身手", "神偷", "到底是谁", "活菩萨",
        "结局1", "结局2", "结局3", "结局4", "结局5", "速通", "汉堡怪兽", "减肥达人", "特种兵", "欢乐时光", "喝到珠珠了",
        "荒野求生", "清新口气", "资深漫迷", "要用就用最好的", "这TM是彩蛋", "享受享受怎么了", "结局6", "结局7", "结局8"};
    const std::string table = "AchieveSetting";
    for (const Row& row : content.Rows(table)) {
        const long index = IdOf(row) - 1001;
        // The bounds are tested before the vector is read, and the || stops there for an id
        // outside 1001 to 1062.
        if (index < 0 || index >= static_cast<long>(titles.size()) || F(row, "title") != titles[index])
            report.Add(table, row, "title is the AchieveType name");
        const auto counts = Split(F(row, "count"), '|'), rewards = Split(F(row, "reward"), '|');
        // Tier and reward are paired by position, so a row with three counts needs three rewards.
        if (counts.size() != rewards.size()) report.Add(table, row, "count and reward have the same number of parts");
        // Every count must be larger than the one before: "1|5|10" passes, while "5|5" and "0|3"
        // are reported. After an unreadable count the last good one stays the measure for the
        // next.
        long previous = 0;
        for (const std::string& count : counts) {
            if (!(Int(count) > previous)) report.Check(table, row, "count", "rising positive whole numbers");
            previous = Int(count).value_or(previous);
        }
        for (const std::string& reward : rewards)
            if (!IsDigits(reward)) report.Check(table, row, "reward", "whole-number rewards");
        if (F(row, "des").empty()) report.Add(table, row, "des");
    }
}

void CheckEndings(const Content& content, Report& report) {
    for (const Row& row : content.Rows("GameOverSetting")) {
        const long id = IdOf(row);
        // 109 lies between the passing endings but is not one of them, so the range alone would be
        // wrong. Every other id must carry type 0.
        const bool passes = id == 108 || (id >= 110 && id <= 116);
        if (F(row, "type") != (passes ? "1" : "0")) report.Add("GameOverSetting", row, passes ? "type 1 for an ending that passes" : "type 0 for a failure");
        if (F(row, "picStr").empty() || F(row, "reason").empty() || F(row, "content").empty())
            report.Add("GameOverSetting", row, "picStr, reason and content");
    }
}

// A job carries its special rule when one of its level entries changes that hidden value.
void CheckJobs(const Content& content, Report& report) {
    const std::string table = "JobSetting";
    // The key is searched with a colon on both sides, so it matches as a whole field of an entry
    // and not as part of a longer number or inside a value.
    const std::map<long, std::string> special = {{1003, ":909:"}, {1004, ":943:"}, {1005, ":945:"}};
    for (const Row& row : content.Rows(table)) {
        const auto perks = Split(F(row, "jobDes"), '|'), levels = Split(F(row, "jobInfluence"), '|');
        // Perks and influence entries are counted apart, so four of one cannot hide a missing one
        // of the other.
        if (perks.size() != 4 || levels.size() != 4) report.Add(table, row, "four jobDes perks and four jobInfluence entries");
        for (const std::string& level : levels) report.Check(table, row, "jobInfluence", InfluenceEntryError(content, level));
        // Tests for the id before calling at(), which would throw for the jobs without a special
        // rule.
        if (special.count(IdOf(row)) && F(row, "jobInfluence").find(special.at(IdOf(row))) == std::string::npos)
            report.Add(table, row, "its levels carry the job's special rule " + special.at(IdOf(row)));
        // Compares two truth values, so it reports both job 1001 being locked and any other job
        // being unlocked.
        if ((IdOf(row) == 1001) != (F(row, "isUnlock") == "1")) report.Add(table, row, "only job 1001 is unlocked in a new save");
        if (F(row, "jobName").empty() || F(row, "buildDes").empty() || !OneOf(F(row, "isShowUp"), {"0", "1"}).empty())
            report.Add(table, row, "jobName, buildDes and isShowUp");
    }
}

void CheckTalents(const Content& content, Report& report) {
    const std::string table = "TalentSetting";
    // Counted over the whole table for the check at the end. Six good talents of which two exclude
    // a bad one need at least 6 bad ones; if seven excluded one, the number would be capped at 4
    // and 8 would do.
    size_t good = 0, bad = 0, excluded = 0;
    for (const Row& row : content.Rows(table)) {
        report.Check(table, row, "influence", InfluenceError(content, F(row, "influence")));
        if (F(row, "influence").empty()) report.Add(table, row, "a talent changes something");
        if (!(Int(F(row, "grade")) >= 1)) report.Add(table, row, "grade at least 1");
        if (F(row, "type") == "1") {
            ++good;
            const std::string& conflict = F(row, "confictId");
            if (!conflict.empty()) {
                ++excluded;
                const Row* other = content.Find(table, Int(conflict).value_or(0));
                // An excluded talent must exist and must not be a good one itself. A conflict that
                // is no number is looked up as 0, like an unknown id.
                if (!other || F(*other, "type") == "1") report.Check(table, row, "confictId", "a bad talent");
            }
        } else if (F(row, "type") == "0") {
            ++bad;
        } else {
            report.Add(table, row, "type 1 or 0");
        }
    }
    // four good talents can exclude at most four bad ones
    if (good < 4 || bad < 4 + std::min<size_t>(excluded, 4)) report.Add(table, "-", "four good and four bad talents left after exclusions");
}

void CheckBlessings(const Content& content, Report& report) {
    const std::string table = "HaxSetting";
    // Read from the job table, so a new job takes part in the type check and in the offer count
    // below without a change here.
    std::vector<long> jobs;
    for (const Row& job : content.Rows("JobSetting")) jobs.push_back(IdOf(job));
    for (const Row& row : content.Rows(table)) {
        const auto type = Int(F(row, "type"));
        // The type field shares one number between kinds: -1, a mode from 0 to 3 or a job id.
        // These stay apart because job ids start at 1001.
        if (!type || (!(*type >= -1 && *type <= 3) && std::find(jobs.begin(), jobs.end(), *type) == jobs.end()))
            report.Add(table, row, "type -1, a mode or a job id");
        report.Check(table, row, "statusReward", InfluenceError(content, F(row, "statusReward")));
        // As with the statuses, empty text is turned into an empty list, because Split would give
        // one empty entry and report it.
        for (const std::string& entry : F(row, "itemReward").empty() ? std::vector<std::string>{} : Split(F(row, "itemReward"), '|')) {
            const auto [id, count] = SplitFirst(entry, ':');
            const long kind = Int(id).value_or(0);
            // Beside item ids, exactly these four negative kinds are accepted; -3 is reported.
            const bool known = content.Has("ItemSetting", kind) || kind == -1 || kind == -2 || kind == -4 || kind == -5;
            if (!known || !Int(count)) report.Check(table, row, "itemReward", "entries of an item id or -1, -2, -4, -5 and a count");
        }
        for (const std::string& entry : F(row, "endReward").empty() ? std::vector<std::string>{} : Split(F(row, "endReward"), '|')) {
            const auto [kind, value] = SplitFirst(entry, ':');
            // The kind decides how the value is read: with 1 it must be the id of an existing
            // status, with -1 any whole number.
            if (!(kind == "1" && IsStatusId(content, value)) && !(kind == "-1" && Int(value)))
                report.Check(table, row, "endReward", "entries of 1 and a status or -1 and money");
        }
        const auto lasting = Int(F(row, "continueTime"));
        if (!lasting || !(*lasting == -1 || *lasting >= 1)) report.Add(table, row, "continueTime -1 or at least 1");
        // An optional compares equal to -1 only when it holds a value, so an unreadable time is
        // not reported a second time here.
        if (!F(row, "endReward").empty() && lasting == -1) report.Add(table, row, "an end reward needs a blessing that ends");
        if (F(row, "haxName").empty() || F(row, "haxEffect").empty()) report.Add(table, row, "haxName and haxEffect");
    }
    // two offers of three, and spares for the re-roll, which draws from mode 0 and the job only
    for (long mode : {0L, 1L})
        for (long job : jobs) {
            // An unreadable type becomes -99, which matches no mode and no job, so such a row does
            // not swell the numbers.
            const auto offerable = RowsWhere(content, table, [&](const Row& r) {
                const long type = Int(F(r, "type")).value_or(-99);
                return type == -1 || type == mode || type == job;
            });
            // Counted apart from the offers: rows of type -1 and rows of mode 1 do not count as
            // spares, so a job can have six offers and still too few spares.
            const auto spares = RowsWhere(content, table, [&](const Row& r) {
                const long type = Int(F(r, "type")).value_or(-99);
                return type == 0 || type == job;
            });
            // Six is two offers of three. Each combination of mode and job is judged alone,
            // because a blessing bound to one job is of no use to another.
            if (offerable.size() < 6 || spares.size() < 3)
                report.Add(table, "-", "mode " + std::to_string(mode) + " and job " + std::to_string(job) + " have six offers and three re-roll spares");
        }
}

void CheckUpgrades(const Content& content, Report& report) {
    const std::string table = "ItemTreeSetting";
    for (const Row& row : content.Rows(table)) {
        const std::string& card = F(row, "cardId");
        if (!content.Has("ItemSetting", Int(card).value_or(0))) report.Check(table, row, "cardId", "an item");
        // For card 104 the text "1:104:2:+5" has the class at position 0, the card at 2 to 4, the
        // property at 6, a colon at 7 and the value from 8 on. The length is tested before
        // positions 6 and 7 are read, and a length above 8 means there is a value.
        const std::string& influence = F(row, "influence");
        // the shop reads the value from the ninth character: class, three-digit id and property
        const bool shaped = influence.rfind("1:" + card + ":", 0) == 0 && card.size() == 3 && influence.size() > 8 &&
                            influence[7] == ':' && std::string_view("123").find(influence[6]) != std::string_view::npos;
        // The shape goes first and the general influence grammar second, so a misplaced character
        // is reported with the form the shop needs.
        report.Check(table, row, "influence", shaped ? InfluenceEntryError(content, influence) : "1:<item id>:<property>:<value> on its card");
        if (!F(row, "hiddenInfluence").empty()) report.Check(table, row, "hiddenInfluence", InfluenceError(content, F(row, "hiddenInfluence")));
        const std::string& des = F(row, "influenceDes");
        if (des.empty() || des.find_first_of(":|") != std::string::npos) report.Check(table, row, "influenceDes", "filled, without : or |");
        const auto most = Int(F(row, "maxCount"));
        // One price serves for every purchase, otherwise there must be at least maxCount prices.
        // With a maxCount of 3, "100" and "100|200|300" pass and "100|200" is reported; additional
        // prices are accepted.
        const auto prices = Split(F(row, "cost"), '|');
        if (!most || *most < 1) report.Add(table, row, "maxCount at least 1");
        if (!std::all_of(prices.begin(), prices.end(), [](const std::string& p) { return IsDigits(p); }) ||
            (prices.size() != 1 && most && static_cast<long>(prices.size()) < *most))
            report.Check(table, row, "cost", "one price or a price for every purchase");
    }
}

void CheckNews(const Content& content, Report& report) {
    const std::string table = "NewsSetting";
    // Counted by the type text. Reading a type that never occurred creates an entry of 0, so the
    // checks after the loop need no test for a missing section.
    std::map<std::string, size_t> sections, repeatable;
    for (const Row& row : content.Rows(table)) {
        const std::string& type = F(row, "type");
        if (!OneOf(type, {"", "0", "1", "2", "3", "4"}).empty()) report.Add(table, row, "type empty (a follow-up) or 0 to 4");
        ++sections[type];
        // A repeatable row is counted in both maps, so subtracting the repeatable ones from the
        // section cannot go below zero, although the numbers are unsigned.
        if (F(row, "isRepeat") == "1") ++repeatable[type];
        const std::string& item = F(row, "itemId");
        if (!item.empty() && !content.Has("ItemSetting", Int(item).value_or(0))) report.Check(table, row, "itemId", "an item");
        const std::string& rate = F(row, "influenceRate");
        // True when just one of the two fields is filled, so an item without a rate is reported as
        // well as a rate without an item.
        if (item.empty() != rate.empty()) report.Add(table, row, "influenceRate exactly when itemId is set");
        if (!rate.empty()) {
            // "5" is a fixed rate and "-3,8" a range. The bounds may be equal but not reversed,
            // and both must be whole numbers.
            const auto bounds = Split(rate, ',');
            const bool ok = (bounds.size() == 1 && Int(bounds[0])) ||
                            (bounds.size() == 2 && Int(bounds[0]) && Int(bounds[1]) && *Int(bounds[0]) <= *Int(bounds[1]));
            if (!ok) report.Check(table, row, "influenceRate", "n or lo,hi");
        }
        if (!F(row, "nextNewsId").empty()) report.Check(table, row, "nextNewsId", IdListError(content, table, F(row, "nextNewsId")));
        if (!Int(F(row, "newsTypeId")) || !(Num(row, "proba") > 0) || !OneOf(F(row, "isHidden"), {"0", "1"}).empty() ||
            !OneOf(F(row, "isRepeat"), {"0", "1"}).empty())
            report.Add(table, row, "newsTypeId, a positive proba, isHidden and isRepeat");
        // Only type 0 needs a title of its own; the other types are content with their text.
        if (F(row, "content").empty() || (type == "0" && F(row, "title").empty())) report.Add(table, row, "content, and a title for a headline");
    }
    // about fifteen Sundays of a run: headlines and filler stories that do not run out
    if (sections["0"] - repeatable["0"] < 15 || repeatable["0"] == 0) report.Add(table, "-", "fifteen headlines and one that may repeat");
    for (const char* type : {"1", "3", "4"})
        if (sections[type] < 12 || repeatable[type] == 0)
            report.Add(table, "-", std::string("section ") + type + " has twelve stories and one that may repeat");
    // The type "2" section has its own demand, a single row; how that story goes on is checked by
    // CheckMissingPerson.
    if (sections["2"] == 0) report.Add(table, "-", "a missing-person story");
}

void CheckOrders(const Content& content, Report& report) {
    // One sum per weather across all star rows. The percentages of one weather stand in one
    // column, so it is the columns and not the rows that must reach 100.
    double columns[4] = {0, 0, 0, 0};
    for (const Row& row : content.Rows("OrderStarProbaSetting")) {
        const auto parts = Split(F(row, "weatherProba"), '|');
        if (parts.size() != 4) report.Check("OrderStarProbaSetting", row, "weatherProba", "four percentages");
        // An unreadable part counts as -1000, which throws its column far off 100, so it cannot go
        // unnoticed. The bound of 4 keeps a row with too many parts inside the array.
        for (size_t i = 0; i < parts.size() && i < 4; ++i) columns[i] += Number(parts[i]).value_or(-1000);
    }
    // Compared exactly, without a tolerance: sums of whole percentages are exact in a double,
    // while fractions such as 33.3 might miss 100 by a rounding step.
    for (int weather = 0; weather < 4; ++weather)
        if (columns[weather] != 100) report.Add("OrderStarProbaSetting", "-", "weather " + std::to_string(weather) + " column sums to 100");
    for (const Row& row : content.Rows("OrderItemProbaSetting")) {
        // Unreadable odds make the sum NaN, which is unequal to 100, so the row is reported.
        if (Num(row, "SRProba") + Num(row, "RProba") + Num(row, "AProba") != 100) report.Add("OrderItemProbaSetting", row, "sums to 100");
        if (IdOf(row) >= 3 && Num(row, "AProba") != 0) report.Add("OrderItemProbaSetting", row, "classes 3 and 4 ask for no A card");
        if (IdOf(row) == 4 && Num(row, "RProba") != 0) report.Add("OrderItemProbaSetting", row, "class 4 asks for no R card");
    }
}

void CheckTraders(const Content& content, Report& report) {
    const std::string table = "SwitchNPCSetting";
    // The row is tested before its fields are read, and one message covers both a missing row and
    // a wrong mark.
    const Row* robber = content.Find(table, 101);
    if (!robber || F(*robber, "leaveInfluence") != "强盗") report.Add(table, "101", "the robber, leaveInfluence 强盗");
    const Row* ajie = content.Find(table, 103);
    if (!ajie || F(*ajie, "npcName") != "阿杰" || F(*ajie, "dealInfluence") != "阿杰") report.Add(table, "103", "阿杰, dealInfluence 阿杰");
    // Counts the traders a condition fits, so each of the following lines can demand at least one
    // of a kind.
    auto count = [&](const std::function<bool(const Row&)>& keep) { return RowsWhere(content, table, keep).size(); };
    if (!count([](const Row& r) { return F(r, "dealInfluence") == "小弟"; })) report.Add(table, "-", "a 小弟 trader");
    if (!count([](const Row& r) { return F(r, "cardType") == "-1"; })) report.Add(table, "-", "ordinary traders");
    if (!count([](const Row& r) { return F(r, "cardType") != "-1"; })) report.Add(table, "-", "special traders");
    // Both conditions must hold for the same trader. Without such a row a low score could leave no
    // ordinary trader to come.
    if (!count([](const Row& r) { return F(r, "showUpScore") == "0" && F(r, "cardType") == "-1"; }))
        report.Add(table, "-", "an ordinary trader that every score reaches");
    for (const Row& row : content.Rows(table)) {
        const std::string& type = F(row, "cardType");
        // A trader may ask for any classis that some item really has, so the accepted grades
        // follow the item table; "-1" and "Pill" are accepted as they stand.
        const bool typeOk = type == "-1" || type == "Pill" ||
                            !RowsWhere(content, "ItemSetting", [&](const Row& item) { return F(item, "classis") == type; }).empty();
        if (!typeOk) report.Check(table, row, "cardType", "-1, Pill or a card class");
        if (!(Num(row, "proba") > 0) || !(Int(F(row, "showUpScore")) >= 0)) report.Add(table, row, "a positive weight and a showUpScore");
        if (F(row, "npcName").empty() || F(row, "startTalk").empty() || F(row, "dealTalk").empty() || F(row, "leaveTalk").empty())
            report.Add(table, row, "name and the three lines");
        if (!OneOf(F(row, "isSpecial"), {"0", "1"}).empty()) report.Add(table, row, "isSpecial 0 or 1");
    }
}

// Cost and reward lists of a work event: name$amount entries joined by '|'.
std::string WorkListError(std::string_view text, const std::set<std::string>& names, bool costs) {
    // A choice may cost nothing, but it must give something, so empty text is good for costs and
    // an error for rewards.
    if (text.empty()) return costs ? "" : "no reward";
    for (const std::string& entry : Split(text, '|')) {
        // "体力$-5" is a cost and "汉堡$2" a reward. An entry without '$' has an empty amount and is
        // refused as one that is no number.
        const auto [name, amount] = SplitFirst(entry, '$');
        if (!names.count(name)) return "name " + Quote(name) + " is not known";
        const auto value = Int(amount);
        // Costs must be below 0 and rewards above 0, so an amount of 0 fails in both lists.
        if (!value || (costs ? *value >= 0 : *value <= 0)) return "amount " + Quote(amount) + (costs ? " is not a loss" : " is not a gain");
    }
    return "";
}

void CheckWorkEvents(const Content& content, Report& report) {
    const std::string table = "WorkingEventSetting";
    // The names a work event may take from; the texts must match exactly. Rewards have a longer
    // list of their own, and of these names 信用点 alone is in both.
    const std::set<std::string> costs = {"信用点", "温度", "体力", "饮水", "精神"};
    // From 压缩饼干 on these are the names that kItems fixes for the items 102 to 114, so renaming a
    // card means changing both lists.
    const std::set<std::string> rewards = {"信用点", "饮水卡", "食物卡", "精神卡", "温度卡", "SR卡", "R卡", "A卡", "压缩饼干", "沙拉", "汉堡",
                                           "矿泉水", "奶茶", "冰可乐", "薄荷糖", "漫画书", "镇定剂", "布洛芬", "头孢", "安眠药", "煤炭"};
    // Collects the favour ranges of each character while the rows are read, for the coverage test
    // after the loop. Rows with an unreadable range are reported and left out.
    std::map<long, std::vector<std::pair<long, long>>> bands;
    for (const Row& row : content.Rows(table)) {
        const auto bounds = Split(F(row, "like"), ',');
        const auto lo = bounds.size() == 2 ? Int(bounds[0]) : std::nullopt, hi = bounds.size() == 2 ? Int(bounds[1]) : std::nullopt;
        if (!lo || !hi || *lo > *hi) report.Check(table, row, "like", "lo,hi");
        else bands[Int(F(row, "npcId")).value_or(0)].emplace_back(*lo, *hi);
        // Both options of an event are checked in the same way: need1 and need2 as costs, reward1
        // and reward2 as gains.
        for (const char* field : {"need1", "need2"}) report.Check(table, row, field, WorkListError(F(row, field), costs, true));
        for (const char* field : {"reward1", "reward2"}) report.Check(table, row, field, WorkListError(F(row, field), rewards, false));
        for (const char* field : {"dialogue", "eventInfo", "option1", "option2", "endContent1", "endContent2"})
            if (F(row, field).empty()) report.Add(table, row, std::string(field) + " is filled");
    }
    for (long npc : kNpcs)
        for (long favour = 0; favour <= 100; ++favour) {
            // A character without any event gets an empty list here, so favour 0 is the one
            // reported.
            const auto& ranges = bands[npc];
            // The lower bound is exclusive unless it is 0. With "0,30" and "30,60" a favour of 30
            // belongs to the first band and 31 to the second; "31,60" after "0,30" would leave 31
            // without an event.
            const bool admitted = std::any_of(ranges.begin(), ranges.end(), [&](const auto& band) {
                return favour <= band.second && (favour > band.first || band.first == 0);
            });
            if (!admitted) {
                report.Add(table, "-", "character " + std::to_string(npc) + " has a work event at favour " + std::to_string(favour));
                // One gap per character is enough to show the fault in the bands; going on would
                // list every favour inside it.
                break;
            }
        }
}

void CheckChallenges(const Content& content, Report& report) {
    const std::string table = "SpecialEventSetting";
    for (const char* classi : {"102", "103", "104"})
        if (RowsWhere(content, table, [&](const Row& r) { return F(r, "classi") == classi; }).size() < 2)
            report.Add(table, "-", std::string("class ") + classi + " has two rows");
    for (const Row& row : content.Rows(table)) {
        if (!OneOf(F(row, "classi"), {"102", "103", "104"}).empty()) report.Add(table, row, "classi 102, 103 or 104");
        // The reward names its status by text and not by id, so it must equal a statusName
        // exactly.
        if (RowsWhere(content, "RoleStatusSetting", [&](const Row& s) { return F(s, "statusName") == F(row, "reward"); }).empty())
            report.Check(table, row, "reward", "a status name");
    }
}

void CheckThiefBudgets(const Content& content, Report& report) {
    const std::string table = "ThiefProbaSetting";
    std::set<long> values;
    // Counts rows and not different values, so two rows with the same other budget satisfy the
    // check below.
    size_t refills = 0;
    for (const Row& row : content.Rows(table)) {
        const auto value = Int(F(row, "value"));
        if (!value || !(Num(row, "proba") > 0)) report.Add(table, row, "a whole-number budget and a positive weight");
        // Only readable budgets enter the set; the row with a bad one was reported in the line
        // above.
        if (value) values.insert(*value);
        if (value && *value != 5 && *value != 20 && *value != 80 && *value != 500) ++refills;
    }
    // Each of the four budgets must occur as a row's value; on which row it stands does not
    // matter.
    for (long budget : {500L, 5L, 20L, 80L})
        if (!values.count(budget)) report.Add(table, "-", "the budget " + std::to_string(budget));
    if (refills < 2) report.Add(table, "-", "two budgets besides 5, 20, 80 and 500 for the refill");
}

// Figures per market talk group; the market template places that many figures in each group.
const std::map<long, long> kTalkGroupSizes = {{1, 3},  {2, 2},  {3, 2},  {4, 2},  {5, 2},  {6, 1},  {7, 2},  {8, 2}, {9, 2},
                                              {10, 2}, {11, 2}, {12, 2}, {13, 2}, {14, 2}, {15, 2}, {16, 1}, {17, 2}};

void CheckMarketTalk(const Content& content, Report& report) {
    const std::string table = "MarketPlotSetting";
    // Walks the groups that must exist, so a group without any conversation is noticed; the loop
    // over the rows could not show that.
    for (const auto& entry : kTalkGroupSizes) {
        const std::string group = std::to_string(entry.first);
        if (RowsWhere(content, table, [&](const Row& r) { return F(r, "talkGroup") == group; }).size() < 3)
            report.Add(table, "-", "talk group " + group + " has three conversations");
    }
    for (const Row& row : content.Rows(table)) {
        const auto found = kTalkGroupSizes.find(Int(F(row, "talkGroup")).value_or(0));
        if (found == kTalkGroupSizes.end()) {
            report.Add(table, row, "talkGroup 1 to 17");
            // Without a group there is no size to compare the talkers with, so the spoken lines of
            // this row are not checked.
            continue;
        }
        report.Check(table, row, "content", SpokenLinesError(F(row, "content"), 2, [&](const std::vector<std::string>& parts) -> std::string {
            // Talkers count from 0: group 1 with its three figures allows 0, 1 and 2, and a group
            // of one figure allows 0 only.
            const long talker = *Int(parts[0]);
            return talker >= 0 && talker < found->second ? "" : "talker " + parts[0] + " is outside the group";
        }));
    }
}

void CheckLists(const Content& content, Report& report) {
    for (const auto& [table, field, least] : {std::tuple{"TipsSetting", "content", 40}, std::tuple{"CrimeSetting", "crimeContent", 30},
                                              std::tuple{"GameStyleDesInfoSetting", "content", 8}}) {
        // The least number is a demand on variety: a table can be valid row by row and still be
        // too short.
        if (content.Rows(table).size() < static_cast<size_t>(least))
            report.Add(table, "-", "at least " + std::to_string(least) + " rows");
        for (const Row& row : content.Rows(table))
            if (F(row, field).empty()) report.Add(table, row, std::string(field) + " is filled");
    }
}

// The reward ladders: "needed:gift" rungs (the new track "needed:normal|video"), ending in "-1".
void CheckOnlineRecord(const Content& content, Report& report) {
    const nlohmann::json& record = content.OnlineRecord();
    // Every key is reported by itself, and when the file is no object at all each of them is. That
    // is why the object test is repeated inside the loop and the function returns only after it.
    for (const char* key : {"mousePanelDic", "newMousePanelDic", "latestVersion", "wrongVersion", "updateApkReward",
                            "defaultSelectModel", "isCrimeTipsOpen", "toponWeight", "qqGroup"})
        if (!record.is_object() || !record.contains(key) || !record[key].is_string()) report.Add("OnlineRecord", key, "present as text");
    if (!record.is_object()) return;
    auto text = [&](const char* key) { return record.value(key, std::string()); };
    for (const auto& [key, gifts] : {std::pair{"mousePanelDic", size_t{1}}, std::pair{"newMousePanelDic", size_t{2}}}) {
        // The ladder is JSON written inside a JSON string, so it is parsed a second time. The
        // ordered type keeps the rungs as they are written; the ordinary one would sort the keys
        // as text and put "10" before "2".
        const nlohmann::ordered_json ladder = nlohmann::ordered_json::parse(text(key), nullptr, false);
        if (!ladder.is_object() || ladder.empty()) {
            report.Add("OnlineRecord", key, "a JSON object of rungs");
            continue;
        }
        // Starting at -1 lets the first rung need 0. The key counter rises with every rung, the
        // final "-1" rung included.
        long previous = -1, expectedKey = 0;
        std::string last;
        for (const auto& [rung, value] : ladder.items()) {
            // Remembers the text of the latest rung, so that after the loop it holds the last one
            // for the test on the end of the ladder. A rung that is no string counts as empty and
            // is reported.
            last = value.is_string() ? value.get<std::string>() : "";
            if (rung != std::to_string(expectedKey++)) report.Add("OnlineRecord", std::string(key) + " " + rung, "keys 0, 1, 2 and so on");
            if (last == "-1") continue;
            // "20:SR&2" needs 20 and gives one gift of 2 SR, which fits the old track;
            // "20:B&5|R&1" gives two gifts, as the new track demands. Each rung must need more
            // than the one before.
            const auto [needed, rest] = SplitFirst(last, ':');
            const auto parts = Split(rest, '|');
            bool ok = Int(needed) > previous && parts.size() == gifts;
            for (const std::string& gift : parts) {
                const auto [letter, count] = SplitFirst(gift, '&');
                ok = ok && (letter == "B" || letter == "R" || letter == "SR" || letter == "SSR" || letter == "Fate") && Int(count) > 0;
            }
            if (!ok) report.Add("OnlineRecord", std::string(key) + " " + rung, "rising needed:letter&count rungs, " + Quote(last));
            // An unreadable need leaves the former one in force, so one bad rung does not cause
            // complaints about the following ones.
            previous = Int(needed).value_or(previous);
        }
        if (last != "-1") report.Add("OnlineRecord", key, "ends in a -1 rung");
    }
    // Like the ladders, this value is JSON inside a string. Text that is no JSON gives a discarded
    // value, which is no array either.
    if (!nlohmann::json::parse(text("wrongVersion"), nullptr, false).is_array()) report.Add("OnlineRecord", "wrongVersion", "a JSON array");
    if (text("latestVersion").empty()) report.Add("OnlineRecord", "latestVersion", "filled");
    if (text("qqGroup").empty()) report.Add("OnlineRecord", "qqGroup", "a chat-group key, so the link opens a group");
    const auto mode = Int(text("defaultSelectModel"));
    if (!mode || *mode < 0 || *mode > 3) report.Add("OnlineRecord", "defaultSelectModel", "a game mode");
    if (!Number(text("toponWeight"))) report.Add("OnlineRecord", "toponWeight", "a number");
}

// Prose travels next to ':' and '|' grammars (popups, typed lines); only the grammar fields and the
// mode screen's line breaks may hold the ASCII separators.
void CheckProse(const Content& content, Report& report) {
    // Fields are listed by name alone, so an entry exempts that field in every table. A field not
    // named here counts as prose, so a new one is checked without further work.
    const std::set<std::string> grammar = {
        "id",          "influence",   "effect",       "statusReward", "itemReward", "endReward",    "content",
        "choose",      "endContent",  "jobDes",       "jobInfluence", "need1",      "need2",        "reward1",
        "reward2",     "nextNewsId",  "weatherProba", "count",        "reward",     "conflictId",   "isEndGuideStage",
        "hiddenInfluence", "cost",    "emojiIconList", "influenceRate", "like"};
    for (const auto& [table, fields] : content.RowClasses())
        for (const Row& row : content.Rows(table))
            for (const std::string& field : fields) {
                const bool prose = !grammar.count(field) && !(table == "GameModelSetting" && field == "influenceDes");
                // The name content stands in the list above for the tables of spoken lines. In
                // these five tables it is plain prose, so they are brought back into the check.
                const bool spoken = field == "content" && (table == "TipsSetting" || table == "NewsSetting" || table == "GameStyleDesInfoSetting" ||
                                                          table == "EventSetting" || table == "GameOverSetting");
                if ((prose || spoken) && F(row, field).find_first_of(":|") != std::string::npos)
                    report.Check(table, row, field, "prose uses the full-width ： and ｜");
            }
}

// Every text of every table must be drawable with the shipped face of Noto Sans CJK SC.
void CheckGlyphs(const Content& content, Report& report) {
    eng::FontLibrary font(std::vector<eng::FontLibrary::FontFile>{{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2}});
    std::string error;
    if (!font.Open(std::nullopt, &error)) {
        report.Add("font", "-", error);
        return;
    }
    auto scan = [&](const std::string& table, const std::string& row, const std::string& field, const std::string& text) {
        // Next moves the offset behind the code point it has read, so the loop goes through
        // characters and not bytes.
        for (size_t offset = 0; offset < text.size();) {
            const char32_t code = eng::Utf8::Next(text, offset);
            // The replacement code is a breach even if the font has a glyph for it, so text that
            // did not decode cannot pass.
            if (code == eng::Utf8::kReplacement || !font.HasGlyph(code)) {
                std::ostringstream hex;
                // Turned into an integer first, so that the stream prints the code's number in
                // hexadecimal and the breach reads like U+4E00.
                hex << std::hex << std::uppercase << static_cast<uint32_t>(code);
                report.Add(table, row, field + " has U+" + hex.str() + " which the font lacks");
            }
        }
    };
    // The inner loop goes over what the row holds and not over the declared fields. An absent
    // value has no entry and nothing to draw.
    for (const auto& [table, fields] : content.RowClasses())
        for (const Row& row : content.Rows(table))
            for (const auto& [field, value] : row) scan(table, F(row, "id"), field, value);
    if (content.OnlineRecord().is_object())
        for (const auto& [key, value] : content.OnlineRecord().items())
            if (value.is_string()) scan("OnlineRecord", key, key, value.get<std::string>());
}

// ---- texts as their screens show them -----------------------------------------------------------

// The screens that turn the two characters backslash and n into a line break; every other text is
// shown as it stands (the status tooltip, the game-over text, the mode choice, a finger tip...).
bool MakesLineBreaks(const std::string& table, const std::string& field, const Row& row) {
    return (table == "GameStyleDesInfoSetting" && field == "content") || (table == "NewsSetting" && field == "content") ||
           (table == "ItemSetting" && field == "des") || (table == "GuideSetting" && field == "guideTips" && F(row, "guideType") != "1");
}

void CheckLineBreaks(const Content& content, Report& report) {
    for (const auto& [table, fields] : content.RowClasses())
        for (const Row& row : content.Rows(table))
            for (const std::string& field : fields) {
                const std::string& text = F(row, field);
                // Tested first and reported once: with a real break in the text the backslash test
                // is skipped for this field.
                if (text.find('\n') != std::string::npos) {
                    report.Add(table, row, field + " holds a real line break; the tables write one as backslash n");
                    continue;
                }
                const bool breaks = MakesLineBreaks(table, field, row);
                // Moves on by two, so a good pair is stepped over as a whole. A backslash at the
                // very end, or before any letter but n, is reported, and so is the first of two in
                // a row. The end is tested before the next character is read.
                for (size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 2))
                    if (!breaks || at + 1 == text.size() || text[at + 1] != 'n') {
                        report.Add(table, row, field + (breaks ? " has a backslash that is no line break" : " is shown as written, so it holds no backslash"));
                        break;
                    }
            }
}

void CheckTripCosts(const Content& content, Report& report) {
    for (const Row& row : content.Rows("WeatherSetting")) {
        // Looks into the row itself, because F returns empty text both for an absent field and for
        // an empty one, and that difference is what this rule is about.
        const auto effect = row.find("effect");
        if (effect != row.end() && effect->second.empty()) report.Add("WeatherSetting", row, "an empty effect is left out: the market chills whenever one is present");
    }
}

// A card face builds its effect text from the current use effects when effectDes holds a '[';
// a number written anywhere else would not follow the card's upgrades. The upgrade popup writes the
// card's name in front of the upgrade's text.
void CheckCardFaces(const Content& content, Report& report) {
    for (const Row& row : content.Rows("ItemSetting")) {
        const std::string& text = F(row, "effectDes");
        // A digit is allowed only in a text that holds '[' somewhere, since such a text is built
        // anew with the current amounts. Full-width digits are not looked for.
        if (text.find('[') == std::string::npos && text.find_first_of("0123456789") != std::string::npos)
            report.Check("ItemSetting", row, "effectDes", "an amount is written by the card face: use the [..] form");
    }
    for (const Row& row : content.Rows("ItemTreeSetting")) {
        const Row* card = content.Find("ItemSetting", Int(F(row, "cardId")).value_or(0));
        // The name is tested for being empty first, because every text begins with an empty one.
        // rfind from position 0 finds the name at the beginning only, so naming the card later in
        // the text is accepted.
        if (card && !F(*card, "itemName").empty() && F(row, "influenceDes").rfind(F(*card, "itemName"), 0) == 0)
            report.Check("ItemTreeSetting", row, "influenceDes", "the popup already writes the card's name in front");
    }
}

// The paper prints only the last missing-person row; its follow-ups are what tell the story on.
void CheckMissingPerson(const Content& content, Report& report) {
    const auto rows = RowsWhere(content, "NewsSetting", [](const Row& r) { return F(r, "type") == "2"; });
    // The lack of any such row is reported by CheckNews, so this rule stays silent.
    if (rows.empty()) return;
    // RowsWhere keeps table order, so back() is the last row of the table. Adding a newer row at
    // the end moves this demand to that row.
    const std::string& next = F(*rows.back(), "nextNewsId");
    if (next.empty() || Split(next, '|').size() < 2) report.Add("NewsSetting", *rows.back(), "the missing-person story goes on in at least two ways");
}

// ---- arithmetic of influences ------------------------------------------------------------------
// What the rules below need of the rule engine's influence strings, read as the engine applies
// them; the model's own parser takes this over once the tests can build it.

// An item's worth after the given influence strings, read by the model's own reader: each item entry
// on its worth adds its number when it targets every item (-1), the item's id or its type.
double WorthUnder(const Row& item, const std::vector<std::string>& influences) {
    // Entries add up one after another: an item of type 2 with worth 8 comes to 7 under +2 for
    // every item and -3 for type 2. Entries on other properties or for other items change nothing.
    double worth = Num(item, "worth");
    // No list is passed for problems, because malformed influences are reported by the rules of
    // their own tables.
    for (const std::string& influence : influences)
        for (const InfluenceData& entry : InfluenceData::Parse(influence, nullptr)) {
            const bool onWorth = entry.type == static_cast<int32_t>(InfluenceClass::Item) &&
                                 entry.targetProp == static_cast<int32_t>(ItemInfluenceValue::ItemWorth);
            // Compared as text with both the id and the type of the item. That works because item
            // ids above 100 cannot be mistaken for the types 1 to 6.
            const std::string target = std::to_string(entry.target);
            if (onWorth && (entry.target == -1 || target == F(item, "id") || target == F(item, "itemType")))
                worth += entry.number.value_or(0.f);
        }
    return worth;
}

// A role hidden value after the given influence strings in order, each role entry on that key
// applied once by the model's own operation reader, in 32-bit floats as in play.
double RoleValueUnder(double value, long key, const std::vector<std::string>& influences) {
    // Narrowed to float before the first operation and widened only on return, so rounding builds
    // up as the entries are applied.
    float current = static_cast<float>(value);
    // The order matters as soon as entries add and multiply: 1 with +1 and then *2 gives 4, the
    // other way round 3. Callers must pass the influences in the order in which the run applies
    // them.
    for (const std::string& influence : influences)
        for (const InfluenceData& entry : InfluenceData::Parse(influence, nullptr))
            if (entry.type == static_cast<int32_t>(InfluenceClass::RoleHidden) && entry.target == key) entry.operation.Apply(current, 1);
    return current;
}

std::vector<std::string> InfluencesOf(const Content& content, const std::string& table, const std::string& field) {
    std::vector<std::string> influences;
    for (const Row& row : content.Rows(table)) influences.push_back(F(row, field));
    return influences;
}

// A job's influence at each level: its first entries, one more per level.
std::vector<std::string> JobLevels(const Row& job) {
    std::vector<std::string> levels;
    // Grows from round to round and is stored each time: "a|b|c" gives "a", "a|b" and "a|b|c".
    // What is stored is a copy, so later growth does not change earlier levels.
    std::string level;
    for (const std::string& entry : Split(F(job, "jobInfluence"), '|')) {
        level += (level.empty() ? "" : "|") + entry;
        levels.push_back(level);
    }
    return levels;
}

// The exchange and the blind boxes raise a spent budget to 2 before each pick, so at least two cards
// that both can lay must stay that cheap in every weather, whatever one blessing, talent or job
// level adds on top.
constexpr double kRefillBudget = 2;

void CheckCheapCards(const Content& content, Report& report) {
    // The empty source stands for the weather alone, so that case is tried like the others.
    std::vector<std::string> sources = {""};
    for (const char* table : {"HaxSetting", "TalentSetting"})
        for (const std::string& influence : InfluencesOf(content, table, table == std::string("HaxSetting") ? "statusReward" : "influence"))
            sources.push_back(influence);
    for (const Row& job : content.Rows("JobSetting"))
        for (const std::string& level : JobLevels(job)) sources.push_back(level);
    // Tries every weather with every source. One source is added at a time and not several
    // together, as the rule promises it for any one of them.
    for (const Row& weather : content.Rows("WeatherSetting"))
        for (const std::string& source : sources) {
            // A card counts when it can turn up in both places, with both weights above 0, and its
            // worth is 2 or less. A worth of 3 under a weather of -1 just fits; a source adding 1
            // puts it out again.
            const auto cheap = RowsWhere(content, "ItemSetting", [&](const Row& item) {
                return Num(item, "switchProba") > 0 && Num(item, "thiefProba") > 0 &&
                       WorthUnder(item, {F(weather, "influence"), source}) <= kRefillBudget;
            });
            if (cheap.size() < 2)
                report.Add("WeatherSetting", weather, "with " + Quote(source) + " fewer than two tradeable cards are worth at most 2");
        }
}

// Hidden values that the rules compare with a uniform draw in [0, 1].
constexpr long kChances[] = {906, 907, 908, 909, 925, 932, 935, 936, 941, 942, 943, 945};

// Every way a run can start, as groups of alternatives in the order the run start applies them:
// the sunny weather, the mode, the job at each level, two good and two bad talents (a good talent's
// excluded bad one is not offered beside it), then the first night's statuses: one state of each
// need, and each of the night's four chance statuses or not.
std::vector<std::vector<std::vector<std::string>>> RunStarts(const Content& content) {
    // Three levels deep: the outer list holds the groups in order, a group holds its alternatives,
    // and an alternative is a list of influences that are applied together. A run takes one
    // alternative from each group.
    std::vector<std::vector<std::vector<std::string>>> groups;
    const Row* sun = content.Find("WeatherSetting", 0);
    // One alternative only. Without a row for weather 0 it carries an empty influence, so the
    // group still changes nothing instead of being empty.
    groups.push_back({{sun ? F(*sun, "influence") : ""}});
    groups.emplace_back();
    // Mode 0 counts as no influence whatever its field holds, in the same way as in CheckLastDay.
    for (const Row& mode : content.Rows("GameModelSetting")) groups.back().push_back({IdOf(mode) == 0 ? "" : F(mode, "influence")});
    groups.emplace_back();
    for (const Row& job : content.Rows("JobSetting"))
        for (const std::string& level : JobLevels(job)) groups.back().push_back({level});
    const auto good = RowsWhere(content, "TalentSetting", [](const Row& r) { return F(r, "type") == "1"; });
    const auto bad = RowsWhere(content, "TalentSetting", [](const Row& r) { return F(r, "type") != "1"; });
    groups.emplace_back();
    // Inner indices start behind the outer ones, so each pair appears once. Four good and four bad
    // talents without exclusions make 6 times 6, that is 36 alternatives.
    for (size_t a = 0; a < good.size(); ++a)
        for (size_t b = a + 1; b < good.size(); ++b)
            for (size_t c = 0; c < bad.size(); ++c)
                for (size_t d = c + 1; d < bad.size(); ++d) {
                    // A bad talent is left out when either of the two good ones names it, so
                    // combinations that cannot be offered do not widen the range.
                    const auto excluded = [&](const Row* talent) {
                        return F(*talent, "id") == F(*good[a], "confictId") || F(*talent, "id") == F(*good[b], "confictId");
                    };
                    if (!excluded(bad[c]) && !excluded(bad[d]))
                        groups.back().push_back({F(*good[a], "influence"), F(*good[b], "influence"), F(*bad[c], "influence"), F(*bad[d], "influence")});
                }
    for (int classi = 0; classi <= 3; ++classi) {
        groups.emplace_back();
        // Takes only the rows without condition2. It holds a number of nights, and this is about
        // the first one.
        for (const Row* status : RowsWhere(content, "RoleStatusSetting", [&](const Row& r) {
                 return F(r, "classi") == std::to_string(classi) && F(r, "condition2").empty();
             }))
            groups.back().push_back({F(*status, "influence")});
    }
    // Each status forms a group of its own with two alternatives: the empty list, for a night on
    // which it was not given, and its influence. The four can therefore meet in any combination.
    for (const char* name : {"发烧", "上瘾", "劳累", "失眠"})
        for (const Row* status : RowsWhere(content, "RoleStatusSetting", [&](const Row& r) { return F(r, "statusName") == name; }))
            groups.push_back({{}, {F(*status, "influence")}});
    return groups;
}

// The calendar's day counter stops at 100, so no mode may set its last day beyond it.
constexpr long kLastDay = 947;
constexpr double kDayCap = 100;

void CheckLastDay(const Content& content, Report& report) {
    const Row* row = content.Find("RoleHiddenValueSetting", kLastDay);
    // A missing row is the RoleHiddenIds rule's business.
    if (!row) return;
    for (const Row& mode : content.Rows("GameModelSetting")) {
        // Only the mode's own influence is applied to the table's value. A base of 60 under a mode
        // that adds 50 gives 110 and is reported, while exactly 100 passes.
        const double lastDay = RoleValueUnder(Num(*row, "hiddenValue"), kLastDay, {IdOf(mode) == 0 ? "" : F(mode, "influence")});
        if (lastDay > kDayCap) report.Add("GameModelSetting", mode, "the last day " + std::to_string(lastDay) + " is beyond day 100");
    }
}

void CheckChances(const Content& content, Report& report) {
    // Built once for all keys; only the hidden value that is followed through the groups changes.
    const auto groups = RunStarts(content);
    for (long key : kChances) {
        const Row* row = content.Find("RoleHiddenValueSetting", key);
        if (!row) continue;
        // Holds every value the key can have reached so far, beginning with the table's own.
        std::map<long long, double> values = {{0, Num(*row, "hiddenValue")}};  // keyed by the value in billionths
        for (const auto& group : groups) {
            // Sends each value reached so far through every alternative of the group. From 0.5,
            // two groups of "nothing or +0.1" lead to 0.5, 0.6 and 0.7: the two ways to 0.6 fall
            // together. Without this the work would grow with the product of all the groups.
            std::map<long long, double> next;
            for (const auto& [rounded, value] : values)
                for (const auto& alternative : group) {
                    const double result = RoleValueUnder(value, key, alternative);
                    // emplace keeps the first value for a key, so results that differ only by
                    // float rounding below the key's precision do not multiply.
                    next.emplace(std::llround(result * 1e9), result);
                }
            // A group without alternatives, as when a table is empty, leaves the values as they
            // were. That also keeps the map from ever being empty, which the next step needs.
            if (!next.empty()) values = std::move(next);
        }
        // The map is ordered by its rounded key, so its first and last entries are the lowest and
        // the highest value.
        const double lowest = values.begin()->second, highest = values.rbegin()->second;
        if (lowest < -1e-6 || highest > 1 + 1e-6)  // float rounding
            report.Add("RoleHiddenValueSetting", *row, "as a chance it spans " + std::to_string(lowest) + " to " + std::to_string(highest) + " at run start");
    }
}

// ---- the rule table ----------------------------------------------------------------------------

RuleCheck TableCheck(const std::string& table, void (*check)(const std::string&, const Content&, Report&)) {
    // Binds the table name to a check that takes it as its first argument, which gives it the
    // signature of the other checks. The lambda holds a copy of the name, since the rule table
    // outlives this call.
    return [=](const Content& content, Report& report) { check(table, content, report); };
}

const std::vector<Rule>& Rules() {
    // A check runs only when it has a row here. The rules for ids stand beside the rules for
    // contents because many of the latter skip a missing row and count on the former to report it.
    // The order of the rows does not affect any result.
    static const std::vector<Rule> rules = {
        {"Shape", "every table is an array of rows whose values are strings and whose fields are the row class's",
         [](const Content& content, Report& report) {
             // Reports what was collected during the load. When this rule fails, failures of other
             // rules may only follow from it, since they see the rows as far as they were loaded.
             for (const auto& breach : content.LoadBreaches()) report.Add(breach.table, breach.row, breach.problem);
         }},
        {"UniqueIds", "every row has an integer id that no other row of its table has",
         [](const Content& content, Report& report) {
             for (const auto& [table, fields] : content.RowClasses()) {
                 // A new set for each table, since the same id may occur in different tables. The
                 // id must be readable before it is inserted, so bad ids do not pass as a shared
                 // 0.
                 std::set<long> seen;
                 for (const Row& row : content.Rows(table))
                     if (!Int(F(row, "id")) || !seen.insert(IdOf(row)).second) report.Add(table, row, "a unique integer id");
             }
         }},
        {"RoleHiddenIds", "RoleHiddenValueSetting holds every id 901 to 956", IdsFromTo("RoleHiddenValueSetting", 901, 956)},
        {"RoleHiddenValues", "role hidden values are plain numbers", TableCheck("RoleHiddenValueSetting", CheckHiddenValue)},
        {"WorldHiddenIds", "WorldHiddenValueSetting holds every id 701 to 722", IdsFromTo("WorldHiddenValueSetting", 701, 722)},
        {"WorldHiddenValues", "world hidden values are plain numbers", TableCheck("WorldHiddenValueSetting", CheckHiddenValue)},
        {"WorldValueBounds", "the world cools, its bands are positive, the gambler's odds add up to at most 1", CheckWorldValues},
        {"ItemIds", "ItemSetting holds the items 101 to 115", IdsFromTo("ItemSetting", 101, 115)},
        {"Items", "items have their type, class, grade, prices, weights, use effects and icons", CheckItems},
        {"Statuses", "statuses the rules name, need statuses for every state, valid countdowns and conflicts", CheckStatuses},
        {"WeatherIds", "WeatherSetting holds the weathers 0 to 3", IdsFromTo("WeatherSetting", 0, 3)},
        {"Weather", "weathers are named as the code compares them and cost negative amounts", CheckWeather},
        {"ModeIds", "GameModelSetting holds the modes 0 to 3", IdsFromTo("GameModelSetting", 0, 3)},
        {"Modes", "modes other than normal carry valid influences", CheckModes},
        {"Characters", "the role and the five characters, the warden due on Sunday", CheckCharacters},
        {"Shots", "every character's lines, highest favour first, ending unconditionally", CheckShots},
        {"Plots", "talk, first-appearance and storyline plots with the plot grammar", CheckPlots},
        {"GuideStarters", "every tutorial step is started by a dialogue, a plot or the step before it", CheckGuideStarters},
        {"TutorialDraw", "the first run can pay the tutorial's ten-draw", CheckTutorialDraw},
        {"DialogueIds", "DialogueSetting holds the dialogues 10001 to 10006", IdsFromTo("DialogueSetting", 10001, 10006)},
        {"Dialogues", "dialogues name tutorial steps and follow the dialogue grammar", CheckDialogues},
        {"GuideIds", "GuideSetting holds every tutorial step 10001 to 10018", IdsFromTo("GuideSetting", 10001, 10018)},
        {"Guides", "tutorial steps form chains that end and finish themselves", CheckGuides},
        {"AchievementIds", "AchieveSetting holds every achievement 1001 to 1062", IdsFromTo("AchieveSetting", 1001, 1062)},
        {"Achievements", "achievements carry their names and matching tiers and rewards", CheckAchievements},
        {"EndingIds", "GameOverSetting holds the endings 101 to 121", IdsFromTo("GameOverSetting", 101, 121)},
        {"Endings", "endings pass exactly where the game treats them as passed, each with a picture", CheckEndings},
        {"HelpIds", "GameStyleDesInfoSetting holds the help texts 1001 to 1008", IdsFromTo("GameStyleDesInfoSetting", 1001, 1008)},
        {"JobIds", "job ids run from 1001 without gaps", IdsInSequence("JobSetting", 1001)},
        {"Jobs", "jobs carry four perks, four influence entries and their special rules", CheckJobs},
        {"Talents", "talents leave four good and four bad to offer", CheckTalents},
        {"BlessingIds", "blessing ids run from 1 without gaps", IdsInSequence("HaxSetting", 1)},
        {"Blessings", "blessings have valid rewards and enough offers for every mode and job", CheckBlessings},
        {"Upgrades", "card upgrades change their own card in the shop's form", CheckUpgrades},
        {"News", "news sections, follow-ups and price pushes", CheckNews},
        {"OrderStarIds", "OrderStarProbaSetting holds the stars 1 to 6", IdsFromTo("OrderStarProbaSetting", 1, 6)},
        {"OrderClassIds", "OrderItemProbaSetting holds the classes 1 to 4", IdsFromTo("OrderItemProbaSetting", 1, 4)},
        {"Orders", "order odds add up to 100", CheckOrders},
        {"Traders", "the robber, 阿杰, the thug, ordinary and special traders", CheckTraders},
        {"WorkEventIds", "work event ids run from 1001 without gaps", IdsInSequence("WorkingEventSetting", 1001)},
        {"WorkEvents", "work events cover every favour of every character with valid costs and rewards", CheckWorkEvents},
        {"ChallengeIds", "challenge ids run from 1001 without gaps", IdsInSequence("SpecialEventSetting", 1001)},
        {"Challenges", "two challenges of each class rewarding an existing status", CheckChallenges},
        {"ThiefBudgets", "the blind-box budgets the code names, and others for the refill", CheckThiefBudgets},
        {"MarketTalk", "conversations for every talk group, spoken by figures of the group", CheckMarketTalk},
        {"Texts", "tips, crime lines and help texts are filled and plentiful", CheckLists},
        {"OnlineRecord", "the default online record with both reward ladders", CheckOnlineRecord},
        {"Prose", "texts never hold the ASCII separators of the grammars", CheckProse},
        {"Glyphs", "every text has its glyphs in the shipped font", CheckGlyphs},
        {"LineBreaks", "texts break lines only where their screen turns backslash n into a break", CheckLineBreaks},
        {"TripCosts", "a weather without a trip cost leaves its effect out", CheckTripCosts},
        {"CheapCards", "two tradeable cards stay worth at most 2 in every weather with any one blessing, talent or job level", CheckCheapCards},
        {"Chances", "hidden values read as chances stay within 0 and 1 however a run starts", CheckChances},
        {"LastDay", "every mode's last day is within the calendar's 100 days", CheckLastDay},
        {"CardFaces", "card faces write their amounts, upgrades leave the card's name to the popup", CheckCardFaces},
        {"MissingPerson", "the missing-person story goes on in more than one way", CheckMissingPerson},
    };
    return rules;
}

// Carries no state of its own: the rule comes in as the parameter and the data from
// Content::Shipped().
class ContentRule : public testing::TestWithParam<Rule> {};

TEST_P(ContentRule, Holds) {
    Report report;
    // The first test to reach this line loads the data, and the following ones share it. Each rule
    // can therefore be run alone.
    GetParam().check(Content::Shipped(), report);
    // ADD_FAILURE does not end the test, so every breach becomes a failure of its own, led by the
    // wording of the rule.
    for (const std::string& breach : report.Breaches()) ADD_FAILURE() << GetParam().text << ": " << breach;
}

// Registration needs only the rule table, so listing the tests loads no data. The name function
// makes the tests appear by rule name instead of by number.
INSTANTIATE_TEST_SUITE_P(ShippedContent, ContentRule, testing::ValuesIn(Rules()),
                         [](const testing::TestParamInfo<Rule>& info) { return info.param.name; });

}  // namespace
