// The online record (the cloud store's answer, the kept and the shipped record files): any text
// is read or refused without a crash, and a record that reads is written back to a text that
// reads again.
#include "FuzzInput.h"
#include "game/data/OnlineRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string why;
    const auto record = OnlineRecord::ReadText(AsText(data, size), &why);
    Require(record.has_value() == why.empty());
    if (record) Require(OnlineRecord::ReadText(record->ToText(), &why).has_value());
    return 0;
}
