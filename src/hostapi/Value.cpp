/*
 * Builds, reads, compares and describes the dynamically typed values passed in calls by name.
 * Constructors and factories turn null pointers and absent texts into Absent, so readers need one
 * test for "nothing there". Each strict accessor checks the kind first and goes through
 * wrongKind(), which throws with a description of the actual value. A list is held either as ready
 * values or as shared records; listSize() and listAt() read both forms directly, while asList()
 * and asListPtr() have shared records turn all their entries into values once.
 */
#include "hostapi/Value.h"

#include <cmath>
#include <cstdio>

namespace opsui::host {

const char* kindName(ValueKind kind) {
    switch (kind) {
    case ValueKind::Absent: return "absent";
    case ValueKind::Boolean: return "boolean";
    case ValueKind::Number: return "number";
    case ValueKind::String: return "text";
    case ValueKind::Record: return "record";
    case ValueKind::Object: return "object";
    case ValueKind::List: return "list";
    case ValueKind::View: return "view";
    case ValueKind::Context: return "context";
    }
    return "?";
}

Value::Value(const Text& text) {
    // An absent text leaves the variant at its first alternative, Absent; an empty text is still
    // stored as a text, though isEmptyText() accepts both.
    if (text) v_ = *text;
}

Value::Value(const TextOrNumber& value) {
    if (value.isText()) v_ = value.text();
    else if (value.isNumber()) v_ = value.number();
}

Value::Value(tk::ViewPtr view) {
    if (view) v_ = std::move(view);
}

Value::Value(tk::Context* context) {
    if (context) v_ = context;
}

Value::Value(ValueList list) : v_(ListRef{std::make_shared<const ValueList>(std::move(list)), nullptr}) {}

Value::Value(ValueListPtr list) {
    // A list sets just one of the two ListRef pointers, and readers test `records` first, falling
    // back to `values`.
    if (list) v_ = ListRef{std::move(list), nullptr};
}

const std::shared_ptr<const std::vector<Value>>& SharedRecords::values() const {
    // Concurrent first calls build the vector once and the others wait for it. If building throws,
    // the flag stays unset and the next call tries again.
    std::call_once(made_, [this] {
        auto out = std::make_shared<ValueList>();
        out->reserve(size_);
        // A null entry becomes an Absent value instead of being skipped, so positions and size
        // stay those of the source list.
        for (std::size_t i = 0; i < size_; ++i) out->push_back(Value::record(at(i)));
        values_ = std::move(out);
    });
    return values_;
}

// Out of line: assigning the variant instantiates its copy, move and destruction of every
// alternative, which an inline body would make every including file do again.
Value Value::sharedList(std::shared_ptr<const SharedRecords> records) {
    Value v;
    if (records) v.v_ = ListRef{nullptr, std::move(records)};
    return v;
}

Value Value::record(HostObjectPtr record) {
    Value v;
    // Null never becomes a Record here, which lets describe() ask the record for its typeName()
    // without a null test.
    if (record) v.v_ = RecordRef{std::move(record)};
    return v;
}

Value Value::object(HostObjectPtr object) {
    Value v;
    if (object) v.v_ = ObjectRef{std::move(object)};
    return v;
}

ValueKind Value::kind() const {
    // The variant's alternatives are declared in the order of ValueKind.
    return static_cast<ValueKind>(v_.index());
}

bool Value::isText(const std::string& expected) const {
    const auto* s = std::get_if<std::string>(&v_);
    return s && *s == expected;
}

bool Value::isEmptyText() const {
    if (isAbsent()) return true;
    const auto* s = std::get_if<std::string>(&v_);
    return s && s->empty();
}

void Value::wrongKind(ValueKind expected) const {
    throw HostValueError(std::string("expected a ") + kindName(expected) + ", got " + describe());
}

bool Value::asBool() const {
    if (!isBoolean()) wrongKind(ValueKind::Boolean);
    return std::get<bool>(v_);
}

double Value::asNumber() const {
    if (!isNumber()) wrongKind(ValueKind::Number);
    return std::get<double>(v_);
}

const std::string& Value::asText() const {
    if (!isText()) wrongKind(ValueKind::String);
    return std::get<std::string>(v_);
}

Text Value::asOptionalText() const {
    if (isAbsent()) return std::nullopt;
    return asText();
}

double Value::toNumber() const {
    if (isNumber()) return std::get<double>(v_);
    if (isText()) {
        // Goes through TextOrNumber to share its parsing rules: " 12 " reads as 12, while "12px"
        // throws with the text quoted in the message.
        if (auto n = TextOrNumber(std::get<std::string>(v_)).toNumber()) return *n;
        throw HostValueError("expected a number, got " + describe());
    }
    wrongKind(ValueKind::Number);
}

const HostObjectPtr& Value::asRecordObject() const {
    if (!isRecord()) wrongKind(ValueKind::Record);
    return std::get<RecordRef>(v_).ptr;
}

const HostObjectPtr& Value::asObject() const {
    if (!isObject()) wrongKind(ValueKind::Object);
    return std::get<ObjectRef>(v_).ptr;
}

const ValueList& Value::asList() const { return *asListPtr(); }

const ValueListPtr& Value::asListPtr() const {
    if (!isList()) wrongKind(ValueKind::List);
    const ListRef& list = std::get<ListRef>(v_);
    // For shared records the returned reference points into the SharedRecords object, so it is
    // valid only while some Value still holds that object.
    return list.records ? list.records->values() : list.values;
}

std::size_t Value::listSize() const {
    if (!isList()) wrongKind(ValueKind::List);
    const ListRef& list = std::get<ListRef>(v_);
    return list.records ? list.records->size() : list.values->size();
}

Value Value::listAt(std::size_t index) const {
    if (!isList()) wrongKind(ValueKind::List);
    const ListRef& list = std::get<ListRef>(v_);
    // The check has to come before either read, since both index without bounds checks; index 3 of
    // a three-entry list throws "no element 3 in list of 3".
    if (index >= listSize()) throw HostValueError("no element " + std::to_string(index) + " in " + describe());
    // Wraps just this one entry when the list is shared, so reading a single row does not trigger
    // values() for the whole list.
    return list.records ? record(list.records->at(index)) : (*list.values)[index];
}

const tk::ViewPtr& Value::asView() const {
    if (!isView()) wrongKind(ValueKind::View);
    return std::get<tk::ViewPtr>(v_);
}

tk::ViewPtr Value::asViewOrNull() const {
    if (isAbsent()) return nullptr;
    return asView();
}

tk::Context* Value::asContext() const {
    if (!isContext()) wrongKind(ValueKind::Context);
    return std::get<tk::Context*>(v_);
}

tk::Context* Value::asContextOrNull() const {
    if (isAbsent()) return nullptr;
    return asContext();
}

bool operator==(const Value& a, const Value& b) {
    // With differing kinds ruled out here, the accessors below can be used on both sides without
    // throwing.
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
    case ValueKind::Absent: return true;
    case ValueKind::Boolean: return a.asBool() == b.asBool();
    case ValueKind::Number: return a.asNumber() == b.asNumber();
    case ValueKind::String: return a.asText() == b.asText();
    // Compares pointers, so a deep copy is unequal to its source even when their fields match.
    case ValueKind::Record: return a.asRecordObject() == b.asRecordObject();
    case ValueKind::Object: return a.asObject() == b.asObject();
    case ValueKind::List: {
        const std::size_t size = a.listSize();
        if (size != b.listSize()) return false;
        // Reading through listAt() lets a shared list equal a plain list of the same records, and
        // stops at the first difference without converting the rest.
        for (std::size_t i = 0; i < size; ++i) {
            if (!(a.listAt(i) == b.listAt(i))) return false;
        }
        return true;
    }
    case ValueKind::View: return a.asView() == b.asView();
    case ValueKind::Context: return a.asContext() == b.asContext();
    }
    return false;
}

std::string Value::describe() const {
    switch (kind()) {
    case ValueKind::Absent: return "absent";
    case ValueKind::Boolean: return std::string("boolean ") + (asBool() ? "true" : "false");
    // toText() is absent only for an absent value, so a number can be dereferenced directly; 4.0
    // is written as "number 4".
    case ValueKind::Number: return "number " + *TextOrNumber(asNumber()).toText();
    case ValueKind::String: return "text \"" + asText() + "\"";
    case ValueKind::Record: return "record " + asRecordObject()->typeName();
    case ValueKind::Object: return "object " + asObject()->typeName();
    // Gives only the size, so a message about a long or nested list stays short and reads no
    // entries.
    case ValueKind::List: return "list of " + std::to_string(listSize());
    case ValueKind::View: return "view " + asView()->typeName();
    case ValueKind::Context: return "context";
    }
    return "?";
}

}  // namespace opsui::host
