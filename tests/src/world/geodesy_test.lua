Test("the conversions give the published values", function()
    local gcj = { GPSUtil.WGS84ToGCJ02(30, 104) }
    local cases = {
        { "WGS84ToGCJ02", { 30, 104 }, { 29.997313, 104.002278 }, 1e-6 },
        { "GCJ02ToWGS84", gcj, { 29.999993, 103.999992 }, 1e-6 },
        { "GCJ02ToWGS84Exact", gcj, { 30.0000006, 104.0000004 }, 1e-7 },
        { "GCJ02ToBD09", { 30, 104 }, { 30.005844, 104.006545 }, 1e-6 },
        { "BD09ToWGS84", { 30.634151, 104.00078 }, { 30.630989, 103.991910 }, 1e-6 },
        { "WGS84ToBD09", { 30.630989, 103.991910 }, { 30.634151, 104.00078 }, 3e-5 },
        { "WGS84ToGCJ02", { 60, 10 }, { 60, 10 }, 0 },
        { "GCJ02ToBD09", { 60, 10 }, { 60.006, 10.0065 }, 3e-4 },
        { "Distance", { 30, 104, 31, 104 }, { 111194.93 }, 0.01 },
        { "Distance", { 30.5, 104, 30.5, 104 }, { 0 }, 0 },
        { "Distance", { 30, 104, -30, -76 }, { 6.371e6 * math.pi }, 1 },
    }
    for _, case in ipairs(cases) do ExpectNear({ GPSUtil[case[1]](unpack(case[2])) }, case[3], case[4], case[1]) end
    assert(not GPSUtil.OutOfChina(0.8293, 137.8347))
    local lat = GPSUtil.GCJ02ToWGS84Exact(0 / 0, 104)
    assert(lat ~= lat)
end)

Test("the exact inverse comes within 1e-6 degrees of its input anywhere in China", function()
    local points, worst, at = { { 55.5123, 131.0456 }, { 2.0123, 122.0456 } }, 0, nil
    local south, north, west, east = 0.8293, 55.8271, 72.004, 137.8347
    for i = 0.5, 60 do
        for j = 0.5, 60 do points[#points + 1] = { south + (north - south) * i / 60, west + (east - west) * j / 60 } end
    end
    for _, point in ipairs(points) do
        local lat, lon = GPSUtil.WGS84ToGCJ02(GPSUtil.GCJ02ToWGS84Exact(point[1], point[2]))
        local miss = math.max(math.abs(lat - point[1]), math.abs(lon - point[2]))
        if miss > worst then worst, at = miss, point end
    end
    assert(worst < 1e-6, ("%g degrees off at %.4f, %.4f"):format(worst, at and at[1] or 0, at and at[2] or 0))
end)

Test("coordinate texts are checked", function()
    for text, valid in pairs { ["90"] = true, [" -12.5 "] = true, ["90.5"] = false, north = false, [""] = false } do
        ExpectEqual(GPSUtil.IsLatitude(text), valid, text)
    end
    assert(GPSUtil.IsLongitude("-180") and not GPSUtil.IsLongitude("nan"))
end)
