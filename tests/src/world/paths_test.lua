local function Grid(size, limit)
    local data = InitTileData()
    data.row, data.col, data.CheckH = size, size, limit
    for _ = 1, size * size do
        data.tileType:Add(0)
        data.tileH:Add(0)
    end
    A_Start.InitPath(data)
    return data
end

local function Ask(from, to, callBack)
    local query = FindData()
    query.startIndex, query.endIndex, query.callBack = from, to, callBack
    A_Start.FindPath(query)
    return query
end

Test("finished queries are delivered newest first, each with the grid it was asked on", function()
    local paths, record = Recorder()
    local grid = Grid(3, 2)
    local queries = { Ask(0, 8, record) }
    grid.tileH[1] = 2
    queries[2], queries[3] = Ask(0, 8, record), Ask(4, 4)
    Grid(5, 0)
    queries[4], queries[5] = Ask(0, 24, record), Ask(0, 25, record)
    for _, query in ipairs(queries) do WaitUntil(function() return query.isEnd end) end

    local finder = Build { components = { { type = "A_Start" } } }
    assert(Space_A_Start.A_Start.GetInstance().object == finder)
    Routine.WaitFrames(2)
    ExpectEqual(paths, { {}, { 0, 6, 12, 18, 24 }, {}, { 0, 4, 8 } })
    ExpectEqual(queries[3].listResult:ToTable(), { 4 })
end)

Test("queries see changes to the height list they were given, and not a list put in its place", function()
    Build { components = { { type = "A_Start" } } }
    local grid = Grid(3, 2)
    local paths, record = Recorder()
    grid.tileH[5] = 2
    Ask(0, 8, record)
    WaitUntil(function() return #paths == 1 end)
    grid.tileH = { 0, 0, 0, 2, 2, 2, 0, 0, 0 }
    grid.tileH[5] = 0
    Ask(0, 8, record)
    WaitUntil(function() return #paths == 2 end)
    A_Start.InitPath(grid)
    Ask(0, 8, record)
    WaitUntil(function() return #paths == 3 end)
    ExpectEqual(paths, { { 0, 3, 7, 8 }, { 0, 3, 7, 8 }, { 0, 4, 8 } })
end)

Test("a query asked again from its callback gets its path appended", function()
    Build { components = { { type = "A_Start" } } }
    Grid(3, 0)
    local query, last
    query = Ask(0, 2, function(path)
        if not last then A_Start.FindPath(query) end
        last = path
    end)
    WaitUntil(function() return last and #last > 3 end)
    ExpectEqual(last, { 0, 1, 2, 0, 1, 2 })
end)

Test("too few tile types is an error, and too few heights no path", function()
    local grid = Grid(2, 1)
    grid.tileH:Clear()
    local query = Ask(0, 1)
    WaitUntil(function() return query.isEnd end)
    ExpectEqual(#query.listResult, 0)
    grid.row = 2 ^ 30
    ExpectError("tileType has 4 entries", A_Start.InitPath, grid)
end)
