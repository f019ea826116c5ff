// pb.slice: cursors that read pack formats from data, entering and leaving length-prefixed records.

#include "engine/script/pb/slice.h"

#include <algorithm>
#include <climits>
#include <lua.hpp>
#include <new>

#include "engine/script/pb/data.h"
#include "engine/script/pb/integers.h"
#include "engine/script/pb/modules.h"
#include "engine/script/pb/state.h"

namespace engine::pb {
namespace {

constexpr const char* kRawRefused = "unsupport operation for raw mode slice";

Slice& CheckSlice(lua_State* lua, int index) {
    Slice* slice = TestSlice(lua, index);
    if (!slice) TypeError(lua, index, kSliceType);
    return *slice;
}

/// As `CheckSlice`, for what a raw slice cannot do.
Slice& CheckLevelled(lua_State* lua, int index) {
    Slice& slice = CheckSlice(lua, index);
    if (slice.raw) luaL_error(lua, "%s", kRawRefused);
    return slice;
}

/// Pushes a slice without data. Its environment table will hold its source string.
Slice& PushSlice(lua_State* lua, bool raw) {
    auto* slice = new (lua_newuserdata(lua, sizeof(Slice))) Slice();
    slice->raw = raw;
    OpenSlice(lua);
    lua_setmetatable(lua, -2);
    lua_createtable(lua, 1, 0);
    lua_setfenv(lua, -2);
    return *slice;
}

/// Keeps the string at `string` (or nothing, for 0) as the source of the slice at `index`.
void KeepSource(lua_State* lua, int index, int string) {
    lua_getfenv(lua, index);
    if (string) {
        lua_pushvalue(lua, string);
    } else {
        lua_pushnil(lua);
    }
    lua_rawseti(lua, -2, 1);
    lua_pop(lua, 1);
}

/// `i, j` at `index` and after it, over `size` bytes, as `string.sub` reads them: the 0-based start and end.
std::pair<size_t, size_t> RangeAt(lua_State* lua, int index, size_t size) {
    return SubRange(luaL_optinteger(lua, index, 1), luaL_optinteger(lua, index + 1, -1), size);
}

/// Gives the slice at `index` the data at `data` and its range, or no data if there is none there (or `data` is 0).
void Assign(lua_State* lua, int index, int data) {
    Slice& slice = *TestSlice(lua, index);
    if (data == 0 || lua_isnoneornil(lua, data)) {
        slice.Clear();
        KeepSource(lua, index, 0);
        return;
    }
    std::string_view bytes = CheckData(lua, data);
    const auto [first, last] = RangeAt(lua, data + 1, bytes.size());
    if (lua_type(lua, data) == LUA_TSTRING) {
        KeepSource(lua, index, data);
    } else {
        // A buffer or slice can change while this slice reads it: the copy cannot.
        lua_pushlstring(lua, bytes.data(), bytes.size());
        bytes = {lua_tostring(lua, -1), bytes.size()};
        KeepSource(lua, index, lua_gettop(lua));
        lua_pop(lua, 1);
    }
    slice.Clear();
    slice.data = bytes.data();
    slice.size = bytes.size();
    slice.levels.push_back({0, first, last});
}

int New(lua_State* lua, int data) {
    lua_settop(lua, data + 2);
    PushSlice(lua, false);
    Assign(lua, lua_gettop(lua), data);
    return 1;
}

int NewSlice(lua_State* lua) { return New(lua, 1); }
int CallModule(lua_State* lua) { return New(lua, 2); }

int Reset(lua_State* lua) {
    CheckSlice(lua, 1);
    Assign(lua, 1, 2);
    lua_settop(lua, 1);
    return 1;
}

int Delete(lua_State* lua) {
    CheckSlice(lua, 1);
    Assign(lua, 1, 0);
    lua_settop(lua, 1);
    return 1;
}

int Collect(lua_State* lua) {
    if (Slice* slice = TestSlice(lua, 1)) slice->Clear();
    return 0;
}

int Length(lua_State* lua) {
    lua_pushinteger(lua, lua_Integer(CheckSlice(lua, 1).Left().size()));
    return 1;
}

int ToString(lua_State* lua) {
    const Slice& slice = CheckSlice(lua, 1);
    lua_pushfstring(lua, "%s: %p%s", kSliceType, static_cast<const void*>(&slice), slice.raw ? " (raw)" : "");
    return 1;
}

/// `s:level()` is the level count; `s:level(n)` the cursor, origin and end of level n (0 the whole data, -1 the top).
int Level(lua_State* lua) {
    const Slice& slice = CheckLevelled(lua, 1);
    const auto count = lua_Integer(slice.levels.size());
    if (lua_isnoneornil(lua, 2)) {
        lua_pushinteger(lua, count);
        return 1;
    }
    lua_Integer level = luaL_checkinteger(lua, 2);
    if (level < 0) level += count + 1;
    if (level < 0 || level > count) return 0;
    const Slice::View view = level == 0 ? Slice::View{0, 0, slice.size} : slice.levels[size_t(level - 1)];
    lua_pushinteger(lua, lua_Integer(view.at + 1));
    lua_pushinteger(lua, lua_Integer(view.origin + 1));
    lua_pushinteger(lua, lua_Integer(view.end));
    return 3;
}

/// `s:enter()` enters the length-prefixed record at the cursor, moving past it; `s:enter(i, j)` enters bytes i..j of
/// the view, counted from its origin, leaving the cursor.
int Enter(lua_State* lua) {
    Slice& slice = CheckLevelled(lua, 1);
    const Slice::View parent = slice.levels.empty() ? Slice::View{} : slice.levels.back();
    Slice::View child;
    if (lua_isnoneornil(lua, 2)) {
        wire::Reader reader(slice.data + parent.origin, slice.data + parent.at, slice.data + parent.end);
        std::string_view payload;
        if (!reader.ReadBytes(payload)) {
            BadArgument(lua, 1, "bytes wireformat expected at offset %d", int(reader.Offset()));
        }
        const auto start = size_t(payload.data() - slice.data);
        child = {start, start, start + payload.size()};
        slice.levels.back().at = size_t(reader.at - slice.data);
    } else {
        // Counted from the parent's origin, wherever its cursor is; positions in the view count from its first byte.
        const auto [first, last] = RangeAt(lua, 2, parent.end - parent.origin);
        child = {parent.origin + first, parent.origin + first, parent.origin + last};
    }
    slice.levels.push_back(child);
    lua_settop(lua, 1);
    return 1;
}

/// `s:leave([n])` pops n levels (-1 all of them); popping the last starts level 1 again, over the whole data.
int Leave(lua_State* lua) {
    Slice& slice = CheckLevelled(lua, 1);
    const auto count = lua_Integer(slice.levels.size());
    lua_Integer pops = luaL_optinteger(lua, 2, 1);
    if (pops < 0) pops += count + 1;
    if (pops < 0 || pops > count) {
        BadArgument(lua, 2, "level (%d) exceed max level %d", int(pops), int(count));
    }
    slice.levels.resize(size_t(count - pops));
    if (slice.levels.empty() && slice.data) slice.levels.push_back({0, 0, slice.size});
    lua_settop(lua, 1);
    lua_pushinteger(lua, lua_Integer(slice.levels.size()));
    return 2;
}

/// Reads values from `reader` as the format at `formatIndex` says, with the arguments after it up to `last`. With a
/// slice, its cursor follows the values read, so that an error leaves it after the last good one.
class Unpacker {
public:
    Unpacker(lua_State* lua, wire::Reader& reader, int formatIndex, int last, Int64Mode mode, Slice* slice)
        : lua_(lua),
          reader_(reader),
          formatIndex_(formatIndex),
          argument_(formatIndex + 1),
          last_(last),
          mode_(mode),
          slice_(slice),
          data_(slice ? slice->data : nullptr),
          levels_(slice ? slice->levels.size() : 0) {}

