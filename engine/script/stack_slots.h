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
constexpr size_t kTableNodes = 0x28, kTableHashMask = 0x34, kStringId = 0x0c;
constexpr size_t kNodeSize = 0x18, kNodeKey = 0x08, kNodeNext = 0x10;
constexpr int kTagShift = 47;
constexpr int64_t kNil = -1;
constexpr int64_t kFalseTag = -2, kTrueTag = -3, kStringTag = -5, kTableTag = -12, kUserdataTag = -13,
                  kIntegerTag = -14;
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

inline double ToNumber(int64_t slot) {
    if (kDualNumbers && slot >> kTagShift == kIntegerTag) return double(int32_t(slot));
    return std::bit_cast<double>(slot);
}

}  // namespace detail

inline int Count(lua_State* state) {
    return int(detail::ReadAt<const int64_t*>(state, detail::kStateTop) - detail::Base(state));
}

/// NaN for what is no number, since the VM keeps all other values as NaNs. Indices count from 1.
inline double Number(lua_State* state, int index) {
    if (index < 1 || index > Count(state)) return std::numeric_limits<double>::quiet_NaN();
    return detail::ToNumber(detail::Base(state)[index - 1]);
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

/// A value as the VM keeps it in a slot of its stack or of a table.
using Slot = int64_t;

/// What the stack holds at `index`, counted from 1; nil beyond its top.
inline Slot At(lua_State* state, int index) {
    return index < 1 || index > Count(state) ? detail::kNil : detail::Base(state)[index - 1];
}

inline bool IsNil(Slot slot) { return slot == detail::kNil; }
inline bool IsString(Slot slot) { return slot >> detail::kTagShift == detail::kStringTag; }
inline bool IsTable(Slot slot) { return slot >> detail::kTagShift == detail::kTableTag; }
/// NaN for what is no number, as `Number`.
inline double AsNumber(Slot slot) { return detail::ToNumber(slot); }

/// A string as a key of tables: the slot, and the ID that places the string among a table's nodes. It stays good while
/// the string lives, and equal texts are one string.
struct Key {
    Slot value = 0;
    uint32_t id = 0;
};

/// `string` must be one.
inline Key KeyOf(Slot string) { return {string, detail::ReadAt<uint32_t>(detail::Pointer(string), detail::kStringId)}; }

/// What `table` holds under `key`, as `lua_rawget` reads it; nil when it has nothing there, or is no table.
inline Slot Field(Slot table, Key key) {
    if (!IsTable(table)) return detail::kNil;
    const char* object = detail::Pointer(table);
    const char* node = detail::ReadAt<const char*>(object, detail::kTableNodes) +
                       size_t(key.id & detail::ReadAt<uint32_t>(object, detail::kTableHashMask)) * detail::kNodeSize;
    // A table without a hash part points at a node of the VM's whose key is nil and which has no next.
    for (; node; node = detail::ReadAt<const char*>(node, detail::kNodeNext)) {
        if (detail::ReadAt<Slot>(node, detail::kNodeKey) == key.value) return detail::ReadAt<Slot>(node, 0);
    }
    return detail::kNil;
}

/// Throws `Error` when the VM is laid out otherwise.
void CheckLayout(lua_State* state);

}  // namespace engine::slots
