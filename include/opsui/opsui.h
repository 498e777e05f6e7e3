/* The operations module as a host loads it: a plain C interface, versioned, over one shared
 * library. Create an instance for a host (its services as a table of function pointers), call its
 * operations by name with JSON arguments, feed it touches and time, and take its frames. */
#ifndef OPSUI_OPSUI_H
#define OPSUI_OPSUI_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(OPSUI_BUILDING_LIBRARY)
#define OPSUI_API __attribute__((visibility("default")))
#else
#define OPSUI_API
#endif

/* The interface's version. A host states the version it was built with in opsui_host and
 * opsui_options; opsui_create refuses any other (OPSUI_ERROR_VERSION). */
#define OPSUI_ABI_VERSION 1u

/* What every call returns. The text of the last failure on the calling thread is
 * opsui_last_error(). */
typedef enum opsui_status {
    OPSUI_OK = 0,
    OPSUI_ERROR_ARGUMENT = 1,  /* a null, malformed or out-of-range argument */
    OPSUI_ERROR_HANDLE = 2,    /* an instance or view handle that is unknown or no longer alive */
    OPSUI_ERROR_VERSION = 3,   /* the host was built for another version of this interface */
    OPSUI_ERROR_OPERATION = 4, /* no operation of that name */
    OPSUI_ERROR_FAILED = 5,    /* the module failed while doing what was asked */
    OPSUI_ERROR_LIMIT = 6      /* an input larger or deeper than the module accepts */
} opsui_status;

/* An instance handle; 0 is never a valid one. A destroyed handle stays invalid for good. */
typedef uint64_t opsui_instance;
/* A view handle, valid while the view lives; 0 is no view. In JSON: {"view": HANDLE}. */
typedef uint64_t opsui_view;

/* The host's services. Every function may be NULL (that service is then silent, and reads give
 * nothing). Operations are named "Class.operation" and their arguments are a JSON array: texts as
 * strings, absent as null, records as JSON objects, views as {"view": VIEW_ID}, the context as
 * "context", named constants by name. Text passed to the host is valid during the call only.
 * A host may call back into the instance from inside a service (answers, a destroy). */
typedef struct opsui_host {
    uint32_t abi_version; /* OPSUI_ABI_VERSION */
    void* user;           /* handed back to every function */

    /* The data map and the rest of the host's store: the JSON text of `name`. "host" is the whole
     * store as one object (sdk_act_id, sdk_ads_id, initMode, dataMap, onlineMsgInfo; a member left
     * out is absent); a switch name ("main_act_switch", "lucky_act_switch", "fukubukuro_switch")
     * gives its text ("\"1\"") or null. The text must stay valid until the next call of read_data. */
    const char* (*read_data)(void* user, const char* name);
    /* Changes whenever the host's store has new contents; "host" is read again only then, so the
     * records the module holds (and changes) stay the same objects in between. NULL: the store is
     * read once. */
    uint64_t (*data_version)(void* user);
    /* Requests and pay: DataAllRequest.{getActListFromNetwork, GPM_PAY, AmsGpmUionAct, AttendAct,
     * setCurrentActInfo} and TivoranPay.korvaPay. Answers come later through opsui_call
     * ("netWorkBroadcastReceiverBack", "dataBindToView"), never from inside this call. */
    void (*request)(void* user, const char* operation, const char* args_json);
    /* Reporters: ReportUtil.{sdkReport, errorReport, writeUserLog}, LogReportUtil.staticReport. */
    void (*report)(void* user, const char* operation, const char* args_json);
    /* Logging: Logger.{d, debug, info, warning, error}; "console" (one line of the module's
     * console); "error" ([message, operation]: an error escaping a call the module's own views
     * made, which nobody else would see). */
    void (*log)(void* user, const char* operation, const char* args_json);
    /* Image loading: GeneralUtils.displayImage (the view shows its fallback already; the host
     * loads the address and hands the picture over with opsui_set_image on `view`) and
     * GeneralUtils.clearMemoryCache (view 0). */
    void (*load_image)(void* user, const char* operation, opsui_view view, const char* args_json);
    /* Jump and close notifications and the module's writes into the host's store:
     * TivoranCallBack.*, ActiveDialogUtil.{showTipsDialog, stopLoading},
     * TivoranManager.{addTimerClearMemTask, updateHostClassMethod}, ActiveDataController.{isClickable,
     * temp, setButtonClickable, setPlayerOnlineMsgInfoToFile, changeStateOfRedPointToNumber},
     * Config.PAY_TYPE. setPlayerOnlineMsgInfoToFile carries the online state (onlineMsgInfo) as
     * the module changed it, for the host to store. */
    void (*notify)(void* user, const char* operation, const char* args_json);
    /* The host handler's delayed call: once the work in progress is done, the host calls
     * opsui_call(instance, operation, "[]", ...). */
    void (*send_message)(void* user, const char* operation);
    /* The clock: the virtual time (ms) of the module's next timed work, or -1 when none is left,
     * told whenever it changes; the host calls opsui_advance to get there. */
    void (*schedule)(void* user, int64_t due_ms);
} opsui_host;

