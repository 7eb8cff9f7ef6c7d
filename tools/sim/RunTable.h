#pragma once
#include "tools/sim/RunRecord.h"

#include <ostream>
#include <string>
#include <vector>

// The summary of a set of runs, as the simulator prints it: the runs, the wins by ending, the
// deaths by cause, the other ends, and the mean and spread (standard deviation) of the days
// survived; and the one-row-per-run form of a CSV file.
class RunTable {
public:
    void Add(const RunRecord& record) { records_.push_back(record); }
    const std::vector<RunRecord>& Records() const { return records_; }

    // Endings that release the prisoner (110 to 116) and deaths (a need or a beating, 101 to
    // 105, and any death in the riot, 120); every other ending is a loss of another kind.
    static bool IsWin(int32_t ending);
    static bool IsDeath(int32_t ending);

    void Print(std::ostream& out) const;
    static void WriteCsvHeader(std::ostream& out);
    static void WriteCsvRow(std::ostream& out, const RunRecord& record);

private:
    std::vector<RunRecord> records_;
};
