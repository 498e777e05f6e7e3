/* An example host in plain C. It loads libopsui_module.so with dlopen, serves the store of
 * host-data.json, opens the activities panel and taps a row, opens the store, taps the buy button
 * and the confirmation, answers the purchase as the network would, writes two frames as PNG and
 * checks what it got. Exit status 0 when every check held.
 *
 *   opsui-c-host LIBRARY HOST_DATA_JSON OUT_DIR */

#include <dlfcn.h>
#include <png.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "opsui/opsui.h"

/* The library's functions, looked up by name. */
typedef struct Api {
    /* These signatures repeat the library's own by hand. dlsym gives an untyped address, so the
       compiler cannot notice when one of them differs, and a change to the interface must be made
       here too. */
    uint32_t (*abi_version)(void);
    const char* (*last_error)(void);
    opsui_status (*create)(const opsui_host*, const opsui_options*, opsui_instance*);
    opsui_status (*destroy)(opsui_instance);
    opsui_status (*call)(opsui_instance, const char*, const char*, const char**);
    opsui_status (*touch)(opsui_instance, int32_t, float, float);
    opsui_status (*advance)(opsui_instance, int64_t);
    opsui_status (*frame_rgba)(opsui_instance, opsui_frame*);
    opsui_status (*display_list)(opsui_instance, const char**);
    opsui_status (*find_view)(opsui_instance, const char*, opsui_rect*, opsui_view*);
    opsui_status (*resource_dir)(opsui_instance, const char**);
} Api;

/* What the host keeps: its store, the work it owes the module, and what it was told. */
enum { MAX_PENDING = 16 };
typedef struct Host {
    /* Allocated by readFile and freed at the end of main, after the instance is destroyed. */
    char* store;
    uint64_t version;
    char pending[MAX_PENDING][64]; /* handler messages to deliver */
    int pendingCount;
    int fetches;         /* getActListFromNetwork asked for, not yet answered */
    int purchases;       /* GPM_PAY asked for, not yet answered */
    char lastPay[256];   /* the arguments of the last GPM_PAY */
    int currentActInfo;  /* setCurrentActInfo calls */
    int reports;
    int notifications;
    int images;
    int errors;
    int64_t due;
} Host;

/* Raised by check() and ok(), which both let the run go on, so one run reports every failed step;
   main turns it into the exit status. */
static int failures = 0;

static void check(int ok, const char* format, ...) {
    va_list args;
    va_start(args, format);
    printf("%s ", ok ? "ok  " : "FAIL");
    vprintf(format, args);
    printf("\n");
    va_end(args);
    if (!ok) ++failures;
}

/* The host's services ------------------------------------------------------------------------ */

static const char* readData(void* user, const char* name) {
    /* The module gets a pointer to text the host keeps: the store lives until the end of main and
       the other answer is a literal. Both are JSON, hence the quotes inside the literal. */
    Host* host = user;
    if (strcmp(name, "host") == 0) return host->store;
    return "\"1\""; /* every switch is on */
}

static uint64_t dataVersion(void* user) { return ((Host*)user)->version; }

/* Only notes what was asked. The answers are given later by serve(), so the module is not called
   back from inside its own request. */
static void request(void* user, const char* operation, const char* args) {
    Host* host = user;
    printf("     request %s %s\n", operation, args);
    if (strcmp(operation, "DataAllRequest.getActListFromNetwork") == 0) ++host->fetches;
    if (strcmp(operation, "DataAllRequest.setCurrentActInfo") == 0) ++host->currentActInfo;
    if (strcmp(operation, "DataAllRequest.GPM_PAY") == 0) {
        ++host->purchases;
        /* Copied because main compares it after later calls; arguments longer than 255 characters
           are cut. */
        snprintf(host->lastPay, sizeof host->lastPay, "%s", args);
    }
}

static void report(void* user, const char* operation, const char* args) {
    (void)operation;
    (void)args;
    ++((Host*)user)->reports;
}

static void logLine(void* user, const char* operation, const char* args) {
    if (strcmp(operation, "error") == 0) {
        ++((Host*)user)->errors;
        printf("     error %s\n", args);
    }
}

static void loadImage(void* user, const char* operation, opsui_view view, const char* args) {
    (void)operation;
    (void)view;
    (void)args;
    ++((Host*)user)->images; /* this host loads no network pictures: the fallbacks stay */
}

