#pragma once

#include <optional>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace engine {

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);
/// The MD5 digest as 32 lower-case digits.
std::string Md5Hex(std::string_view bytes);
/// Of a file, read in pieces. Throws `Error` when it cannot be read.
std::string Md5HexOfFile(const std::string& path);

/// The MD5 digest of bytes that come in pieces.
class Md5 {
public:
    Md5();
    ~Md5();
    Md5(const Md5&) = delete;
    Md5& operator=(const Md5&) = delete;

    void Add(std::string_view bytes);
    /// Of all that was added so far, as `Md5Hex` gives it.
    std::string Hex() const;

private:
    ::evp_md_ctx_st* context_;
};

std::string ToBase64(std::string_view bytes);
/// White space is passed over. Absent when the rest is not standard, padded Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace engine
