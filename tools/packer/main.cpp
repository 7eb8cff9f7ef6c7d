// assetpack: builds the read-only asset folder from content/ and the generated art.
//   assetpack --bundles FILE --out DIR [--tables DIR] [--ship FILE DEST]... ROOT...
#include <cstdio>
#include <string>

#include "tools/packer/AssetPacker.h"

// Returns 0 on success, 1 when packing fails and 2 for a bad command line.
int main(int argc, char** argv) {
    AssetPacker::Inputs inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that lacks its value matches none of its branches and so ends up reported as
        // unknown.
        const bool hasValue = i + 1 < argc;
        if (arg == "--bundles" && hasValue) inputs.bundleList = argv[++i];
        else if (arg == "--out" && hasValue) inputs.output = argv[++i];
        else if (arg == "--tables" && hasValue) inputs.tables = argv[++i];
        else if (arg == "--ship" && i + 2 < argc) {
            // Takes two values, source and destination, and may be repeated; the other options
            // keep the last value given.
            inputs.files.emplace_back(argv[i + 1], argv[i + 2]);
            i += 2;
        }
        else if (arg.starts_with("--")) {
            std::fprintf(stderr, "assetpack: unknown option %s\n", arg.c_str());
            return 2;
        } else inputs.bundleRoots.push_back(arg);
    }
    // Roots are not required here: without them the listed bundles are built empty.
    if (inputs.bundleList.empty() || inputs.output.empty()) {
        std::fprintf(stderr, "usage: assetpack --bundles FILE --out DIR [--tables DIR] [--ship FILE DEST]... ROOT...\n");
        return 2;
    }
    AssetPacker packer(std::move(inputs));
    const bool ok = packer.Run();
    // Errors holds all the problems gathered, so they are printed together, one a line.
    for (const std::string& error : packer.Errors()) std::fprintf(stderr, "assetpack: %s\n", error.c_str());
    return ok ? 0 : 1;
}
