#pragma once
#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// Independent copies of records (the trade scratch lines): the copy shares nothing with the
// record it was made from. A record held through a pointer is copied with its target; lists,
// maps and optionals are copied element by element; a record of plain values is copied as
// it is. A record whose fields hold pointers writes `T DeepCopy() const` (copying each such
// field through ReturnNewClass), which is then used: C++ cannot walk a struct's fields.
class DeepCopyUtil {
public:
    DeepCopyUtil() = delete;

    template <typename T>
    static T ReturnNewClass(const T& obj) {
        if constexpr (requires { { obj.DeepCopy() } -> std::same_as<T>; }) {
            return obj.DeepCopy();
        } else if constexpr (IsSharedPtr<T>::value) {
            using U = typename T::element_type;
            return obj ? std::make_shared<U>(ReturnNewClass<U>(*obj)) : nullptr;
        } else if constexpr (IsUniquePtr<T>::value) {
            using U = typename T::element_type;
            return obj ? std::make_unique<U>(ReturnNewClass<U>(*obj)) : nullptr;
        } else if constexpr (IsOptional<T>::value) {
            return obj ? T(ReturnNewClass(*obj)) : T();
        } else if constexpr (IsVector<T>::value) {
            return CloneWithList(obj);
        } else if constexpr (IsMap<T>::value) {
            T copy;
            for (const auto& [key, value] : obj) copy.emplace(key, ReturnNewClass(value));
            return copy;
        } else {
            static_assert(std::is_copy_constructible_v<T>, "give the record a DeepCopy()");
            return obj;
        }
    }

    // An independent copy of a list, each element copied as above.
    template <typename T>
    static std::vector<T> CloneWithList(const std::vector<T>& list) {
        std::vector<T> copy;
        copy.reserve(list.size());
        for (const T& element : list) copy.push_back(ReturnNewClass(element));
        return copy;
    }

private:
    template <typename T> struct IsSharedPtr : std::false_type {};
    template <typename U> struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};
    template <typename T> struct IsUniquePtr : std::false_type {};
    template <typename U> struct IsUniquePtr<std::unique_ptr<U>> : std::true_type {};
    template <typename T> struct IsOptional : std::false_type {};
    template <typename U> struct IsOptional<std::optional<U>> : std::true_type {};
    template <typename T> struct IsVector : std::false_type {};
    template <typename U, typename A> struct IsVector<std::vector<U, A>> : std::true_type {};
    template <typename T> struct IsMap : std::false_type {};
    template <typename K, typename V, typename C, typename A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};
};
