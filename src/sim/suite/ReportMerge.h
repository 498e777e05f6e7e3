#pragma once
// `opsui-sim report merge DIR... --out DIR`: joins the folders of a suite's shards into one: the
// runs' folders copied side by side, one report.html (and review.html) and one junit.xml made
// from their records, as one run of the whole suite writes them.

#include <filesystem>
#include <ostream>
#include <vector>

namespace sim {

class ReportMerge {
public:
    /// The worst exit status of the runs merged; 2 when a folder holds no runs or two hold a run
    /// of the same name, 3 when the output cannot be written.
    static int merge(const std::vector<std::filesystem::path>& dirs, const std::filesystem::path& outDir, std::ostream& out,
        std::ostream& err);
};

}  // namespace sim