static void notify(void* user, const char* operation, const char* args) {
    (void)args;
    ++((Host*)user)->notifications;
    /* 16 is the length of the prefix with its dot, so just the operations that begin with it are
       printed, while all of them are counted. */
    if (strncmp(operation, "TivoranCallBack.", 16) == 0) printf("     notify %s %s\n", operation, args);
}

static void sendMessage(void* user, const char* operation) {
    Host* host = user;
    /* The queue is delivered by serve(). With 16 messages waiting a further one is not queued, and
       a name keeps at most 63 characters. */
    if (host->pendingCount < MAX_PENDING) {
        snprintf(host->pending[host->pendingCount++], sizeof host->pending[0], "%s", operation);
    }
}

static void schedule(void* user, int64_t dueMs) { ((Host*)user)->due = dueMs; }

/* Driving the module --------------------------------------------------------------------------- */

static Api api;
static opsui_instance module;
static Host host;
static char resourceDir[1024];

/* For calls that must succeed: anything but OPSUI_OK is printed with the library's message and
   counted. Calls that are expected to fail compare their status through check() instead. */
static int ok(opsui_status status, const char* what) {
    if (status != OPSUI_OK) printf("FAIL %s: status %d, %s\n", what, (int)status, api.last_error());
    if (status != OPSUI_OK) ++failures;
    return status == OPSUI_OK;
}

static void call(const char* operation, const char* args) {
    const char* result = NULL;
    char what[128];
    snprintf(what, sizeof what, "call %s", operation);
    ok(api.call(module, operation, args, &result), what);
}

/* The host's own loop: handler messages first, then the answers the network owes. */
static void serve(void) {
    /* Runs until the queue is empty, so messages that a delivered message sends in turn are
       delivered as well. */
    while (host.pendingCount > 0) {
        char name[64];
        /* The name is copied out and its slot given up before the call, because the call may queue
           new messages. With 3 waiting, the count drops to 2 and two slots of 64 bytes move down;
           with 1 waiting, nothing moves. */
        memcpy(name, host.pending[0], sizeof name);
        memmove(host.pending[0], host.pending[1], sizeof host.pending[0] * (size_t)(--host.pendingCount));
        call(name, "[]");
    }
    /* The count drops after the call, so a fetch asked for while this one is being answered is
       served by the same loop. The purchases below work alike. */
    for (; host.fetches > 0; --host.fetches) call("dataBindToView", "[]");
    for (; host.purchases > 0; --host.purchases) {
        char args[1536];
        /* The third element is a string that itself holds JSON, so its quotes are escaped twice:
           once for C and once for the outer array. The buffer has room for the longest
           resourceDir, 1023 characters, beside the fixed text. */
        snprintf(args, sizeof args,
            "[\"gpmPropPay\", {\"iTvrLibRet\": \"0\", \"ret\": \"0\"}, \"{\\\"ret\\\":0}\", \"context\", \"%s\"]",
            resourceDir);
        call("netWorkBroadcastReceiverBack", args);
    }
}

static void advance(int64_t ms) {
    ok(api.advance(module, ms), "advance");
    serve();
    /* Gives the module a turn after the host's answers without moving its clock on. */
    ok(api.advance(module, 0), "advance 0");
}

static int tap(const char* target) {
    opsui_rect r;
    char what[256];
    snprintf(what, sizeof what, "find %s", target);
    /* The target is a JSON selector by id or by text. One that is not found counts as a failure
       and no touch is sent, so a step that relies on the tap will usually fail its own check too. */
    if (!ok(api.find_view(module, target, &r, NULL), what)) return 0;
    /* The middle of the view: a left edge of 100 and a width of 50 give x = 125. */
    const float x = r.left + r.width / 2, y = r.top + r.height / 2;
    printf("     tap %s at (%.0f, %.0f)\n", target, x, y);
    ok(api.touch(module, OPSUI_TOUCH_DOWN, x, y), "touch down");
    ok(api.touch(module, OPSUI_TOUCH_UP, x, y), "touch up");
    /* Whatever the tap made the module ask for is answered before tap() returns, so the next step
       already sees the result. */
    serve();
    return 1;
}

/* Asks without ok(), so a missing view is just a 0 here and the caller's check() decides whether
   that is a failure. The rectangle and view are not wanted, hence the nulls. */
static int shown(const char* target) { return api.find_view(module, target, NULL, NULL) == OPSUI_OK; }

