// The network date header: a date or a refusal, never an overflow.
#include "FuzzInput.h"
#include "game/framework/SelfTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const auto instant = SelfTime::FormattingGMT(AsText(data, size))) SelfTime::LocalDate(*instant);
    return 0;
}
