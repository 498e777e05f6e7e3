/*
 * Runs the card store's screen from building its views to releasing them. On opening, the cards
 * are read, the views built if needed, the tabs filled and the root attached to the window's
 * content. Filling the tabs performs a click on one of them, and onTabClick then binds that card
 * to the rest of the panel. Later host data takes the same path with isRefushData set, so that the
 * tab already selected is bound again. Closing only detaches the root and resets the shared
 * StoreState; the views go when the host later asks for the destroy.
 */
#include "module/card_store/CardStorePanel.h"

#include "module/ScreenContext.h"
#include "module/routes/ScreenRoutes.h"
#include "module/base/HostMade.h"
#include "module/base/ModuleError.h"
#include "module/base/BankingCardTypeModel.h"
#include "module/card_store/CardStorePanelTable.h"
#include "module/card_store/StoreCardList.h"
#include "module/card_store/StoreTexts.h"
#include "module/card_store/TabPaging.h"
#include "module/events/StatisticsEvents.h"
#include "module/ids/ViewIds.h"
#include "module/logging/Log.h"
#include "module/scaling/Scaling.h"
#include "module/views/PictureBinder.h"
#include "toolkit/Context.h"
#include "toolkit/ImageView.h"
#include "toolkit/WindowManager.h"

namespace opsui {

namespace {

constexpr int DESTROY_DELAY = 30000;
const char* const ICON_OPEN = R"({"type":"financial_iconstate","content":"open"})";
const char* const ICON_CLOSED = R"({"type":"close","content":"financial_iconstate"})";

// A list that was never read and an empty one count alike.
bool hasCards(const StoreState& store) { return store.bankingCardData && !store.bankingCardData->empty(); }

std::size_t cardCount(const StoreState& store) { return store.bankingCardData ? store.bankingCardData->size() : 0; }

// Null for a position outside the list, such as the -1 of a closed store, and also for a card the
// host gives no copy of, so a valid position still needs the null check.
host::ResponseActInfoModelPtr cardAt(const StoreState& store, int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= cardCount(store)) return nullptr;
    return (*store.bankingCardData)[static_cast<std::size_t>(position)];
}

// Returns a reference, so a position outside the list needs an object that outlives the call: the
// static empty one.
const RewardGroups& groupsAt(const StoreState& store, int position) {
    static const RewardGroups none;
    if (position < 0 || static_cast<std::size_t>(position) >= cardCount(store)) return none;
    return store.bankingCardData->groupsAt(static_cast<std::size_t>(position));
}

// Throws instead of falling back to 0, which would silently send the list to its start. The
// operation's name goes into the message because both scroll callbacks share this check.
double offsetOf(const host::TextOrNumber& scrollX, const char* operation) {
    const std::optional<double> x = StoreTexts::number(scrollX);
    if (!x) throw ModuleError(std::string(operation) + ": the scroll offset is no number");
    return *x;
}

// The list the paging callbacks scroll: the tab list, or any list the host hands over.
struct PagedList {
    float width;
    std::function<void(double)> scrollTo;
};

// Gives both kinds of list one shape, a width and a way to scroll. The scroll function holds the
// list's shared pointer, so the list lives as long as the function does. A null view fails both
// casts and ends at the throw with its own message.
PagedList pagedList(const tk::ViewPtr& listView, const char* operation) {
    if (auto tabs = std::dynamic_pointer_cast<host::TabHorizontalListView>(listView)) {
        return {tabs->getWidth(), [tabs](double x) { tabs->scrollTo(host::Value(x)); }};
    }
    if (auto list = std::dynamic_pointer_cast<tk::ListView>(listView)) {
        return {list->width(), [list](double x) { list->scrollToOffset(static_cast<float>(x)); }};
    }
    throw ModuleError(std::string(operation) + ": " + (listView ? "the view is no list" : "the list view is absent"));
}

}  // namespace

