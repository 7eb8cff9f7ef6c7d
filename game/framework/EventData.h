#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/framework/OrderedMap.h"

// The arguments of the event popup: its title, its text, the effects it applies (key ->
// value, keys in the order of their first appearance) and what runs when it is done.
struct EventData {
    static constexpr const char* DefaultTitle = "事件";

    std::string title;
    std::string content;
    OrderedMap<std::string, std::string> effectDic;
    std::function<void()> callback;

    // A record with the title (or "事件" when absent) and the text.
    static EventData Make(std::string content, std::optional<std::string> title);

    // Reads an effect string "key:value|key:value" into effectDic: a key given again replaces
    // the earlier value in its place; parts after a second ':' are ignored. An entry without
    // ':' (an empty one too) is skipped with one log line.
    void ParseEffectDes(std::string_view effectDes);
};
