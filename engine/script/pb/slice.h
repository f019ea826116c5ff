#pragma once

#include <string_view>
#include <vector>

#include "engine/script/pb/wire.h"

struct lua_State;

namespace engine::pb {

/// A `pb.Slice`: a cursor over data, with a stack of views. It lives in its userdata. Its bytes are a Lua string, kept
/// in the userdata's environment table: a source string itself, or a copy of a buffer's or another slice's bytes,
/// which can change under it. A raw slice (`pb.unsafe.slice`) reads memory that nobody keeps alive, and has one view.
struct Slice {
    /// Offsets into the data: positions count from `origin`, the cursor is at `at`, the view ends before `end`.
    struct View {
        size_t origin = 0;
        size_t at = 0;
        size_t end = 0;
    };

    const char* data = nullptr;  ///< The whole data; null without data.
    size_t size = 0;
    std::vector<View> levels;  ///< Level 1 first; the last is the current view. Empty only without data.
    bool raw = false;

    /// The bytes left in the current view.
    std::string_view Left() const {
        if (levels.empty()) return {};
        const View& view = levels.back();
        return {data + view.at, view.end - view.at};
    }

    /// A reader over the current view, whose offsets count from the view's origin.
    wire::Reader ReaderOf() const {
        const View& view = levels.back();
        return {data + view.origin, data + view.at, data + view.end};
    }

    /// Frees the levels and forgets the data; the slice is then empty, at level 0, and stays usable.
    void Clear() {
        std::vector<View>().swap(levels);
        data = nullptr;
        size = 0;
    }
};

/// The slice at `index`, or null for any other value.
Slice* TestSlice(lua_State* lua, int index);

/// Pushes the Lua string that holds the bytes of the slice at `index`, or nil for a raw slice or one without data.
void PushSource(lua_State* lua, int index);

}  // namespace engine::pb
