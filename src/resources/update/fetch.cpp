#include "src/resources/update/fetch.h"

#include "engine/assets/zip_archive.h"
#include "engine/base/threads/worker_pool.h"

namespace GameHost {

using engine::HttpResponse;

BodyFile::BodyFile(std::string path, int64_t largest)
    : file_(std::make_shared<engine::PartialFile>(std::move(path))), largest_(largest) {}

void BodyFile::Append(std::string_view bytes) {
    if (Size() + int64_t(bytes.size()) > largest_) {
        cut_ = true;
        throw engine::Error("the answer is longer than {} bytes", largest_);
    }
    file_->Append(bytes);
}

engine::Ref<Fetch> Fetch::FromServer(engine::HttpRequest request, std::shared_ptr<BodyFile> into) {
    const auto fetch = engine::New<Fetch>();
    if (into) request.onBody = [into](std::string_view bytes) { into->Append(bytes); };
    fetch->into_ = std::move(into);
    fetch->transfer_ = engine::HttpClient::Get().Send(std::move(request), fetch->OnAnswer());
    return fetch;
}

engine::Ref<Fetch> Fetch::FromDisk(std::string address, std::shared_ptr<BodyFile> into) {
    const auto fetch = engine::New<Fetch>();
    fetch->into_ = into;
    engine::WorkerPool::Get().Run([address = std::move(address), into, done = fetch->OnAnswer()] {
        HttpResponse answer;
        try {
            answer.body = engine::ReadAddress(address);
            if (into) into->Append(std::exchange(answer.body, {}));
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
        self->size_ = self->into_ ? self->into_->Size() : int64_t(answer.body.size());
        self->response = std::move(answer);
        self->done_ = true;
    };
}

}  // namespace GameHost
