// "theVersion.txt": every path it lets through stays inside the folder it is joined to.
#include "FuzzInput.h"
#include "game/framework/StreamingFilesCopy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int refused = 0;
    for (const std::string& path : StreamingFilesCopy::ParseVersionList(AsText(data, size), &refused))
        Require(StreamingFilesCopy::IsSafeRelativePath(path) && path.find(':') == std::string::npos);
    return 0;
}
