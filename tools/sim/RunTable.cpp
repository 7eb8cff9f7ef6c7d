/*
 * Sorts finished runs into wins, deaths and other ends by their ending number, and writes them as
 * a Markdown table or as CSV rows. Print makes one pass over the stored records to build its sums
 * and counts, then writes the sections from them. The CSV functions keep no state and use the same
 * IsWin and IsDeath tests, so both forms class a run alike.
 */
#include "tools/sim/RunTable.h"

#include "game/framework/EnumTable.h"
#include "tools/sim/RunSimulator.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int32_t kFirstWin = 110, kLastWin = 116;
constexpr int32_t kFirstDeath = 101, kLastDeath = 105, kRiotDeath = 120;

// An empty set gives 0.0 % instead of a division by zero; 1 of 8 gives 12.5 %.
std::string Percent(size_t part, size_t whole) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", whole ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0);
    return text;
}

std::string EndingName(int32_t ending) {
    return std::to_string(ending) + " " + std::string(EnumName(static_cast<GameOverType>(ending)));
}

}  // namespace

bool RunTable::IsWin(int32_t ending) { return ending >= kFirstWin && ending <= kLastWin; }
// The riot death lies outside the range and needs its own test. An ending of 106 is neither win
// nor death and lands among the other ends.
bool RunTable::IsDeath(int32_t ending) { return (ending >= kFirstDeath && ending <= kLastDeath) || ending == kRiotDeath; }

void RunTable::Print(std::ostream& out) const {
    const size_t runs = records_.size();
    // Ordered maps, so the rows of a section come out by rising ending number.
    std::map<int32_t, size_t> wins, deaths, others;
    size_t unfinished = 0, won = 0, died = 0;
    double sum = 0, squares = 0, ssr = 0, draws = 0;
    for (const RunRecord& record : records_) {
        ssr += record.ssr;
        draws += record.draws;
        sum += record.days;
        // Widened before the multiplication, so the square is not computed in 32-bit integers.
        squares += static_cast<double>(record.days) * record.days;
        // Unfinished runs skip the ending counts only; their days, draws and SSR cards are already
        // in the sums, which are divided by all runs.
        if (!record.ending) {
            ++unfinished;
            continue;
        }
        const int32_t ending = static_cast<int32_t>(*record.ending);
        if (IsWin(ending)) ++wins[ending], ++won;
        else if (IsDeath(ending)) ++deaths[ending], ++died;
        else ++others[ending];
    }
    const double mean = runs ? sum / static_cast<double>(runs) : 0.0;
    // The mean of the squares less the square of the mean, over all runs. Days of 10 and 20 give
    // 250 - 225 = 25, a spread of 5. Rounding can push the difference just below zero when all
    // days are equal, and the max keeps the root from becoming NaN.
    const double spread = runs ? std::sqrt(std::max(0.0, squares / static_cast<double>(runs) - mean * mean)) : 0.0;
    // Writes the section's total, then a row for each ending that occurred; both shares are of all
    // runs, not of the section.
    const auto section = [&](const char* title, size_t total, const std::map<int32_t, size_t>& byEnding) {
        out << "| " << title << " | " << total << " | " << Percent(total, runs) << " |\n";
        for (const auto& [ending, count] : byEnding)
            out << "| · " << EndingName(ending) << " | " << count << " | " << Percent(count, runs) << " |\n";
    };
    out << "| | runs | share |\n|---|---|---|\n";
    out << "| runs | " << runs << " | |\n";
    section("wins", won, wins);
    section("deaths", died, deaths);
    size_t other = 0;
    for (const auto& [ending, count] : others) other += count;
    section("other ends", other, others);
    if (unfinished) out << "| not ended within " << RunSimulator::kNightCap << " nights | " << unfinished << " | " << Percent(unfinished, runs) << " |\n";
    char days[64];
    std::snprintf(days, sizeof days, "%.1f ± %.1f", mean, spread);
    out << "| days survived (mean ± sd) | " << days << " | |\n";
    std::snprintf(days, sizeof days, "%.1f / %.1f", runs ? draws / static_cast<double>(runs) : 0.0,
                  runs ? ssr / static_cast<double>(runs) : 0.0);
    out << "| cards drawn / SSR cards held at the end (mean) | " << days << " | |\n";
}

void RunTable::WriteCsvHeader(std::ostream& out) { out << "seed,mode,bot,ending,ending_name,result,days,nights,draws,ssr\n"; }

void RunTable::WriteCsvRow(std::ostream& out, const RunRecord& record) {
    // A run without an ending is written as 0 with an empty name. The result tests that case
    // first, so the 0 is never classed as a loss.
    const int32_t ending = record.ending ? static_cast<int32_t>(*record.ending) : 0;
    const char* result = !record.ending ? "unfinished" : IsWin(ending) ? "win" : IsDeath(ending) ? "death" : "loss";
    // The order of the fields must match WriteCsvHeader.
    out << record.seed << ',' << record.mode << ',' << record.bot << ',' << ending << ','
        << (record.ending ? EnumName(*record.ending) : std::string{}) << ',' << result << ',' << record.days << ','
        << record.nights << ',' << record.draws << ',' << record.ssr << '\n';
}
