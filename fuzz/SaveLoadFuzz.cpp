// The save file: any bytes either give a save with its records or are refused, and a save
// that was read writes back to bytes that read again.
#include "FuzzInput.h"
#include "game/data/SaveFile.h"
#include "proto/SaveData.pb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto save = SaveFile::Decode(AsText(data, size), "fuzz");
    if (save) Require(SaveFile::Decode(save->SerializeAsString(), "again") != nullptr);
    return 0;
}
