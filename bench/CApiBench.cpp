// A call by name through the C interface against the same call made on the instance's module
// directly, on one instance: opening and closing the wealth-card store, and a tap's worth of
// binding (dataBindToView with the store open). The direct call is the floor: the operation and
// its host services (passed on to the host's table as JSON either way); the ratio is what the
// JSON arguments, the handle lookup, the lock and the result text add.
//   build/bench/CApiBench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <sstream>
#include <string>

#include "capi/Instance.h"
#include "capi/InstanceTable.h"
#include "opsui/opsui.h"

namespace {

using opsui::host::Value;

struct Loaded {
    Loaded() {
        std::ifstream in(OPSUI_SOURCE_DIR "/examples/c-host/host-data.json");
        std::stringstream text;
        text << in.rdbuf();
        store = text.str();
        opsui_host table{};
        table.abi_version = OPSUI_ABI_VERSION;
        table.user = this;
        table.read_data = [](void* user, const char* name) -> const char* {
            return name[0] == 'h' ? static_cast<Loaded*>(user)->store.c_str() : "\"1\"";
        };
        table.data_version = [](void*) -> std::uint64_t { return 1; };
        auto ignore = [](void*, const char*, const char*) {};
        table.request = ignore;
        table.report = ignore;
        table.log = ignore;
        table.notify = ignore;
        table.load_image = [](void*, const char*, opsui_view, const char*) {};
        table.send_message = [](void*, const char*) {};
        const opsui_options options{OPSUI_ABI_VERSION, 1920, 1080, 3.0, nullptr};
        auto made = std::make_shared<capi::Instance>(table, options);
        instance = made.get();
        handle = capi::InstanceTable::global().add(std::move(made));
        dir = instance->resourceDir();
        callC("switchModule", "[\"context\", null]");
    }
    ~Loaded() { opsui_destroy(handle); }
    void callC(const char* op, const std::string& args) {
        if (opsui_call(handle, op, args.c_str(), nullptr) != OPSUI_OK) throw std::runtime_error(opsui_last_error());
    }
    void callDirect(const std::string& op, std::vector<Value> args) {
        std::lock_guard lock(instance->mutex());
        instance->module().callByName(op, std::move(args));
    }
    Value context() { return Value(&instance->context()); }

    std::string store;
    capi::Instance* instance = nullptr;
    opsui_instance handle = 0;
    std::string dir;
};


void BM_StoreOpenClose_C(benchmark::State& state) {
    Loaded l;  // each figure on a fresh instance, so none inherits the state another left
    const std::string open = "[\"5\", \"context\", \"" + l.dir + "\"]";
    for (auto _ : state) {
        l.callC("showDialogByFlag", open);
        opsui_advance(l.handle, 0);
        l.callC("closeAllDialog", "[]");
        opsui_advance(l.handle, 0);
    }
}
BENCHMARK(BM_StoreOpenClose_C)->Unit(benchmark::kMillisecond);

void BM_StoreOpenClose_DirectFloor(benchmark::State& state) {
    Loaded l;  // each figure on a fresh instance, so none inherits the state another left
    for (auto _ : state) {
        l.callDirect("showDialogByFlag", {Value("5"), l.context(), Value(l.dir)});
        opsui_advance(l.handle, 0);
        l.callDirect("closeAllDialog", {});
        opsui_advance(l.handle, 0);
    }
}
BENCHMARK(BM_StoreOpenClose_DirectFloor)->Unit(benchmark::kMillisecond);

void BM_BindStore_C(benchmark::State& state) {
    Loaded l;  // each figure on a fresh instance, so none inherits the state another left
    l.callC("showDialogByFlag", "[\"5\", \"context\", \"" + l.dir + "\"]");
    for (auto _ : state) {
        l.callC("dataBindToView", "[]");
        opsui_advance(l.handle, 0);
    }
    l.callC("closeAllDialog", "[]");
}
BENCHMARK(BM_BindStore_C)->Unit(benchmark::kMillisecond);

void BM_BindStore_DirectFloor(benchmark::State& state) {
    Loaded l;  // each figure on a fresh instance, so none inherits the state another left
    l.callC("showDialogByFlag", "[\"5\", \"context\", \"" + l.dir + "\"]");
    for (auto _ : state) {
        l.callDirect("dataBindToView", {});
        opsui_advance(l.handle, 0);
    }
    l.callC("closeAllDialog", "[]");
}
BENCHMARK(BM_BindStore_DirectFloor)->Unit(benchmark::kMillisecond);

}  // namespace
