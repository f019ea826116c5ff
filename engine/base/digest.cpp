#include "engine/base/digest.h"

#include <openssl/evp.h>

#include "engine/base/error.h"

namespace engine {
namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Room(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string ToHex(std::string_view bytes) {
    std::string hex;
    for (unsigned char byte : bytes) {
        hex += "0123456789abcdef"[byte >> 4];
        hex += "0123456789abcdef"[byte & 15];
    }
    return hex;
}

std::string Md5Hex(std::string_view bytes) {
    std::string digest(16, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Room(digest), nullptr, EVP_md5(), nullptr)) {
        throw Error("MD5 is not available");
    }
    return ToHex(digest);
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(size_t(EVP_EncodeBlock(Room(text), Bytes(bytes), int(bytes.size()))));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL is lenient about what ends the text, and counts padding as zero bytes.
    const size_t end = packed.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    const std::string padding = end == std::string::npos ? "" : packed.substr(end);
    if (packed.size() % 4 != 0 || (!padding.empty() && padding != "=" && padding != "==")) return std::nullopt;

    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Room(bytes), Bytes(packed), int(packed.size())) < 0) return std::nullopt;
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace engine
