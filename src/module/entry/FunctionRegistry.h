#pragma once
// The module's operations by name, as the host calls them: each name reaches one typed C++
// operation, its dynamically typed arguments read by ArgReader. A screen registers an operation
// with one line:
//     registry.add("initHomeItem", list, &ActivitiesList::initHomeItem,
//                  {"context", "position", "convertView", "item", "selectPosition"});
// Missing trailing arguments are absent; more arguments than parameters, an unknown name or a
// wrong kind is a ModuleError. User-interface thread only.

#include <array>
#include <functional>
#include <map>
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

    /// Runs the operation `name`; its errors pass through.
    host::Value call(const std::string& name, const host::ValueList& args) const;
    bool contains(const std::string& name) const { return entries_.count(name) != 0; }
    std::vector<std::string> names() const;
    /// The parameters of a registered operation; ModuleError for an unknown name.
    const std::vector<Parameter>& parameters(const std::string& name) const;

    /// The parameters of an operation of `Obj` taking `A...`, as `add` registers them.
    template <class Obj, class R, class... A>
    static std::vector<Parameter> describe(R (Obj::*)(A...), std::array<const char*, sizeof...(A)> parameters) {
        return describeAll<A...>(parameters, std::index_sequence_for<A...>{});
    }

private:
    struct Entry {
        std::vector<Parameter> parameters;
        Handler handler;
    };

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

    std::map<std::string, Entry> entries_;
};

}  // namespace opsui
