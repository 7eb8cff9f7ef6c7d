// artgen: makes the game's pictures and sounds from their sources in content/.
//   artgen --palette FILE --art DIR --sound DIR --out DIR
#include <cstdio>
#include <string>

#include "tools/artgen/ArtGenerator.h"

// Returns 0 on success, 1 when the generator reports failure and 2 for a bad command line.
int main(int argc, char** argv) {
    ArtGenerator::Inputs inputs;
    // Arguments come in pairs, so argc is odd with the program name. A last option without its
    // value is not read here; the parity test below catches it, as in "artgen --out" with argc 2.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--palette") inputs.palette = argv[i + 1];
        else if (option == "--art") inputs.art = argv[i + 1];
        else if (option == "--sound") inputs.sound = argv[i + 1];
        else if (option == "--out") inputs.output = argv[i + 1];
        else {
            std::fprintf(stderr, "artgen: unknown option %s\n", option.c_str());
            return 2;
        }
    }
    // The art and sound folders may be left out on the command line.
    if (inputs.palette.empty() || inputs.output.empty() || argc % 2 == 0) {
        std::fprintf(stderr, "usage: artgen --palette FILE --art DIR --sound DIR --out DIR\n");
        return 2;
    }
    ArtGenerator generator(std::move(inputs));
    const bool ok = generator.Run();
    for (const std::string& error : generator.Errors()) std::fprintf(stderr, "artgen: %s\n", error.c_str());
    if (ok) std::printf("artgen: %d files\n", generator.Written());
    return ok ? 0 : 1;
}
