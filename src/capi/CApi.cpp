// The C entry points: each finds its instance, runs under the instance's lock, and turns every
// failure into a status and the thread's error text; nothing thrown crosses into the host.

#include <exception>
#include <new>
#include <string>

#include "capi/ApiError.h"
#include "capi/InstanceTable.h"
#include "opsui/opsui.h"

namespace {

thread_local std::string lastError;

template <class Body>
opsui_status guarded(Body&& body) {
    try {
        body();
        lastError.clear();
        return OPSUI_OK;
    } catch (const capi::ApiError& e) {
        lastError = e.what();
        return e.status();
    } catch (const std::bad_alloc&) {
        lastError = "out of memory";
        return OPSUI_ERROR_FAILED;
    } catch (const std::exception& e) {
        lastError = e.what();
        return OPSUI_ERROR_FAILED;
    } catch (...) {
        lastError = "unknown error";
        return OPSUI_ERROR_FAILED;
    }
}

// Runs `body` on the live instance, one call at a time, and tells the host's clock afterwards.
template <class Body>
opsui_status onInstance(opsui_instance handle, Body&& body) {
    return guarded([&] {
        std::shared_ptr<capi::Instance> instance = capi::InstanceTable::global().find(handle);
        std::lock_guard lock(instance->mutex());
        instance->enter();
        struct Leave {
            capi::Instance* instance;
            ~Leave() {
                try {
                    instance->leave();
                } catch (...) {
                }
            }
        } leave{instance.get()};
        body(*instance);
    });
}

void require(const void* pointer, const char* what) {
    if (!pointer) throw capi::ApiError(OPSUI_ERROR_ARGUMENT, std::string(what) + " is null");
}

}  // namespace

extern "C" {

OPSUI_API uint32_t opsui_abi_version(void) { return OPSUI_ABI_VERSION; }

OPSUI_API const char* opsui_last_error(void) { return lastError.c_str(); }

OPSUI_API opsui_status opsui_create(const opsui_host* host, const opsui_options* options, opsui_instance* out) {
    return guarded([&] {
        require(out, "the instance out");
        *out = 0;
        require(host, "the host table");
        require(options, "the options");
        auto instance = std::make_shared<capi::Instance>(*host, *options);
        *out = capi::InstanceTable::global().add(std::move(instance));
    });
}

OPSUI_API opsui_status opsui_destroy(opsui_instance instance) {
    return guarded([&] {
        std::shared_ptr<capi::Instance> gone = capi::InstanceTable::global().remove(instance);
        // Dropped here unless a call into it is under way; then it goes when that call returns.
        gone.reset();
    });
}

OPSUI_API opsui_status opsui_call(opsui_instance instance, const char* operation, const char* args_json,
    const char** result_json) {
    if (result_json) *result_json = nullptr;
    return onInstance(instance, [&](capi::Instance& self) {
        require(operation, "the operation name");
        const std::string& result = self.call(operation, args_json);
        if (result_json) *result_json = result.c_str();
    });
}

OPSUI_API opsui_status opsui_touch(opsui_instance instance, int32_t action, float x, float y) {
    return onInstance(instance, [&](capi::Instance& self) { self.touch(action, x, y); });
}

OPSUI_API opsui_status opsui_advance(opsui_instance instance, int64_t ms) {
    return onInstance(instance, [&](capi::Instance& self) { self.advance(ms); });
}

OPSUI_API opsui_status opsui_now(opsui_instance instance, int64_t* now_ms) {
    return onInstance(instance, [&](capi::Instance& self) {
        require(now_ms, "the time out");
        *now_ms = self.now();
    });
}

OPSUI_API opsui_status opsui_frame_rgba(opsui_instance instance, opsui_frame* out) {
    return onInstance(instance, [&](capi::Instance& self) {
        require(out, "the frame out");
        *out = self.frame();
    });
}

OPSUI_API opsui_status opsui_display_list(opsui_instance instance, const char** json) {
    return onInstance(instance, [&](capi::Instance& self) {
        require(json, "the display list out");
        *json = self.displayList().c_str();
    });
}

OPSUI_API opsui_status opsui_display_list_bitmap(opsui_instance instance, int64_t index, opsui_frame* out) {
    return onInstance(instance, [&](capi::Instance& self) {
        require(out, "the bitmap out");
        *out = self.displayListBitmap(index);
    });
}

OPSUI_API opsui_status opsui_find_view(opsui_instance instance, const char* target_json, opsui_rect* bounds,
    opsui_view* view) {
    return onInstance(instance, [&](capi::Instance& self) {
        const auto [rect, handle] = self.findView(target_json);
        if (bounds) *bounds = rect;
        if (view) *view = handle;
    });
}

OPSUI_API opsui_status opsui_set_image(opsui_instance instance, opsui_view view, const uint8_t* rgba, int32_t width,
    int32_t height, int32_t stride) {
    return onInstance(instance, [&](capi::Instance& self) { self.setImage(view, rgba, width, height, stride); });
}

OPSUI_API opsui_status opsui_resource_dir(opsui_instance instance, const char** path) {
    return onInstance(instance, [&](capi::Instance& self) {
        require(path, "the path out");
        *path = self.resourceDir().c_str();
    });
}

}  // extern "C"