/* Writes the current frame; gives how many of its pixels differ from the first. */
static long writeFrame(const char* dir, const char* name) {
    opsui_frame frame;
    /* A failed frame gives 0, which also fails the caller's check for more than 1000 differing
       pixels. */
    if (!ok(api.frame_rgba(module, &frame), "frame")) return 0;
    char path[1200];
    snprintf(path, sizeof path, "%s/%s", dir, name);
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = (png_uint_32)frame.width;
    image.height = (png_uint_32)frame.height;
    image.format = PNG_FORMAT_RGBA;
    /* libpng counts the stride in components, which are single bytes in 8-bit RGBA. The 0 turns
       off conversion to 8 bits and the NULL stands for no colour map. */
    check(png_image_write_to_file(&image, path, 0, frame.pixels, frame.stride, NULL) != 0, "wrote %s (%d x %d)", path,
        frame.width, frame.height);
    long differing = 0;
    const uint32_t* pixels = (const uint32_t*)(const void*)frame.pixels;
    /* Compares whole pixels, four bytes at a time, with the top left one. A frame of a single
       colour gives 0. The pixels are read as one run, so the rows must follow each other without
       padding. */
    for (long i = 0; i < (long)frame.width * frame.height; ++i) differing += pixels[i] != pixels[0];
    return differing;
}

/* Gives the file as text ending in a zero byte, which the caller frees, or NULL when it cannot be
   opened, measured, held in memory or read in full. */
static char* readFile(const char* path) {
    FILE* file = fopen(path, "rb");
    if (!file) return NULL;
    fseek(file, 0, SEEK_END);
    const long size = ftell(file);
    fseek(file, 0, SEEK_SET);
    char* text = size >= 0 ? malloc((size_t)size + 1) : NULL;
    if (text && fread(text, 1, (size_t)size, file) != (size_t)size) {
        free(text);
        text = NULL;
    }
    if (text) text[size] = '\0';
    fclose(file);
    return text;
}

/* Works only inside main, since it uses the local library and returns from the function. The
   address is stored through a void** because ISO C defines no conversion from an object pointer to
   a function pointer. */
#define LOOKUP(field, name)                                   \
    do {                                                      \
        *(void**)(&api.field) = dlsym(library, name);         \
        if (!api.field) {                                     \
            fprintf(stderr, "%s is missing: %s\n", name, dlerror()); \
            return 3;                                         \
        }                                                     \
    } while (0)

/* Ends with 2 for wrong arguments or unreadable data, 3 when the library or one of its functions
   is missing, and 1 when a check failed or no instance could be created. */
