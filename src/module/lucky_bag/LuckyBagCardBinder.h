#pragma once
// Goods records to a lucky-bag card's views: the prize and name pictures, the price with its
// currency icon, the purchase counter with the available or sold-out look, and the contents rows.
// Pictures come from the directory the panel was built with. The context must outlive it.

#include <string>

#include "hostapi/GoodsModel.h"
#include "module/lucky_bag/LuckyBagCardViews.h"
#include "module/views/PictureBinder.h"

namespace opsui {

class ScreenContext;

class LuckyBagCardBinder {
  public:
    LuckyBagCardBinder(const ScreenContext& ctx, const std::string& dir);
    LuckyBagCardBinder(const LuckyBagCardBinder&) = delete;
    LuckyBagCardBinder& operator=(const LuckyBagCardBinder&) = delete;

    /// Throws where a value cannot be shown, leaving the card bound as far as it got.
    void bind(const host::GoodsModelPtr& data, const LuckyBagCardViews& card) const;

  private:
    void bindPictures(const host::GoodsModelPtr& data, const LuckyBagCardViews& card) const;
    void bindPrice(const host::GoodsModelPtr& data, const LuckyBagCardViews& card) const;
    void bindCounter(const host::GoodsModelPtr& data, const LuckyBagCardViews& card) const;
    void bindRows(const host::GoodsModelPtr& data, const LuckyBagCardViews& card) const;
    /// The host loads `url` into the view, with the picture as what it shows until then.
    void display(const host::Text& url, const tk::ViewPtr& view, const Picture& fallback) const;

    const ScreenContext* ctx_;
    host::Text dir_;
    PictureBinder pictures_;
};

}  // namespace opsui