// The binder and the actions are given views_ itself, so they see a build or a release without
// being told. The callbacks hold this panel and must not be called after it is gone.
CardStorePanel::CardStorePanel(ScreenContext& screen)
    : screen_(&screen),
      builder_(screen, PictureDir::Store),
      reader_(screen),
      tabs_(screen, builder_),
      columns_(screen, builder_, [this](const RewardGroup& group, int slot) { onClaimClick(group, slot); }),
      binder_(screen, builder_.pictures(), views_, [this] { sendMessage(); }),
      actions_(screen, binder_, views_) {}

CardStorePanel::~CardStorePanel() = default;

// The handler is made with the name of reportBankCardTableShow, the method that reports the tabs
// in view.
void CardStorePanel::sendMessage() {
    // Made on first use and kept for the life of the module.
    if (!handler_) handler_ = hostMade(screen_->host().makeHandlerUtil("reportBankCardTableShow"), "HandlerUtil");
    handler_->sendMessage();
}

// Builds at most once: with a root present it is returned as it is, and the context and directory
// of that build are kept. Without a context or a directory nothing is built and the result is
// null.
tk::ViewPtr CardStorePanel::initBankCardView(tk::Context* context, const host::Text& resourceDir) {
    if (views_.root || !context || !resourceDir) return views_.root;
    StoreState& store = screen_->store();
    // The actions open the tip dialog with this context and directory, long after this call has
    // returned.
    store.mcontext = context;
    store.dir = resourceDir;
    buildViews(*context);
    return views_.root;
}

void CardStorePanel::buildViews(tk::Context& context) {
    // The table's views come first because addHostViews places its lists relative to the panel,
    // title bar and reward area made here.
    builder_.build(cardStorePanelTable(), context, views_);
    try {
        addHostViews(context);
    } catch (...) {
        // Without the host's lists the store is not built: a later call finds no store, never
        // one whose tab adapter is missing.
        views_ = CardStorePanelViews{};
        // The caller still learns of the failure, and with the root empty again the next
        // initBankCardView starts a full build.
        throw;
    }
}

void CardStorePanel::addHostViews(tk::Context& context) {
    const Scaling& s = screen_->scaling();
    placeOnScreen(s, views_);
    views_.catcher->setFocusable(true);
    // Every tap outside the controls ends here, so none reaches the game.
    views_.catcher->setOnClickListener([](tk::View&) {});

    host::HostViewFactory& hostViews = screen_->host().views();
    views_.tabList = hostMade(hostViews.makeTabHorizontalListView(context), "TabHorizontalListView");
    views_.tabList->setId(VopelBankCardTitleListViewID);
    // The name given to the adapter is that of the panel's method which makes one tab; the grid's
    // adapter names bankCardItemUI in the same way for one reward column.
    views_.tabAdapter = hostMade(hostViews.makeHomeAdapter(&context, "initBankCardTopItem"), "HomeAdapter");
    views_.tabList->setAdapter(views_.tabAdapter);
    // Registers the names of the two paging callbacks that move the list and report its edge.
    views_.tabList->setUserModule(true, "bankCardScrollLeft", "bankCardScrollRight");
    views_.tabList->disableTouchWithoutClick();
    views_.tabList->setOnItemClickListener([this](tk::ListView&, tk::View&, int position, long) { onTabClick(position); });
    // Inserted directly after the title bar among the panel's children rather than at the end, so
    // views that follow the title bar still come after the list.
    views_.panel->addView(views_.tabList, views_.panel->indexOfChild(views_.titleBar.get()) + 1, tabListPlacement(s));

    views_.grid = hostMade(hostViews.makeHorizontalListView(context), "HorizontalListView");
    views_.gridAdapter = hostMade(hostViews.makeHomeAdapter(&context, "bankCardItemUI"), "HomeAdapter");
    views_.grid->setAdapter(views_.gridAdapter);
    views_.grid->setDividerWidth(static_cast<float>(s.marginLeftTen(STORE_GRID_DIVIDER)));
    // The reward area's index is looked up only now, so the tab list inserted above is already
    // counted in it.
    views_.panel->addView(views_.grid, views_.panel->indexOfChild(views_.rewardArea.get()) + 1, gridPlacement(s));

    auto click = [this](tk::View& view) { onClick(view); };
    // The five controls share one listener, and onClick tells them apart by view id. The
    // conversions to ViewPtr give the list a single element type.
    for (const tk::ViewPtr& view : {tk::ViewPtr(views_.closeButton), tk::ViewPtr(views_.previousArrow),
             tk::ViewPtr(views_.nextArrow), tk::ViewPtr(views_.buyButton), tk::ViewPtr(views_.rulesStrip)}) {
        view->setOnClickListener(click);
    }
}

