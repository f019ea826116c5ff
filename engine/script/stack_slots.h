#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

struct lua_State;

/// Reads arguments straight from the VM's stack. Checking one through the C API takes two calls, which made a bound
/// method cost 2.1 bare C calls where it now costs about 1.4 (bench/binder.cpp).
///
/// This is the only code that knows the memory layout of LuaJIT 2.1 on 64-bit machines. It only ever reads, the VM is
/// linked statically, and `CheckLayout` compares every reading with the API's before any script runs.
namespace engine::slots {

namespace detail {

constexpr size_t kStateBase = 0x20, kStateTop = 0x28;
constexpr size_t kUserdataSize = 0x18, kUserdataPayload = 0x30;
constexpr size_t kFirstUpvalue = 0x30;
constexpr int kTagShift = 47;
constexpr int64_t kFalseTag = -2, kTrueTag = -3, kUserdataTag = -13, kIntegerTag = -14;
/// On ARM the VM keeps whole numbers apart from doubles, as a tagged 32-bit integer.
#if defined(__aarch64__)
constexpr bool kDualNumbers = true;
#else
constexpr bool kDualNumbers = false;
#endif

template <class T>
T ReadAt(const void* object, size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const char*>(object) + offset, sizeof value);
    return value;
}

inline const int64_t* Base(lua_State* state) { return ReadAt<const int64_t*>(state, kStateBase); }

inline char* Pointer(int64_t slot) { return std::bit_cast<char*>(slot & ((int64_t(1) << kTagShift) - 1)); }

}  // namespace detail

inline int Count(lua_State* state) {
    return int(detail::ReadAt<const int64_t*>(state, detail::kStateTop) - detail::Base(state));
}

/// NaN for what is no number, since the VM keeps all other values as NaNs. Indices count from 1.
inline double Number(lua_State* state, int index) {
    if (index < 1 || index > Count(state)) return std::numeric_limits<double>::quiet_NaN();
    const int64_t slot = detail::Base(state)[index - 1];
    if (detail::kDualNumbers && slot >> detail::kTagShift == detail::kIntegerTag) return double(int32_t(slot));
    return std::bit_cast<double>(slot);
}

/// 0 for false, 1 for true, and -1 for what is no boolean.
inline int Boolean(lua_State* state, int index) {
    if (index < 1 || index > Count(state)) return -1;
    const int64_t tag = detail::Base(state)[index - 1] >> detail::kTagShift;
    return tag == detail::kTrueTag ? 1 : tag == detail::kFalseTag ? 0 : -1;
}

/// The payload of a full userdata of exactly that size, or null.
inline void* Userdata(lua_State* state, int index, size_t size) {
    if (index < 1 || index > Count(state)) return nullptr;
    const int64_t slot = detail::Base(state)[index - 1];
    if (slot >> detail::kTagShift != detail::kUserdataTag) return nullptr;
    char* userdata = detail::Pointer(slot);
    return detail::ReadAt<uint32_t>(userdata, detail::kUserdataSize) == size ? userdata + detail::kUserdataPayload
                                                                             : nullptr;
}

/// The payload of the running C function's first upvalue, which must be a full userdata.
inline void* UpvalueUserdata(lua_State* state) {
    const char* function = detail::Pointer(detail::Base(state)[-2]);
    return detail::Pointer(detail::ReadAt<int64_t>(function, detail::kFirstUpvalue)) + detail::kUserdataPayload;
}

/// Throws `Error` when the VM is laid out otherwise.
void CheckLayout(lua_State* state);

}  // namespace engine::slots
