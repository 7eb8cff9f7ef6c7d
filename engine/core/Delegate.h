#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>

namespace eng {

template <typename Sig>
class Delegate;

// A callable with an identity. Two delegates bound to the same object and the same member
// function compare equal, so "remove the first equal handler" works; a delegate made from a
// lambda is equal only to its own copies. A delegate bound to an object that has a
// `LifeToken()` (every Component) turns inert once that object is gone.
template <typename R, typename... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;

    template <typename F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F&, A...>)
    Delegate(F&& f) : fn_(std::forward<F>(f)), id_(NextId()) {}  // NOLINT: implicit on purpose

    template <typename C>
    static Delegate Bind(C* object, R (C::*member)(A...)) {
        return MakeBound(object, member, [object, member](A... a) -> R { return (object->*member)(std::forward<A>(a)...); });
    }
    template <typename C>
    static Delegate Bind(const C* object, R (C::*member)(A...) const) {
        return MakeBound(object, member, [object, member](A... a) -> R { return (object->*member)(std::forward<A>(a)...); });
    }

    // Calls the target; an empty delegate or one whose object is gone does nothing.
    R operator()(A... a) const {
        if (!IsCallable()) {
            if constexpr (std::is_void_v<R>) return;
            else return R{};
        }
        return fn_(std::forward<A>(a)...);
    }

    bool IsCallable() const { return fn_ && (!guarded_ || !guard_.expired()); }
    explicit operator bool() const { return static_cast<bool>(fn_); }

    bool operator==(const Delegate& other) const {
        if (id_ != 0 || other.id_ != 0) return id_ == other.id_;
        if (!fn_ || !other.fn_) return !fn_ && !other.fn_;
        return object_ == other.object_ && type_ == other.type_ && memberSize_ == other.memberSize_ &&
               std::memcmp(member_.data(), other.member_.data(), memberSize_) == 0;
    }

private:
    template <typename C, typename M, typename F>
    static Delegate MakeBound(C* object, M member, F&& call) {
        static_assert(sizeof(M) <= sizeof(std::array<unsigned char, 32>), "member pointer too large");
        Delegate d;
        d.fn_ = std::forward<F>(call);
        d.object_ = object;
        d.type_ = std::type_index(typeid(M));
        d.memberSize_ = sizeof(M);
        std::memcpy(d.member_.data(), &member, sizeof(M));
        if constexpr (requires { object->LifeToken(); }) {
            d.guard_ = object->LifeToken();
            d.guarded_ = true;
        }
        return d;
    }

    static uint64_t NextId() {
        static std::atomic<uint64_t> next{1};
        return next++;
    }

    std::function<R(A...)> fn_;
    uint64_t id_ = 0;  // nonzero for lambdas: identity by construction
    const void* object_ = nullptr;
    std::type_index type_ = std::type_index(typeid(void));
    std::array<unsigned char, 32> member_{};
    size_t memberSize_ = 0;
    std::weak_ptr<const void> guard_;
    bool guarded_ = false;
};

}  // namespace eng
