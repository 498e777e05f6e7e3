#pragma once
// Host text helpers of the lucky-bag cards.

#include <map>
#include <memory>
#include <string>

#include "hostapi/HostObject.h"

namespace opsui::host {

using TextMap = std::map<std::string, Text>;

class ViewGradientUtils {
public:
    virtual ~ViewGradientUtils() = default;
    /// Reads a goods record's picture text: entries "pic_url" and "fudai_img"; null or empty when
    /// the text holds none.
    virtual std::shared_ptr<const TextMap> getPicString(const Text& text) = 0;
    /// The length of `text` in the units a coloured text span counts (UTF-16 code units).
    virtual int getStringLenght(const Text& text) = 0;
};

}  // namespace opsui::host
