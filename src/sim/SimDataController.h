/*
 * Holds the host's data in one object that answers through three host interfaces. Values come in
 * through apply and applySwitches, once while SimHost is being built and again at every host step.
 * The inline getters that return a member give what it holds at that moment, so a patch shows at
 * the module's next read, and they add no line to the transcript.
 */
#pragma once
// The simulated host's data: the data controller's members, the switch object and the host-wide
// configuration. Writes that the module makes are recorded in the transcript.

#include <map>
#include <string>

#include "hostapi/ActiveDataController.h"
#include "hostapi/Config.h"
#include "hostapi/ModuleLoadFileProxy.h"
#include "sim/Fixture.h"

namespace sim {

class Transcript;

// SimHost hands out this same object as its data controller, its switch object and its
// configuration, so all three live exactly as long as the host.
class SimDataController final : public opsui::host::ActiveDataController,
                                public opsui::host::ModuleLoadFileProxy,
                                public opsui::host::Config {
public:
    // The transcript is kept by pointer and not owned, so it must outlive this object; SimHost
    // sees to that by declaring its transcript ahead of its controller.
    explicit SimDataController(Transcript& transcript);

    /// Replaces the members given.
    void apply(const HostPatch& patch);
    /// Replaces the switches given (field name -> value).
    void applySwitches(const std::map<std::string, opsui::host::Text>& switches);

    // ActiveDataController
    opsui::host::DataMapPtr dataMap() const override { return dataMap_; }
    opsui::host::TextList sdk_act_id() const override { return sdkActId_; }
    opsui::host::TextList sdk_ads_id() const override { return sdkAdsId_; }
    opsui::host::InitModeModelPtr initMode() const override { return initMode_; }
    opsui::host::OnlineMsgInfoModelPtr onlineMsgInfoDataContainer() const override { return onlineMsgInfo_; }
    void setPlayerOnlineMsgInfoToFile() override;
    void changeStateOfRedPointToNumber() override;
    opsui::host::Text isClickable(const std::string& key) const override;
    void setIsClickable(const std::string& key, opsui::host::Text value) override;
    opsui::host::Text temp() const override { return temp_; }
    void setTemp(opsui::host::Text value) override;
    void setButtonClickable() override;

    // ModuleLoadFileProxy
    opsui::host::Text main_act_switch() const override { return switchValue("main_act_switch"); }
    opsui::host::Text lucky_act_switch() const override { return switchValue("lucky_act_switch"); }
    opsui::host::Text fukubukuro_switch() const override { return switchValue("fukubukuro_switch"); }

    // Config
    bool PAY_TYPE() const override { return payType_; }
    void setPAY_TYPE(bool value) override;

    /// The whole lock map, for tests.
    const std::map<std::string, opsui::host::Text>& clickableMap() const { return clickable_; }

private:
    // The three switch getters pass their own method name as the key, so renaming one means
    // changing its string and the fixtures' field name with it.
    opsui::host::Text switchValue(const std::string& name) const;

    Transcript* transcript_;
    opsui::host::DataMapPtr dataMap_;
    opsui::host::TextList sdkActId_;
    opsui::host::TextList sdkAdsId_;
    opsui::host::InitModeModelPtr initMode_;
    opsui::host::OnlineMsgInfoModelPtr onlineMsgInfo_;
    // clickableMap() gives out a reference to this map, so a test that holds on to it sees later
    // changes too.
    std::map<std::string, opsui::host::Text> clickable_;
    opsui::host::Text temp_;
    std::map<std::string, opsui::host::Text> switches_;
    // Starts as false, so PAY_TYPE() has a definite answer before anything sets it.
    bool payType_ = false;
};

}  // namespace sim
