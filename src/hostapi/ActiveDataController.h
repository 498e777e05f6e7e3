#pragma once
// The host's data store (host singleton). Reads give the host's current objects, shared with the
// host: the module may change the records it is allowed to, never the lists or the maps.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hostapi/HostObject.h"
#include "hostapi/InitModeModel.h"
#include "hostapi/OnlineMsgInfoModel.h"
#include "hostapi/ResponseActInfoModel.h"

namespace opsui::host {

/// Channel id text -> that channel's activity records (an entry may be an absent list).
using DataMap = std::map<std::string, HostList<ResponseActInfoModel>>;
using DataMapPtr = std::shared_ptr<const DataMap>;
/// A host list of texts: absent, or entries that may each be absent.
using TextList = std::optional<std::vector<Text>>;

class ActiveDataController {
public:
    virtual ~ActiveDataController() = default;

    /// The activity lists by channel id; null when the host holds none. New data comes as a new
    /// map and new lists: a list once handed over keeps its records as they were, but for the
    /// module's own changes, so what a reader works out from a list holds while it is that list.
    virtual DataMapPtr dataMap() const = 0;
    /// Activity channel ids; the module uses element 0.
    virtual TextList sdk_act_id() const = 0;
    /// Advert channel ids; the module uses element 0.
    virtual TextList sdk_ads_id() const = 0;
    /// The record whose `buyType` statistics carry; null when absent.
    virtual InitModeModelPtr initMode() const = 0;
    /// The player's stored activity state; null when absent.
    virtual OnlineMsgInfoModelPtr onlineMsgInfoDataContainer() const = 0;
    /// Stores the online state again after the module changed red-point flags in it.
    virtual void setPlayerOnlineMsgInfoToFile() = 0;
    /// Called after the module cleared an activity's red-point flag in the activities panel.
    virtual void changeStateOfRedPointToNumber() = 0;

    /// The lock entry of a buy button's view id (as text): "1" while its purchase is under way.
    virtual Text isClickable(const std::string& key) const = 0;
    /// Writes one lock entry.
    virtual void setIsClickable(const std::string& key, Text value) = 0;
    /// The view id (as text) of the button whose purchase was started last.
    virtual Text temp() const = 0;
    virtual void setTemp(Text value) = 0;
    /// Releases the purchase under way: afterwards isClickable(temp()) no longer reads "1".
    virtual void setButtonClickable() = 0;
};

}  // namespace opsui::host
