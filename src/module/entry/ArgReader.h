#pragma once
// How a call by name reads each argument as the C++ parameter type of the typed operation it
// reaches. A value of a kind the parameter cannot take is a ModuleError naming the operation, the
// argument's position (from 1) and name, the kind expected and the value given.

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "module/base/ModuleError.h"
#include "hostapi/HostObject.h"
#include "hostapi/TextOrNumber.h"
#include "hostapi/Value.h"

namespace opsui {

/// Where an argument sits, for error messages.
struct ArgSite {
    const std::string& operation;
    std::size_t index;  // from 0
    const char* name;

    [[noreturn]] void wrongKind(const char* expected, const host::Value& given) const {
        throw ModuleError(operation + ": argument " + std::to_string(index + 1) + " (" + name + ") must be " +
            expected + ", got " + given.describe());
    }
};

/// The host class name of T, for describing parameters; "object" for a class that cannot be
/// made without arguments (a listener).
template <class T>
std::string hostClassName() {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        return T().typeName();
    } else {
        return "object";
    }
}

template <class T, class = void>
struct ArgReader;

/// Any value, as it came.
template <>
struct ArgReader<host::Value> {
    static constexpr const char* kind = "any";
    static host::Value read(const host::Value& v, const ArgSite&) { return v; }
};

/// A text or absent.
template <>
struct ArgReader<host::Text> {
    static constexpr const char* kind = "text";
    static host::Text read(const host::Value& v, const ArgSite& site) {
        if (v.isAbsent()) return std::nullopt;
        if (!v.isText()) site.wrongKind("a text or absent", v);
        return v.asText();
    }
};

/// A text that must be present.
template <>
struct ArgReader<std::string> {
    static constexpr const char* kind = "text";
    static std::string read(const host::Value& v, const ArgSite& site) {
        if (!v.isText()) site.wrongKind("a text", v);
        return v.asText();
    }
};

template <>
struct ArgReader<double> {
    static constexpr const char* kind = "number";
    static double read(const host::Value& v, const ArgSite& site) {
        if (!v.isNumber()) site.wrongKind("a number", v);
        return v.asNumber();
    }
};

template <>
struct ArgReader<int> {
    static constexpr const char* kind = "number";
    static int read(const host::Value& v, const ArgSite& site) {
        if (!v.isNumber() || std::trunc(v.asNumber()) != v.asNumber()) site.wrongKind("a whole number", v);
        // Past an int's range the conversion would be undefined: such a number is refused too.
        const double n = v.asNumber();
        if (!(n >= static_cast<double>(std::numeric_limits<int>::min()) && n <= static_cast<double>(std::numeric_limits<int>::max()))) {
            site.wrongKind("a whole number from -2147483648 to 2147483647", v);
        }
        return static_cast<int>(n);
    }
};

/// A whole number or absent.
template <>
struct ArgReader<std::optional<int>> {
    static constexpr const char* kind = "number";
    static std::optional<int> read(const host::Value& v, const ArgSite& site) {
        if (v.isAbsent()) return std::nullopt;
        return ArgReader<int>::read(v, site);
    }
};

template <>
struct ArgReader<bool> {
    static constexpr const char* kind = "boolean";
    static bool read(const host::Value& v, const ArgSite& site) {
        if (!v.isBoolean()) site.wrongKind("a boolean", v);
        return v.asBool();
    }
};

/// A value the host hands as text or as number (offsets, times), kept as it came.
template <>
struct ArgReader<host::TextOrNumber> {
    static constexpr const char* kind = "text or number";
    static host::TextOrNumber read(const host::Value& v, const ArgSite& site) {
        if (v.isAbsent()) return {};
        if (v.isText()) return host::TextOrNumber(v.asText());
        if (v.isNumber()) return host::TextOrNumber(v.asNumber());
        site.wrongKind("a text, a number or absent", v);
    }
};

/// The host's context or absent.
template <>
struct ArgReader<tk::Context*> {
    static constexpr const char* kind = "context";
    static tk::Context* read(const host::Value& v, const ArgSite& site) {
        if (v.isAbsent()) return nullptr;
        if (!v.isContext()) site.wrongKind("a context or absent", v);
        return v.asContext();
    }
};

/// A view or absent.
template <>
struct ArgReader<tk::ViewPtr> {
    static constexpr const char* kind = "view";
    static tk::ViewPtr read(const host::Value& v, const ArgSite& site) {
        if (v.isAbsent()) return nullptr;
        if (!v.isView()) site.wrongKind("a view or absent", v);
        return v.asView();
    }
};

/// A list or absent, its elements as they came.
template <>
struct ArgReader<host::ValueListPtr> {
    static constexpr const char* kind = "list";
    static host::ValueListPtr read(const host::Value& v, const ArgSite& site) {
        if (v.isAbsent()) return nullptr;
        if (!v.isList()) site.wrongKind("a list or absent", v);
        return v.asListPtr();
    }
};

/// A host record or host object of class T, or absent.
template <class T>
struct ArgReader<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<host::HostObject, T>>> {
    static constexpr const char* kind = "record";
    static std::string record() { return hostClassName<T>(); }
    static std::shared_ptr<T> read(const host::Value& v, const ArgSite& site) {
        if (v.isAbsent()) return nullptr;
        host::HostObjectPtr object;
        if (v.isRecord()) object = v.asRecordObject();
        else if (v.isObject()) object = v.asObject();
        else site.wrongKind("a host record or absent", v);
        auto typed = std::dynamic_pointer_cast<T>(object);
        if (!typed) site.wrongKind("another record class", v);
        return typed;
    }
};

/// A host list of records of class T (entries may be absent), or absent.
template <class T>
struct ArgReader<host::HostList<T>> {
    static constexpr const char* kind = "records";
    static std::string record() { return hostClassName<T>(); }
    static host::HostList<T> read(const host::Value& v, const ArgSite& site) {
        if (v.isAbsent()) return std::nullopt;
        if (!v.isList()) site.wrongKind("a list of records or absent", v);
        // A host list handed over as it is comes back as the same list, its entries unread.
        if (host::HostList<T> shared = v.sharedHostList<T>()) return shared;
        std::vector<std::shared_ptr<T>> out;
        for (const host::Value& element : v.asList()) {
            out.push_back(ArgReader<std::shared_ptr<T>>::read(element, site));
        }
        return out;
    }
};

}  // namespace opsui
