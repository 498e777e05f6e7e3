#pragma once
// A refused JSON input: the key path where it went wrong ("host.dataMap.22034[0].act_style") and
// what was wrong there. what() is "PATH: MESSAGE", or MESSAGE when the path is the root.

#include <stdexcept>
#include <string>

namespace sim {

class JsonError : public std::runtime_error {
public:
    JsonError(std::string path, std::string message);
    const std::string& path() const { return path_; }
    const std::string& message() const { return message_; }

    /// The path of member `key` below `parent` ("" is the root).
    static std::string member(const std::string& parent, const std::string& key);
    /// The path of element `index` below `parent`.
    static std::string element(const std::string& parent, std::size_t index);

private:
    std::string path_;
    std::string message_;
};

}  // namespace sim
