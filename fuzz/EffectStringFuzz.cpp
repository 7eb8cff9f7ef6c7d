// The event popup's effect string: every key read is part of the text and holds no separator.
#include "FuzzInput.h"
#include "game/framework/EventData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = AsText(data, size);
    EventData event;
    event.ParseEffectDes(text);
    for (const auto& [key, value] : event.effectDic) {
        Require(key.find('|') == std::string::npos && key.find(':') == std::string::npos);
        Require(value.find('|') == std::string::npos && value.find(':') == std::string::npos);
    }
    return 0;
}
