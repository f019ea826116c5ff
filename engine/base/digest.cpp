/*
 * Computes MD5 digests and converts bytes to and from hex and Base64. Digests come out as raw
 * bytes and pass through ToHex, whether they are taken in one call or gathered by an Md5 object.
 * Md5HexOfFile feeds such an object piece by piece, so memory use does not grow with the file.
 */
#include "engine/base/digest.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>

#include "engine/base/error.h"

namespace engine {
namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Room(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string ToHex(std::string_view bytes) {
    std::string hex;
    for (unsigned char byte : bytes) {
        // The high half comes first: 0xA7 gives index 10, then 7, so "a7".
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

Md5::Md5() : context_(EVP_MD_CTX_new()) {
    if (!context_ || !EVP_DigestInit_ex(context_, EVP_md5(), nullptr)) throw Error("MD5 is not available");
}

Md5::~Md5() { EVP_MD_CTX_free(context_); }

void Md5::Add(std::string_view bytes) { EVP_DigestUpdate(context_, bytes.data(), bytes.size()); }

std::string Md5::Hex() const {
    // Finishing ends a context, so a copy is finished instead. That keeps this const, and Add may
    // go on afterwards.
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> copy(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::string digest(16, '\0');
    if (!copy || !EVP_MD_CTX_copy_ex(copy.get(), context_) || !EVP_DigestFinal_ex(copy.get(), Room(digest), nullptr)) {
        throw Error("MD5 is not available");
    }
    return ToHex(digest);
}

std::string Md5HexOfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string piece(size_t(1) << 20, '\0');
    Md5 md5;
    // The last read usually comes up short and sets both eof and fail. Its bytes are still counted
    // by gcount and added before the loop ends: 1.5 MiB takes one full piece and one of 524288
    // bytes.
    while (file) {
        file.read(piece.data(), std::streamsize(piece.size()));
        md5.Add(std::string_view(piece).substr(0, size_t(file.gcount())));
    }
    // A file that never opened skips the loop without reaching eof, so it ends here too.
    if (!file.eof()) throw Error("cannot read {}", path);
    return md5.Hex();
}

std::string ToBase64(std::string_view bytes) {
    // Each started group of three bytes takes four characters, and EVP_EncodeBlock also writes a
    // NUL. Four bytes need room for 9, and the resize to the returned length leaves 8.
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

    // Sized for full groups, with the padding cut off after decoding: "QQ==" decodes to three
    // bytes, of which two are padding, leaving "A".
    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Room(bytes), Bytes(packed), int(packed.size())) < 0) return std::nullopt;
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace engine