int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: %s LIBRARY HOST_DATA_JSON OUT_DIR\n", argv[0]);
        return 2;
    }
    /* RTLD_NOW resolves the library's functions at once, so a missing dependency shows here and
       not in the middle of the run. RTLD_LOCAL keeps its symbols out of the global scope, so they
       are reached through this handle. */
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
        return 3;
    }
    LOOKUP(abi_version, "opsui_abi_version");
    LOOKUP(last_error, "opsui_last_error");
    LOOKUP(create, "opsui_create");
    LOOKUP(destroy, "opsui_destroy");
    LOOKUP(call, "opsui_call");
    LOOKUP(touch, "opsui_touch");
    LOOKUP(advance, "opsui_advance");
    LOOKUP(frame_rgba, "opsui_frame_rgba");
    LOOKUP(display_list, "opsui_display_list");
    LOOKUP(find_view, "opsui_find_view");
    LOOKUP(resource_dir, "opsui_resource_dir");
    check(api.abi_version() == OPSUI_ABI_VERSION, "the library is of interface version %u", api.abi_version());

    host.store = readFile(argv[2]);
    if (!host.store) {
        fprintf(stderr, "cannot read %s\n", argv[2]);
        return 2;
    }
    host.version = 1;
    host.due = -1;
    /* Filled by position, so the order must follow the fields of opsui_host. The address of host
       is what each callback receives as user. */
    opsui_host services = {OPSUI_ABI_VERSION, &host, readData, dataVersion, request, report, logLine, loadImage,
        notify, sendMessage, schedule};
    opsui_options options = {OPSUI_ABI_VERSION, 1136, 640, 2.0, NULL};

    /* A host built for another version is refused before anything is made. */
    opsui_host future = services;
    future.abi_version = OPSUI_ABI_VERSION + 1;
    /* Starts as 99 so that the 0 checked below can only come from the library having written it. */
    opsui_instance refused = 99;
    opsui_status status = api.create(&future, &options, &refused);
    check(status == OPSUI_ERROR_VERSION && refused == 0, "another interface version is refused: %s", api.last_error());

    if (!ok(api.create(&services, &options, &module), "create")) return 1;
    const char* dir = NULL;
    ok(api.resource_dir(module, &dir), "resource dir");
    snprintf(resourceDir, sizeof resourceDir, "%s", dir);
    char args[1200];

    /* The activities panel, and a tap on its second row. */
    snprintf(args, sizeof args, "[\"context\", \"%s\"]", resourceDir);
    call("switchModule", args);
    snprintf(args, sizeof args, "[\"4\", \"context\", \"%s\"]", resourceDir);
    call("showDialogByFlag", args);
    advance(500);
    check(shown("{\"text\": \"新春签到送好礼\"}"), "the panel lists the first activity");
    tap("{\"text\": \"限时充值返利\"}");
    advance(500);
    /* Exactly one call is expected, so a tap reported twice fails as well as one not reported. */
    check(host.currentActInfo == 1, "the row's tap told the host the activity opened (%d)", host.currentActInfo);
    const long panelPixels = writeFrame(argv[3], "activities-panel.png");
    check(panelPixels > 1000, "the panel's frame is a picture (%ld pixels differ from the corner)", panelPixels);

    /* The store, its buy button and the confirmation; the network answers: paid. */
    call("closeAllDialog", "[]");
    snprintf(args, sizeof args, "[\"5\", \"context\", \"%s\"]", resourceDir);
    call("showDialogByFlag", args);
    advance(500);
    tap("{\"id\": 902}");
    check(shown("{\"text\": \"花费30钻石购买钻石理财卡，确定吗？\"}"), "the purchase asks for confirmation");
    tap("{\"id\": 803}");
    advance(250);
    /* Compared as text, so the order of the arguments, their quotes and the absence of spaces all
       count. */
    check(strcmp(host.lastPay, "[\"7801\",\"钻石理财卡\",\"8901\",\"1\",\"1\"]") == 0, "the host was asked to pay: %s",
        host.lastPay);
    check(shown("{\"text\": \"钻石理财卡\"}"), "the reward-claimed screen names the card");
    const long storePixels = writeFrame(argv[3], "store-purchase.png");
    check(storePixels > 1000, "the store's frame is a picture (%ld pixels differ from the corner)", storePixels);

    const char* drawing = NULL;
    ok(api.display_list(module, &drawing), "display list");
    check(drawing && strstr(drawing, "\"windows\"") != NULL, "the display list describes the windows (%zu bytes)",
        drawing ? strlen(drawing) : 0);
    check(host.reports > 0 && host.notifications > 0 && host.images > 0,
        "the host was told: %d reports, %d notifications, %d pictures", host.reports, host.notifications, host.images);
    check(host.errors == 0, "no error escaped the module (%d)", host.errors);

    /* Bad calls are refused with a status, never a crash. */
    status = api.call(module, "noSuchOperation", "[]", NULL);
    check(status == OPSUI_ERROR_OPERATION, "an unknown operation: %s", api.last_error());
    /* The array lacks its closing bracket, so the operation is known but its arguments cannot be
       parsed. */
    status = api.call(module, "showDialogByFlag", "[\"5\"", NULL);
    check(status == OPSUI_ERROR_ARGUMENT, "broken JSON: %s", api.last_error());
    status = api.call(module, NULL, NULL, NULL);
    check(status == OPSUI_ERROR_ARGUMENT, "a null operation: %s", api.last_error());

    call("closeAllDialog", "[]");
    call("onDestory", "[]");
    ok(api.destroy(module), "destroy");
    /* The old handle is used again on purpose: after destroy() both a call and a second destroy
       must answer with the handle error. */
    status = api.call(module, "onDestory", "[]", NULL);
    check(status == OPSUI_ERROR_HANDLE, "a destroyed instance: %s", api.last_error());
    status = api.destroy(module);
    check(status == OPSUI_ERROR_HANDLE, "a second destroy: %s", api.last_error());

    /* The store goes only after the instance that could still read it, and the library last, since
       the pointers in api lead into it. */
    free(host.store);
    dlclose(library);
    printf("%s: %d checks failed\n", failures ? "FAILED" : "passed", failures);
    return failures ? 1 : 0;
}
