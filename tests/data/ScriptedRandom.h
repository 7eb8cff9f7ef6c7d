#pragma once
#include "game/data/RandomSource.h"

#include <deque>
#include <stdexcept>

// Random draws a test scripts in advance; running out of them fails the test loudly.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom(std::deque<float> values, std::deque<int32_t> indices = {})
        : values_(std::move(values)), indices_(std::move(indices)) {}

    float Value() override { return Next(values_); }
    int32_t Range(int32_t, int32_t) override { return Next(indices_); }

private:
    template <class T>
    static T Next(std::deque<T>& queue) {
        if (queue.empty()) throw std::logic_error("the test scripted too few random draws");
        const T next = queue.front();
        queue.pop_front();
        return next;
    }
    std::deque<float> values_;
    std::deque<int32_t> indices_;
};
