/*
 * Reads and writes zip archives through libzip, turning its errors into `Error`. Opening a file or
 * a byte string gives a state that owns the library's handle and the entry names, whose positions
 * are the indices that `Read` takes. `Pack` goes the other way and writes into a memory source,
 * which has to outlive the archive so that the bytes can be read back after closing.
 */
#include "engine/assets/zip_archive.h"

#include <zip.h>

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace engine {
namespace {

constexpr std::string_view kArchiveScheme = "jar:file://";
constexpr std::string_view kFileScheme = "file://";
// A small archive can claim, and inflate to, any size.
constexpr zip_uint64_t kMaxEntrySize = 1u << 30;

template <auto release>
struct Releaser {
    void operator()(auto* pointer) const { release(pointer); }
};
using ArchivePointer = std::unique_ptr<zip_t, Releaser<zip_discard>>;
using SourcePointer = std::unique_ptr<zip_source_t, Releaser<zip_source_free>>;

struct ZipError {
    ZipError() { zip_error_init(&code); }
    ~ZipError() { zip_error_fini(&code); }
    zip_error_t code;
};

/// The archive holds a reference of its own to `source`.
ArchivePointer OpenSource(const SourcePointer& source, int flags, ZipError& error) {
    ArchivePointer archive(source ? zip_open_from_source(source.get(), flags, &error.code) : nullptr);
    if (!archive) throw Error("{}", zip_error_strerror(&error.code));
    // A successful open takes over the caller's reference, yet `SourcePointer` will release one as
    // well, so a second is added. After a failed open the source still belongs to the caller
    // alone.
    zip_source_keep(source.get());
    return archive;
}

bool IsCompressedAlready(std::string_view name) {
    constexpr std::string_view kExtensions[] = {".png", ".jpg", ".mp3", ".mp4", ".avi", ".xlsx"};
    return std::find(std::begin(kExtensions), std::end(kExtensions), Extension(name)) != std::end(kExtensions);
}

}  // namespace

// `archive` may read straight from `bytes`, so it is declared later and thus destroyed first.
// Moving a `ZipArchive` moves only the pointer to this, and the bytes stay where they are.
struct ZipArchive::State {
    std::string bytes;
    ArchivePointer archive;
    std::vector<std::string> names;
};

ZipArchive::ZipArchive(std::unique_ptr<State> state) : state_(std::move(state)) {
    zip_t* archive = state_->archive.get();
    for (zip_int64_t i = 0, count = zip_get_num_entries(archive, 0); i < count; ++i) {
        const char* name = zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_RAW);
        // A nameless entry still gets a place, or the positions after it would no longer match the
        // archive's.
        state_->names.emplace_back(name ? name : "");
    }
}

ZipArchive::ZipArchive(ZipArchive&&) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&&) noexcept = default;
ZipArchive::~ZipArchive() = default;

ZipArchive ZipArchive::FromFile(const std::string& path) {
    if (!FileExists(path)) throw Error("No such file");
    ZipError error;
    auto state = std::make_unique<State>();
    state->archive =
        OpenSource(SourcePointer(zip_source_file_create(path.c_str(), 0, -1, &error.code)), ZIP_RDONLY, error);
    return ZipArchive(std::move(state));
}

ZipArchive ZipArchive::FromBytes(std::string bytes) {
    // The library would take no bytes for an archive without entries.
    if (bytes.empty()) throw Error("Not a zip archive");
    ZipError error;
    auto state = std::make_unique<State>();
    // Moved before the source is created, since that keeps a pointer to the bytes and no copy.
    state->bytes = std::move(bytes);
    const SourcePointer source(zip_source_buffer_create(state->bytes.data(), state->bytes.size(), 0, &error.code));
    state->archive = OpenSource(source, ZIP_RDONLY, error);
    return ZipArchive(std::move(state));
}

