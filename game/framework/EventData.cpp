/*
 * Builds the event popup's record and fills its effects from a compact string, cut first at '|'
 * and then at ':'.
 */
#include "game/framework/EventData.h"

#include "engine/core/Log.h"

EventData EventData::Make(std::string content, std::optional<std::string> title) {
    EventData data;
    data.title = title ? std::move(*title) : DefaultTitle;
    data.content = std::move(content);
    return data;
}

void EventData::ParseEffectDes(std::string_view effectDes) {
    if (effectDes.empty()) return;
    size_t start = 0;
    // The bound includes the end, so "a:1|" yields a last, empty entry, which is logged and
    // skipped.
    while (start <= effectDes.size()) {
        const size_t bar = std::min(effectDes.find('|', start), effectDes.size());
        const std::string_view entry = effectDes.substr(start, bar - start);
        start = bar + 1;
        const size_t colon = entry.find(':');
        if (colon == std::string_view::npos) {
            eng::Log::Warn("效果字符串中缺少':'的条目已跳过：\"{}\"（{}）", eng::Log::Excerpt(entry), eng::Log::Excerpt(effectDes));
            continue;
        }
        const std::string_view rest = entry.substr(colon + 1);
        // "gold:5:x" stores "5" under "gold".
        effectDic.Set(std::string(entry.substr(0, colon)), std::string(rest.substr(0, rest.find(':'))));
    }
}
