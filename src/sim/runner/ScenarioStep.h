#pragma once
// One step of a scenario as read from its file, and the TARGET that names a view on the screen.
// Points are device pixels of the screen; times are virtual milliseconds.

#include <array>
#include <utility>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "sim/Fixture.h"
#include "sim/RecordJson.h"

namespace sim {

/// A view named by id (or by the id's name in the module's table, which reads as its id), by its
/// whole text, by the picture it shows (its background's or image's source as a dump writes it,
/// "file:NAME.png", for a view without id or text), or by a point on the screen. `row` keeps the matches inside that row (from 0) of
/// the list they lie in; `index` picks the K-th match in document order: windows from the topmost
/// down, inside a window parents before children and siblings in their order.
struct TargetSpec {
    enum class Kind { Id, Text, Picture, Point };
    Kind kind = Kind::Id;
    int id = -1;
    /// The text, or for Picture the picture's source.
    std::string text;
    float x = 0;
    float y = 0;
    std::optional<int> row;
    std::optional<int> index;
    /// The target as the scenario wrote it, for messages: {"id": 14}.
    Json source;
};

enum class TouchAction { Down, Move, Up, Cancel };
enum class SwipeDirection { Left, Right, Up, Down };

/// Each value with its name in scenario files and step lines.
template <class E>
using EnumNames = std::array<std::pair<const char*, E>, 4>;
inline constexpr EnumNames<TouchAction> kTouchActionNames{{{"down", TouchAction::Down}, {"move", TouchAction::Move},
    {"up", TouchAction::Up}, {"cancel", TouchAction::Cancel}}};
inline constexpr EnumNames<SwipeDirection> kSwipeDirectionNames{{{"left", SwipeDirection::Left},
    {"right", SwipeDirection::Right}, {"up", SwipeDirection::Up}, {"down", SwipeDirection::Down}}};

template <class E, std::size_t N>
constexpr const char* nameOf(const std::array<std::pair<const char*, E>, N>& names, E value) {
    for (const auto& [name, v] : names) {
        if (v == value) return name;
    }
    return names.front().first;
}

struct CallStep {
    CallStep();  // out of line: the empty list's making is the JSON library's, instantiated once
    std::string name;
    Json args;
    bool contextAbsent = false;
    bool resourceDirAbsent = false;
};
struct HostStep {
    Fixture change;
};
struct TapStep {
    TargetSpec target;
};
struct TouchStep {
    TargetSpec target;
    TouchAction action = TouchAction::Down;
};
struct SwipeStep {
    TargetSpec target;
    SwipeDirection direction = SwipeDirection::Left;
};
struct AdvanceStep {
    std::int64_t ms = 0;
};
struct ScreenshotStep {
    std::string name;
    bool overlay = false;
    /// The picture to compare with, as written (relative to the scenario's folder); empty: none.
    std::string golden;
};
struct DumpStep {
    std::string name;
    /// The view tree to compare with, as written (relative to the scenario's folder); empty: none.
    std::string golden;
    /// How far, in design pixels, a view may lie from its place in the golden.
    double tolerance = 1;
};
/// Looks over the screen for layout faults (see LayoutCheck): warnings, or failures with `fail`.
struct CheckStep {
    /// The smallest tap target's side in density-independent pixels; nullopt: the run's.
    std::optional<double> minTapSize;
    bool fail = false;
};
struct ExpectStep {
    enum class Kind { Shown, NotShown, Text, Calls };
    Kind kind = Kind::Shown;
    TargetSpec target;
    std::string equals;
    std::vector<Json> calls;
};

using StepAction = std::variant<CallStep, HostStep, TapStep, TouchStep, SwipeStep, AdvanceStep, ScreenshotStep,
    DumpStep, ExpectStep, CheckStep>;

struct ScenarioStep {
    /// The step's key: "call", "host", "tap", ... as written in the transcript's step marker.
    std::string kind;
    std::optional<std::string> note;
    /// An error escaping the module during the step is what the step expects: without it such an
    /// error fails the step, with it the step fails when none escapes.
    bool expectError = false;
    StepAction action;
    /// The step as written, for messages.
    Json source;
};

}  // namespace sim
