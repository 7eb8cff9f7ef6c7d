/*
 * Turns a table file into row cells in stages: ReadFile gives the raw text, ParseArray the JSON
 * array, and IsRow and Cell let ReadRows skip or fill one row at a time. An unreadable file or a
 * text that is not an array ends the table with nullopt, while a bad row or cell costs just
 * itself. ParseId stands apart and turns the text of an id into a number.
 */
#include "game/data/TableReader.h"

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

#include <charconv>
#include <fstream>
#include <sstream>

std::optional<std::string> TableReader::ReadFile(const std::filesystem::path& path, std::string_view table) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        eng::Log::Error("读取的文件不存在！{}", table);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // An empty file sets failbit on text, not on in, so it passes here and comes back as an empty
    // string.
    if (!in || in.bad()) {
        eng::Log::Error("配置表读取失败：{} ({})", table, path.string());
        return std::nullopt;
    }
    return std::move(text).str();
}

std::optional<int32_t> TableReader::ParseId(const std::optional<std::string>& id) {
    if (!id) return std::nullopt;
    constexpr std::string_view space = " \t\n\v\f\r";
    std::string_view text = *id;
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(space) - first + 1);
    // from_chars takes a leading '-' but not '+'.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: " +42 " gives 42, "12a" parses but stops before the end, and
    // "2147483648" and "+-5" report an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<nlohmann::json> TableReader::ParseArray(std::string_view text, std::string_view table) {
    std::string why = "not a JSON array";
    std::optional<nlohmann::json> array = eng::JsonReader::Parse(text, &why);
    if (!array || !array->is_array()) {
        eng::Log::Error("配置表不是JSON数组，无法读取：{}（{}）", table, why);
        return std::nullopt;
    }
    return array;
}

// The index runs over the whole array, skipped rows included, so the logged number is the row's
// place in the file counted from 1.
bool TableReader::IsRow(const nlohmann::json& object, std::string_view table, size_t index) {
    if (object.is_object()) return true;
    eng::Log::Error("配置表{}第{}行不是对象，已跳过", table, index + 1);
    return false;
}

std::optional<std::string> TableReader::Cell(const nlohmann::json& object, std::string_view field,
                                             std::string_view table, size_t index) {
    const auto member = object.find(field);
    if (member == object.end()) return std::nullopt;
    if (member->is_string()) return member->get<std::string>();
    if (member->is_number()) {
        // The number is written back as JSON text: 5 gives "5" and 1.50 gives "1.5".
        std::string text = member->dump();
        eng::Log::Warn("配置表{}第{}行{}是数字，按文本{}读取", table, index + 1, field, text);
        return text;
    }
    eng::Log::Warn("配置表{}第{}行{}不是文本，按无值读取", table, index + 1, field);
    return std::nullopt;
}
