/*
 * Builds key paths piece by piece and joins a path and a message into the exception's text.
 */
#include "sim/JsonError.h"

namespace sim {

// The base class is initialised before the members, so the text is composed while path and message
// still hold their strings.
JsonError::JsonError(std::string path, std::string message)
    : std::runtime_error(path.empty() ? message : path + ": " + message), path_(std::move(path)),
      message_(std::move(message)) {}

std::string JsonError::member(const std::string& parent, const std::string& key) {
    return parent.empty() ? key : parent + "." + key;
}

std::string JsonError::element(const std::string& parent, std::size_t index) {
    return parent + "[" + std::to_string(index) + "]";
}

}  // namespace sim
