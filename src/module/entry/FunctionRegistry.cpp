/*
 * Keeps the table that maps operation names to handlers and runs them for the host. Both ways of
 * registering end in addEntry, and call hands the handler this registry's bound object with the
 * arguments. Tables are shared between registries until one of them registers something.
 */
#include "module/entry/FunctionRegistry.h"

namespace opsui {

void FunctionRegistry::addRaw(const std::string& name, std::vector<Parameter> parameters, Handler handler) {
    addEntry(name, std::move(parameters),
        [handler = std::move(handler)](void*, const host::ValueList& args) { return handler(args); });
}

void FunctionRegistry::addEntry(const std::string& name, std::vector<Parameter> parameters, BoundHandler handler) {
    // Registries bound to the same table keep the operations they were made with.
    if (entries_.use_count() > 1) entries_ = std::make_shared<Entries>(*entries_);
    (*entries_)[name] = Entry{std::move(parameters), std::move(handler)};
}

host::Value FunctionRegistry::call(const std::string& name, const host::ValueList& args) const {
    auto it = entries_->find(name);
    if (it == entries_->end()) throw ModuleError("no module function is named \"" + name + "\"");
    const Entry& entry = it->second;
    // Only a surplus is refused here; typed handlers read missing trailing arguments as absent.
    if (args.size() > entry.parameters.size()) {
        throw ModuleError(name + ": takes at most " + std::to_string(entry.parameters.size()) + " arguments, got " +
            std::to_string(args.size()));
    }
    return entry.handler(self_, args);
}

std::vector<std::string> FunctionRegistry::names() const {
    std::vector<std::string> out;
    // Names come out in sorted order, as the map keeps them.
    for (const auto& [name, entry] : *entries_) out.push_back(name);
    return out;
}

const std::vector<Parameter>& FunctionRegistry::parameters(const std::string& name) const {
    auto it = entries_->find(name);
    if (it == entries_->end()) throw ModuleError("no module function is named \"" + name + "\"");
    // The reference points into the table, so registering the same name again can change what it
    // refers to.
    return it->second.parameters;
}

}  // namespace opsui
