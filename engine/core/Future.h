#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

namespace eng {

template <typename T>
class Promise;

// The result of work that completes later, always on the main thread. A routine can
// `co_await` it; other code can ask Ready() or attach a continuation with Then().
template <typename T>
class Future {
public:
    Future() = default;

    bool Valid() const { return state_ != nullptr; }
    bool Ready() const { return state_ && state_->value.has_value(); }
    const T& Get() const { return *state_->value; }

    // Runs `continuation` with the value once it is there (at once when it already is).
    void Then(std::function<void(const T&)> continuation) const {
        if (Ready()) continuation(*state_->value);
        else state_->continuations.push_back(std::move(continuation));
    }

    bool await_ready() const noexcept { return Ready(); }
    void await_suspend(Routine::Handle h) const {
        auto state = state_;
        WaitUntil{[state] { return state && state->value.has_value(); }}.await_suspend(h);
    }
    const T& await_resume() const { return *state_->value; }

private:
    friend class Promise<T>;
    struct State {
        std::optional<T> value;
        std::vector<std::function<void(const T&)>> continuations;
    };
    explicit Future(std::shared_ptr<State> s) : state_(std::move(s)) {}
    std::shared_ptr<State> state_;
};

// The producing side of a Future; SetValue must be called on the main thread
// (work on other threads hands its result over through Engine::Post).
template <typename T>
class Promise {
public:
    Promise() : state_(std::make_shared<typename Future<T>::State>()) {}
    Future<T> GetFuture() const { return Future<T>(state_); }
    void SetValue(T value) const {
        if (state_->value) return;
        state_->value = std::move(value);
        auto continuations = std::move(state_->continuations);
        for (auto& c : continuations) c(*state_->value);
    }

private:
    std::shared_ptr<typename Future<T>::State> state_;
};

}  // namespace eng
