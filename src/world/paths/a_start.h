#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "src/world/paths/grid_search.h"

namespace GameHost {

struct InitTileData final : engine::Object {
    std::vector<int> tileType;  ///< One for each tile; the search does not read it.
    /// Later changes to this list reach later queries on a grid built from it. A list put in its place is another
    /// list, which only the next `InitPath` takes.
    std::vector<int> tileH;
    int row = 0, col = 0;
    int CheckH = 0;  ///< A height difference of this much blocks; 0 for no limit.

    void SetTileH(std::vector<int> heights);
};

struct FindData final : engine::Object {
    int startIndex = 0, endIndex = 0;
    std::vector<int> listDynamics;  ///< Carried for the scripts; it blocks nothing.
    std::vector<int> listResult;    ///< A path is appended; no path empties it.
    engine::Callback<void(const std::vector<int>&)> callBack;
    bool isEnd = false;
};

/// Answers path queries on one class-wide tile grid. Workers search; a component of this class delivers the results.
class A_Start final : public engine::Component, public engine::SingleInstance<A_Start> {
public:
    /// Throws `Error`, and keeps the former grid, when there are fewer tile types than tiles.
    static void InitPath(InitTileData& data);
    /// The query sees the grid and the heights as they are now.
    static void FindPath(FindData& query);
    /// Queries run on the shared workers, which have nothing to stop: those in flight are still delivered.
    static void ClearAllTask() {}

private:
    friend InitTileData;

    /// The heights of the grid's description as they stand now.
    static void TakeHeights();

    void Awake() override { Instance = this; }
    void Update() override;

    /// None once its height list has been replaced: the grid keeps the former one's heights.
    static inline engine::Ref<InitTileData> description_;
    static inline std::shared_ptr<const TileGrid> grid_ = std::make_shared<TileGrid>();
    static inline std::vector<engine::Ref<FindData>> listFindData;
};

}  // namespace GameHost
