// A configuration table: rows of the widest row class, and every row id read.
#include "FuzzInput.h"
#include "game/data/TableReader.h"
#include "game/data/setting/ItemSetting.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const auto rows = TableReader::ReadRows<ItemSetting>(AsText(data, size)))
        for (const ItemSetting& row : *rows) TableReader::ParseId(row.id);
    return 0;
}
