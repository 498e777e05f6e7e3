// Deep copies of the host records that hold lists.
#include "hostapi/DeepCopy.h"
#include "hostapi/FlowModel.h"
#include "hostapi/GoodsModel.h"
#include "hostapi/ResponseActInfoModel.h"
#include "hostapi/ResponseModel.h"

namespace opsui::host {

std::shared_ptr<FlowModel> FlowModel::deepCopy() const {
    // The member-wise copy still refers to the same prize records, so the next line puts copied
    // prizes in their place; without it a change to one prize would show in both flows.
    auto copy = std::make_shared<FlowModel>(*this);
    copy->togoods = deepCopyList(togoods);
    return copy;
}

std::shared_ptr<GoodsModel> GoodsModel::deepCopy() const {
    auto copy = std::make_shared<GoodsModel>(*this);
    copy->detail = deepCopyList(detail);
    copy->extend = deepCopyList(extend);
    return copy;
}

std::shared_ptr<ResponseActInfoModel> ResponseActInfoModel::deepCopy() const {
    auto copy = std::make_shared<ResponseActInfoModel>(*this);
    // Both lists nest further, flows holding prizes and goods holding `detail` and `extend`, so
    // both must be replaced to cut the copy loose.
    copy->flow_list = deepCopyList(flow_list);
    copy->data = deepCopyList(data);
    return copy;
}

std::shared_ptr<ResponseModel> ResponseModel::deepCopy() const {
    auto copy = std::make_shared<ResponseModel>(*this);
    copy->get_goods = deepCopyList(get_goods);
    copy->exchange_goods = deepCopyList(exchange_goods);
    return copy;
}

}  // namespace opsui::host
