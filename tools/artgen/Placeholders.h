#pragma once
#include <map>
#include <optional>
#include <string>

// Fills "{{name}}" placeholders of a source text from named values. A value may itself hold
// placeholders (a variant's colour naming a palette colour); an unknown name is an error.
class Placeholders {
public:
    void Set(const std::string& name, std::string value) { values_[name] = std::move(value); }
    // nullopt with the unknown or circular name in `error`.
    std::optional<std::string> Fill(const std::string& text, std::string* error) const;

private:
    std::optional<std::string> Fill(const std::string& text, std::string* error, int depth) const;
    std::map<std::string, std::string> values_;
};
