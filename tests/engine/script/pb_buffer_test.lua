local pb = require "pb"
local buffer = require "pb.buffer"
local slice = require "pb.slice"

Test("each format character packs its bytes", function()
    local cases = {
        { "v", { 300 }, "AC 02" }, { "v", { "#-1" }, "FF FF FF FF FF FF FF FF FF 01" }, { "v", { "0x10" }, "10" },
        { "d", { 0x1FFFFFFFF }, "FF FF FF FF" }, { "q", { 1 }, "01 00 00 00 00 00 00 00" },
        { "s", { "ab" }, "02 61 62" }, { "t", { "" }, "00" }, { "c", { "ab" }, "61 62" },
        { "bb", { 0, false }, "01 00" }, { "f", { 1.5 }, "00 00 C0 3F" }, { "F", { "-2" }, "00 00 00 00 00 00 00 C0" },
        { "i", { 4294967295 }, "FF FF FF FF FF FF FF FF FF 01" }, { "j", { 4294967295 }, "01" },
        { "u", { 4294967295 }, "FF FF FF FF 0F" }, { "x", { -2 }, "FE FF FF FF" }, { "y", { -2 }, "FE FF FF FF" },
        { "I", { -1 }, "FF FF FF FF FF FF FF FF FF 01" }, { "J", { "#9223372036854775807" }, "FE FF FF FF FF FF FF FF FF 01" },
        { "J", { "---1" }, "01" }, { "U", { "#18446744073709551615" }, "FF FF FF FF FF FF FF FF FF 01" },
        { "X", { "#0x0102030405060708" }, "08 07 06 05 04 03 02 01" }, { "Y", { -1 }, "FF FF FF FF FF FF FF FF" },
        { "((vvv))", { 1, 2, 3 }, "04 03 01 02 03" }, { "v()v", { 1, 2 }, "01 00 02" },
        { "s", { buffer.new("xy") }, "02 78 79" }, { "c", { slice.new("xyz", 2) }, "79 7A" },
        -- LuaJIT's 64-bit integers, bit for bit.
        { "v", { 0xFFFFFFFFFFFFFFFFULL }, "FF FF FF FF FF FF FF FF FF 01" }, { "q", { -2LL }, "FE FF FF FF FF FF FF FF" },
        { "X", { 0x0102030405060708ULL }, "08 07 06 05 04 03 02 01" }, { "J", { -9007199254740993LL }, "81 80 80 80 80 80 80 20" },
        { "i", { 0x1FFFFFFFFLL }, "FF FF FF FF FF FF FF FF FF 01" }, { "v#", { 1, 0ULL }, "01 01" },
    }
    for _, case in ipairs(cases) do
        local format, values, hex = unpack(case)
        ExpectEqual(pb.tohex(buffer.pack(format, unpack(values))), hex, format)
    end
end)

Test("'#' turns what follows an offset into a record, also inside parentheses", function()
    local b = buffer("\1")
    ExpectEqual(pb.tohex(b:pack("vv#", 8, 1, 1)), "01 02 08 01")
    ExpectEqual(pb.tohex(buffer.pack("(v#v)", 7, 0, 9)), "03 01 07 09")
    ExpectEqual(pb.tohex(buffer.pack("#", 0)), "00")
end)

Test("bad formats and values are errors that name them", function()
    local cases = {
        { "invalid formater: ' '", " ", 1 }, { "invalid formater: '@'", "@" },
        { "unexpected ')' in format", "v)", 1 }, { "unmatch '(' in format", "((v)", 1 },
        { "encode bytes failed", "v#", 1, 2 }, { "unknown type message", "S", "" }, { "unknown type group", "g", "" },
        { "'(' nested deeper than 100", ("("):rep(101) },
        { "bad argument #3 to 'pack' (number/'#number' expected for type 'int32', got string)", "vi", 1, "x" },
        { "number/'#number' expected for type 'sint64', got boolean", "J", true },
        { "number/'#number' expected for type 'double', got string", "F", "#1" },
        { "number/'#number' expected for type 'float', got boolean", "f", true },
        { "string expected for type 'string', got number", "t", 1 },
        { "string/buffer/slice expected, got nil", "c", nil, n = 3 }, { "string/buffer/slice expected, got no value", "c" },
        { "bad argument #2 to 'pack' (number/string expected, got no value)", "v" },
        { "bad argument #3 to 'pack' (number/'#number' expected for type 'int32', got no value)", "bi", true },
        { "bad argument #1 to 'pack' (invalid formater: 'z')", "z" },
        { "integer format error: 'foo'", "v", "foo" }, { "number/string expected, got table", "q", {} },
        { "number/'#number' expected for type 'uint64', got cdata", "U", require("ffi").new("uint32_t", 1) },
        { "number has no integer representation", "v", 1e308 }, { "number has no integer representation", "i", -2 ^ 64 },
    }
    -- Called from here, so that the errors name the function.
    local function pack(...)
        local packed = buffer.pack(...)
        return packed
    end
    for _, case in ipairs(cases) do ExpectError(case[1], pack, unpack(case, 2, case.n or #case)) end
    ExpectError("calling 'pack' on bad self (invalid formater: 'z')", function() buffer.new():pack("z") end)
    ExpectError("pb.Buffer expected, got string", buffer.reset, "b")
    ExpectError("string/buffer/slice expected, got number", buffer.new, "a", 1)
end)

Test("a buffer holds its data until it is reset or deleted, and stays usable", function()
    local b = buffer.new("ab", buffer("cd"), slice.new("\2ef", 2))
    ExpectEqual({ #b, b:result(), tostring(b):match "^pb.Buffer: 0x%x+$" ~= nil }, { 6, "abcdef", true })
    ExpectEqual(b:pack("c", b):result(), "abcdefabcdef")
    ExpectEqual(b:pack("s", b):tohex(-4, -2), "63 64 65")
    ExpectEqual(b:reset("x", "y"), b)
    ExpectEqual(b:result(), "xy")
    b:delete()
    ExpectEqual({ #b, b:result(), b:tohex() }, { 0, "", "" })
    ExpectEqual(b:pack("v", 1):tohex(), "01")
end)

Test("tohex, fromhex and result cut their data as string.sub does", function()
    local cases = {
        { pb.tohex, { "\10\3\1\2\3" }, "0A 03 01 02 03" }, { pb.tohex, { "\1\2\3", 2 }, "02 03" },
        { pb.tohex, { "\1\2\3", -2, -2 }, "02" }, { pb.tohex, { "\1\2\3", 3, 2 }, "" }, { pb.tohex, { "" }, "" },
        { pb.fromhex, { "01 23 456789ABCDEF" }, "\1\35\69\103\137\171\205\239" }, { pb.fromhex, { "a-b:c" }, "\171" },
        { pb.fromhex, { "0102", 3 }, "\2" }, { pb.result, { "abcdef", 2, -2 }, "bcde" },
        { pb.result, { "abc", -10, 10 }, "abc" }, { pb.result, { buffer("abc"), 0 }, "abc" },
        { buffer.tohex, { slice.new("\1\2\3", 2) }, "02 03" },
    }
    for i, case in ipairs(cases) do ExpectEqual(case[1](unpack(case[2])), case[3], i) end
    ExpectError("(string/buffer/slice expected, got number)", pb.tohex, 1)
end)
