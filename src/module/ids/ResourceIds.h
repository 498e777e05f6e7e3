#pragma once
// The game package's identifiers of the resources the screens use, looked up once by name and
// kind (load). Each is absent until then; a name the package lacks holds 0, like any identifier.
// Images are bound with these identifiers as the fallback of their files (ImageBinder).

#include <optional>

namespace tk {
class Context;
}

namespace opsui {

// Every drawable the screens use, by the screen that uses it first.
#define OPSUI_DRAWABLE_RESOURCES(X) \
    /* activities panel */ \
    X(tivoran_bg) \
    X(tivoran_show_dialog_up_title) \
    X(tivoran_close) \
    X(tivoran_title_icon) \
    X(tivoran_title_text) \
    X(tivoran_hot_icon) \
    X(tivoran_new_icon) \
    X(tivoran_timelimit_icon) \
    X(tivoran_gonggao_text) \
    X(tivoran_gonggao_text_active) \
    X(tivoran_huodong_text_active) \
    X(tivoran_huodong_text_normal) \
    X(tivoran_left_active) \
    X(tivoran_left_mormal_bg) \
    X(tivoran_left_box) \
    X(tivoran_left_gonggao) \
    X(tivoran_point) \
    X(tivoran_right_nullbg) \
    /* notice page */ \
    X(tivoran_notice_title) \
    X(tivoran_notice_button) \
    /* advert carousel */ \
    X(vtpage_dian1) \
    X(vtpage_dian2) \
    /* lucky-bag panel and its detail dialog */ \
    X(tivoran_eachpanel_bg) \
    X(tivoran_eachpanel_topbg) \
    X(tivoran_eachpanel_timebg) \
    X(tivoran_each_close) \
    X(tivoran_eachitem_bg) \
    X(tivoran_eachitem_button) \
    X(tivoran_eachitem_huibutton) \
    X(tivoran_eachitem_zhuanshi) \
    X(tivoran_eachitem_titlebg) \
    X(tivoran_eachitem_title) \
    X(tivoran_eachitem_detailbg) \
    X(tivoran_eachitem_purchase) \
    X(tivoran_eachitem_unpurchase) \
    X(tivoran_eachitem_purchasebutton) \
    X(tivoran_eachitem_purchaseday) \
    X(tivoran_eachitem_purchasepurchase) \
    X(tivoran_eachitem_purchaseci) \
    X(tivoran_eachitem_moneyyuan) \
    X(tivoran_eachitem_prizeimg) \
    X(tivoran_eachitem_listimg) \
    X(tivoran_each_detiabg) \
    X(tivoran_each_detiabutton) \
    X(tivoran_each_detiaimg) \
    /* gift-received dialog */ \
    X(tivoran_active_bg) \
    X(tivoran_active_transbg) \
    X(tivoran_active_giftnumber) \
    X(tivoran_confirm_btn) \
    X(tivoran_each_bg) \
    X(tivoran_active_title) \
    X(tivoran_active_email) \
    X(tivoran_eachsend_prizebg) \
    X(tivoran_each_dialogbigcircle) \
    X(tivoran_each_dialogmiddlecircle) \
    X(tivoran_each_dialogfangshe) \
    X(tivoran_each_dialogsmallcircle) \
    X(tivoran_each_dialogfudai) \
    X(tivoran_each_dialogguan) \
    /* tip dialog */ \
    X(tivoran_tips_insidebg) \
    X(tivoran_cancel_btn) \
    X(tivoran_bankcard_tipstime) \
    /* wealth-card store */ \
    X(tivoran_bankcard_titlebg) \
    X(tivoran_bankcard_bg) \
    X(tivoran_bankcard_bgbottom) \
    X(tivoran_bankcard_leftbg) \
    X(tivoran_bankcard_leftdiamond) \
    X(tivoran_bankcard_colordiamond) \
    X(tivoran_bankcard_righttop) \
    X(tivoran_bankcard_lefttop) \
    X(tivoran_bankcard_rightbg) \
    X(tivoran_bankcard_isbuy) \
    X(tivoran_bankcard_default) \
    X(tivoran_bankcard_rightghostbg) \
    X(tivoran_bankcard_font) \
    X(tivoran_bankcard_arrow) \
    X(tivoran_bankcard_click) \
    X(tivoran_bankcard_unclick) \
    X(tivoran_bankcard_manage1) \
    X(tivoran_bankcard_manage2) \
    X(tivoran_bankcard_manage3) \
    X(tivoran_bankcard_manage4) \
    X(tivoran_bankcard_manage5) \
    X(tivoran_bankcard_manage6) \
    X(tivoran_bankcard_manage7) \
    X(tivoran_bankcard_manageclick1) \
    X(tivoran_bankcard_manageclick2) \
    X(tivoran_bankcard_manageclick3) \
    X(tivoran_bankcard_manageclick4) \
    X(tivoran_bankcard_manageclick5) \
    X(tivoran_bankcard_manageclick6) \
    X(tivoran_bankcard_manageclick7) \
    X(tivoran_bankcard_getbg) \
    X(tivoran_bankcard_itembg) \
    X(tivoran_bankcard_buttonclick) \
    X(tivoran_bankcard_itemgivebg) \
    X(tivoran_bankcard_itemnumber) \
    X(tivoran_red_point) \
    /* reward-claimed screen and store toast */ \
    X(tivoran_bankcard_toastbg) \
    X(tivoran_bankcard_gettopbg) \
    X(tivoran_bankcard_getsumbit) \
    X(tivoran_bankcard_getimgstar) \
    X(tivoran_bankcard_jp1) \
    X(tivoran_bankcard_jp2) \
    X(tivoran_bankcard_jp3) \
    X(tivoran_bankcard_jp4) \
    X(tivoran_bankcard_jp5) \
    X(tivoran_bankcard_jp6) \
    X(tivoran_bankcard_jp7) \

struct ResourceIds {
    using Id = std::optional<int>;

#define OPSUI_RESOURCE_MEMBER(name) Id name;
    OPSUI_DRAWABLE_RESOURCES(OPSUI_RESOURCE_MEMBER)
#undef OPSUI_RESOURCE_MEMBER

    /// The gift animation, of kind "anim".
    Id fudai_animation;
    /// The dialog style "drawDialog"; every modal dialog of the module is made with it.
    Id draw_dialog;
    /// The same style "drawDialog" under the name the other dialogs use.
    Id tamvu_translucent;

    /// Looks up every identifier in the context's resources for the context's game package.
    void load(const tk::Context& context);
    bool isLoaded() const { return draw_dialog.has_value(); }
};

}  // namespace opsui