void CardStorePanel::onClick(tk::View& view) {
    switch (view.id()) {
        case VopelBankCardBackID:
            onCloseClick();
            break;
        case VopelBankCardRightTopLayoutID:
            onRulesClick();
            break;
        case VopelBankCardLeftButtonID:
            onBuyClick();
            break;
        // This id leads to the previous page, and VopelBankCardArrowID below leads to the next.
        case VopelBankCardFontID:
            onPreviousPageClick();
            break;
        case VopelBankCardArrowID:
            onNextPageClick();
            break;
        default:
            break;
    }
}

// Opens the store with the cards the host already holds instead of waiting for the network.
// Without cards, or when the reading fails, nothing is shown and the method ends with a log line.
void CardStorePanel::loadBankCardAndData(tk::Context* context, const host::Text& resourceDir) {
    const Log& log = screen_->log();
    StoreState& store = screen_->store();
    log.plLogDebug("loadBankCardAndData begin");
    if (!context || !resourceDir) {
        log.plLogDebug("loadBankCardAndData function params context or mdir is nil");
        return;
    }
    // The answer comes later and is bound as a refresh.
    screen_->host().dataAllRequest().getActListFromNetwork();
    // The old list is dropped before the reading, so a failed one leaves no cards behind.
    // dataBindToBankCard does the opposite and keeps the list on display.
    store.bankingCardData.reset();
    StoreCards cards;
    const ProtectedCall read = protectedCall([&] { cards = reader_.getBankDataFromHost(); });
    if (!read.ok) {
        log.plLogError("loadBankCardAndData getBankDataFromHost is failed，failed message is：" + read.error);
        return;
    }
    store.bankingCardData = cards.cards;
    if (!hasCards(store)) {
        log.plLogDebug("loadBankCardAndData function bankingCard data is nil");
        return;
    }
    initBankCardView(context, resourceDir);
    // Filled before the root is attached, so the first card is bound by the time the store
    // appears.
    setBankCardViewData();
    showBankCardDialog(context);
    // showBankCardDialog has just set JustOpened, so the tabs are reported once the root is
    // attached. Moving on to Open keeps the next refresh from sending the message for the same
    // opening again.
    if (store.isShowing == StoreExposure::JustOpened) {
        sendMessage();
        store.isShowing = StoreExposure::Open;
    }
    log.plLogDebug("loadBankCardAndData begin end");
}

// Attaches the built root to the window of the given context. A store not yet built is only
// logged, while an absent context is an error for the caller.
void CardStorePanel::showBankCardDialog(tk::Context* context) {
    const Log& log = screen_->log();
    log.plLogDebug("showBankCardDialog(context)-1");
    if (!views_.root) {
        log.plLogDebug("This bankCardDialog is nil,showBankCardDialog is faile");
        return;
    }
    if (!context) throw ModuleError("showBankCardDialog: argument 1 (context) is absent");
    screen_->store().isShowing = StoreExposure::JustOpened;
    log.plLogDebug("bankCardLayout~= nil then-1");
    // The root may still hang in an earlier parent when the store is shown twice without a close;
    // it is taken out there before it is added again.
    if (tk::ViewGroup* parent = views_.root->parent()) parent->removeView(views_.root.get());
    context->windowManager().contentView().addView(views_.root, screen_->scaling().getFrameLayoutContentParentParams());
    screen_->events().storeOpened();
    log.plLogDebug("open bankCardActivity report is success");
}

