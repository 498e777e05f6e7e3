#pragma once
// A stand-in module for runner tests: a few operations that build known views on the simulated
// host's screen, so taps, dialogs, posted work and escaping errors can be played without the
// real screens. Clicks are recorded as host calls "Test.clicked" with the view's id.

#include <memory>
#include <string>
#include <vector>

#include "hostapi/NamedFunctions.h"
#include "sim/SimHost.h"

namespace tk {
class Button;
class Dialog;
class FrameLayout;
class TextView;
}  // namespace tk

namespace sim::testing {

class FakeScreens final : public opsui::host::NamedFunctions {
public:
    /// `lastArgs` receives the arguments of every call; it outlives the module.
    FakeScreens(SimHost& host, std::vector<opsui::host::Value>& lastArgs) : host_(&host), lastArgs_(&lastArgs) {}

    opsui::host::Value callByName(const std::string& name, std::vector<opsui::host::Value> args) override;

private:
    class Rows;

    tk::FrameLayout& content();
    tk::Context& context();
    std::shared_ptr<tk::Button> button(int id, const std::string& text, float x, float y);
    std::shared_ptr<tk::TextView> text(int id, const std::string& words, float x, float y, float w, float h);
    void showButtons();
    void showList();
    void showLayoutFaults();
    void showDialog();

    SimHost* host_;
    std::shared_ptr<tk::Dialog> dialog_;
    std::vector<opsui::host::Value>* lastArgs_;
};

}  // namespace sim::testing
