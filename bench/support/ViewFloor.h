#pragma once
// The floor a screen's figure runs beside: building, measuring and laying out as many plain
// toolkit views as the screen's action made (or, when it made fewer, as many as it put on the
// screen: a reopened screen that keeps its views still lays them out), and nothing else: no
// pictures, no text, none of the copies or allocations the action could do without.
// measure() tells what an action did.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "support/HeapCounter.h"
#include "toolkit/Context.h"
#include "toolkit/View.h"
#include "toolkit/WindowManager.h"

namespace bench {

/// What one action did: views made (kept or dropped), views still alive after it, views it put
/// on the screen (in the windows shown after it less those before), operator new calls, and the
/// heap's growth over it (negative when it freed more than it took).
struct ScreenWork {
    long made = 0;
    long alive = 0;
    long shown = 0;
    long allocations = 0;
    long heapBytes = 0;

    /// The views a floor builds for this action.
    long floorViews() const { return made > shown ? made : shown; }
};

class ViewFloor {
public:
    template <class F>
    static ScreenWork measure(F&& action) {
        return measure(nullptr, std::forward<F>(action));
    }
    /// As measure(action), counting the views on `screen` too (none when null).
    template <class F>
    static ScreenWork measure(const tk::WindowManager* screen, F&& action) {
        const Mark before = mark(screen);
        action();
        return since(before);
    }

    /// What measure() reads before an action. Reading the heap walks the allocator's free
    /// blocks, which costs with all the process holds, so a timed loop reads it untimed.
    struct Mark {
        const tk::WindowManager* screen = nullptr;
        long shown = 0;
        long made = 0;
        long alive = 0;
        long allocated = 0;
        std::size_t heap = 0;
    };
    static Mark mark(const tk::WindowManager* screen);
    /// What was done since `before`.
    static ScreenWork since(const Mark& before);

    /// Nothing to do around a timed action.
    struct Nothing {
        void operator()() const {}
    };

    /// Times `action` in every iteration, with `before` and `after` run around it untimed (either
    /// may be Nothing), and sets the counters of what the last action did on `screen`.
    template <class Before, class Action, class After>
    static void timeEach(benchmark::State& state, const tk::WindowManager& screen, Before&& before,
        Action&& action, After&& after) {
        ScreenWork work;
        for (auto _ : state) {
            state.PauseTiming();
            if constexpr (!std::is_same_v<std::decay_t<Before>, Nothing>) before();
            const Mark start = mark(&screen);
            state.ResumeTiming();
            action();
            state.PauseTiming();
            work = since(start);
            if constexpr (!std::is_same_v<std::decay_t<After>, Nothing>) after();
            state.ResumeTiming();
        }
        setCounters(state, work);
    }

    /// The views in every window on the screen, their roots included.
    static long viewsShown(const tk::WindowManager& screen);

    /// Sets the counters views (made), alive, shown, allocs and heapBytes of a figure.
    static void setCounters(benchmark::State& state, const ScreenWork& work);

    /// Times building `views` plain views in a row and laying them out on a 1920 x 1080 screen;
    /// they are dropped outside the timing. Its own counters say what the floor itself did.
    static void run(benchmark::State& state, tk::Context& context, long views) {
        run(state, context, views, Nothing{}, Nothing{});
    }
    /// As run(state, context, views), with `before` run untimed ahead of each and `pass` timed
    /// beside the views: the least work on the host's data the action cannot do without.
    template <class Before, class Pass>
    static void run(benchmark::State& state, tk::Context& context, long views, Before&& before, Pass&& pass) {
        ScreenWork work;
        for (auto _ : state) {
            state.PauseTiming();
            if constexpr (!std::is_same_v<std::decay_t<Before>, Nothing>) before();
            const Mark start = mark(nullptr);
            state.ResumeTiming();
            if constexpr (!std::is_same_v<std::decay_t<Pass>, Nothing>) pass();
            std::shared_ptr<tk::View> row = buildViews(context, views);
            benchmark::DoNotOptimize(row.get());
            state.PauseTiming();
            work = since(start);
            row.reset();
            state.ResumeTiming();
        }
        setCounters(state, work);
    }

    /// `views` plain views in a row (the row is one of them), laid out on a 1920 x 1080 screen.
    static std::shared_ptr<tk::View> buildViews(tk::Context& context, long views);
};

}  // namespace bench