    /// Pushes the values and returns their count.
    int Run() {
        size_t length = 0;
        const char* format = luaL_checklstring(lua_, formatIndex_, &length);
        int count = 0;
        for (const char* at = format; at < format + length; ++at) {
            Commit();
            luaL_checkstack(lua_, 1, "too many values to unpack");
            if (*at == '@') {
                lua_pushinteger(lua_, lua_Integer(reader_.Offset()));
            } else if (*at == '*' || *at == '+') {
                Seek(*at == '*');
                continue;
            } else if (reader_.AtEnd()) {
                lua_pushnil(lua_);
                return count + 1;
            } else if (!IsValue(*at)) {
                // The format is argument 1 of `slice.unpack`; of `s:unpack` it is the slice.
                BadArgument(lua_, 1, "invalid formater: '%c'", *at);
            } else {
                PushValue(*at);
            }
            ++count;
        }
        Commit();
        return count;
    }

private:
    lua_State* lua_;
    wire::Reader& reader_;
    int formatIndex_, argument_, last_;
    Int64Mode mode_;
    Slice* slice_;
    const char* data_;
    size_t levels_;

    /// Moves the slice's cursor to the reader's, unless a finaliser gave the slice other data meanwhile.
    void Commit() {
        if (!slice_ || slice_->data != data_ || slice_->levels.size() != levels_ || !levels_) return;
        Slice::View& view = slice_->levels.back();
        view.at = std::clamp(size_t(reader_.at - data_), view.origin, view.end);
    }

    static bool IsValue(char format) {
        return std::string_view("vdqscbfFijuxyIJUXYtSg").find(format) != std::string_view::npos;
    }

    lua_Integer NextArgument() {
        if (argument_ > last_) luaL_argerror(lua_, 1, "format argument exceed");
        return luaL_checkinteger(lua_, argument_++);
    }

    /// `*` moves the cursor to a position (negative from the end), `+` by a distance; either stays within the view.
    void Seek(bool absolute) {
        const lua_Integer argument = NextArgument();
        const auto length = lua_Integer(reader_.end - reader_.begin);
        lua_Integer position = absolute ? argument : lua_Integer(reader_.Offset()) + argument;
        if (absolute && position < 0) position += length + 1;
        position = std::clamp<lua_Integer>(position, 1, length + 1);
        reader_.at = reader_.begin + (position - 1);
    }

