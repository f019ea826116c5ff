// pb.io: whole files and the standard streams, in binary, for scripts that run pb outside the game (protoc.lua).

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <lua.hpp>

#include "engine/script/pb/data.h"
#include "engine/script/pb/modules.h"

namespace engine::pb {
namespace {

/// `nil, "<name>: <reason>", errno`, from the errno of the failure.
int Failure(lua_State* lua, const char* name) {
    const int error = errno;
    lua_pushnil(lua);
    if (name) {
        lua_pushfstring(lua, "%s: %s", name, std::strerror(error));
    } else {
        lua_pushstring(lua, std::strerror(error));
    }
    lua_pushinteger(lua, error);
    return 3;
}

/// Writes the data arguments from `first` on; on success returns the last of them, or true if there is none.
int WriteAll(lua_State* lua, std::FILE* file, const char* name, int first) {
    const int last = lua_gettop(lua);
    for (int index = first; index <= last; ++index) CheckData(lua, index);
    bool written = true;
    for (int index = first; index <= last && written; ++index) {
        std::string_view bytes;
        ToData(lua, index, bytes);
        written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    }
    written = std::fflush(file) == 0 && written;
    if (!written) return Failure(lua, name);
    if (last < first) lua_pushboolean(lua, true);
    return 1;
}

/// `read([filename])`: the whole file, or standard input.
int Read(lua_State* lua) {
    const char* name = luaL_optstring(lua, 1, nullptr);
    std::FILE* file = name ? std::fopen(name, "rb") : stdin;
    if (!file) return Failure(lua, name);
    luaL_Buffer bytes;
    luaL_buffinit(lua, &bytes);
    size_t size = 0;
    do {
        char* room = luaL_prepbuffer(&bytes);
        size = std::fread(room, 1, LUAL_BUFFERSIZE, file);
        luaL_addsize(&bytes, size);
    } while (size == LUAL_BUFFERSIZE);
    const bool failed = std::ferror(file);
    const int error = errno;
    if (name) std::fclose(file);
    luaL_pushresult(&bytes);
    if (!failed) return 1;
    errno = error;
    return Failure(lua, name ? name : "stdin");
}

/// `write(...)`: the data to standard output.
int Write(lua_State* lua) { return WriteAll(lua, stdout, "stdout", 1); }

/// `dump(filename, ...)`: the data to a file that is created or emptied.
int Dump(lua_State* lua) {
    const char* name = luaL_checkstring(lua, 1);
    // Checked before the file is emptied, and so that no error leaves it open.
    for (int index = 2, last = lua_gettop(lua); index <= last; ++index) CheckData(lua, index);
    std::FILE* file = std::fopen(name, "wb");
    if (!file) return Failure(lua, name);
    const int results = WriteAll(lua, file, name, 2);
    if (std::fclose(file) != 0 && results == 1) return Failure(lua, name);
    return results;
}

constexpr luaL_Reg kFunctions[] = {{"read", Read}, {"write", Write}, {"dump", Dump}, {nullptr, nullptr}};

}  // namespace

int OpenIo(lua_State* lua) {
    luaL_newlib(lua, kFunctions);
    return 1;
}

}  // namespace engine::pb
