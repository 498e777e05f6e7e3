/*
 * Replaces the strip's message, clearing the previous text when the new one is empty.
 */
#include "module/prompts/StoreToastBinder.h"

namespace opsui {

void StoreToastBinder::setBankCardToastComm(const host::Text& message) const {
    if (!views_.message) return;
    if (host::isEmpty(message)) views_.message->setText(std::string());
    else views_.message->setContent(*message);
}

}  // namespace opsui
