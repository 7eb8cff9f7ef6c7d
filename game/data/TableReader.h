#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads configuration tables: one JSON array of objects per file, one object per row, each
// member named like a field of the row class and holding a text.
class TableReader {
public:
    // The whole file as text; absent when it does not exist or cannot be read (both logged).
    static std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string_view table);

    // The rows of table T in file order; absent when the text is not a JSON array (logged).
    template <class T>
    static std::optional<std::vector<T>> ReadRows(std::string_view text) {
        std::optional<nlohmann::json> array = ParseArray(text, T::TableName);
        if (!array) return std::nullopt;
        std::vector<T> rows;
        rows.reserve(array->size());
        for (size_t index = 0; index < array->size(); ++index) {
            const nlohmann::json& object = (*array)[index];
            if (!IsRow(object, T::TableName, index)) continue;
            T row;
            for (const auto& field : T::Fields()) row.*field.member = Cell(object, field.name, T::TableName, index);
            rows.push_back(std::move(row));
        }
        return rows;
    }

    // A row id: a 32-bit decimal integer, with an optional sign and white space around it.
    static std::optional<int32_t> ParseId(const std::optional<std::string>& id);

private:
    static std::optional<nlohmann::json> ParseArray(std::string_view text, std::string_view table);
    static bool IsRow(const nlohmann::json& object, std::string_view table, size_t index);
    static std::optional<std::string> Cell(const nlohmann::json& object, std::string_view field,
                                           std::string_view table, size_t index);
};
