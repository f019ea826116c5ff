local pb = require "pb"
local conv = require "pb.conv"

-- Each case: function, argument, then its result under int64_as_number, int64_as_string and int64_as_hexstring,
-- or one result for all three.
local cases = {
    { "encode_int32", -1, -1, "#18446744073709551615", "#0xFFFFFFFFFFFFFFFF" },
    { "encode_int32", 0x123FFFFFFFE, -2, "#18446744073709551614", "#0xFFFFFFFFFFFFFFFE" },
    { "decode_int32", 0x12300000123, 0x123 }, { "encode_uint32", -1, 4294967295 }, { "decode_uint32", "#0x100000001", 1 },
    { "encode_sint32", -1, 1 }, { "encode_sint32", 1, 2 }, { "encode_sint32", -123, 245 }, { "encode_sint32", "---1", 1 },
    { "decode_sint32", 245, -123 }, { "decode_sint32", 0xFFFFFFFF, -2147483648 }, { "decode_sint32", 0xFFFFFFFE, 2147483647 },
    { "encode_sint64", "#1311768467294899695", 2623536934589799390, "#2623536934589799390", "#0x2468ACF121579BDE" },
    { "decode_sint64", "#2623536934589799390", 1311768467294899695, "#1311768467294899695", "#0x1234567890ABCDEF" },
    { "encode_sint64", -3000000000, 5999999999, "#5999999999", "#0x165A0BBFF" },
    { "decode_sint64", 5999999999, -3000000000, "#-3000000000", "#-0xB2D05E00" },
    { "encode_float", 1.5, 0x3FC00000 }, { "decode_float", 0x3FC00000, 1.5 },
    { "encode_double", -2, -2 ^ 62, "#13835058055282163712", "#0xC000000000000000" },
    { "decode_double", "#0xC000000000000000", -2 }, { "decode_double", "#0x3FB999999999999A", 0.1 },
    -- LuaJIT's 64-bit integers, bit for bit.
    { "encode_sint64", 0x7FFFFFFFFFFFFFFFLL, -2, "#18446744073709551614", "#0xFFFFFFFFFFFFFFFE" },
    { "decode_sint64", 0xFFFFFFFFFFFFFFFFULL, -2 ^ 63, "#-9223372036854775808", "#-0x8000000000000000" },
    { "decode_sint64", 18014398509481986LL, 2 ^ 53, "#9007199254740993", "#0x20000000000001" },
    { "decode_double", 0x3FB999999999999AULL, 0.1 }, { "encode_int32", 0xFFFFFFFFFFFFFFFFULL, -1, "#18446744073709551615",
    "#0xFFFFFFFFFFFFFFFF" },
}

Test("each conversion gives its result in each 64-bit mode", function()
    for mode, option in ipairs { "int64_as_number", "int64_as_string", "int64_as_hexstring" } do
        pb.option(option)
        for _, case in ipairs(cases) do
            local expected = #case == 3 and case[3] or case[2 + mode]
            ExpectEqual(conv[case[1]](case[2]), expected, ("%s(%s) under %s"):format(case[1], tostring(case[2]), option))
        end
    end
    pb.option "int64_as_number"
end)

Test("texts in the mode's own form round-trip exactly", function()
    local cases = {
        int64_as_string = { "#1311768467294899695", "#-9223372036854775808", "#4294967296" },
        int64_as_hexstring = { "#0x1234567890ABCDEF", "#-0x8000000000000000", "#-0x80000001" },
    }
    for option, texts in pairs(cases) do
        pb.option(option)
        for _, text in ipairs(texts) do ExpectEqual(conv.decode_sint64(conv.encode_sint64(text)), text, text) end
    end
    pb.option "int64_as_number"
end)

Test("arguments that are no integer are errors", function()
    ExpectError("number/string expected, got boolean", conv.encode_int32, true)
    ExpectError("number/string expected, got no value", conv.decode_sint64)
    ExpectError("integer format error: '@xyz'", conv.encode_uint32, "@xyz")
    ExpectError("integer format error: '12a'", conv.decode_double, "12a")
    ExpectError("number has no integer representation", conv.encode_sint64, 1e300)
    ExpectError("number has no integer representation", conv.encode_sint64, 0 / 0)
    ExpectError("number expected, got string", conv.encode_float, "#1")
    ExpectError("number/string expected, got cdata", conv.encode_int32, require("ffi").new("int32_t", 1))
end)
