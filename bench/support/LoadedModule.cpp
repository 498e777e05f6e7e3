/*
 * Joins a simulated host and the module, each given the other, and reaches tasks, frames, windows
 * and resources through the host's environment.
 */
#include "support/LoadedModule.h"

#include <stdexcept>

namespace bench {

// The module is built from the host, so host must stay declared before module.
LoadedModule::LoadedModule(const sim::Fixture& fixture, sim::SimOptions options)
    : host(fixture, std::move(options)), module(host) {
    host.setModule(&module);
    module.setConsoleSink([](const std::string&) {});
}

tk::Context* LoadedModule::ctx() { return &host.environment().context(); }

std::string LoadedModule::dir() { return host.environment().resourceDir().string(); }

void LoadedModule::frame() {
    host.environment().looper().runDue();
    host.environment().windowManager().runFrame();
}

void LoadedModule::releaseTranscript() { host.transcript().release(host.transcript().size()); }

tk::View& LoadedModule::find(int id) {
    const auto windows = host.environment().windowManager().windows();
    // The window list is searched from its end, so when two windows hold the id the later one
    // wins; a window without a root is passed over.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (tk::View* v = (*it)->root ? (*it)->root->findViewById(id) : nullptr) return *v;
    }
    throw std::runtime_error("no view " + std::to_string(id) + " on the screen");
}

}  // namespace bench