// Both arrows are set on each call, so a caller states the whole picture. Without a built store
// there are no arrows and nothing happens.
void CardStorePanel::showArrows(bool previous, bool next) {
    if (views_.previousArrow) {
        views_.previousArrow->setVisibility(previous ? tk::Visibility::Visible : tk::Visibility::Invisible);
    }
    if (views_.nextArrow) views_.nextArrow->setVisibility(next ? tk::Visibility::Visible : tk::Visibility::Invisible);
}

// Fills the tabs from bankingCardData and selects one: the first tab on an opening, or the
// remembered card on a refresh. The reader must have run before, since it also sets clickTable.
void CardStorePanel::setBankCardViewData() {
    const Log& log = screen_->log();
    StoreState& store = screen_->store();
    log.plLogDebug("VopelBankItemCardActivity setBankCardViewData");
    const std::size_t n = cardCount(store);
    // Comes before the check for a root, so the game hears that the entry is open even while no
    // store view is built.
    if (n > 0 && host::isText(screen_->switches().fukubukuro_switch, "1")) {
        screen_->host().tivoranCallBack().actJumpTwo(ICON_OPEN);
        log.plLogDebug("setBankCardViewData open 入口 is success");
    }
    log.plLogDebug("得到的数据为：" + std::to_string(n));
    if (n == 0 || !views_.root) {
        // An empty value clears tabs left from an earlier list, so none stays on show without a
        // card behind it.
        if (views_.tabAdapter) views_.tabAdapter->setData(host::Value());
        log.plLogDebug(
            "setBankCardViewData gets data is failed,gets datas time bankingCardData==nil or bankingCardData.size<=0 or "
            "bankCardLayout==nil");
        return;
    }
    views_.tabAdapter->setData(store.bankingCardData->asValue());
    log.plLogDebug("setBankCardViewData  data is nomarl ,bankingCardData size is：" + std::to_string(n));

    if (store.topIsFirstClick) {
        // The selection is set here because onTabClick leaves the adapter alone on a first
        // display. That click also clears topIsFirstClick, so the next filling takes the refresh
        // branch.
        views_.tabAdapter->setSelectPosition(0);
        views_.tabList->performItemClick(nullptr, 0, VopelBankCardTitleListViewID);
        showArrows(false, false);
        const TabPaging::FirstDisplay first = TabPaging::firstDisplay(n);
        store.bankCardPage = first.page;
        store.bankCardPageAll = first.pageAll;
        if (first.showNext) {
            showArrows(false, true);
        } else {
            log.plLogDebug("setBankCardViewData gets the bankCardPageAll times ,this bankingData is nil or baningData size <=5");
        }
    } else {
        // The reader has already looked the remembered card up in the new list: if it moved from
        // position 2 to 4, p is 4, and if it is gone, p is 0.
        const int p = store.clickTable.position;
        const int oldPageAll = store.bankCardPageAll;
        const int oldPage = store.bankCardPage;
        // Works from the page numbers before the refresh, which are overwritten only below when
        // something changed.
        const TabPaging::Refresh next = TabPaging::refresh(n, p, oldPageAll, oldPage);
        log.plLogDebug("当前页数：" + std::to_string(oldPage));
        log.plLogDebug("当前页数：" + std::to_string(oldPage) + ",总的页数为:" + std::to_string(oldPageAll) +
            "刷新后的总页数：" + std::to_string(next.pageAll) + "刷新后的当前页数：" + std::to_string(next.page));
        if (next.unchanged) {
            log.plLogDebug("页数之前的和刷新之后的完全一致");
        } else {
            store.bankCardPage = next.page;
            store.bankCardPageAll = next.pageAll;
            // A scroll starts by going back to 0. ToPage then goes on to the page number times the
            // scaled PAGE_STEP, so page 1 lies one step from the start and page 2 lies two.
            if (next.scroll != TabPaging::Refresh::Scroll::None) views_.tabList->scrollTo(host::Value(0));
            if (next.scroll == TabPaging::Refresh::Scroll::ToPage) {
                views_.tabList->scrollTo(host::Value(next.page * screen_->scaling().marginLeftTen(TabPaging::PAGE_STEP)));
            }
        }
        views_.tabAdapter->setSelectPosition(p);
        // The click binds the card. On a refresh p is often the tab already selected, and only
        // isRefushData keeps onTabClick from returning early for it.
        views_.tabList->performItemClick(nullptr, p, VopelBankCardTitleListViewID);
        showArrows(next.showPrevious, next.showNext);
        if (next.showNext) log.plLogDebug("显示下一页");
        if (next.showPrevious) log.plLogDebug("显示上一页");
    }
    // Covers a store shown before its tabs were filled; during loadBankCardAndData the root is
    // attached later and that method sends the message itself.
    if (store.isShowing == StoreExposure::JustOpened) {
        sendMessage();
        store.isShowing = StoreExposure::Open;
    }
}