    [[noreturn]] void Invalid(const char* what, size_t offset) {
        luaL_error(lua_, "invalid %s at offset %d", what, int(offset));
        __builtin_unreachable();
    }

    uint64_t Varint() {
        uint64_t value = 0;
        if (!reader_.ReadVarint(value)) Invalid("varint value", reader_.Offset());
        return value;
    }
    uint32_t Fixed32() {
        uint32_t value = 0;
        if (!reader_.ReadFixed32(value)) Invalid("fixed32 value", reader_.Offset());
        return value;
    }
    uint64_t Fixed64() {
        uint64_t value = 0;
        if (!reader_.ReadFixed64(value)) Invalid("fixed64 value", reader_.Offset());
        return value;
    }

    void PushValue(char format) {
        using namespace wire;
        switch (format) {
            case 'v': PushUnsigned(lua_, Varint(), mode_); break;
            case 'd': lua_pushnumber(lua_, Fixed32()); break;
            case 'q': PushUnsigned(lua_, Fixed64(), mode_); break;
            case 's':
            case 'S':
            case 't': {
                std::string_view bytes;
                if (!reader_.ReadBytes(bytes)) Invalid("bytes value", reader_.Offset());
                lua_pushlstring(lua_, bytes.data(), bytes.size());
                break;
            }
            case 'c': {
                const lua_Integer size = NextArgument();
                if (size < 0 || uint64_t(size) > reader_.Left()) Invalid("sub string", reader_.Offset());
                lua_pushlstring(lua_, reader_.at, size_t(size));
                reader_.at += size;
                break;
            }
            case 'b': lua_pushboolean(lua_, Varint() != 0); break;
            case 'f': lua_pushnumber(lua_, std::bit_cast<float>(Fixed32())); break;
            case 'F': lua_pushnumber(lua_, std::bit_cast<double>(Fixed64())); break;
            case 'i': lua_pushnumber(lua_, int32_t(Varint())); break;
            case 'j': lua_pushnumber(lua_, UnZigZag32(uint32_t(Varint()))); break;
            case 'u': lua_pushnumber(lua_, uint32_t(Varint())); break;
            case 'x': lua_pushnumber(lua_, Fixed32()); break;
            case 'y': lua_pushnumber(lua_, int32_t(Fixed32())); break;
            case 'I': PushSigned(lua_, int64_t(Varint()), mode_); break;
            case 'J': PushSigned(lua_, UnZigZag64(Varint()), mode_); break;
            case 'U': PushUnsigned(lua_, Varint(), mode_); break;
            case 'X': PushUnsigned(lua_, Fixed64(), mode_); break;
            case 'Y': PushSigned(lua_, int64_t(Fixed64()), mode_); break;
            case 'g': luaL_error(lua_, "unknown type group (10)"); break;
        }
    }
};

/// `s:unpack(fmt, ...)` reads from the slice and moves its cursor; `slice.unpack(data, fmt, ...)` reads data.
int Unpack(lua_State* lua) {
    const int last = lua_gettop(lua);
    // A fresh state may be made here, so this comes before any pointer into the data is taken.
    const Int64Mode mode = CurrentState(lua).options.int64;
    lua_settop(lua, last);
    Slice* slice = TestSlice(lua, 1);
    wire::Reader reader;
    if (slice && !slice->levels.empty()) {
        // The source on the stack keeps the bytes alive if a finaliser resets the slice while values are pushed.
        PushSource(lua, 1);
        reader = slice->ReaderOf();
    } else if (!slice) {
        reader = wire::Reader(CheckStableData(lua, 1));
    }
    return Unpacker(lua, reader, 2, last, mode, slice).Run();
}

constexpr luaL_Reg kFunctions[] = {
    {"new", NewSlice}, {"reset", Reset},         {"delete", Delete}, {"level", Level},   {"enter", Enter},
    {"leave", Leave},  {"unpack", Unpack},       {"tohex", ToHex},   {"result", Result}, {"fromhex", FromHex},
    {"__len", Length}, {"__tostring", ToString}, {"__gc", Collect},  {nullptr, nullptr}};

}  // namespace

void PushSource(lua_State* lua, int index) {
    lua_getfenv(lua, index);
    lua_rawgeti(lua, -1, 1);
    lua_remove(lua, -2);
}

int OpenSlice(lua_State* lua) {
    PushTypeModule(lua, kSliceType, kFunctions, CallModule);
    return 1;
}

int UnsafeSlice(lua_State* lua) {
    const char* pointer = CheckPointer(lua, 1);
    const lua_Integer length = luaL_checkinteger(lua, 2);
    if (length < 0) BadArgument(lua, 2, "length expected, got %d", int(std::max<lua_Integer>(length, INT_MIN)));
    const auto size = size_t(length);
    Slice& slice = PushSlice(lua, true);
    slice.data = pointer;
    slice.size = size;
    slice.levels.push_back({0, 0, size});
    return 1;
}

}  // namespace engine::pb
