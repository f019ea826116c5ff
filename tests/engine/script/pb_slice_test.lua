local pb = require "pb"
local buffer = require "pb.buffer"
local slice = require "pb.slice"

local function levels(s)
    local all = {}
    for n = 0, s:level() do all[#all + 1] = { s:level(n) } end
    return all
end

Test("entering and leaving records keeps a stack of views", function()
    local s = slice.new "\3\1\2\3"
    ExpectEqual({ s:level(), { s:level(-1) }, levels(s) }, { 1, { 1, 1, 4 }, { { 1, 1, 4 }, { 1, 1, 4 } } })
    ExpectEqual(s:enter(), s)
    ExpectEqual({ s:level(), { s:level(-1) }, { s:level(1) }, #s }, { 2, { 2, 2, 4 }, { 5, 1, 4 }, 3 })
    ExpectEqual({ s:level(3), s:level(-4) }, {})
    ExpectError("level (3) exceed max level 2", s.leave, s, 3)
    ExpectEqual({ s:leave() }, { s, 1 })
    ExpectEqual({ s:level(-1) }, { 5, 1, 4 })
    ExpectEqual({ s:unpack("+s", -4) }, { "\1\2\3" })

    s:reset "\1\2\3"
    ExpectEqual({ s:leave() }, { s, 1 })
    ExpectEqual({ s:level(-1) }, { 1, 1, 3 })
    s:enter(2, 3):enter(2)
    ExpectEqual({ s:level(), { s:level(-1) }, s:result() }, { 3, { 3, 3, 3 }, "\3" })
    ExpectEqual({ s:leave(-1) }, { s, 1 })
    ExpectEqual({ s:level(-1) }, { 1, 1, 3 })
end)

Test("a slice views part of its data and keeps a copy of a buffer's", function()
    local b = buffer "abcdef"
    local s = slice(b, 2, -2)
    b:reset "zzzzzz"
    ExpectEqual({ #s, s:result(), s:tohex(2, 2), tostring(s):match "^pb.Slice: 0x%x+$" ~= nil }, { 4, "bcde", "63", true })
    ExpectEqual({ s:level(1) }, { 2, 1, 5 })
    ExpectEqual({ s:unpack("c@c", 1, 2) }, { "b", 3, "cd" })
    ExpectEqual({ #slice.new(s), slice.new(s):result() }, { 1, "e" })
    ExpectEqual({ s:delete():level(), #s, s:unpack "v" }, { 0, 0, nil })
    ExpectError("level (1) exceed max level 0", s.leave, s)
    ExpectEqual({ slice.new():level(), #slice(), #slice.new("abc", 5) }, { 0, 0, 0 })
end)

Test("each format character unpacks what buffer.pack packed", function()
    pb.option "int64_as_string"
    local cases = {
        { "v", 300 }, { "v", "#18446744073709551615" }, { "d", 4294967295 }, { "q", "#1311768467294899695" },
        { "s", "\0ab" }, { "t", "" }, { "b", true }, { "b", false }, { "f", 1.5 }, { "F", -0.1 }, { "i", -1 },
        { "j", -123 }, { "u", 4294967295 }, { "x", 4294967295 }, { "y", -2 }, { "I", "#-3000000000" },
        { "J", "#-9223372036854775808" }, { "U", "#18446744073709551615" }, { "X", "#18446744073709551615" },
        { "Y", -5 }, { "I", 7 },
    }
    for _, case in ipairs(cases) do
        local format, value = unpack(case)
        ExpectEqual({ slice.unpack(buffer.pack(format, value), format) }, { value }, format)
    end
    ExpectEqual({ slice.unpack(buffer.pack("s", "ab"), "S") }, { "ab" })
    pb.option "int64_as_hexstring"
    ExpectEqual({ slice.unpack(buffer.pack("q", -2), "qY") }, { "#0xFFFFFFFFFFFFFFFE", nil })
    pb.option "int64_as_number"
    ExpectEqual({ slice.unpack(buffer.pack("qU", -2, 2 ^ 40), "qU") }, { -2, 2 ^ 40 })
end)

Test("positions count from the view's origin, and reading stops at the end", function()
    local cases = {
        { "\255\1", "v@", {}, { 255, 3 } }, { "\1", "v*v", { 1 }, { 1, 1 } }, { "foobar", "cc", { 3, 3 }, { "foo", "bar" } },
        { "\255\255\255\127\255", "v", {}, { 0xFFFFFFF } }, { "", "v", {}, { nil } }, { "\1", "vvv", {}, { 1, nil } },
        { "abc", "*@*@*@", { -1, 99, -99 }, { 3, 4, 1 } }, { "abc", "+@+@", { 2, -5 }, { 3, 1 } },
    }
    for _, case in ipairs(cases) do
        local data, format, arguments, expected = unpack(case)
        ExpectEqual({ slice.unpack(data, format, unpack(arguments)) }, expected, format)
    end
    local s = slice.new "\9\2\5\6\7"
    s:unpack "v"
    s:enter()
    ExpectEqual({ s:unpack "@v@" }, { 1, 5, 2 })
    -- A range counts from the view's origin, wherever the cursor is, and positions in it from its first byte.
    s:enter(2, 2)
    ExpectEqual({ s:unpack("@c@", 1) }, { 1, "\6", 2 })
    s = slice.new "\1\2\3\4\5\6\7\8\9\10"
    ExpectEqual({ s:unpack "vv" }, { 1, 2 })
    ExpectEqual({ s:enter(2, 4):result(), { s:level(-1) }, { s:level(1) } }, { "\2\3\4", { 2, 2, 4 }, { 3, 1, 10 } })
    -- A failing read leaves the cursor after the values read before it; at the end even a bad character gives nil.
    ExpectError("invalid varint value at offset 3", s.unpack, s:leave(2):reset("\1\2\128"), "vvv")
    ExpectEqual(s:unpack "@", 3)
    s:reset "\1"
    ExpectEqual({ s:unpack "v", s:unpack "z", slice.unpack("", "z") }, { 1, nil, nil })
end)

Test("bad bytes and formats are errors that give the offset", function()
    local cases = {
        { "invalid varint value at offset 2", "\1\128", "vv" },
        { "invalid varint value at offset 1", ("\255"):rep(10) .. "\1", "v" },
        { "invalid fixed32 value at offset 1", "\1\2\3", "x" }, { "invalid fixed64 value at offset 1", "1234567", "F" },
        { "invalid bytes value at offset 1", "\2a", "s" }, { "invalid bytes value at offset 1", "\128\128\128\128\8", "t" },
        { "invalid bytes value at offset 1", "\255\255\255\255\255\255\255\255\255\1", "s" },
        { "invalid sub string at offset 1", "ab", "c", 3 }, { "invalid sub string at offset 1", "ab", "c", -1 },
        { "format argument exceed", "ab", "c" }, { "format argument exceed", "ab", "*" },
        { "invalid formater: '('", "ab", "(v)" }, { "invalid formater: '#'", "ab", "#" },
        { "unknown type group (10)", "ab", "g" }, { "string/buffer/slice expected, got boolean", false, "v" },
    }
    for _, case in ipairs(cases) do ExpectError(case[1], slice.unpack, select(2, unpack(case))) end
    ExpectError("bytes wireformat expected at offset 1", slice.new("\5ab").enter, slice.new "\5ab")
    ExpectError("bytes wireformat expected at offset 1", slice.new("\255\255\255\255\7").enter, slice.new "\255\255\255\255\7")
    ExpectError("pb.Slice expected, got string", slice.enter, "\1a")
    ExpectError("bad argument #1 to 'unpack' (invalid formater: 'z')", function() local _ = slice.unpack("ab", "z") end)
    ExpectError("calling 'unpack' on bad self (invalid formater: 'z')", function() slice.new("ab"):unpack("z") end)
end)

Test("raw slices read memory in place, and refuse levels", function()
    local unsafe = require "pb.unsafe"
    local source = "\3\1\2\3tail"
    local pointer, size = unsafe.touserdata(source)
    local raw = unsafe.slice(pointer, size - 4)
    ExpectEqual({ #raw, raw:tohex(), raw:unpack "s", #raw, tostring(raw):match " %(raw%)$" ~= nil },
        { 4, "03 01 02 03", "\1\2\3", 0, true })
    for _, name in ipairs { "level", "enter", "leave" } do
        ExpectError("unsupport operation for raw mode slice", raw[name], raw)
    end
    ExpectEqual(raw:reset("\1"):unpack "v", 1)
    ExpectEqual({ select(2, unsafe.touserdata(buffer "ab")), select(2, unsafe.touserdata(slice("abc", 2))) }, { 2, 2 })
    local null, zero = unsafe.touserdata(1)
    ExpectEqual(zero, 0)
    ExpectError("userdata expected, got userdata", unsafe.slice, null, 0)
    ExpectError("userdata expected, got string", unsafe.slice, "x", 0)
end)