// Takes in host data that arrives while the store may be open. The new list replaces the old one
// only when the reading succeeded and holds at least one card.
void CardStorePanel::dataBindToBankCard() {
    const Log& log = screen_->log();
    StoreState& store = screen_->store();
    StoreCards cards;
    const ProtectedCall read = protectedCall([&] { cards = reader_.getBankDataFromHost(); });
    if (read.ok && !cards.empty()) {
        store.bankingCardData = cards.cards;
        // Must be set before the tabs are filled, because the click performed there reads it and
        // clears it.
        store.isRefushData = true;
        const ProtectedCall bound = protectedCall([&] { setBankCardViewData(); });
        if (!bound.ok) log.plLogError("dataBindToBankCard bankingCardData is nil" + bound.error);
    } else {
        // Without cards the store keeps what it shows, and the list its tabs were made from.
        log.plLogDebug("setBankCardViewData function split is failed，failedMsg is：" +
            (read.ok ? std::string(cards.cards ? "[]" : "nil") : read.error));
    }
    log.plLogDebug("dataBindToBankCard is success");
}

// Clears the red point of a chosen card on the store's copy and on the host's records with the
// same act id. If such a record still has a flow of show type "1", both go back: "1" becomes "0"
// and then "1" again.
void CardStorePanel::selectCardRedPoint(const host::ResponseActInfoModelPtr& card) {
    if (!card || !host::isText(card->getUser_finish_time(), "1")) return;
    card->setUser_finish_time("0");
    host::ActiveDataController& data = screen_->host().activeDataController();
    if (const host::OnlineMsgInfoModelPtr online = data.onlineMsgInfoDataContainer(); online && online->act_info) {
        for (const host::ResponseActInfoModelPtr& record : *online->act_info) {
            if (!record || record->getAct_id() != card->getAct_id()) continue;
            record->setUser_finish_time("0");
            // The host's list is still the same object after this edit, so the reader can notice
            // the change only by this count; without it the old summary, with its old red points,
            // would be used again.
            screen_->hostEdits().changed();
            const host::HostList<host::FlowModel>& flows = record->getFlow_list();
            if (!flows) continue;
            for (const host::FlowModelPtr& flow : *flows) {
                if (flow && host::isText(flow->getShow_type(), "1")) {
                    // A reward still waiting keeps the red point of the tab and of the game's icon.
                    record->setUser_finish_time("1");
                    card->setUser_finish_time("1");
                    break;
                }
            }
        }
    }
    // Saved once after the loop, when the red points of all matching records are settled.
    data.setPlayerOnlineMsgInfoToFile();
}

