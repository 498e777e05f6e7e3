#pragma once
// The wealth-card types: type ids "3" to "9", each with its name and the picture of the
// reward-claimed screen (decoded at 175 x 211). A card whose type id is absent or empty is of
// type "8", the general card. Pure data; any screen may read it.

#include <optional>
#include <string>
#include <vector>

#include "hostapi/HostObject.h"
#include "module/views/Picture.h"

namespace opsui {

class BankingCardTypeModel {
public:
    /// The id the store uses when a card names no type.
    static constexpr const char* DEFAULT_TYPE = "8";
    static constexpr int PICTURE_WIDTH = 175;
    static constexpr int PICTURE_HEIGHT = 211;

    BankingCardTypeModel(int number, std::string name, const Picture& picture)
        : number_(number), id_(std::to_string(number)), name_(std::move(name)), picture_(picture) {}

    /// Every type, in order of id.
    static const std::vector<BankingCardTypeModel>& all();
    /// The type of this number; null outside 3 to 9.
    static const BankingCardTypeModel* byNumber(double number);
    /// The type of the id read as a number ("8", "08" and "8.0" alike), an absent or empty id
    /// being type "8"; ModuleError for an id that is no number or a number without a type.
    static const BankingCardTypeModel& byNumberOf(const host::Text& id);
    /// The type whose id is exactly this text ("05" is no id); an absent or empty id is type "8".
    static const BankingCardTypeModel* byId(const host::Text& id);

    int number() const { return number_; }
    const std::string& id() const { return id_; }
    const std::string& name() const { return name_; }
    /// The picture of the reward-claimed screen (file NAME.png, else the drawable NAME).
    const Picture& picture() const { return picture_; }

private:
    int number_;
    std::string id_;
    std::string name_;
    Picture picture_;
};

}  // namespace opsui
