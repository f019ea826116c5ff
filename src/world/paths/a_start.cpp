/*
 * Keeps one class-wide tile grid that is replaced, not altered, so a running search keeps the one
 * it started with. `FindPath` lists the query and sends the search to a worker; the result is
 * written into the query and `isEnd` set. `Update` later finds it finished and calls back.
 */
#include "src/world/paths/a_start.h"

#include "engine/base/threads/main_queue.h"
#include "engine/base/threads/worker_pool.h"

namespace GameHost {

ENGINE_COMPONENT(A_Start);

void InitTileData::SetTileH(std::vector<int> heights) {
    // Edits made in place to the old list must be taken before it goes. Dropping the description
    // then keeps the new list out of the current grid.
    if (A_Start::description_.Get() == this) {
        A_Start::TakeHeights();
        A_Start::description_ = nullptr;
    }
    tileH = std::move(heights);
}

void A_Start::InitPath(InitTileData& data) {
    const int rows = std::max(data.row, 0), columns = std::max(data.col, 0);
    // Multiplied in 64 bits, as two large sizes would overflow an int.
    if (int64_t(rows) * columns > int64_t(data.tileType.size())) {
        throw engine::Error("tileType has {} entries for {} x {} tiles", data.tileType.size(), rows, columns);
    }
    description_ = &data;
    grid_ = std::make_shared<TileGrid>(TileGrid{rows, columns, data.CheckH, data.tileH});
    ClearAllTask();
}

void A_Start::TakeHeights() {
    if (description_ && grid_->heightLimit != 0 && description_->tileH != grid_->heights) {
        grid_ =
            std::make_shared<TileGrid>(TileGrid{grid_->rows, grid_->columns, grid_->heightLimit, description_->tileH});
    }
}

void A_Start::FindPath(FindData& query) {
    TakeHeights();
    query.isEnd = false;
    listFindData.emplace_back(&query);
    const engine::Completion<std::vector<int>> finish([held = engine::Ref<FindData>(&query)](std::vector<int> path) {
        if (path.empty()) held->listResult.clear();
        held->listResult.insert(held->listResult.end(), path.begin(), path.end());
        held->isEnd = true;
    });
    engine::WorkerPool::Get().Run([finish, grid = grid_, start = query.startIndex, end = query.endIndex] {
        finish(SearchGrid(*grid, start, end));
    });
}

void A_Start::Update() {
    // Newest first. What a callback submits is appended, behind the walk.
    for (size_t i = listFindData.size(); i-- > 0;) {
        // This reference outlives the erase below, which drops the list's own.
        const engine::Ref<FindData> query = listFindData[i];
        if (!query->isEnd) continue;
        listFindData.erase(listFindData.begin() + std::ptrdiff_t(i));
        query->callBack(query->listResult);
    }
}

}  // namespace GameHost
