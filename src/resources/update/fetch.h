#pragma once

#include <memory>
#include <string>

#include "engine/base/files.h"
#include "engine/http/http_client.h"
#include "engine/scene/routine.h"

namespace GameHost {

/// A body on its way to a file: written beside it as it comes, and in place only once `File()` is committed. One
/// longer than `largest` bytes is cut there.
class BodyFile {
public:
    /// Throws `Error` when the file cannot be made.
    BodyFile(std::string path, int64_t largest);

    /// Throws `Error` when it cannot be written, or would be longer than the largest.
    void Append(std::string_view bytes);

    int64_t Size() const { return file_->Size(); }
    bool WasCut() const { return cut_; }
    const std::shared_ptr<engine::PartialFile>& File() const { return file_; }

private:
    std::shared_ptr<engine::PartialFile> file_;
    int64_t largest_;
    bool cut_ = false;
};

/// One file on its way into memory, for a routine to wait on. Dropping the last `Ref` cancels it.
class Fetch final : public engine::Object {
public:
    /// With `into`, the body goes there rather than to `response.body`.
    static engine::Ref<Fetch> FromServer(engine::HttpRequest request, std::shared_ptr<BodyFile> into = nullptr);
    /// Reads on a worker. A file that cannot be read is `HttpFailure::Refused`.
    static engine::Ref<Fetch> FromDisk(std::string address, std::shared_ptr<BodyFile> into = nullptr);

    ~Fetch() override;

    engine::HttpResponse response;  ///< Once it is done.

    bool IsDone() const { return done_; }
    /// Good for as long as the routine that waits holds this.
    engine::Wait UntilDone() const;
    int64_t ReceivedBytes() const { return transfer_ ? transfer_->ReceivedBytes() : size_; }

private:
    engine::Completion<engine::HttpResponse> OnAnswer();

    std::shared_ptr<engine::HttpTransfer> transfer_;
    std::shared_ptr<BodyFile> into_;
    int64_t size_ = 0;
    bool done_ = false;
};

}  // namespace GameHost
