/*
 * Exposes grid path finding to Lua: the finder, the description of its grid and a single query. A
 * script fills in an `InitTileData` and passes it to `InitPath`, then passes a `FindData` to
 * `FindPath` for each path it wants. The search runs on a worker and writes its answer into the
 * same query object, which is later handed to its callback on the main thread.
 */
#include "bindings/bindings.h"
#include "src/world/paths/a_start.h"

using namespace GameHost;

BINDINGS(lua) {
    // All the functions are static, so scripts call them on the class; a component is needed only
    // to deliver callbacks. `InitPath` has to come before the queries meant to use its grid, and
    // calling it again does not disturb those already running.
    lua.Class<A_Start, engine::Component>(
           "Space_A_Start.A_Start",
           "Finds paths on one class-wide grid of tiles, of any size, with moves in eight directions. Walls are made "
           "of heights alone: a step between neighbours whose `tileH` differ by `CheckH` or more is blocked, and "
           "`tileType` is never read. A diagonal step passes between two blocked tiles that touch at its corners. The "
           "path found is direct, not always the shortest. Queries run on worker threads; their callbacks come on "
           "the main thread, from a component of this class, which some object must carry.")
        .Function("GetInstance", &A_Start::GetInstance, {},
                  "The component that delivers the results; nil before one is made and after it is destroyed.")
        .Function(
            "InitPath", &A_Start::InitPath, {"data"},
            "Makes `data` the grid that later queries search: its size, its `CheckH`, and its `tileH` list itself "
            "(changes to that list reach later queries; a list put in its place is read at the next "
            "`InitPath`). Queries in flight keep the grid they began with. Fewer `tileType` entries than tiles "
            "is an error, and the former grid stays.")
        .Function("FindPath", &A_Start::FindPath, {"query"},
                  "Searches from `query.startIndex` to `query.endIndex` on a worker and returns at once, having set "
                  "`isEnd` to false. The path is appended to `listResult`, then `isEnd` is set, and later `callBack` "
                  "gets it. Leave the query alone while it runs.")
        .Function("ClearAllTask", &A_Start::ClearAllTask, {},
                  "Has no effect: queries in flight run on and are delivered.");

    // With `col` 5, the tile at row 2, column 3 is 2 * 5 + 3 = 13, and its height is entry 14 of
    // the Lua list. With `CheckH` 3, a step from height 1 to 4 is blocked and one from 1 to 3 is
    // open. `tileH` is a `Property`, so assigning a list goes through `SetTileH` instead of
    // straight into the member, as it does for the plain fields.
    lua.Class<InitTileData>("Space_A_Start.InitTileData",
                            "The description of a grid for `A_Start.InitPath`. Tiles are numbered from 0, row by row: "
                            "tile `r * col + c` is at row `r`, column `c`; the lists count from 1, so tile `i` is "
                            "entry `i + 1`.")
        .Constructor({}, "A description with no tiles: empty lists, and 0 everywhere else.")
        .Field("tileType", &InitTileData::tileType,
               "One entry for each tile, which `InitPath` requires and the search never reads: it does not make "
               "walls.")
        .Property("tileH", &InitTileData::tileH, &InitTileData::SetTileH,
                  "The height of each tile, any integers. Needed for every tile while `CheckH` is not 0; with fewer, "
                  "every query finds no path.")
        .Field("row", &InitTileData::row, "The number of rows; a negative one counts as 0.")
        .Field("col", &InitTileData::col, "The number of columns; a negative one counts as 0.")
        .Field("CheckH", &InitTileData::CheckH,
               "A difference in height of this much or more between neighbours blocks the step; a difference of "
               "exactly `CheckH` blocks too. 0, the default, blocks nothing, whatever the heights.");

    // The query is both input and output, and the worker uses it while `isEnd` is false, so a
    // script must not change it then. Because a found path is appended, `listResult` has to be
    // emptied before a query is reused, or the new path follows the old one. A script can poll
    // `isEnd` or wait for `callBack`; `isEnd` turns true first. The indices count from 0 even
    // though Lua lists count from 1.
    lua.Class<FindData>("Space_A_Start.FindData", "One path query for `A_Start.FindPath`, reusable once delivered.")
        .Constructor({}, "A query from tile 0 to tile 0, with empty lists and no callback.")
        .Field("startIndex", &FindData::startIndex, "The tile the path begins at, counted from 0.")
        .Field("endIndex", &FindData::endIndex, "The tile the path ends at, counted from 0.")
        .Field("listDynamics", &FindData::listDynamics, "Kept for the scripts; it blocks no tile.")
        .Field("listResult", &FindData::listResult,
               "The path is appended here, from the start tile to the end tile, both included (a start equal to the "
               "end gives that one tile). No path empties it: an unreachable end, an index outside the grid, or "
               "heights missing.")
        .Field("callBack", &FindData::callBack,
               "Called with `listResult`'s tiles on the main thread, in the next frame step of the `A_Start` "
               "component once the search has ended (never without that component). Queries that end together are "
               "delivered newest first. Optional.")
        .Field("isEnd", &FindData::isEnd, "False while the search runs; true once `listResult` is final.");
}
