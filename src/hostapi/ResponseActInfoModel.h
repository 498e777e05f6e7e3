#pragma once
// Activity info record: one activity of one channel, shared with the host. The module writes only
// `user_finish_time` and `flow_list` of host records, and `data` of its own copies.

#include <memory>

#include "hostapi/FlowModel.h"
#include "hostapi/GoodsModel.h"
#include "hostapi/HostObject.h"
#include "hostapi/TextOrNumber.h"

namespace opsui::host {

struct ResponseActInfoModel final : HostObject {
    // What a reading of a whole list looks at in every record sits together, in one cache line
    // or two, ahead of what only a shown record needs.
    Text act_style;
    Text user_finish_time;     // "1" while something can be claimed
    HostList<FlowModel> flow_list;
    Text act_id;
    Text info_id;
    Text act_title;
    Text act_content;          // HTML body
    TextOrNumber act_beg_time;  // seconds
    TextOrNumber act_end_time;  // seconds
    Text actTime;              // ready-made period text
    Text pic_url;
    Text jumpurl;
    Text titleicon;
    Text realicon;
    HostList<GoodsModel> data;
    TextOrNumber currentTime;  // server time in seconds when the list was fetched

    std::string typeName() const override { return "ResponseActInfoModel"; }

    const Text& getAct_id() const { return act_id; }
    const Text& getAct_style() const { return act_style; }
    const Text& getInfo_id() const { return info_id; }
    const Text& getAct_title() const { return act_title; }
    const Text& getAct_content() const { return act_content; }
    const TextOrNumber& getAct_beg_time() const { return act_beg_time; }
    const TextOrNumber& getAct_end_time() const { return act_end_time; }
    const Text& getActTime() const { return actTime; }
    const Text& getPic_url() const { return pic_url; }
    const Text& getJumpurl() const { return jumpurl; }
    const Text& getTitleicon() const { return titleicon; }
    const Text& getUser_finish_time() const { return user_finish_time; }
    void setUser_finish_time(Text value) { user_finish_time = std::move(value); }
    const HostList<FlowModel>& getFlow_list() const { return flow_list; }
    void setFlow_list(HostList<FlowModel> list) { flow_list = std::move(list); }
    const HostList<GoodsModel>& getData() const { return data; }

    /// An independent copy: goods, their details and extends, flows and their prizes are copied.
    std::shared_ptr<ResponseActInfoModel> deepCopy() const;
};

using ResponseActInfoModelPtr = std::shared_ptr<ResponseActInfoModel>;

}  // namespace opsui::host
