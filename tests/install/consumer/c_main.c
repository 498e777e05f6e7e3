/* Links the installed C library directly (not through dlopen) and plays a little of it: a host
 * that gives no services at all still gets a module that opens and draws. */
#include <opsui/opsui.h>
#include <stdio.h>

int main(void) {
    if (opsui_abi_version() != OPSUI_ABI_VERSION) return 1;
    opsui_host host = {OPSUI_ABI_VERSION, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL};
    opsui_options options = {OPSUI_ABI_VERSION, 640, 360, 1.0, NULL};
    opsui_instance module = 0;
    if (opsui_create(&host, &options, &module) != OPSUI_OK) {
        fprintf(stderr, "create: %s\n", opsui_last_error());
        return 1;
    }
    opsui_frame frame;
    if (opsui_call(module, "switchModule", "[\"context\", null]", NULL) != OPSUI_OK ||
        opsui_advance(module, 100) != OPSUI_OK || opsui_frame_rgba(module, &frame) != OPSUI_OK) {
        fprintf(stderr, "%s\n", opsui_last_error());
        return 1;
    }
    if (frame.width != 640 || frame.height != 360) return 1;
    return opsui_destroy(module) == OPSUI_OK ? 0 : 1;
}
