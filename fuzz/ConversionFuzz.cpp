// The lenient conversions of table cells and the row id: a number or 0, never a fault.
#include "FuzzInput.h"
#include "game/data/TableReader.h"
#include "game/framework/CommonUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<std::string> text{std::string(AsText(data, size))};
    CommonUtil::ToInt32(text);
    CommonUtil::ToBool(text);
    const float number = CommonUtil::ToFloat(text);
    CommonUtil::ToInt32(number);
    CommonUtil::ToInt32KeepDecimal(number);
    Require(CommonUtil::CheckValue(number) >= 0.f && CommonUtil::CheckValue(number) <= 100.f);
    TableReader::ParseId(text);
    return 0;
}
