#pragma once

#include <map>
#include <string>

namespace GameHost {

/// The cells of a spreadsheet as texts. Rows and columns count from 0, and empty ones are left out.
struct Sheet {
    using Row = std::map<int, std::string>;

    std::string name;
    std::map<int, Row> rows;

    /// Empty where there is no cell.
    const std::string& Cell(int row, int column) const;
};

/// The first sheet of an .xlsx file. A formula gives its last result, and a number its shortest form. Throws `Error`
/// for bytes that are no workbook.
Sheet ReadFirstSheet(std::string bytes);

}  // namespace GameHost
