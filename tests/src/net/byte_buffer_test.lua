Test("each type has its bytes, and reads back", function()
    for _, case in ipairs {
        { "Byte", 255, "\255" },
        { "Short", 65534, "\254\255" },
        { "Int", -2, "\254\255\255\255" },
        { "Long", 0x7000000000000001LL, "\1\0\0\0\0\0\0\112" },
        { "Float", 1, "\63\128\0\0" },
        { "Double", -2, "\192\0\0\0\0\0\0\0" },
        { "String", "aé", "\3\0aé" },
        { "Bytes", "\0\255", "\2\0\0\0\0\255" },
        { "Buffer", "", "\0\0\0\0" },
    } do
        local writer, reader = ByteBuffer(), ByteBuffer(case[3])
        writer["Write" .. case[1]](writer, case[2])
        ExpectEqual(writer:ToBytes(), case[3], case[1])
        ExpectEqual(reader["Read" .. case[1]](reader), case[2], case[1])
        ExpectError("past the end", reader.ReadByte, reader)
    end
end)

Test("floating numbers keep every IEEE value", function()
    -- Computed, since a VM that keeps whole numbers apart (the phones') reads the literal -0.0 as 0.
    local nan, inf, minusZero = 0 / 0, math.huge, -1 / math.huge
    for _, case in ipairs {
        { "Double", nan }, { "Double", inf, "\127\240\0\0\0\0\0\0" }, { "Double", -inf }, { "Double", minusZero, "\128\0\0\0\0\0\0\0" },
        { "Double", 4.9e-324, "\0\0\0\0\0\0\0\1" },
        { "Float", nan }, { "Float", inf, "\127\128\0\0" }, { "Float", -inf }, { "Float", minusZero, "\128\0\0\0" },
    } do
        local name, number, bytes = unpack(case)
        local writer = ByteBuffer()
        writer["Write" .. name](writer, number)
        if bytes then ExpectEqual(writer:ToBytes(), bytes, name) end
        local reader = ByteBuffer(writer:ToBytes())
        local back = reader["Read" .. name](reader)
        if number ~= number then
            assert(back ~= back, name .. ": NaN comes back as NaN")
        else
            ExpectEqual({ back, 1 / back }, { number, 1 / number }, name)
        end
    end
    ExpectError("1e+300 is too large", ByteBuffer().WriteFloat, ByteBuffer(), 1e300)
end)

Test("misuse is an error that changes nothing", function()
    local writer, reader = ByteBuffer(nil), ByteBuffer("\255\255\255\255")
    ExpectError("65535", writer.WriteString, writer, ("x"):rep(65536))
    ExpectError("for writing", writer.ReadByte, writer)
    ExpectError("for reading", reader.WriteByte, reader, 1)
    ExpectError("count of -1", reader.ReadBytes, reader)
    ExpectError("count of 65535", reader.ReadString, reader)
    ExpectEqual({ writer:ToBytes(), reader:ReadInt() }, { "", -1 })
    writer:Close()
    ExpectError("closed", writer.ToBytes, writer)
end)
