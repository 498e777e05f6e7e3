/*
 * Answers calls for several screens without doing their work: each override passes its own name
 * and a screen name to one shared logging helper and returns. No override reads its arguments or
 * changes any state, so calls may come in any order and with null pointers. The two operations
 * that must return a view give null after logging.
 */
#include "module/entry/UnbuiltScreens.h"

namespace opsui {

// The operation is turned into a std::string first because two C strings cannot be joined with +.
// Both pointers must be non-null; the callers here pass literals.
void UnbuiltScreens::notBuilt(const char* operation, const char* screen) const {
    // The prefix names this helper for every stand-in, so the text names the operation.
    log_->plLogWarning(std::string(operation) + ": the " + screen + " is not built yet; nothing done");
}

void UnbuiltScreens::initMainLayout(tk::Context*, const host::Text&) {
    notBuilt("initMainLayout", "activities panel");
}

void UnbuiltScreens::loadActivityViewAndData(tk::Context*, const host::Text&) {
    notBuilt("loadActivityViewAndData", "activities panel");
}

void UnbuiltScreens::dataBindToActivitiesPanelLuck() {
    notBuilt("dataBindToActivitiesPanelLuck", "activities panel");
}

void UnbuiltScreens::closeActivityPanel() {
    notBuilt("closeActivityPanel", "activities panel");
}

void UnbuiltScreens::onPanelDestory() {
    notBuilt("onPanelDestory", "activities panel");
}

tk::ViewPtr UnbuiltScreens::initHomeItem(tk::Context*, int, tk::ViewPtr, host::ResponseActInfoModelPtr, int) {
    notBuilt("initHomeItem", "activities list");
    // Null even when a reusable view was passed in, so the caller must cope with having no item
    // view.
    return nullptr;
}

void UnbuiltScreens::noticeLogPort(const host::Text&) {
    notBuilt("noticeLogPort", "notice page");
}

void UnbuiltScreens::setNoticeScrollY() { notBuilt("setNoticeScrollY", "notice page"); }

tk::ViewPtr UnbuiltScreens::vopelEachItem(tk::Context*, int, tk::ViewPtr, host::GoodsModelPtr, int) {
    notBuilt("vopelEachItem", "lucky-bag item view");
    return nullptr;
}

void UnbuiltScreens::onReceive(const host::Text&, const host::ResponseModelPtr&, const host::Text&, tk::Context*, const host::Text&) {
    notBuilt("onReceive", "purchase and claim results");
}

}  // namespace opsui