// Reached by the player's taps and by the clicks setBankCardViewData performs. It records the
// selection, binds the card and leaves clickTable ready for the next reading.
void CardStorePanel::onTabClick(int position) {
    const Log& log = screen_->log();
    StoreState& store = screen_->store();
    const host::ResponseActInfoModelPtr card = cardAt(store, position);
    // Stands before the test for a repeated tab, so tapping the tab already selected still clears
    // its red point.
    selectCardRedPoint(card);
    if (position == store.selectPosition && !store.isRefushData) return;
    // Worked out before the two flags are cleared below. On an opening topIsFirstClick is true and
    // isRefushData false, and the adapter already has its selection.
    const bool firstDisplay = store.topIsFirstClick && !store.isRefushData;
    store.selectPosition = position;
    if (!firstDisplay && views_.tabAdapter) views_.tabAdapter->setSelectPosition(position);
    store.topIsFirstClick = false;
    store.isRefushData = false;
    if (!card) return;
    store.wholeActInfo = card;
    // Another card's rewards start from the first column, not from where the last card's were
    // scrolled to.
    if (views_.grid) views_.grid->scrollTo(0, 0);
    // The info id matters more than the position: the next reading searches the new list for it,
    // so the selection follows the card when the order changes.
    store.clickTable = {position, card->getInfo_id()};
    log.plLogDebug("刷新了clickTable的索引：" + std::to_string(position) + "，数据为：" + orNil(card->getInfo_id()));
    const RewardGroups& groups = groupsAt(store, position);
    // A card that fails to bind is logged and goes no further, so the click ends normally and the
    // other tabs can still be chosen.
    const ProtectedCall bound = protectedCall([&] { binder_.setBankCardTabData(card, groups); });
    if (!bound.ok) log.plLogError("set click table data is failed，failed message is " + bound.error);
}

// TabPaging works out the new page and which arrows remain; without cards it is told so through
// its first argument. The page is stored before the list scrolls, so the next tap counts from it.
void CardStorePanel::onPreviousPageClick() {
    StoreState& store = screen_->store();
    const TabPaging::Arrow arrow = TabPaging::previous(hasCards(store), store.bankCardPage, store.bankCardPageAll);
    store.bankCardPage = arrow.page;
    showArrows(arrow.showPrevious, arrow.showNext);
    if (views_.tabList) views_.tabList->scrollLeft();
}

// The mirror of onPreviousPageClick: it takes the same page numbers and scrolls the list the other
// way.
void CardStorePanel::onNextPageClick() {
    StoreState& store = screen_->store();
    const TabPaging::Arrow arrow = TabPaging::next(hasCards(store), store.bankCardPage, store.bankCardPageAll);
    store.bankCardPage = arrow.page;
    showArrows(arrow.showPrevious, arrow.showNext);
    if (views_.tabList) views_.tabList->scrollRight();
}

// Moves a list one step to the left for the host. The offset and the view are both checked before
// anything scrolls, so a bad argument throws with the list where it was.
void CardStorePanel::bankCardScrollLeft(host::TextOrNumber scrollX, std::shared_ptr<host::EdgeListener> edgeListener,
    tk::ViewPtr listView) {
    const double x = offsetOf(scrollX, "bankCardScrollLeft");
    const PagedList list = pagedList(listView, "bankCardScrollLeft");
    const TabPaging::Scroll to = TabPaging::left(x, list.width);
    list.scrollTo(to.x);
    // The listener is optional; it is told the edge result that was worked out together with the
    // target offset.
    if (edgeListener) edgeListener->onBianJie(to.edge);
    // Other tabs may be in view after the scroll, so a report is asked for again.
    sendMessage();
}

