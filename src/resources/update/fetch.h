#pragma once

#include <memory>
#include <string>

#include "engine/http/http_client.h"
#include "engine/scene/routine.h"

namespace GameHost {

/// One file on its way into memory, for a routine to wait on. Dropping the last `Ref` cancels it.
class Fetch final : public engine::Object {
public:
    static engine::Ref<Fetch> FromServer(engine::HttpRequest request);
    /// Reads on a worker. A file that cannot be read is `HttpFailure::Refused`.
    static engine::Ref<Fetch> FromDisk(std::string address);

    ~Fetch() override;

    engine::HttpResponse response;  ///< Once it is done.

    bool IsDone() const { return done_; }
    /// Good for as long as the routine that waits holds this.
    engine::Wait UntilDone() const;
    int64_t ReceivedBytes() const { return transfer_ ? transfer_->ReceivedBytes() : size_; }

private:
    engine::Completion<engine::HttpResponse> OnAnswer();

    std::shared_ptr<engine::HttpTransfer> transfer_;
    int64_t size_ = 0;
    bool done_ = false;
};

}  // namespace GameHost
