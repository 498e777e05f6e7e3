#pragma once
// Why a calls expectation found no line for one of its entries, told so that the answer shows:
// the entry's line appearing out of order, keys no line has (with the name meant), and the
// transcript lines nearest to the entry with how each differs (the host name, the arguments one
// by one, other keys).

#include <cstddef>
#include <string>
#include <vector>

#include "sim/RecordJson.h"

namespace sim {

class CallsDiagnosis {
public:
    /// `lines` are the transcript lines the expectation looked at, the first being line
    /// `firstLine` of the transcript (from 0; told from 1, as a file's lines are). `entry` found
    /// no line at or after `searchFrom` (an index into `lines`), where the entry before it
    /// matched line `searchFrom - 1`. What follows the "no line ..." sentence: "; ..." parts.
    static std::string explain(const Json& entry, const std::vector<Json>& lines, std::size_t searchFrom, std::size_t firstLine,
        std::size_t nearest = 3);
    /// How `line` differs from `entry`, one part each ("args[1] is \"周卡\", not \"月卡\""); empty
    /// when every key of the entry is there with its value.
    static std::vector<std::string> differences(const Json& entry, const Json& line);
};

}  // namespace sim
