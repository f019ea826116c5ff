#pragma once

#include <deque>
#include <string>

#include "engine/base/callback.h"
#include "engine/scene/routine.h"

namespace GameHost {

/// In single precision, which is what scripts have always been given.
inline double ToKibibytes(int64_t bytes) { return float(bytes) * (1.0f / 1024); }

/// One size query.
struct GetResData : engine::Object {
    GetResData() = default;
    GetResData(std::string path, engine::Callback<void(double)> callBack)
        : str_path(std::move(path)), act_callBack(std::move(callBack)) {}

    std::string str_path;                         ///< A full address.
    engine::Callback<void(double)> act_callBack;  ///< Gets kibibytes; those of -1 byte when the server names no size.
};

/// Asks servers for the sizes of files.
class SizeQueries {
public:
    /// Above 0 one query starts in each frame; otherwise none does.
    static inline int GetResSize_CountMax = 20;

    static void GetResSize_SetMax(int v) { GetResSize_CountMax = v; }
    static void GetResSize(std::string resPath, engine::Callback<void(double)> callBack);
    /// Throws `Error` when the query fails or is answered with an error status.
    static engine::Routine GetResSize_Task(engine::Ref<GetResData> query);

protected:
    static bool CanStartQuery() { return GetResSize_CountMax > 0 && !GetResSize_Queue.empty(); }
    static engine::Ref<GetResData> TakeQuery();

private:
    static inline std::deque<engine::Ref<GetResData>> GetResSize_Queue;
};

}  // namespace GameHost
