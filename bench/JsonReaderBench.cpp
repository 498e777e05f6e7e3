// Reading the largest scenario or fixture file allowed (16 MiB) as JSON: one list of objects, the
// shape that was quadratic, and one object with as many members. The floor is the library's own
// reader without the limits, the depth and the key path, on the same text: for the list into the
// same ordered document, for the object into the library's sorted map (its ordered map looks
// through every member for each key, so it is no floor for a wide object).

#include <benchmark/benchmark.h>

#include <string>

#include "sim/JsonReader.h"
#include "sim/Limits.h"

namespace {

// The largest text of `element` repeated in a list (or, with `keys`, as members) within the limit.
std::string largest(bool keys) {
    std::string text = keys ? "{" : "[";
    text.reserve(sim::limits::MAX_FILE_BYTES);
    for (std::size_t i = 0;; ++i) {
        const std::string one = keys ? "\"k" + std::to_string(i) + "\":{}" : std::string(R"({"a":1})");
        if (text.size() + one.size() + 2 > sim::limits::MAX_FILE_BYTES) break;
        if (i > 0) text += ',';
        text += one;
    }
    text += keys ? "}" : "]";
    return text;
}

const std::string& listText() {
    static const std::string text = largest(false);
    return text;
}

const std::string& objectText() {
    static const std::string text = largest(true);
    return text;
}

enum class Reader { Limited, Ordered, Sorted };

std::size_t read(const std::string& text, Reader reader) {
    switch (reader) {
        case Reader::Limited: return sim::JsonReader::parse(text).size();
        case Reader::Ordered: return sim::Json::parse(text).size();
        case Reader::Sorted: return nlohmann::json::parse(text).size();
    }
    return 0;
}

void run(benchmark::State& state, const std::string& text, Reader reader) {
    std::size_t size = 0;
    for (auto _ : state) {
        size = read(text, reader);
        benchmark::DoNotOptimize(size);
    }
    state.counters["elements"] = static_cast<double>(size);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_ListOfObjects(benchmark::State& state) { run(state, listText(), Reader::Limited); }
void BM_ListOfObjectsFloor(benchmark::State& state) { run(state, listText(), Reader::Ordered); }
void BM_WideObject(benchmark::State& state) { run(state, objectText(), Reader::Limited); }
void BM_WideObjectFloor(benchmark::State& state) { run(state, objectText(), Reader::Sorted); }

BENCHMARK(BM_ListOfObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListOfObjectsFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WideObject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WideObjectFloor)->Unit(benchmark::kMillisecond);

}  // namespace
