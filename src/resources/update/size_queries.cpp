/*
 * Learns file sizes from HEAD requests, whose answers carry headers but no body. GetResSize only
 * appends to a queue shared by the whole class, TakeQuery removes the oldest entry, and
 * GetResSize_Task sends it and calls back.
 */
#include "src/resources/update/size_queries.h"

#include "src/resources/update/fetch.h"

namespace GameHost {

void SizeQueries::GetResSize(std::string resPath, engine::Callback<void(double)> callBack) {
    GetResSize_Queue.push_back(engine::New<GetResData>(std::move(resPath), std::move(callBack)));
}

engine::Routine SizeQueries::GetResSize_Task(engine::Ref<GetResData> query) {
    const engine::Ref<Fetch> fetch = Fetch::FromServer({query->str_path, "HEAD"});
    co_await fetch->UntilDone();

    const engine::HttpResponse& response = fetch->response;
    if (!response.Succeeded()) {
        throw engine::Error("cannot get the size of {}: {}", query->str_path,
                            response.Answered() ? fmt::format("status {}", response.status) : response.error);
    }
    query->act_callBack(ToKibibytes(response.contentLength));
}

engine::Ref<GetResData> SizeQueries::TakeQuery() {
    // The queue must not be empty here, which CanStartQuery tells beforehand.
    engine::Ref<GetResData> query = std::move(GetResSize_Queue.front());
    GetResSize_Queue.pop_front();
    return query;
}

}  // namespace GameHost
