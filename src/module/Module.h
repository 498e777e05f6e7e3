#pragma once
// One loaded module: every module-wide value, the services the screens build with, the routes to
// the screens and the registry of operations the host calls by name. Made with the Host it runs
// on, which must outlive it. Everything runs on the host's user-interface thread.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hostapi/Host.h"
#include "hostapi/NamedFunctions.h"
#include "module/ScreenContext.h"
#include "module/base/ModuleState.h"
#include "module/base/ProcessMemory.h"
#include "module/entry/FunctionRegistry.h"
#include "module/routes/ScreenRoutes.h"
#include "module/events/StatisticsEvents.h"
#include "module/logging/Console.h"
#include "module/views/ImageBinder.h"
#include "module/logging/Log.h"
#include "module/ids/ResourceIds.h"
#include "module/scaling/Scaling.h"
#include "module/views/ViewFactory.h"

namespace opsui {

class Module final : public host::NamedFunctions {
public:
    explicit Module(host::Host& host);
    ~Module() override;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    /// Runs a registered operation; ModuleError for an unknown name or a wrong argument.
    host::Value callByName(const std::string& name, std::vector<host::Value> args) override;
    FunctionRegistry& registry() { return registry_; }
    /// Every operation the host may call by name, with its parameters; the same as a module's
    /// registry holds, known without making a module.
    static const std::map<std::string, std::vector<Parameter>>& operationSignatures();

    // Entry operations.
    void switchModule(tk::Context* context, const host::Text& resourceDir);
    void saveSwitch(tk::Context* context, const host::Text& resourceDir);
    /// Opens the activities panel for the text "4", the store for "5"; any other value nothing.
    void showDialogByFlag(const host::Value& flag, tk::Context* context, const host::Text& resourceDir);
    void dataBindToView();
    void setAndshowGiftDetialDialog(tk::Context* context, const host::Text& resourceDir,
        const host::HostList<host::PrizeModel>& get_goods, const host::HostList<host::PrizeModel>& exchange_goods);
    void closeAllDialog();
    void onDestory();
    void netWorkBroadcastReceiverBack(const host::Text& funcType, const host::ResponseModelPtr& mod,
        const host::Text& result, tk::Context* context, const host::Text& resourceDir);
    void loadScreenDpiAndResource(tk::Context* context);
    void getScreenDpi(tk::Context* context) { scaling_.getScreenDpi(context); }
    void loadIdentifierResource(tk::Context* context);

    // Item-view and callback operations the host calls by name.
    tk::ViewPtr initHomeItem(tk::Context* context, int position, tk::ViewPtr convertView,
        host::ResponseActInfoModelPtr item, int selectPosition);
    tk::ViewPtr vopelEachItem(tk::Context* context, int position, tk::ViewPtr convertView, host::GoodsModelPtr goods,
        int selectPosition);
    tk::ViewPtr initBankCardTopItem(tk::Context* context, int position, tk::ViewPtr convertView,
        host::ResponseActInfoModelPtr card, int selectPosition);
    tk::ViewPtr bankCardItemUI(tk::Context* context, int position, tk::ViewPtr convertView,
        host::HostList<host::FlowModel> rewardGroup, int selectPosition);
    void bankCardScrollLeft(host::TextOrNumber scrollX, std::shared_ptr<host::EdgeListener> edgeListener,
        tk::ViewPtr listView);
    void bankCardScrollRight(int itemCount, host::TextOrNumber scrollX,
        std::shared_ptr<host::EdgeListener> edgeListener, tk::ViewPtr listView);
    void reportBankCardTableShow();
    void noticeLogPort(const host::Text& url);
    void setNoticeScrollY();

    // What the screens build with.
    host::Host& host() const { return *host_; }
    const Log& log() const { return log_; }
    /// Console lines go to standard output unless a sink is installed.
    void setConsoleSink(Console::Sink sink) { console_.setSink(std::move(sink)); }
    const Scaling& scaling() const { return scaling_; }
    const ResourceIds& resourceIds() const { return resourceIds_; }
    const ViewFactory& views() const { return views_; }
    const ImageBinder& images() const { return images_; }
    const StatisticsEvents& events() const { return events_; }
    /// The heap figure the panel's destroy reports; a host may replace its measure.
    ProcessMemory& memory() { return memory_; }

    // Module-wide values.
    FeatureSwitches& switches() { return state_.switches; }
    const ChannelConstants& channels() const { return state_.channels; }
    PanelState& panel() { return state_.panel; }
    StoreState& store() { return state_.store; }
    DialogHandles& dialogs() { return state_.dialogs; }
    TransactionState& transactions() { return state_.transactions; }
    ScreenRoutes& screens() { return screens_; }
    /// What the Module hands its screens.
    ScreenContext& screenContext() { return context_; }

private:
    void readSwitches();
    /// Takes the tip dialog and the reward screen off the screen.
    void closePrompts();
    /// Hands `visit` each operation the host calls by name: (name, member function, parameter
    /// names). The one list of them.
    template <class Visit>
    static void forEachOperation(Visit&& visit);

    host::Host* host_;
    // Bound once at load, read afresh at each switch read.
    host::ModuleLoadFileProxy* switchSource_;
    Console console_;
    Log log_;
    Scaling scaling_;
    ResourceIds resourceIds_;
    ViewFactory views_;
    ImageBinder images_;

    ModuleState state_;
    StatisticsEvents events_;
    ProcessMemory memory_;

    ScreenRoutes screens_;
    ScreenContext context_;
    FunctionRegistry registry_;
};

}  // namespace opsui
