// Scenario files: any bytes are read or refused with a ScenarioError naming the file. A fixture
// named by path is looked for in an empty folder.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "sim/JsonReader.h"
#include "sim/runner/Scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path base = [] {
        auto dir = std::filesystem::temp_directory_path() / "opsui-fuzz-scenario";
        std::filesystem::create_directories(dir);
        return dir;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const sim::Json json = sim::JsonReader::parse(text);
        (void)sim::parseScenario(json, "fuzz.json", base);
    } catch (const sim::JsonError&) {
    } catch (const sim::ScenarioError&) {
    }
    return 0;
}
