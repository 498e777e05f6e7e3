#pragma once
// The module's operations by name, as the host calls them: each name reaches one typed C++
// operation, its dynamically typed arguments read by ArgReader. A screen registers an operation
// with one line:
//     registry.add("initHomeItem", list, &ActivitiesList::initHomeItem,
//                  {"context", "position", "convertView", "item", "selectPosition"});
// Missing trailing arguments are absent; more arguments than parameters, an unknown name or a
// wrong kind is a ModuleError. A class with many objects registers its operations once, with
// addFor, and binds each object to that table with boundTo. User-interface thread only (a bound
// table is only read, so tables may be bound from any thread).

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "module/base/ModuleError.h"
#include "module/entry/ArgReader.h"
#include "hostapi/Value.h"

namespace opsui {

/// One parameter of a registered operation, as a caller by name must fill it.
struct Parameter {
    std::string name;
    /// "context", "text", "number", "boolean", "text or number", "view", "list", "record",
    /// "records" (a list of records) or "any".
    std::string kind;
    /// The host class of a "record" or "records" parameter ("object" for a host object such as a
    /// listener); empty for other kinds.
    std::string record;

    bool operator==(const Parameter&) const = default;
};

class FunctionRegistry {
public:
    using Handler = std::function<host::Value(const host::ValueList& args)>;

    /// Registers `handler` under `name` with its parameters; a second registration of a name
    /// replaces the first.
    void addRaw(const std::string& name, std::vector<Parameter> parameters, Handler handler);

    /// Registers the member function `method` of `self`, which must outlive the registry.
    template <class Obj, class R, class... A>
    void add(const std::string& name, Obj& self, R (Obj::*method)(A...),
        std::array<const char*, sizeof...(A)> parameters) {
        addTyped<R, A...>(name, parameters, [&self, method](A... a) -> R { return (self.*method)(std::forward<A>(a)...); });
    }
    template <class Obj, class R, class... A>
    void add(const std::string& name, const Obj& self, R (Obj::*method)(A...) const,
        std::array<const char*, sizeof...(A)> parameters) {
        addTyped<R, A...>(name, parameters, [&self, method](A... a) -> R { return (self.*method)(std::forward<A>(a)...); });
    }

    /// Registers the member function `method` of the object the registry is bound to: only a
    /// registry made by boundTo with an `Obj` may call it.
    template <class Obj, class R, class... A>
    void addFor(const std::string& name, R (Obj::*method)(A...), std::array<const char*, sizeof...(A)> parameters) {
        addBound<R, A...>(name, parameters, [method](void* self, A... a) -> R {
            return (static_cast<Obj*>(self)->*method)(std::forward<A>(a)...);
        });
    }

    /// A registry with this one's operations, those added with addFor<Obj> reaching `self`
    /// (which must outlive it). The operations are shared, not copied: a registration on either
    /// afterwards copies them first.
    template <class Obj>
    FunctionRegistry boundTo(Obj& self) const {
        FunctionRegistry bound;
        bound.entries_ = entries_;
        bound.self_ = &self;
        return bound;
    }

    /// Runs the operation `name`; its errors pass through.
    host::Value call(const std::string& name, const host::ValueList& args) const;
    bool contains(const std::string& name) const { return entries_->count(name) != 0; }
    std::vector<std::string> names() const;
    /// The parameters of a registered operation; ModuleError for an unknown name.
    const std::vector<Parameter>& parameters(const std::string& name) const;

    /// The parameters of an operation of `Obj` taking `A...`, as `add` registers them.
    template <class Obj, class R, class... A>
    static std::vector<Parameter> describe(R (Obj::*)(A...), std::array<const char*, sizeof...(A)> parameters) {
        return describeAll<A...>(parameters, std::index_sequence_for<A...>{});
    }

private:
    /// Called with the bound object; a handler registered with its object ignores it.
    using BoundHandler = std::function<host::Value(void* self, const host::ValueList& args)>;
    struct Entry {
        std::vector<Parameter> parameters;
        BoundHandler handler;
    };
    using Entries = std::map<std::string, Entry>;

    void addEntry(const std::string& name, std::vector<Parameter> parameters, BoundHandler handler);

    template <class A>
    static Parameter describe(const char* name) {
        using Reader = ArgReader<std::decay_t<A>>;
        if constexpr (requires { Reader::record(); }) {
            return Parameter{name, Reader::kind, Reader::record()};
        } else {
            return Parameter{name, Reader::kind, ""};
        }
    }

    template <class... A, std::size_t... I>
    static std::vector<Parameter> describeAll(
        const std::array<const char*, sizeof...(A)>& parameters, std::index_sequence<I...>) {
        return {describe<A>(parameters[I])...};
    }

    template <class R, class... A, class F>
    void addTyped(const std::string& name, std::array<const char*, sizeof...(A)> parameters, F function) {
        addRaw(name, describeAll<A...>(parameters, std::index_sequence_for<A...>{}),
            [name, parameters, function](const host::ValueList& args) -> host::Value {
            return invoke<R, A...>(name, parameters, function, args, std::index_sequence_for<A...>{});
        });
    }

    template <class R, class... A, class F>
    void addBound(const std::string& name, std::array<const char*, sizeof...(A)> parameters, F function) {
        addEntry(name, describeAll<A...>(parameters, std::index_sequence_for<A...>{}),
            [name, parameters, function](void* self, const host::ValueList& args) -> host::Value {
            auto onSelf = [self, &function](A... a) -> R { return function(self, std::forward<A>(a)...); };
            return invoke<R, A...>(name, parameters, onSelf, args, std::index_sequence_for<A...>{});
        });
    }

    template <class R, class... A, class F, std::size_t... I>
    static host::Value invoke(const std::string& name, const std::array<const char*, sizeof...(A)>& parameters,
        const F& function, const host::ValueList& args, std::index_sequence<I...>) {
        static const host::Value absent;
        // Arguments are read left to right, so the first wrong one is the one reported.
        std::tuple<std::decay_t<A>...> read{
            ArgReader<std::decay_t<A>>::read(I < args.size() ? args[I] : absent, ArgSite{name, I, parameters[I]})...};
        if constexpr (std::is_void_v<R>) {
            function(std::get<I>(std::move(read))...);
            return {};
        } else {
            return host::Value(function(std::get<I>(std::move(read))...));
        }
    }

    // Shared between a table and the registries bound to it; copied before a change.
    std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
    void* self_ = nullptr;
};

}  // namespace opsui
