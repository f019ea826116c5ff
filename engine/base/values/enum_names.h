#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct EnumInfo {
    template <class Enum>
    EnumInfo(std::string_view enumName, std::string_view valueNames, std::initializer_list<Enum> enumerators,
             bool open = false)
        : name(enumName), open(open) {
        for (Enum value : enumerators) values.emplace_back(TakeName(valueNames), int64_t(value));
    }

    std::string_view name;
    std::vector<std::pair<std::string_view, int64_t>> values;
    bool open;  ///< Takes any number, besides its names.

private:
    static std::string_view TakeName(std::string_view& list);
};

template <class Enum>
concept NamedEnum = requires(Enum value) {
    DescribeEnum(value);
};

}  // namespace engine

/// Names an enum's values, in the enum's own namespace: `ENGINE_ENUM(Axis, Horizontal, Vertical)`. Data files can then
/// give them by name, `Binder::Enum` can bind them, and a number that is none of them is refused. Every enum that is
/// read from a value, as a stored field is, must have one of these lines, or its reading does not compile.
#define ENGINE_ENUM(Enum, ...) ENGINE_DESCRIBE_ENUM(Enum, false, __VA_ARGS__)
/// Like `ENGINE_ENUM`, for an enum whose other numbers the code gives a meaning: any number of its type is taken.
#define ENGINE_OPEN_ENUM(Enum, ...) ENGINE_DESCRIBE_ENUM(Enum, true, __VA_ARGS__)

#define ENGINE_DESCRIBE_ENUM(Enum, open, ...)                                           \
    inline const ::engine::EnumInfo& DescribeEnum(Enum) {                               \
        using enum Enum;                                                                \
        static const ::engine::EnumInfo info(#Enum, #__VA_ARGS__, {__VA_ARGS__}, open); \
        return info;                                                                    \
    }
