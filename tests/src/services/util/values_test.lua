Test("conversions round halves to even and refuse what does not fit", function()
    for _, case in ipairs {
        { "Int", 2.5, 2 }, { "Int", 3.5, 4 }, { "Int", -2.5, -2 }, { "Int", nil, 0 }, { "Int", " -12 ", -12 },
        { "Int", true, 1 }, { "Int", 2147483647.4, 2147483647 },
        { "Float", 0.125, 0.12 }, { "Float", "0.375", 0.38 }, { "Float", 1.005, 1 },
    } do
        ExpectNear(Util[case[1]](case[2]), case[3], 1e-6, case[1] .. " " .. tostring(case[2]))
    end
    for _, case in ipairs {
        { "Int", 2147483647.5 }, { "Int", "2.5" }, { "Int", 0 / 0 }, { "Int", {} }, { "Float", "x" }, { "Long", 2 ^ 63 },
    } do
        ExpectError("Util." .. case[1], Util[case[1]], case[2])
    end
    ExpectEqual(Util.ConvertLongToString(Util.Long("-9007199254740993")), "-9007199254740993")
    ExpectLog("这里收到的这个INt64未的值未-9007199254740993", 1)
end)

Test("RandomInt leaves out its upper bound, and Random gives fractions", function()
    local seen, fraction = {}, false
    for _ = 1, 200 do
        seen[Util.RandomInt(3, 1)] = true
        fraction = fraction or Util.Random(0, 1) % 1 > 0
    end
    ExpectEqual({ seen, fraction, Util.RandomInt(5, 5) }, { { true, true }, true, 5 })
end)

Test("integer triples wrap around", function()
    local sum = Util.Vector3IntSum(Util.Vector3IntNew(2147483647, 2, 3), Util.Vector3IntRight)
    ExpectEqual({ sum.x, sum.y, sum.z }, { -2147483648, 2, 3 })
    assert(Util.Vector3IntEquals(sum, sum) and not Util.Vector3IntEquals(Util.Vector3IntUp, Util.Vector3IntDown))
end)

Test("texts and files", function()
    local file = Testing.gameFolder .. "/text"
    Testing.WriteFile(file, "\239\187\191剑")
    for _, case in ipairs {
        { "Uid", "a_b_7", "7" }, { "Uid", "plain", "plain" }, { "Uid", "open_", "" },
        { "md5", "", "d41d8cd98f00b204e9800998ecf8427e" }, { "GetMD5", "a", "0cc175b9c0f1b6a831c399e269772661" },
        { "md5file", file, Process({ "md5sum", file }):ReadAll():sub(1, 32) }, { "GetFileText", file, "剑" },
        { "BaseToString", "“5Lit”", "中" }, { "BaseToString", '""', "" },
        { "StringCharSort", "a🙂c，中b", "，🙂中cba" },
    } do
        ExpectEqual(Util[case[1]](case[2]), case[3], case[1])
    end
    ExpectError("md5file() fail, error:", Util.md5file, file .. "x")
    ExpectError("GetFileText", Util.GetFileText, file .. "x")
    ExpectError("shorter", Util.BaseToString, "中")
    ExpectError("not Base64", Util.BaseToString, '"5Li"')
end)

Test("voice data", function()
    local bytes = Util.GetVoiceData()
    assert(#bytes >= 10000 and #bytes < 40000 and not bytes:find("\127"))
    ExpectLog(("发送起始字节：%d| 最后个字节：%d|长度 %d"):format(bytes:byte(1), bytes:byte(-1), #bytes), 1)
    Util.SetVoiceData("\255\0\1")
    ExpectLog("收到起始字节：255| 最后个字节：1|长度 3", 1)
    Util.SetVoiceData(nil)
    ExpectLog("长度 0", 1)
end)
