/*
 * Looks up widgets by node name and reads template settings from the TemplateData component on the
 * root. Widget lookups go through Find, and failed required ones are collected in missing_;
 * settings and values go through RootEntry, and a wrong type is logged without changing the field.
 */
#include "game/framework/TemplateBinder.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateData.h"
#include "engine/core/Log.h"

namespace {

// Searches depth first, a node before its children, so when names repeat the first match in that
// order wins.
eng::Node* FindBelow(eng::Node* node, std::string_view name) {
    if (node->Name() == name) return node;
    for (size_t i = 0; i < node->ChildCount(); ++i)
        if (eng::Node* found = FindBelow(node->Child(i), name)) return found;
    return nullptr;
}

}  // namespace

eng::Node* TemplateBinder::RequiredNode(std::string_view field) {
    eng::Node* node = Find(field);
    if (!node) Missing(field);
    return node;
}

eng::Node* TemplateBinder::Find(std::string_view name) const { return root_ ? FindBelow(root_, name) : nullptr; }

// Without a root every required lookup ends here, and the log shows "?" as the screen.
void TemplateBinder::Missing(std::string_view field) {
    missing_.emplace_back(field);
    eng::Log::Error("界面{}缺少控件{}", root_ ? root_->Name() : std::string("?"), field);
}

// The member pointer chooses which JSON object of TemplateData is searched, settings or values.
const nlohmann::json* TemplateBinder::RootEntry(nlohmann::json eng::TemplateData::*part, std::string_view key) const {
    const auto* data = root_ ? root_->GetComponent<eng::TemplateData>() : nullptr;
    if (!data) return nullptr;
    const nlohmann::json& entries = data->*part;
    const auto it = entries.find(key);
    return it == entries.end() ? nullptr : &*it;
}

const nlohmann::json* TemplateBinder::SettingValue(std::string_view key) const {
    return RootEntry(&eng::TemplateData::settings, key);
}

void TemplateBinder::Value(std::string_view key, float& field) const {
    const nlohmann::json* value = RootEntry(&eng::TemplateData::values, key);
    if (!value) return;
    if (value->is_number()) field = value->get<float>();
    else BadSetting(key);
}

void TemplateBinder::Setting(std::string_view key, bool& field) const {
    const nlohmann::json* value = SettingValue(key);
    if (!value) return;
    if (value->is_boolean()) field = value->get<bool>();
    else BadSetting(key);
}

void TemplateBinder::Setting(std::string_view key, std::string& field) const {
    const nlohmann::json* value = SettingValue(key);
    if (!value) return;
    if (value->is_string()) field = value->get<std::string>();
    else BadSetting(key);
}

void TemplateBinder::Setting(std::string_view key, int32_t& field) const {
    const nlohmann::json* value = SettingValue(key);
    if (!value) return;
    // 70 is accepted but 70.0 is not, unlike in Value, which takes both.
    if (value->is_number_integer()) field = value->get<int32_t>();
    else BadSetting(key);
}

void TemplateBinder::BadSetting(std::string_view key) const {
    // root_ cannot be null here, because callers arrive only after finding an entry on the root.
    eng::Log::Error("界面{}的模板设置{}无效", root_->Name(), key);
}
