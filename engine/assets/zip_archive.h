#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A zip file open for reading. It may move between threads, but only one may use it at a time. Failures throw `Error`.
class ZipArchive {
public:
    /// Keeps the file open, so that replacing or deleting it meanwhile does no harm.
    static ZipArchive FromFile(const std::string& path);
    static ZipArchive FromBytes(std::string bytes);

    /// The bytes of a zip file with these entries; the same entries always give the same bytes.
    static std::string Pack(const std::map<std::string, std::string>& entries);

    ZipArchive(ZipArchive&&) noexcept;
    ZipArchive& operator=(ZipArchive&&) noexcept;
    ~ZipArchive();

    const std::vector<std::string>& Names() const;
    /// The entry's content, verified against its checksum.
    std::string Read(size_t index) const;
    std::string Read(std::string_view name) const;

private:
    struct State;
    explicit ZipArchive(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

/// Whether `address` has the form "jar:file://ARCHIVE!/ENTRY", an entry of a zip file.
bool IsArchiveAddress(std::string_view address);

/// The content of a plain path, a "file://" address or an archive address. Any thread may call it; throws `Error`.
std::string ReadAddress(const std::string& address);

}  // namespace engine
