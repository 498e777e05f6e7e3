/*
 * Holds the host's data in memory for a simulated run and records the module's calls on it. The
 * setters and the two notifications write a transcript entry, and the setters then change the
 * state; apply, applySwitches and the lookups leave no entry.
 */
#include "sim/SimDataController.h"

#include "sim/HostArgs.h"
#include "sim/Transcript.h"

namespace sim {

using namespace opsui::host;

// A member set in the patch replaces the held one whole, so a new dataMap is not merged with the
// old; unset members leave theirs alone.
void SimDataController::apply(const HostPatch& patch) {
    if (patch.sdk_act_id) sdkActId_ = *patch.sdk_act_id;
    if (patch.sdk_ads_id) sdkAdsId_ = *patch.sdk_ads_id;
    if (patch.initMode) initMode_ = *patch.initMode;
    if (patch.dataMap) dataMap_ = *patch.dataMap;
    if (patch.onlineMsgInfo) onlineMsgInfo_ = *patch.onlineMsgInfo;
}

// Merges by name, unlike apply: switches not mentioned keep their values.
void SimDataController::applySwitches(const std::map<std::string, Text>& switches) {
    for (const auto& [name, value] : switches) switches_[name] = value;
}

// An unknown name and a switch stored without a value both give an absent text.
Text SimDataController::switchValue(const std::string& name) const {
    auto it = switches_.find(name);
    return it == switches_.end() ? std::nullopt : it->second;
}

void SimDataController::setPlayerOnlineMsgInfoToFile() {
    transcript_->hostCall("ActiveDataController.setPlayerOnlineMsgInfoToFile", [&] { return Json::array(); });
}

void SimDataController::changeStateOfRedPointToNumber() {
    transcript_->hostCall("ActiveDataController.changeStateOfRedPointToNumber", [&] { return Json::array(); });
}

Text SimDataController::isClickable(const std::string& key) const {
    auto it = clickable_.find(key);
    return it == clickable_.end() ? std::nullopt : it->second;
}

void SimDataController::setIsClickable(const std::string& key, Text value) {
    // Recorded before the move below, because the lambda reads value by reference.
    transcript_->hostCall("ActiveDataController.isClickable", [&] { return Json::array({key, textArg(value)}); });
    clickable_[key] = std::move(value);
}

void SimDataController::setTemp(Text value) {
    transcript_->hostCall("ActiveDataController.temp", [&] { return Json::array({textArg(value)}); });
    temp_ = std::move(value);
}

// Depends on an earlier setTemp: temp_ is the key whose entry becomes "0". With temp_ absent, only
// the transcript entry is made.
void SimDataController::setButtonClickable() {
    transcript_->hostCall("ActiveDataController.setButtonClickable", [&] { return Json::array(); });
    // Assigning a fresh string, not a literal, keeps GCC 12's -Wrestrict false positive away.
    if (temp_) clickable_[*temp_] = Text(std::string(1, '0'));
}

void SimDataController::setPAY_TYPE(bool value) {
    transcript_->hostCall("Config.PAY_TYPE", [&] { return Json::array({value}); });
    payType_ = value;
}

// Out of line: an inline constructor makes every including file instantiate the destructors of
// the members (and the class's own, through its virtual table).
SimDataController::SimDataController(Transcript& transcript) : transcript_(&transcript) {}

}  // namespace sim