// Works as bankCardScrollLeft does, but the target also depends on the number of items.
void CardStorePanel::bankCardScrollRight(int itemCount, host::TextOrNumber scrollX,
    std::shared_ptr<host::EdgeListener> edgeListener, tk::ViewPtr listView) {
    const double x = offsetOf(scrollX, "bankCardScrollRight");
    const PagedList list = pagedList(listView, "bankCardScrollRight");
    const TabPaging::Scroll to = TabPaging::right(itemCount, x, list.width);
    list.scrollTo(to.x);
    if (edgeListener) edgeListener->onBianJie(to.edge);
    sendMessage();
}

// Reports the cards whose tabs are in view. A first position below 0 counts as 0, so -1 to 2
// reports tabs 0, 1 and 2. A last position outside the list, such as 5 with five cards, reports
// nothing.
void CardStorePanel::reportBankCardTableShow() {
    const StoreState& store = screen_->store();
    if (!views_.tabList || !hasCards(store)) return;
    const int first = views_.tabList->getFirstVisiblePosition();
    const int last = views_.tabList->getLastVisiblePosition();
    if (last < 0 || static_cast<std::size_t>(last) >= cardCount(store)) return;
    for (int position = first < 0 ? 0 : first; position <= last; ++position) {
        const host::ResponseActInfoModelPtr card = cardAt(store, position);
        // One card that is absent or lacks a style or an info id is passed over, and the rest are
        // still reported.
        if (!card || !card->getAct_style() || host::isEmpty(card->getInfo_id())) continue;
        if (screen_->events().cardTabShown(card)) screen_->log().plLogDebug("上报数据成功：" + *card->getInfo_id());
    }
}

void CardStorePanel::getBankingCardTypePic(const host::Text& typeId, const tk::ViewPtr& imageView,
    const host::Text& resourceDir) {
    if (!imageView) return;
    const BankingCardTypeModel* type = BankingCardTypeModel::byId(typeId);
    if (!type) {
        // An id outside the table shows no picture: the reward screen's view would otherwise
        // keep the type picture of the card it showed before.
        if (auto* image = dynamic_cast<tk::ImageView*>(imageView.get())) image->setImageDrawable(nullptr);
        return;
    }
    // The picture is looked for in the directory passed in, so a binder is made for this call
    // instead of using the builder's own.
    PictureBinder(*screen_, resourceDir)
        .bind(imageView, type->picture(), BankingCardTypeModel::PICTURE_WIDTH, BankingCardTypeModel::PICTURE_HEIGHT,
            PictureAs::Image);
}

// Passes the call on to the tabs' own maker. The old view is moved along, so it is handed over and
// not used here again.
tk::ViewPtr CardStorePanel::initBankCardTopItem(tk::Context* context, int position, tk::ViewPtr convertView,
    host::ResponseActInfoModelPtr card, int selectPosition) {
    return tabs_.initBankCardTopItem(context, position, std::move(convertView), card, selectPosition);
}

// The group is one reward column. Columns have no selected state, so the last argument is ignored.
tk::ViewPtr CardStorePanel::bankCardItemUI(tk::Context* context, int position, tk::ViewPtr convertView,
    host::HostList<host::FlowModel> rewardGroup, int /*selectPosition*/) {
    return columns_.bankCardItemUI(context, position, std::move(convertView), rewardGroup);
}

