/*
 * Keeps typed settings in memory and mirrors them to an SQLite file. `Settings` forwards to
 * `Database`, which holds two maps: `values_` answers the reads, and `unwritten_` lists the
 * changes that the file lacks. A set or delete updates both and calls `Write`, which opens the
 * file if there is no connection, applies `unwritten_` and then clears it. SQLite failures travel
 * as `Error` inside `Database` and end there as one warning, so callers of the setters do not see
 * them.
 */
#include "engine/device/settings.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <optional>
#include <variant>

#include "engine/base/log.h"

namespace engine {
namespace {

using Stored = std::variant<int, double, std::string>;

// A type of its own, so that `Open` can put a damaged file aside while other failures, such as a
// locked file or a full disk, leave the file where it is.
struct DamagedError : Error {
    using Error::Error;
};

}  // namespace

/// Reads come from a copy in memory, and every write goes through to the file. One that cannot, as on a full disk,
/// waits in memory for the next write or save that can, or for the end; it is a warning, once, until one succeeds.
class Settings::Database {
public:
    // When the file cannot be opened for writing, its values are still loaded if possible, but no
    // connection is kept. The next `Write` that has something to store then tries `Open` again.
    explicit Database(std::string path) : path_(std::move(path)) {
        if (!Open()) ReadWhatIsThere();
    }

    ~Database() { Write(); }

    // `T` must be exactly a type in `Stored`, and no conversion is made: after `SetInt("a", 3)`,
    // `GetFloat("a", 1)` gives 1.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    // Ignores the type, so a key can be present here while a getter of another type returns its
    // fallback.
    bool Has(std::string_view key) const { return values_.contains(key); }

    void Set(std::string_view key, Stored value) {
        // One entry per key, so a later change replaces a waiting one: setting 1 and then 2 leaves
        // only 2 to be written.
        unwritten_.insert_or_assign(std::string(key), value);
        values_.insert_or_assign(std::string(key), std::move(value));
        Write();
    }

    void Delete(std::string_view key) {
        // Erasing from `values_` alone would not reach the file. The empty entry tells `Write` to
        // remove the row, and `Load` not to bring the old value back.
        unwritten_.insert_or_assign(std::string(key), std::nullopt);
        values_.erase(std::string(key));
        Write();
    }

    void Save() {
        if (!Write()) return;
        try {
            // In this mode a commit does not wait for the disk. The checkpoint syncs the log and
            // copies it into the database file.
            Execute("PRAGMA wal_checkpoint(FULL)");
        } catch (const Error& error) {
            Warn(error);
        }
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    /// Opens the file and reads what it holds beneath what waits to be written. Whether it could.
    bool Open() {
        try {
            try {
                OpenFile();
            } catch (const DamagedError& error) {
                LogError("{}; it is kept as {}.damaged, and the settings start empty", error.what(), path_);
                // Closed before the renaming, so that SQLite no longer works on the files. The log
                // moves along because it belongs to that database and not to the new one. Failed
                // renames are ignored: often there is no log, and if the main file stays, the
                // second `OpenFile` throws and the outer handler takes over.
                Disconnect();
                for (const char* side : {"", "-wal"})
                    std::rename((path_ + side).c_str(), (path_ + ".damaged" + side).c_str());
                OpenFile();
            }
            return true;
        } catch (const Error& error) {
            Disconnect();
            Warn(error);
            return false;
        }
    }

    void OpenFile() {
        // SQLite gives its side files the permissions of this one.
        if (const int file = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); file >= 0) {
            ::fchmod(file, 0600);
            ::close(file);
        }
        sqlite3* opened = nullptr;
        const int status = sqlite3_open(path_.c_str(), &opened);
        // SQLite usually gives a handle even when opening fails. Owning it before the check gets
        // it closed, and lets `Check` read the error message from it.
        connection_.reset(opened);
        Check(status);
        // Waits up to 2 seconds for another connection's lock before giving up. Set first, as the
        // statements below may already need the lock.
        sqlite3_busy_timeout(opened, 2000);
        // With a write-ahead log a write need not wait for the disk. Nor does setting up a file that holds nothing yet.
        Execute(
            "PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL;"
            "CREATE TABLE IF NOT EXISTS settings (key BLOB PRIMARY KEY, value) WITHOUT ROWID;"
            "PRAGMA synchronous = NORMAL");
        Load();
        // Prepared after the table exists, since SQLite resolves table names when it prepares a
        // statement.
        insert_ = Prepare("INSERT OR REPLACE INTO settings VALUES (?, ?)");
        remove_ = Prepare("DELETE FROM settings WHERE key = ?");
    }

    void Disconnect() {
        // Statements go before the connection: `sqlite3_close` refuses to close while one is still
        // open.
        insert_.reset();
        remove_.reset();
        connection_.reset();
    }

