// Fixture files and the host records in them: any bytes are read or refused with a FixtureError,
// and whatever is read is written back as JSON without failing.

#include <cstddef>
#include <cstdint>
#include <string>

#include "sim/Fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const sim::Fixture f = sim::parseFixtureText(text, "fuzz.json");
        if (f.host.dataMap && *f.host.dataMap) {
            for (const auto& [channel, records] : **f.host.dataMap) {
                (void)sim::recordListToJson(records).dump(-1, ' ', false, sim::Json::error_handler_t::replace);
            }
        }
        if (f.host.onlineMsgInfo && *f.host.onlineMsgInfo) (void)sim::recordToJson(**f.host.onlineMsgInfo).dump();
    } catch (const sim::FixtureError&) {
    }
    return 0;
}
