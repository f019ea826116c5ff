/*
 * Compresses a JSON text in memory and posts it as gzip, waiting for the answer but dropping it.
 * The app id and the two addresses are static strings read at the time of each upload, so they
 * have to be set before the first one.
 */
#include "src/platform/sdk_pendrol.h"

#define ZLIB_CONST
#include <zlib.h>

#include "engine/http/http_client.h"

namespace GameHost {
namespace {

constexpr double kUploadSeconds = 3;

std::string Gzip(const std::string& bytes) {
    constexpr int kGzipWrapper = 16, kMemoryLevel = 8;
    z_stream stream{};
    // Adding 16 to the window bits, 15 + 16 = 31, makes zlib write a gzip header and trailer,
    // which the "Content-Encoding" header of the upload promises.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS + kGzipWrapper, kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    // Frees what zlib allocated inside the stream, not the stream itself, which is on the stack.
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> end(&stream, &deflateEnd);

    // With this much room one call does it all.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = uInt(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    return packed;
}

}  // namespace

void SDK_Pendrol::Upload(const std::string& url, const std::string& json) {
    engine::HttpRequest request{
        url,
        "POST",
        {{"Content-Type", "application/json"}, {"App-Id", s_clientID}, {"Content-Encoding", "gzip"}},
        Gzip(json)};
    engine::HttpClient::Get().SendAndWait(std::move(request), kUploadSeconds);
}

}  // namespace GameHost
