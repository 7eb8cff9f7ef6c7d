// frostyard-sim: plays whole runs headless and prints a table of how they ended.
#include "game/data/LaunchOptions.h"
#include "game/framework/GameModelType.h"
#include "tools/sim/CarefulBot.h"
#include "tools/sim/RandomBot.h"
#include "tools/sim/RunSimulator.h"
#include "tools/sim/RunTable.h"
#include "tools/sim/SimOptions.h"
#include "tools/sim/SimSession.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int32_t kQuietRuns = 20;  // more runs than this show their progress

int Fail(const std::string& message) {
    std::fprintf(stderr, "frostyard-sim: %s\n", message.c_str());
    return 1;
}

// A fresh folder under the system's temporary folder, removed when it goes.
class TemporaryFolder {
public:
    // The random number in the name keeps simulators running side by side out of each other's
    // folders.
    TemporaryFolder() : path_(fs::temp_directory_path() / ("frostyard-sim-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(path_);
    }
    ~TemporaryFolder() {
        // With an error code a failed removal is ignored; an exception leaving a destructor would
        // end the program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

std::unique_ptr<SimBot> MakeBot(SimOptions::Bot bot, uint32_t seed) {
    if (bot == SimOptions::Bot::Random) return std::make_unique<RandomBot>(seed);
    return std::make_unique<CarefulBot>(seed);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<SimOptions> options = SimOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) return Fail(error + " (see --help)");
    if (options->help) {
        std::fputs(SimOptions::Usage().c_str(), stdout);
        return 0;
    }
    LaunchOptions folders;
    folders.assets = options->assets;
    // Declared outside the session's block so that the session is torn down before its folder is
    // removed, on the failing returns as well. It stays empty when --data names a folder, which is
    // therefore left in place.
    std::optional<TemporaryFolder> temporary;
    if (!options->data) temporary.emplace();
    const std::string data = options->data ? *options->data : temporary->Path().string();

    std::ofstream csv;
    if (options->csv) {
        // Opened before any run is played, so a path that cannot be written fails at once and not
        // after the work.
        csv.open(*options->csv);
        if (!csv) return Fail("cannot write " + *options->csv);
        RunTable::WriteCsvHeader(csv);
    }

    RunTable table;
    {
        SimSession session(folders.AssetFolder(argv[0]), data, options->memorySaves ? SimSession::Saves::Memory : SimSession::Saves::Disk);
        if (!session.Ok()) return Fail(session.Error());
        RunSimulator simulator;
        const bool progress = options->runs > kQuietRuns;
        for (int32_t i = 0; i < options->runs; ++i) {
            // Unsigned arithmetic wraps: from seed 4294967295 the second run plays seed 0.
            const uint32_t seed = options->seed + static_cast<uint32_t>(i);
            // A new bot for each run, so nothing a bot remembers carries over. Bot and game get
            // the same seed, so the run with seed 7 can be asked for alone with --seed 7 --runs 1.
            const std::unique_ptr<SimBot> bot = MakeBot(options->bot, seed);
            const RunRecord record = simulator.Play(*bot, options->mode, seed);
            table.Add(record);
            if (csv.is_open()) RunTable::WriteCsvRow(csv, record);
            // Reports every 50 runs and at the last one: 120 runs report at 50, 100 and 120. The
            // carriage return rewrites the same line, and the newline after the loop closes it.
            if (progress && ((i + 1) % 50 == 0 || i + 1 == options->runs))
                std::fprintf(stderr, "\r%d / %d runs", i + 1, options->runs), std::fflush(stderr);
        }
        if (progress) std::fputc('\n', stderr);
    }
    // The last seed is first + runs - 1, so the defaults print seeds 1 to 100; it wraps the same
    // way as the seeds in the loop.
    std::cout << "frostyard-sim: " << options->runs << " runs, mode " << SimOptions::ModeName(options->mode) << ", bot "
              << (options->bot == SimOptions::Bot::Random ? "random" : "careful") << ", seeds " << options->seed << " to "
              << options->seed + static_cast<uint32_t>(options->runs) - 1 << "\n\n";
    table.Print(std::cout);
    // Buffered rows may fail only when flushed, as on a full disk, so success is decided here. The
    // table is already printed by then, and the failure shows in the message and the exit code.
    if (csv.is_open() && !csv.flush()) return Fail("writing " + *options->csv + " failed");
    return 0;
}
