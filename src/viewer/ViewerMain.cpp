#include "viewer/ViewerMain.h"

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <thread>

#include "sim/runner/Scenario.h"
#include "viewer/AccessToken.h"
#include "viewer/ViewerApi.h"
#include "viewer/ViewerServer.h"
#include "viewer/ViewerSession.h"

namespace viewer {

int serve(const ServeOptions& options, std::ostream& out, std::ostream& err) {
    // The interrupt is waited for on a thread of its own, so the server stops cleanly and the
    // simulator's temporary files go with it. Blocked before any other thread starts, so every
    // thread inherits the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    SessionOptions sessionOptions;
    sessionOptions.folder = std::filesystem::current_path();
    sessionOptions.outDir = options.outDir;
    sessionOptions.device = options.device;
    std::unique_ptr<ViewerSession> session;
    try {
        session = std::make_unique<ViewerSession>(sessionOptions);
        if (!options.scenarioFile.empty()) session->loadFile(options.scenarioFile);
    } catch (const sim::ScenarioError& e) {
        err << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        err << "serve: " << e.what() << "\n";
        return 3;
    }

    ViewerApi api(*session, AccessToken::random());
    ViewerServer server(api);
    if (!server.bind(options.address, options.port)) {
        err << "serve: cannot listen on " << options.address << ":" << options.port << "\n";
        return 3;
    }
    out << "opsui-sim serve: " << server.pageUrl() << "\n"
        << "serving " << session->folder().root().string() << "; stop with Ctrl-C" << std::endl;

    std::atomic<bool> signalled{false};
    std::thread waiter([&server, &signalled, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        signalled = true;
        server.stop();
    });
    const bool ok = server.listen();
    // listen() may end without a signal (an error); the waiter is woken to end as well.
    if (!signalled) pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    return ok || signalled ? 0 : 3;
}

}  // namespace viewer
