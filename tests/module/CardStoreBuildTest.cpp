#include <gtest/gtest.h>

#include "module/card_store/StoreCardList.h"

#include "module/FakeHost.h"
#include "module/Module.h"
#include "module/base/ModuleError.h"
#include "hostapi/ResponseActInfoModel.h"
#include "module/card_store/CardStorePanel.h"

namespace opsui {
namespace {

// A host that makes no lists (the fake's view factory gives none): the store cannot be completed.
class CardStoreBuildTest : public testing::Test {
  protected:
    CardStoreBuildTest() {
        host.resources.addStyle("drawDialog", {});
        host.resources.addAnimation("fudai_animation", [] { return nullptr; });
        module.loadScreenDpiAndResource(&host.context);
    }
    CardStorePanel& store() { return dynamic_cast<CardStorePanel&>(*module.screens().bankCard); }

    test::FakeHost host;
    Module module{host};
};

TEST_F(CardStoreBuildTest, a_build_the_host_cannot_complete_leaves_no_half_built_store) {
    EXPECT_THROW(store().initBankCardView(&host.context, "/res"), ModuleError);
    const CardStorePanelViews& v = store().views();
    EXPECT_FALSE(v.root || v.panel || v.titleBar || v.buyButton || v.tabList || v.tabAdapter);
    // Every later call sees a store that is not built, never one without its tab adapter.
    EXPECT_THROW(store().initBankCardView(&host.context, "/res"), ModuleError);
    module.store().bankingCardData = StoreCardList::of({std::make_shared<host::ResponseActInfoModel>()});
    EXPECT_NO_THROW(store().setBankCardViewData());
}

}  // namespace
}  // namespace opsui
