#pragma once
// The kinds of the tip dialog, the one prompt of the module. A caller picks one before each
// showing; the kind is a text so that it can be stored and compared as the callers pass it.

namespace opsui {

struct CommDialogTypeModel {
    /// The selected store card's rules.
    static constexpr const char* NoviceRule = "novicerule";
    /// The balance is too low; the text follows the origin of the request.
    static constexpr const char* CreditLow = "creditlow";
    /// Confirmation of a store card purchase.
    static constexpr const char* BuyPromit = "buyPromit";
    /// A store card in a currency the store does not sell in.
    static constexpr const char* IllegalTypePurchase = "illegaltypepurchase";
    /// Confirmation of a lucky-bag purchase.
    static constexpr const char* OtherBefore = "otherbefore";
};

}  // namespace opsui
