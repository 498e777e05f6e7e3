#pragma once
// Lays the notice page out for what a record holds: which of title, picture and text show, and
// where the picture and the text area go. The scaling must outlive it.

#include "module/notice_page/NoticePageViews.h"

namespace opsui {

class Scaling;

/// How the page is laid out for a record, the first kind that fits.
enum class NoticeLayout { PictureWithText, PlainText, PictureOnly, Nothing };

class NoticePageBinder {
  public:
    explicit NoticePageBinder(const Scaling& scaling) : scaling_(&scaling) {}

    /// Needs the page built (every handle present).
    void applyLayout(const NoticePageViews& views, NoticeLayout kind, bool buttonShown) const;

  private:
    const Scaling* scaling_;
};

}  // namespace opsui
