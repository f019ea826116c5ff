#include "src/resources/update/fetch.h"

#include "engine/assets/zip_archive.h"
#include "engine/base/threads/worker_pool.h"

namespace GameHost {

using engine::HttpResponse;

engine::Ref<Fetch> Fetch::FromServer(engine::HttpRequest request) {
    const auto fetch = engine::New<Fetch>();
    fetch->transfer_ = engine::HttpClient::Get().Send(std::move(request), fetch->OnAnswer());
    return fetch;
}

engine::Ref<Fetch> Fetch::FromDisk(std::string address) {
    const auto fetch = engine::New<Fetch>();
    engine::WorkerPool::Get().Run([address = std::move(address), done = fetch->OnAnswer()] {
        HttpResponse answer;
        try {
            answer.body = engine::ReadAddress(address);
            answer.status = 200;
        } catch (const std::exception& error) {
            answer.failure = engine::HttpFailure::Refused;
            answer.error = error.what();
        }
        done(std::move(answer));
    });
    return fetch;
}

Fetch::~Fetch() {
    if (transfer_ && !done_) transfer_->Cancel();
}

engine::Wait Fetch::UntilDone() const {
    return engine::Until([this] { return done_; });
}

engine::Completion<HttpResponse> Fetch::OnAnswer() {
    return [self = engine::Handle<Fetch>(this)](HttpResponse answer) {
        if (!self) return;
        self->size_ = int64_t(answer.body.size());
        self->response = std::move(answer);
        self->done_ = true;
    };
}

}  // namespace GameHost
