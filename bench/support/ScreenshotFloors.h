#pragma once
// The floors beside a screenshot's figures: drawing's is clearing a frame of the screenshot's size
// with nothing on it, encoding's is writing a file as large as the PNG. scratchFile names a file of
// this process in the temporary folder, for a benchmark's outputs.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace bench {

std::filesystem::path scratchFile(const std::string& name);

void floorClearFrame(benchmark::State& state);

void floorWriteBytes(benchmark::State& state, std::size_t bytes);

}  // namespace bench
