#pragma once
// A dynamically typed value for calls by name between the host and the module: absent, boolean,
// number, text, record (a host record), object (another host object, such as a listener), list,
// view or context. Accessors throw HostValueError on the wrong kind. Comparison is strict by kind:
// the text "4" never equals the number 4.

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "hostapi/HostObject.h"
#include "hostapi/SharedRecords.h"
#include "hostapi/TextOrNumber.h"
#include "toolkit/View.h"

namespace tk {
class Context;
}

namespace opsui::host {

class Value;
using ValueList = std::vector<Value>;
using ValueListPtr = std::shared_ptr<const ValueList>;

enum class ValueKind { Absent, Boolean, Number, String, Record, Object, List, View, Context };

/// The kind's lower-case name as error messages write it ("text", "number", ...).
const char* kindName(ValueKind kind);

/// A value of the wrong kind was read.
class HostValueError : public std::runtime_error {
public:
    explicit HostValueError(const std::string& what) : std::runtime_error(what) {}
};

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}  // NOLINT: null is absent
    Value(bool b) : v_(b) {}  // NOLINT
    Value(int n) : v_(static_cast<double>(n)) {}  // NOLINT
    Value(long n) : v_(static_cast<double>(n)) {}  // NOLINT
    Value(long long n) : v_(static_cast<double>(n)) {}  // NOLINT
    Value(unsigned n) : v_(static_cast<double>(n)) {}  // NOLINT
    Value(unsigned long n) : v_(static_cast<double>(n)) {}  // NOLINT
    Value(double n) : v_(n) {}  // NOLINT
    Value(std::string s) : v_(std::move(s)) {}  // NOLINT
    Value(const char* s) : v_(std::string(s)) {}  // NOLINT
    /// An absent text is an absent value.
    Value(const Text& text);  // NOLINT
    /// A time stays a text or a number, as the host handed it.
    Value(const TextOrNumber& value);  // NOLINT
    /// A null view is an absent value.
    Value(tk::ViewPtr view);  // NOLINT
    /// A null context is an absent value.
    Value(tk::Context* context);  // NOLINT
    Value(ValueList list);  // NOLINT
    Value(ValueListPtr list);  // NOLINT

    /// A host record (null gives absent).
    static Value record(HostObjectPtr record);
    /// A host object that is not a record, such as a listener (null gives absent).
    static Value object(HostObjectPtr object);
    /// A host list of records: absent stays absent, absent entries stay absent. The value shares
    /// the host's list; an entry becomes a record value when it is read.
    template <class T>
    static Value listOf(const HostList<T>& list) {
        Value v;
        if (list) v.v_ = ListRef{nullptr, std::make_shared<const SharedRecords>(list)};
        return v;
    }

    /// A list of the records `records` gives (null gives absent).
    static Value sharedList(std::shared_ptr<const SharedRecords> records);

    ValueKind kind() const;
    bool isAbsent() const { return kind() == ValueKind::Absent; }
    bool isBoolean() const { return kind() == ValueKind::Boolean; }
    bool isNumber() const { return kind() == ValueKind::Number; }
    bool isText() const { return kind() == ValueKind::String; }
    bool isRecord() const { return kind() == ValueKind::Record; }
    bool isObject() const { return kind() == ValueKind::Object; }
    bool isList() const { return kind() == ValueKind::List; }
    bool isView() const { return kind() == ValueKind::View; }
    bool isContext() const { return kind() == ValueKind::Context; }

    /// True only for a text equal to `expected`; a number never matches.
    bool isText(const std::string& expected) const;
    /// True for absent and for "" (the module's "empty"); any other kind is not empty.
    bool isEmptyText() const;

    bool asBool() const;
    double asNumber() const;
    const std::string& asText() const;
    /// A text, or absent as nullopt; throws for other kinds.
    Text asOptionalText() const;
    /// A number, or a text holding a decimal number (host offsets come either way); throws otherwise.
    double toNumber() const;
    const HostObjectPtr& asRecordObject() const;
    const HostObjectPtr& asObject() const;
    /// The record as `T`; throws when the value is not a record of that class.
    template <class T>
    std::shared_ptr<T> asRecord() const {
        auto typed = std::dynamic_pointer_cast<T>(asRecordObject());
        if (!typed) throw HostValueError("expected a record of another class, got " + asRecordObject()->typeName());
        return typed;
    }
    /// A record as `T`, or null when absent; throws for other kinds and other record classes.
    template <class T>
    std::shared_ptr<T> asRecordOrNull() const {
        if (isAbsent()) return nullptr;
        return asRecord<T>();
    }
    /// The elements; a list made by listOf makes every element's value on the first call.
    const ValueList& asList() const;
    const ValueListPtr& asListPtr() const;
    /// The number of elements of a list, and one element, without making the others.
    std::size_t listSize() const;
    Value listAt(std::size_t index) const;
    /// The host list a list made by listOf shares, when its records are of class T; absent for
    /// any other value.
    template <class T>
    HostList<T> sharedHostList() const {
        if (!isList() || !std::get<ListRef>(v_).records) return std::nullopt;
        return std::get<ListRef>(v_).records->as<T>();
    }
    const tk::ViewPtr& asView() const;
    /// The view, or null when absent; throws for other kinds.
    tk::ViewPtr asViewOrNull() const;
    tk::Context* asContext() const;
    /// The context, or null when absent; throws for other kinds.
    tk::Context* asContextOrNull() const;

    /// Same kind and same value; records, objects, views and contexts compare by identity,
    /// lists element by element.
    friend bool operator==(const Value& a, const Value& b);

    /// A short text form for error messages: "text \"4\"", "number 4", "absent", ...
    std::string describe() const;

private:
    struct RecordRef {
        HostObjectPtr ptr;
    };
    struct ObjectRef {
        HostObjectPtr ptr;
    };
    /// Values, or a shared host list of records.
    struct ListRef {
        ValueListPtr values;
        std::shared_ptr<const SharedRecords> records;
    };
    [[noreturn]] void wrongKind(ValueKind expected) const;

    std::variant<std::monostate, bool, double, std::string, RecordRef, ObjectRef, ListRef, tk::ViewPtr,
        tk::Context*>
        v_;
};

}  // namespace opsui::host
