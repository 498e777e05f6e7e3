/*
 * Holds the fixed list of card types and finds one by number or by text id. Both text lookups turn
 * an absent or empty id into the default type first; then one parses it and throws on failure,
 * while the other compares text and returns null.
 */
#include "module/base/BankingCardTypeModel.h"

#include "hostapi/TextOrNumber.h"
#include "module/base/ModuleError.h"

namespace opsui {

const std::vector<BankingCardTypeModel>& BankingCardTypeModel::all() {
    // Built once and never changed, so the pointers and references the lookups return stay valid.
    static const std::vector<BankingCardTypeModel> types = {
        {3, "活跃理财卡", pictures::tivoran_bankcard_jp1},
        {4, "升级理财卡", pictures::tivoran_bankcard_jp2},
        {5, "钻石理财卡", pictures::tivoran_bankcard_jp3},
        {6, "宝物理财卡", pictures::tivoran_bankcard_jp4},
        {7, "宠物理财卡", pictures::tivoran_bankcard_jp5},
        {8, "通用理财卡", pictures::tivoran_bankcard_jp6},
        {9, "回流理财卡", pictures::tivoran_bankcard_jp7},
    };
    return types;
}

const BankingCardTypeModel* BankingCardTypeModel::byNumber(double number) {
    for (const BankingCardTypeModel& type : all()) {
        // The comparison is exact, without rounding: 8.0 finds type 8, while 8.5 and NaN match
        // nothing.
        if (type.number() == number) return &type;
    }
    return nullptr;
}

const BankingCardTypeModel& BankingCardTypeModel::byNumberOf(const host::Text& id) {
    const std::string text = host::isEmpty(id) ? DEFAULT_TYPE : *id;
    const std::optional<double> number = host::TextOrNumber(text).toNumber();
    const BankingCardTypeModel* type = number ? byNumber(*number) : nullptr;
    if (!type) throw ModuleError("BankingCardTypeModel: no card type " + text);
    return *type;
}

const BankingCardTypeModel* BankingCardTypeModel::byId(const host::Text& id) {
    const std::string wanted = host::isEmpty(id) ? DEFAULT_TYPE : *id;
    for (const BankingCardTypeModel& type : all()) {
        if (type.id() == wanted) return &type;
    }
    return nullptr;
}

}  // namespace opsui
