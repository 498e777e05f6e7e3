#pragma once
// Plays a random session against the module on the simulated host, as the monkey test and the
// session fuzzer do: entry and callback operations with arguments drawn from each parameter's kind
// (absent ones included), taps on the views shown, clock steps and scripted answers, in any
// order. Every choice comes from the chooser, so a seeded generator and a fuzzer's bytes drive it
// alike. Between steps check() tells whether the screens are still sound.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "sim/Fixture.h"
#include "sim/SimEnvironment.h"

namespace sim {

class RandomSession {
public:
    /// A number below n (n > 0).
    using Chooser = std::function<std::size_t(std::size_t n)>;

    /// A host made from `fixture` (not copied: it must outlive the session), its module loaded;
    /// nothing called yet.
    RandomSession(const Fixture& fixture, SimOptions options, Chooser choose);
    ~RandomSession();
    RandomSession(const RandomSession&) = delete;
    RandomSession& operator=(const RandomSession&) = delete;

    /// Plays one random step and returns its line ("call showDialogByFlag", "tap 512,300 -> ...").
    /// Errors escaping the module are the host's to log, as in a scenario; a step the runner
    /// refuses is skipped.
    std::string step();
    /// Empty while every dialog handle holds at most one showing dialog and each dialog shows in
    /// one window; otherwise what is wrong.
    std::string check();
    /// Calls onDestory, lets everything posted run out, and tells what did not go back to how it
    /// was before the first step: the live views and the content window's children. Empty when
    /// all did.
    std::string destroy();
    /// Steps played so far.
    std::size_t steps() const;
    /// Called with the text of every transcript line the host records from now on (the runner
    /// keeps only the current step's lines).
    void listen(std::function<void(const std::string&)> listener);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sim
