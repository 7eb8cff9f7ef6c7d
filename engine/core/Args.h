#pragma once
#include <any>
#include <cstddef>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

// An ordered argument array, handed to screens and event handlers.
using Args = std::vector<std::any>;

namespace detail {
void LogBadArg(std::string_view context, size_t index, const Args& args, const std::type_info& wanted);
}

// The slot at `index` as a T, or nullptr when it is missing or holds another type (no log).
template <typename T>
const T* ArgPtr(const Args& args, size_t index) {
    if (index >= args.size()) return nullptr;
    return std::any_cast<T>(&args[index]);
}

// The slot at `index` as a T. A missing or mistyped slot is logged (naming `context`)
// and gives a value-initialised T, so a caller never reads past the array or a wrong type.
template <typename T>
T Arg(const Args& args, size_t index, std::string_view context) {
    if (const T* value = ArgPtr<T>(args, index)) return *value;
    detail::LogBadArg(context, index, args, typeid(T));
    return T{};
}

// True when the slot exists and holds a T.
template <typename T>
bool HasArg(const Args& args, size_t index) {
    return ArgPtr<T>(args, index) != nullptr;
}

}  // namespace eng
