/*
 * Gives each view a compile-time number that serves in two ways: as the id a view is created with,
 * and as the anchor other views name in their relative rules, as the gift dialog's table does. The
 * numbers are distinct across the whole header, not just within a screen. Blocks that describe
 * repeated cells or items follow a fixed step, while the rest are simply listed. A new id should
 * take a number no other line uses, since some screens' numbers lie between those of others.
 */
#pragma once
// The view ids of every screen: fixed numbers, one range per screen, no two ids of one screen
// alike. A view is found again only by its view id, never by a resource identifier.

namespace opsui {

// activities panel
inline constexpr int activitiesPanelfirstId = 1;
inline constexpr int activitiesPaneltitleId = 2;
inline constexpr int activitiesPanelbackId = 3;
inline constexpr int mainLayoutTitleIconId = 4;
inline constexpr int activitiesPanelleftListId = 5;
// The sequence skips 6 here, so the numbers cannot be walked as an unbroken run.
inline constexpr int activitiesPanelTextId = 7;
inline constexpr int activitiesPanelItemContentId = 8;
inline constexpr int activitiesPanelTipIconId = 9;
inline constexpr int activitiesPanelItemLayoutId = 10;
inline constexpr int activitiesPanelIconId = 11;
inline constexpr int activitiesPanelleftListViewId = 12;
inline constexpr int activePanelItemRedIconId = 13;
inline constexpr int activePanelRightID = 14;

// notice page
inline constexpr int noticeADTitleID = 101;
inline constexpr int noticeExchangeBtnID = 102;
inline constexpr int noticeScrollViewID = 103;
inline constexpr int noticeHtmlViewID = 104;
inline constexpr int noticeImageID = 105;

// advert carousel
inline constexpr int layoutPositionID = 201;
inline constexpr int viewPageID = 202;
inline constexpr int viewGroupID = 203;

// lucky-bag rows
inline constexpr int eachItemBgLayoutID = 301;
inline constexpr int eachPrizeImgID = 302;
inline constexpr int eachBuyButtonID = 303;
inline constexpr int eachBuyZhuanshiID = 304;
inline constexpr int eachBuyMoneyID = 305;
inline constexpr int eachItemTitleID = 306;
inline constexpr int eachItemListID = 307;
inline constexpr int eachItemBuyNumID = 308;
inline constexpr int eachBuyTextID = 309;
// The four item blocks step by ten: 310, 320, 330 and 340 for the item, plus 1 for its image and
// plus 2 for its text. The third item's text is thus 330 + 2 = 332.
inline constexpr int eachItemListOneID = 310;
inline constexpr int eachItemOneImgID = 311;
inline constexpr int eachItemOneTextID = 312;
inline constexpr int eachItemListTwoID = 320;
inline constexpr int eachItemTwoImgID = 321;
inline constexpr int eachItemTwoTextID = 322;
inline constexpr int eachItemListThreeID = 330;
inline constexpr int eachItemThreeImgID = 331;
inline constexpr int eachItemThreeTextID = 332;
inline constexpr int eachItemListFourID = 340;
inline constexpr int eachItemFourImgID = 341;
inline constexpr int eachItemFourTextID = 342;
inline constexpr int eachBuyLineID = 350;
inline constexpr int eachItemTitleBgID = 351;
inline constexpr int eachBuyPurchaseButtonID = 352;
inline constexpr int eachItemBuyDayID = 353;
inline constexpr int eachItemBuyPurcheID = 354;
inline constexpr int eachItemBuyCiID = 355;
inline constexpr int eachPanelOtherID = 357;
inline constexpr int eachItemBuyNumberID = 365;
inline constexpr int eachItemLayoutID = 367;

// lucky-bag detail dialog and panel
inline constexpr int eachOkButtonID = 401;
// This group is not one run: 401 comes before the gift dialog's 501 to 554, and 600 and 602 after
// them.
inline constexpr int eachPanelBackID = 600;
inline constexpr int eachPanelBgLayoutID = 602;

// gift-received dialog
inline constexpr int sendGiftLayoutID = 501;
inline constexpr int sendGiftBgImgButtonID = 502;
// Anchor for the top of the goods area, as sendGiftTransImgID is for its bottom.
inline constexpr int sendGiftTitleID = 504;
inline constexpr int sendGiftTransImgID = 505;
inline constexpr int sendGiftEmailID = 506;
// The notice strip is placed above this button, so giving the button another id without changing
// that rule would leave the strip without its anchor.
inline constexpr int sendGiftDefineID = 507;
inline constexpr int giftLayoutID = 520;
// Cell n, counted from 1, starts at 511 + 10 * n, and its picture, name and count follow at plus
// 1, 2 and 3. The fourth cell's count is 551 + 3 = 554.
inline constexpr int giftOneLayoutID = 521;
inline constexpr int giftOneImgID = 522;
inline constexpr int giftOneNameID = 523;
inline constexpr int giftOneNumberID = 524;
inline constexpr int giftTwoLayoutID = 531;
inline constexpr int giftTwoImgID = 532;
inline constexpr int giftTwoNameID = 533;
inline constexpr int giftTwoNumberID = 534;
inline constexpr int giftThreeLayoutID = 541;
inline constexpr int giftThreeImgID = 542;
inline constexpr int giftThreeNameID = 543;
inline constexpr int giftThreeNumberID = 544;
inline constexpr int giftFourLayoutID = 551;
inline constexpr int giftFourImgID = 552;
inline constexpr int giftFourNameID = 553;
inline constexpr int giftFourNumberID = 554;

// tip dialog
inline constexpr int VoPelTipDialogLayoutFirstId = 801;
inline constexpr int VoPelTipDialogLayoutTitleId = 802;
inline constexpr int VoPelTipDialogLayoutConfirmId = 803;
inline constexpr int VoPelTipDialogLayoutCancelId = 804;
inline constexpr int VoPelTipDialogTimeId = 805;

// wealth-card store
inline constexpr int VopelBankCardBackID = 900;
inline constexpr int VopelBankCardRightTopLayoutID = 901;
inline constexpr int VopelBankCardLeftButtonID = 902;
inline constexpr int VopelBankCardLeftTextID = 1001;
inline constexpr int VopelBankCardLeftDiamondID = 1002;
inline constexpr int VopelBankCardLeftGiftOneID = 1004;
inline constexpr int VopelBankCardLeftGiftTwoID = 1005;
inline constexpr int VopelBankCardRightLayoutID = 1006;
inline constexpr int VopelBankCardArrowID = 1007;
inline constexpr int VopelBankCardFontID = 1008;
inline constexpr int VopelBankCardTitleListViewID = 1009;
inline constexpr int VopelBankCardLayoutTitleID = 1010;
inline constexpr int VopelBankCardTitleItemID = 1018;
inline constexpr int VopelBankCardTitleItemImgID = 1019;
inline constexpr int VopelBankCardItemLayoutID = 1020;
inline constexpr int VopelBankCardItemBgID = 1021;
inline constexpr int VopelBankCardItemButtonID = 1022;
inline constexpr int VopelBankCardItemGiveBgID = 1023;
inline constexpr int VopelBankCardItemDayID = 1024;
inline constexpr int VopelBankCardItemNumberID = 1025;
inline constexpr int VopelBankCardItemImgID = 1026;
inline constexpr int VopelBankCardLayoutItemID = 1027;
// These names differ from the VopelBankCardItem ones above only in word order, and the two sets
// are not a constant step apart: the layouts are 1020 and 1028, but the buttons 1022 and 1034. One
// set cannot be computed from the other.
inline constexpr int VopelBankItemCardLayoutID = 1028;
inline constexpr int VopelBankItemCardBgID = 1029;
inline constexpr int VopelBankItemCardDayID = 1030;
inline constexpr int VopelBankItemCardNumberID = 1031;
inline constexpr int VopelBankItemCardImgID = 1032;
inline constexpr int VopelBankItemCardGiveBgID = 1033;
inline constexpr int VopelBankItemCardButtonID = 1034;
// Lies beyond 1050 and 1051, which belong to the reward-claimed screen, so the number after 1034
// is not the only place to look for a clash.
inline constexpr int VopelBankCardTitleItemRedIconID = 1052;

// reward-claimed screen
inline constexpr int VopelBankCardGetTransImgID = 1050;
inline constexpr int VopelBankCardGetGiftStarID = 1051;

}  // namespace opsui
