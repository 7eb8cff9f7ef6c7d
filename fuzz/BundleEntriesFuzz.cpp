// A bundle file: whatever the zip holds, opening it and reading every entry it lists ends in
// bytes or a refusal.
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "FuzzInput.h"
#include "engine/assets/Bundle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A file in memory, opened by its name as a bundle on disk is.
    static const int fd = memfd_create("bundle", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    Require(fd >= 0 && ftruncate(fd, 0) == 0 && pwrite(fd, data, size, 0) == static_cast<ssize_t>(size));
    if (const auto bundle = eng::Bundle::Open(path, "fuzz"))
        for (const std::string& entry : bundle->Entries()) bundle->Read(entry);
    return 0;
}
