#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Every game enumeration is a 32-bit signed integer with a name table: its members' names
// in declaration order, for logs and for lookups by name (a screen's kind by its class name,
// a sound clip by its name). FY_ENUM declares both from one member list.
template <typename E>
struct EnumTable;

template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// The members of E with their names, in declaration order.
template <typename E>
constexpr const auto& EnumEntries() {
    return EnumTable<E>::entries;
}

// The member's name; a value that is no member is written as its number.
template <typename E>
std::string EnumName(E value) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.value == value) return std::string(entry.name);
    return std::to_string(static_cast<int32_t>(value));
}

// The member with exactly this name, if any.
template <typename E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

#define FY_ENUM_MEMBER(name, value) name = value,
#define FY_ENUM_ENTRY(name, value) EnumEntry<Type>{Type::name, #name},

// The enumeration itself; usable inside a class for nested enumerations.
#define FY_ENUM_DECLARE(Enum, MEMBERS) enum class Enum : int32_t { MEMBERS(FY_ENUM_MEMBER) }

// The name table of an enumeration declared with FY_ENUM_DECLARE (at namespace scope).
#define FY_ENUM_NAMES(Enum, MEMBERS)                                   \
    template <>                                                        \
    struct EnumTable<Enum> {                                           \
        using Type = Enum;                                             \
        static constexpr std::array entries{MEMBERS(FY_ENUM_ENTRY)};   \
    }

#define FY_ENUM(Enum, MEMBERS)       \
    FY_ENUM_DECLARE(Enum, MEMBERS);  \
    FY_ENUM_NAMES(Enum, MEMBERS)