// Takes the store off the screen but keeps its views, so an opening before the delayed release can
// show them again without a build. The state is reset even when the store was not attached.
void CardStorePanel::closeVopelBandCard() {
    const Log& log = screen_->log();
    StoreState& store = screen_->store();
    if (isAttached()) {
        views_.root->parent()->removeView(views_.root.get());
        screen_->host().tivoranCallBack().actJumpTwo(ICON_CLOSED);
        log.plLogDebug("close bankCardPanel success");
    }
    // Brings the list back to its start, in step with the page number reset to 0 below.
    if (views_.tabList) views_.tabList->scrollTo(host::Value(0));
    store.BankCardTypeModel_Type = BankingCardTypeModel::DEFAULT_TYPE;
    // Makes the next opening select the first tab; the reader also ignores the remembered info id
    // while this is set.
    store.topIsFirstClick = true;
    store.isRefushData = false;
    store.bankCardPage = 0;
    store.bankCardPageAll = 0;
    // No tab has position -1, so the first click of the next opening is not taken for a repeat of
    // the last one.
    store.selectPosition = -1;
    screen_->transactions().ATTEND_ACT_TYPE = "-1";
    store.isShowing = StoreExposure::Closed;
    screen_->events().storeClosed();
    log.plLogDebug("bankCardActivity close report is success");
    // Counted before the timer task is added, so a destroy that follows can be recognised as the
    // delayed release.
    ++screen_->releases().releasesDue;
    screen_->host().tivoranManager().addTimerClearMemTask(DESTROY_DELAY);
}

void CardStorePanel::destoryBankCardView() {
    // The release a close asked for comes as a destroy some time later; a store opened in the
    // meantime is the player's and is left alone. A destroy with no release due is a real one.
    if (screen_->releases().releasesDue > 0 && isAttached()) {
        screen_->log().plLogDebug("destoryBankCardView: the store was opened again, the delayed release leaves it");
        return;
    }
    // The content goes first and the panel's own table last, so the host's lists are let go while
    // the panel that holds them still exists.
    builder_.release(cardStoreContentRelease(), views_);
    columns_.release();
    releaseGrid();
    tabs_.release();
    releaseTabList();
    // Held across the release of the table, so the root can still be removed from its parent
    // afterwards.
    const tk::ViewPtr root = views_.root;
    builder_.release(cardStorePanelTable(), views_);
    // A store destroyed while shown would leave an empty root in the game's content for every
    // later build; it goes with the rest.
    if (root && root->parent()) root->parent()->removeView(root.get());
    destroyPrompts();
    // What the store remembers of its shown views goes with them: the next opening selects and
    // binds its first card in full instead of taking it for the card already shown.
    StoreState& store = screen_->store();
    // The same state is reset as on a close, except that ATTEND_ACT_TYPE keeps its value here.
    store.BankCardTypeModel_Type = BankingCardTypeModel::DEFAULT_TYPE;
    store.topIsFirstClick = true;
    store.isRefushData = false;
    store.bankCardPage = 0;
    store.bankCardPageAll = 0;
    store.selectPosition = -1;
    store.isShowing = StoreExposure::Closed;
    screen_->host().tivoranManager().updateHostClassMethod();
}

void CardStorePanel::releaseGrid() {
    // An empty adapter lets the old one and its columns go.
    if (views_.grid) views_.grid->setAdapter(screen_->host().views().makeHomeAdapter(nullptr, "bankCardItemUI"));
    views_.grid.reset();
    views_.gridAdapter.reset();
}

// As with the grid, the list is given an adapter without a context before both pointers are
// dropped. A store that was never built has no list and passes straight through.
void CardStorePanel::releaseTabList() {
    if (views_.tabList) {
        views_.tabList->setAdapter(screen_->host().views().makeHomeAdapter(nullptr, "initBankCardTopItem"));
    }
    views_.tabList.reset();
    views_.tabAdapter.reset();
}

void CardStorePanel::destroyPrompts() {
    // Released in this order: the store toast, the tip dialog, the reward-claimed screen.
    ScreenRoutes& screens = screen_->screens();
    screens.storeToast->destoryCardToastCommUI();
    screens.tipDialog->destroyVoPelTipDialogInitLayout();
    screens.rewardScreen->destoryBankCardGetUI();
}

void CardStorePanel::onBuyClick() { actions_.onBuyClick(); }

void CardStorePanel::onRulesClick() { actions_.onRulesClick(); }

// The reward columns reach this through the callback given to them in the constructor.
void CardStorePanel::onClaimClick(const RewardGroup& group, int slot) { actions_.onClaimClick(group, slot); }

}  // namespace opsui
