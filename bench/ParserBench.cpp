// Parsers of outside and table text against the length of their input: the effect string of the
// event popup (distinct keys, and entries the reader skips), and the JSON reader that every
// outside file goes through. Each should grow in proportion to its input (reported as BigO).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "game/framework/EventData.h"

namespace {

std::string EffectString(int64_t entries, bool withColons) {
    std::string text;
    for (int64_t i = 0; i < entries; ++i) text += (i ? "|k" : "k") + std::to_string(i) + (withColons ? ":1" : "");
    return text;
}

void BM_EffectStringKeys(benchmark::State& state) {
    const std::string text = EffectString(state.range(0), true);
    for (auto _ : state) {
        EventData event;
        event.ParseEffectDes(text);
        benchmark::DoNotOptimize(event.effectDic.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EffectStringKeys)->RangeMultiplier(4)->Range(64, 65536)->Complexity(benchmark::oN);

void BM_EffectStringSkippedEntries(benchmark::State& state) {
    const std::string text = EffectString(state.range(0), false);
    eng::Log::SetEnabled(false);  // every entry logs a line; the line's length is what is measured
    for (auto _ : state) {
        EventData event;
        event.ParseEffectDes(text);
    }
    eng::Log::SetEnabled(true);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EffectStringSkippedEntries)->RangeMultiplier(4)->Range(64, 16384)->Complexity(benchmark::oN);

void BM_JsonReaderTable(benchmark::State& state) {
    std::string text = "[";
    for (int64_t i = 0; i < state.range(0); ++i)
        text += (i ? ",{\"id\":\"" : "{\"id\":\"") + std::to_string(i) + R"(","name":"粮票","price":"12"})";
    text += "]";
    for (auto _ : state) benchmark::DoNotOptimize(eng::JsonReader::Parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_JsonReaderTable)->RangeMultiplier(8)->Range(64, 32768)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
