/*
 * Parse starts from the defaults in the header and walks the arguments in flag and value pairs,
 * with --help as the one flag that stands alone. The first bad argument ends the walk with an
 * error text and no options, so a caller never sees a half-filled set. A flag given twice keeps
 * its last value. Parse and ModeName share one table of mode names, which ties the number stored
 * to the word typed.
 */
#include "tools/sim/SimOptions.h"

#include <array>
#include <charconv>
#include <limits>
#include <string_view>

namespace {

// A name's position is the mode number Parse stores, so "endless" gives 2; reordering the names
// changes what each word selects.
constexpr std::array<std::string_view, 4> kModes = {"normal", "hard", "endless", "quick"};

// Succeeds only when the whole text is one number of at least `least`: from_chars rejects empty
// text, a leading space or plus and a value too large for T, and the end check rejects "12x". That
// last case has already written 12 into `value`, so a caller must drop the target on false.
template <class T>
bool ReadNumber(const std::string& text, T& value, T least) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && value >= least;
}

}  // namespace

std::string SimOptions::ModeName(int32_t mode) {
    return mode >= 0 && mode < static_cast<int32_t>(kModes.size()) ? std::string(kModes[static_cast<size_t>(mode)]) : "?";
}

std::optional<SimOptions> SimOptions::Parse(const std::vector<std::string>& args, std::string* error) {
    SimOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help") {
            options.help = true;
            continue;
        }
        // From here on every flag takes a value, so this check comes before the flag's name is
        // looked at. The text after a flag is taken as its value even when it starts with dashes.
        if (i + 1 >= args.size()) {
            *error = flag.starts_with("--") ? flag + " needs a value" : "unknown argument " + flag;
            return std::nullopt;
        }
        const std::string& value = args[++i];
        bool good = true;
        if (flag == "--runs") {
            good = ReadNumber(value, options.runs, 1);
        } else if (flag == "--seed") {
            // T is deduced from the field and from the bound, so the bound has to be unsigned as
            // well; a plain 0 would not compile.
            good = ReadNumber(value, options.seed, 0u);
        } else if (flag == "--bot") {
            good = value == "careful" || value == "random";
            options.bot = value == "random" ? Bot::Random : Bot::Careful;
        } else if (flag == "--mode") {
            // Clears the default first, so a word that matches no name is refused instead of
            // passing as mode 0.
            options.mode = -1;
            for (size_t m = 0; m < kModes.size(); ++m)
                if (value == kModes[m]) options.mode = static_cast<int32_t>(m);
            good = options.mode >= 0;
        } else if (flag == "--saves") {
            good = value == "memory" || value == "disk";
            options.memorySaves = value == "memory";
        } else if (flag == "--data") {
            options.data = value;
        } else if (flag == "--assets") {
            options.assets = value;
        } else if (flag == "--csv") {
            options.csv = value;
        } else {
            *error = "unknown option " + flag;
            return std::nullopt;
        }
        if (!good) {
            *error = "bad value for " + flag + ": " + value;
            return std::nullopt;
        }
    }
    return options;
}

std::string SimOptions::Usage() {
    return "Usage: frostyard-sim [options]\n"
           "Plays whole runs headless through the game's own rules and prints what became of them.\n"
           "\n"
           "  --runs N         runs to play (default 100)\n"
           "  --bot B          careful (keeps every need above its base line, draws when money allows) or random\n"
           "                   (any action the home screen allows); default careful\n"
           "  --mode M         normal, hard, endless or quick (default normal)\n"
           "  --seed S         the first run's seed; run i plays seed S + i, so runs are reproducible (default 1)\n"
           "  --data DIR       the writable data folder (default: a fresh temporary folder, removed at the end)\n"
           "  --assets DIR     the read-only asset folder (default: the build tree's assets/)\n"
           "  --saves WHERE    disk (the save file, as in play) or memory (default disk)\n"
           "  --csv FILE       also write one row per run to FILE\n"
           "  --help           list the options\n"
           "\n"
           "Progress goes to standard error when there are more than 20 runs.\n";
}
