#pragma once
// `opsui-sim golden accept DIR [NAME...]`: writes the pictures a suite (or one run) found
// different from their goldens as the goldens. NAME is a run's name (all its pictures) or
// RUN/SCREENSHOT (one); none: every one. A golden is written only inside the suite's root, or the
// scenario's folder when it had none.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace sim {

class GoldenAccept {
public:
    /// The exit status: 0 done (or nothing to accept), 2 a name or folder that holds no run, 3 a
    /// golden that cannot be written.
    static int accept(const std::filesystem::path& dir, const std::vector<std::string>& names, std::ostream& out,
        std::ostream& err);
};

}  // namespace sim
