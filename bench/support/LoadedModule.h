#pragma once
// The module loaded into a simulated host of a fixture, its console silenced, with what every
// screen benchmark does between its timed calls: the host's context and resource folder, the due
// tasks and one frame run, the transcript let go as a streaming run does, a shown view found.

#include <string>

#include "module/Module.h"
#include "sim/Fixture.h"
#include "sim/SimHost.h"
#include "toolkit/Context.h"
#include "toolkit/View.h"

namespace bench {

struct LoadedModule {
    explicit LoadedModule(const sim::Fixture& fixture, sim::SimOptions options = {});

    tk::Context* ctx();
    std::string dir();
    /// The due tasks run, then one frame.
    void frame();
    /// The transcript's lines so far let go: they are not what is measured.
    void releaseTranscript();
    /// The topmost shown window's view of that id; a missing one is a broken benchmark.
    tk::View& find(int id);

    sim::SimHost host;
    opsui::Module module;
};

}  // namespace bench