    /// Without a write-ahead log, which cannot be set up without room for it, the file can be read as it was left.
    void ReadWhatIsThere() {
        // In a URI "?" and "#" would end the path and "%" starts an escape, so "a#b" is written
        // "a%23b".
        std::string uri = "file:";
        for (const char c : path_)
            uri += std::string_view("?#%").find(c) == std::string_view::npos ? std::string(1, c)
                                                                             : fmt::format("%{:02X}", int(c));
        sqlite3* opened = nullptr;
        // Read-only without the create flag, so a missing file is not made. `immutable` makes
        // SQLite skip locking, which would need side files.
        const int status =
            sqlite3_open_v2((uri + "?immutable=1").c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        connection_.reset(opened);
        try {
            if (status == SQLITE_OK) Load();
        } catch (const Error&) {
            values_.clear();  // What cannot be read is as if it were not there.
        }
        // Leaves `connection_` null, which is how `Write` knows that the file must be opened
        // again.
        connection_.reset();
    }

    void Load() {
        const Statement rows = Prepare("SELECT key, value FROM settings");
        while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
            std::string key = Bytes(rows, 0);
            // What waits in memory is newer than the row. This matters when `Write` reopens the
            // file, and also covers keys deleted in the meantime.
            if (unwritten_.contains(key)) continue;
            Stored& value = values_[std::move(key)];
            // The `value` column has no declared type, so SQLite keeps each value in the type it
            // was bound with, and a double of 3.0 does not come back as an integer. Texts are
            // stored as blobs and take the default branch.
            switch (sqlite3_column_type(rows.get(), 1)) {
                case SQLITE_INTEGER: value = sqlite3_column_int(rows.get(), 1); break;
                case SQLITE_FLOAT: value = sqlite3_column_double(rows.get(), 1); break;
                default: value = Bytes(rows, 1);
            }
        }
    }

    /// Whether all has been written.
    bool Write() {
        if (unwritten_.empty()) return true;
        if (!connection_ && !Open()) return false;
        // A single statement is a transaction by itself. Several are grouped, so that the file
        // gets all of them or none.
        const bool several = unwritten_.size() > 1;
        try {
            if (several) Execute("BEGIN");
            for (const auto& [key, value] : unwritten_) {
                // The key is parameter 1 in both statements; only the insert has a parameter 2.
                const Statement& statement = value ? insert_ : remove_;
                Bind(statement, 1, key);
                if (value) BindValue(insert_, *value);
                Check(sqlite3_step(statement.get()));
                sqlite3_reset(statement.get());
            }
            if (several) Execute("COMMIT");
        } catch (const Error& error) {
            // Not through `Execute`, which would throw out of this handler: SQLite may have rolled
            // back by itself, and then this fails harmlessly. `unwritten_` is untouched, as it is
            // cleared only after the commit.
            if (several) sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            Warn(error);
            return false;
        }
        unwritten_.clear();
        warned_ = false;
        return true;
    }

    void BindValue(const Statement& insert, const Stored& value) const {
        if (const auto* whole = std::get_if<int>(&value)) Check(sqlite3_bind_int(insert.get(), 2, *whole));
        if (const auto* real = std::get_if<double>(&value)) Check(sqlite3_bind_double(insert.get(), 2, *real));
        if (const auto* text = std::get_if<std::string>(&value)) Bind(insert, 2, *text);
    }

    void Execute(const char* sql) { Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

    void Warn(const Error& error) {
        // The flag is raised by the first warning and lowered by a `Write` that stores something,
        // so repeated failures in between are silent.
        if (std::exchange(warned_, true)) return;
        LogWarning("{}; the settings are kept in memory until they can be written", error.what());
    }

    int Check(int status) const {
        if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
        // Plain codes suffice for the comparison, because SQLite returns extended ones only when
        // asked to.
        if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB)
            throw DamagedError("{}: {}", path_, sqlite3_errstr(status));
        throw Error("{}: {}", path_, sqlite3_errmsg(connection_.get()));
    }

    Statement Prepare(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
        return {statement, &sqlite3_finalize};
    }

    // The null destructor tells SQLite not to copy the bytes, so they must stay in place until the
    // statement has been stepped. In `Write` they belong to `unwritten_`, which does not change
    // during the loop.
    void Bind(const Statement& statement, int index, std::string_view bytes) const {
        // A null pointer would be bound as NULL.
        Check(sqlite3_bind_blob64(statement.get(), index, bytes.empty() ? "" : bytes.data(), bytes.size(), nullptr));
    }

    static std::string Bytes(const Statement& row, int column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
        // SQLite returns null for an empty blob as well as for NULL; both become an empty text.
        return bytes ? std::string(bytes, size_t(sqlite3_column_bytes(row.get(), column))) : "";
    }

    std::string path_;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, &sqlite3_close};
    // Declared after `connection_` and so destroyed before it, as closing requires.
    Statement insert_{nullptr, &sqlite3_finalize}, remove_{nullptr, &sqlite3_finalize};
    // `std::less<>` allows a lookup by `string_view` without building a string.
    std::map<std::string, Stored, std::less<>> values_;
    std::map<std::string, std::optional<Stored>> unwritten_;  ///< Deleted ones are empty.
    bool warned_ = false;
};

Settings::Settings(const std::string& path) : database_(std::make_unique<Database>(path)) {}

// Defined here because destroying the `unique_ptr` needs the complete `Database`.
Settings::~Settings() = default;

int Settings::GetInt(std::string_view key, int fallback) const { return database_->Get(key, fallback); }

float Settings::GetFloat(std::string_view key, float fallback) const {
    // Floats are stored as doubles. Every finite float fits a double exactly, so the way there and
    // back does not change it.
    return float(database_->Get(key, double(fallback)));
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    return database_->Get(key, std::string(fallback));
}

void Settings::SetInt(std::string_view key, int value) { database_->Set(key, value); }

void Settings::SetFloat(std::string_view key, float value) { database_->Set(key, double(value)); }

void Settings::SetString(std::string_view key, std::string_view value) { database_->Set(key, std::string(value)); }

bool Settings::HasKey(std::string_view key) const { return database_->Has(key); }

void Settings::DeleteKey(std::string_view key) { database_->Delete(key); }

void Settings::Save() { database_->Save(); }

}  // namespace engine