typedef struct opsui_options {
    uint32_t abi_version; /* OPSUI_ABI_VERSION */
    int32_t width;        /* the screen in device pixels, 1 to 4096 each; drawn landscape */
    int32_t height;
    double density;       /* 0.1 to 16 */
    /* The directory of downloaded images; NULL gives a directory of this machine's image set,
     * removed again with the instance. */
    const char* resource_dir;
} opsui_options;

typedef enum opsui_touch_action {
    OPSUI_TOUCH_DOWN = 0,
    OPSUI_TOUCH_MOVE = 1,
    OPSUI_TOUCH_UP = 2,
    OPSUI_TOUCH_CANCEL = 3
} opsui_touch_action;

/* One frame: straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom. The pixels
 * belong to the instance and stay valid until its next frame or its destroy. */
typedef struct opsui_frame {
    const uint8_t* pixels;
    int32_t width;
    int32_t height;
    int32_t stride; /* bytes per row */
} opsui_frame;

typedef struct opsui_rect {
    float left;
    float top;
    float width;
    float height;
} opsui_rect;

/* The version this library implements. */
OPSUI_API uint32_t opsui_abi_version(void);
/* Why the last call on this thread failed; "" after a success. Valid until the next call. */
OPSUI_API const char* opsui_last_error(void);

/* Makes an instance for `host`; both tables are copied. */
OPSUI_API opsui_status opsui_create(const opsui_host* host, const opsui_options* options, opsui_instance* out);
/* Ends the instance. From inside one of its services, the instance goes once the outermost call
 * into it returns. */
OPSUI_API opsui_status opsui_destroy(opsui_instance instance);

/* Calls the module operation `operation` with `args_json`, a JSON array (NULL: none). Where an
 * operation takes the context, pass "context". `result_json` (may be NULL) receives the result as
 * JSON ("null" when there is none), valid until the next call on this instance. */
OPSUI_API opsui_status opsui_call(opsui_instance instance, const char* operation, const char* args_json,
    const char** result_json);

/* One touch at (x, y) on the screen, device pixels, at the current virtual time. `action` is an
 * opsui_touch_action, passed as a plain integer so that any value a host sends can be checked. */
OPSUI_API opsui_status opsui_touch(opsui_instance instance, int32_t action, float x, float y);
/* Moves the virtual clock on by `ms` (0 to 3,600,000), running the work that falls due and the
 * frames it asks for. */
OPSUI_API opsui_status opsui_advance(opsui_instance instance, int64_t ms);
OPSUI_API opsui_status opsui_now(opsui_instance instance, int64_t* now_ms);

/* Lays the screen out and draws it. */
OPSUI_API opsui_status opsui_frame_rgba(opsui_instance instance, opsui_frame* out);
/* Lays the screen out and gives what it draws as JSON, for a host that draws itself:
 * {"width", "height", "windows": [{"kind", "frame": [left, top, width, height], "dim", "ops": [...]}]}
 * bottom to top, in screen device pixels; ops are save, restore, translate, rotate, clip, alpha,
 * fill, image ("bitmap": N), text and view (bounds and id). Valid until the next call on this
 * instance. */
OPSUI_API opsui_status opsui_display_list(opsui_instance instance, const char** json);
/* The pixels of bitmap `index` of the last display list, in the same form as a frame, valid until
 * the next bitmap asked for or the next display list. */
OPSUI_API opsui_status opsui_display_list_bitmap(opsui_instance instance, int64_t index, opsui_frame* out);

/* The view a target names on the screen, as a scenario names it ({"id": 902}, {"text": "..."},
 * {"name": "activitiesPanelbackId"}, with "row" and "index"): its visible bounds and its handle
 * (either out may be NULL). OPSUI_ERROR_ARGUMENT when nothing on the screen matches. */
OPSUI_API opsui_status opsui_find_view(opsui_instance instance, const char* target_json, opsui_rect* bounds,
    opsui_view* view);
/* Shows a loaded picture (straight RGBA, `stride` bytes a row) in an image view. */
OPSUI_API opsui_status opsui_set_image(opsui_instance instance, opsui_view view, const uint8_t* rgba,
    int32_t width, int32_t height, int32_t stride);
/* The instance's directory of downloaded images, for the operations that take one. Valid while
 * the instance lives. */
OPSUI_API opsui_status opsui_resource_dir(opsui_instance instance, const char** path);

#ifdef __cplusplus
}
#endif

#endif /* OPSUI_OPSUI_H */
