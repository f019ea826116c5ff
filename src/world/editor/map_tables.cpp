/*
 * Reads the map and task sheets into the editor's tables. Columns finds a column by its title,
 * Record reads and checks the cells of one row, and ReadMaps and ReadTasks group the results by
 * city and by map. Empty cells get defaults or skip the row in most places, while text that should
 * be a number throws an error with row and column.
 */
#include "src/world/editor/map_tables.h"

#include <optional>
#include <tuple>

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace GameHost {
namespace {

// Counted from 0, so it is row 5 in messages, and the data starts right below it.
constexpr int kNamesRow = 4;

/// A sheet's columns by name.
class Columns {
public:
    explicit Columns(const Sheet& sheet) {
        // Without this row all columns count as lacking.
        if (!sheet.rows.contains(kNamesRow)) return;
        for (const auto& [column, name] : sheet.rows.at(kNamesRow)) places_[name] = column;
    }

    /// -1, where no cell is, for a column that the sheet lacks.
    int operator[](const std::string& name) const { return places_.contains(name) ? places_.at(name) : -1; }

private:
    std::map<std::string, int> places_;
};

/// One row of a table; cells from the column `end` on read as empty.
struct Record {
    const Sheet& sheet;
    const Columns& columns;
    int row;
    std::optional<int> end = {};

    std::string Text(const char* name) const {
        // With `end` at 3, columns 0 to 2 are read and 3 onwards give empty text.
        return end && columns[name] >= *end ? "" : sheet.Cell(row, columns[name]);
    }

    template <class T>
    T Parse(const char* name, std::string_view text) const {
        if (const std::optional<T> number = engine::ParseNumber<T>(text)) return *number;
        throw Bad(name);
    }

    int Integer(const char* name, int ifEmpty) const {
        return Text(name).empty() ? ifEmpty : Parse<int>(name, Text(name));
    }

    /// Longitude and latitude; absent unless the cell has two parts.
    std::optional<std::pair<float, float>> Position(const char* name) const {
        const std::vector<std::string> parts = engine::Split(Text(name), ",");
        // "104.01,30.65" gives longitude 104.01 and latitude 30.65. Two parts that are not numbers
        // throw instead of counting as absent.
        if (parts.size() != 2) return std::nullopt;
        return std::pair(Parse<float>(name, parts[0]), Parse<float>(name, parts[1]));
    }

    engine::Error Bad(const char* name) const {
        return engine::Error("row {}: \"{}\" cannot be \"{}\"", row + 1, name, Text(name));
    }
};

}  // namespace

std::vector<CityMaps> ReadMaps(const Sheet& sheet) {
    const Columns columns(sheet);
    std::vector<CityMaps> cities;
    std::map<std::string, size_t> places;
    // The first row without an id ends the table. A row without a city is only skipped.
    for (Record record{sheet, columns, kNamesRow + 1}; !record.Text("id").empty(); ++record.row) {
        const std::string city = record.Text("city");
        if (city.empty()) continue;
        const auto corner = record.Position("start_jw");
        if (!corner) throw record.Bad("start_jw");

        // A new city gets the next free index, and a known one keeps its own. For cities A, B, A
        // the third row yields 0 and its map joins A.
        const size_t place = places.emplace(city, cities.size()).first->second;
        if (place == cities.size()) cities.push_back({city});
        cities[place].maps.push_back(
            {record.Integer("id", 0), record.Text("name"), corner->first, corner->second, city, record.Text("py")});
    }
    return cities;
}

std::map<int, std::vector<TaskData>> ReadTasks(const Sheet& sheet) {
    constexpr int kDefaultType = 2;
    constexpr std::pair kNowhere(0.f, 0.f);

    const Columns columns(sheet);
    std::map<int, std::vector<TaskData>> tasks;
    // Goes through the rows that the sheet holds, so a gap does not end this table.
    for (auto row = sheet.rows.upper_bound(kNamesRow); row != sheet.rows.end(); ++row) {
        Record record{sheet, columns, row->first};
        // Designers write remarks in the id column; what stands to the right of one is not read.
        const std::optional<int> id = engine::ParseNumber<int>(record.Text("id"));
        // The limit is the id column itself, so the remark is not read either, but a map_id to its
        // left still counts and gives a task with id 0.
        if (!id) record.end = columns["id"];

        TaskData task{.id = id.value_or(0), .mapId = record.Integer("map_id", 0)};
        // Tested before the other cells, so a row that belongs to no map cannot fail on them.
        if (task.mapId <= 0) continue;
        task.nType = record.Integer("type", kDefaultType);
        // An absent position becomes 0, 0, which MatchTasks takes as no place.
        std::tie(task.start_j, task.start_w) = record.Position("startPo").value_or(kNowhere);
        std::tie(task.end_j, task.end_w) = record.Position("endPo").value_or(kNowhere);
        tasks[task.mapId].push_back(task);
    }
    return tasks;
}

}  // namespace GameHost
