#pragma once
// Host-wide configuration the module writes.

namespace opsui::host {

class Config {
public:
    virtual ~Config() = default;
    /// The host-wide pay type flag: true for goods priced in RMB.
    virtual bool PAY_TYPE() const = 0;
    virtual void setPAY_TYPE(bool value) = 0;
};

}  // namespace opsui::host