std::string ZipArchive::Pack(const std::map<std::string, std::string>& entries) {
    // The library writes nothing for an archive without entries: that is its closing record alone.
    if (entries.empty()) return std::string("PK\5\6") + std::string(18, '\0');

    ZipError error;
    const SourcePointer output(zip_source_buffer_create(nullptr, 0, 0, &error.code));
    ArchivePointer archive = OpenSource(output, ZIP_TRUNCATE, error);
    for (const auto& [name, content] : entries) {
        zip_source_t* source = zip_source_buffer(archive.get(), content.data(), content.size(), 0);
        const zip_int64_t index = source ? zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        // Only a successful add takes over the source; otherwise it must be freed here, and null
        // is allowed.
        if (index < 0) {
            zip_source_free(source);
            throw Error("{}: {}", name, zip_strerror(archive.get()));
        }
        // Noon of the first day that the format knows, in whatever time zone.
        constexpr zip_uint16_t kNoon = 12 << 11, kFirstDay = 1 << 5 | 1;
        // Otherwise the current time would be stored, and equal entries could give different
        // bytes. The date is 33: month 1 in the bits from 5 up, day 1 below, and year 0, which
        // stands for 1980.
        zip_file_set_dostime(archive.get(), zip_uint64_t(index), kNoon, kFirstDay, 0);
        if (IsCompressedAlready(name)) zip_set_file_compression(archive.get(), zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(archive.get()) != 0) throw Error("{}", zip_strerror(archive.get()));
    // A successful close has freed the archive, so it must not be discarded as well. `output`
    // lives on through its own reference.
    static_cast<void>(archive.release());

    zip_stat_t status;
    if (zip_source_stat(output.get(), &status) != 0 || zip_source_open(output.get()) != 0) {
        throw Error("{}", zip_error_strerror(zip_source_error(output.get())));
    }
    std::string bytes(status.size, '\0');
    zip_source_read(output.get(), bytes.data(), bytes.size());
    zip_source_close(output.get());
    return bytes;
}

const std::vector<std::string>& ZipArchive::Names() const { return state_->names; }

std::string ZipArchive::Read(size_t index) const {
    zip_t* archive = state_->archive.get();
    zip_stat_t status;
    if (zip_stat_index(archive, index, 0, &status) != 0) throw Error("{}", zip_strerror(archive));
    if (status.size > kMaxEntrySize) throw Error("the entry claims {} bytes", status.size);
    const std::unique_ptr<zip_file_t, Releaser<zip_fclose>> file(zip_fopen_index(archive, index, 0));
    if (!file) throw Error("{}", zip_strerror(archive));

    // The checksum is tested by the read that finds the end.
    std::string content;
    // The claimed size is unproven, so at most 16 MiB is set aside ahead; a larger entry grows as
    // it is read.
    content.reserve(std::min<zip_uint64_t>(status.size, 1u << 24));
    char block[16384];
    while (const zip_int64_t count = zip_fread(file.get(), block, sizeof block)) {
        if (count < 0) throw Error("{}", zip_file_strerror(file.get()));
        content.append(block, size_t(count));
        // Stops at most one block past the claim. At exactly the claimed size the loop has to go
        // on, or the final read that tests the checksum would be missed.
        if (content.size() > status.size) break;
    }
    if (content.size() != status.size) throw Error("the entry has the wrong length");
    return content;
}

std::string ZipArchive::Read(std::string_view name) const {
    auto found = std::find(Names().begin(), Names().end(), name);
    if (found == Names().end()) throw Error("no entry \"{}\"", name);
    return Read(size_t(found - Names().begin()));
}

bool IsArchiveAddress(std::string_view address) {
    return address.starts_with(kArchiveScheme) && address.find("!/") != std::string_view::npos;
}

std::string ReadAddress(const std::string& address) {
    if (!IsArchiveAddress(address))
        return ReadFile(address.substr(address.starts_with(kFileScheme) ? kFileScheme.size() : 0));
    const size_t mark = address.find("!/");
    try {
        // The first "!/" divides the address. With "/a.zip" as the archive the mark is at 17, so
        // the path is the 6 characters from 11 on, and the entry name starts at 19.
        const std::string path = address.substr(kArchiveScheme.size(), mark - kArchiveScheme.size());
        return ZipArchive::FromFile(path).Read(std::string_view(address).substr(mark + 2));
    } catch (const Error& error) {
        throw Error("cannot read {}: {}", address, error.what());
    }
}

}  // namespace engine
