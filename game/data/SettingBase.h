#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

// One field of a configuration row: its name in the table file and where the row keeps it.
template <class Row>
struct RowField {
    std::string_view name;
    std::optional<std::string> Row::*member;
};

// Base of every configuration row. Rows are plain records of text fields; a field the file
// gives no value for is absent. Readers convert the text they need where they read it.
struct SettingBase {
    std::optional<std::string> id;
};
