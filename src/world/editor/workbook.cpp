/*
 * Unpacks an .xlsx archive into texts keyed by row and column. `ReadFirstSheet` follows the
 * relation files from the package to the workbook, and from there to the first sheet and the
 * shared texts. The shared texts must be loaded before the cells, since a cell may hold only an
 * index into them. Elements are matched by local name, and a place or an index out of range ends
 * in an `Error`, not in a partial sheet.
 */
#include "src/world/editor/workbook.h"

#include <pugixml.hpp>
#include <vector>

#include "engine/assets/zip_archive.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace GameHost {
namespace {

using engine::Error;
using pugi::xml_node;

// The format's own limits.
constexpr int kMaxRows = 1 << 20, kMaxColumns = 1 << 14;
// A small file can use one long shared text in a great many cells.
constexpr size_t kMaxTextBytes = 64 << 20;

/// Writers differ in the namespace prefixes they use.
std::string_view LocalName(std::string_view name) { return name.substr(name.find(':') + 1); }

std::vector<xml_node> Children(xml_node parent, std::string_view name) {
    std::vector<xml_node> found;
    for (xml_node child : parent) {
        if (LocalName(child.name()) == name) found.push_back(child);
    }
    return found;
}

xml_node Child(xml_node parent, std::string_view name) {
    return parent.find_child([&](xml_node child) { return LocalName(child.name()) == name; });
}

pugi::xml_document ReadXml(const engine::ZipArchive& archive, const std::string& entry) {
    const std::string bytes = archive.Read(entry);
    pugi::xml_document document;
    // `load_buffer` copies the bytes, so the document may outlive them. The whitespace flag keeps
    // a text that is only spaces, which default parsing would drop.
    const auto result =
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) throw Error("{}: {}", entry, result.description());
    return document;
}

/// The entry that `source` is related to by an `attribute` whose last segment is `value`; empty when there is none.
std::string RelatedEntry(const engine::ZipArchive& archive, std::string_view source, const char* attribute,
                         std::string_view value) {
    const std::string_view name = engine::FileName(source);
    const std::string folder(source.substr(0, source.size() - name.size()));
    // For `xl/workbook.xml` this opens `xl/_rels/workbook.xml.rels`; an empty source gives
    // `_rels/.rels`, the relations of the package itself.
    const pugi::xml_document relations = ReadXml(archive, fmt::format("{}_rels/{}.rels", folder, name));
    for (xml_node relation : Children(relations.document_element(), "Relationship")) {
        if (engine::FileName(relation.attribute(attribute).value()) != value) continue;
        const std::string target = relation.attribute("Target").value();
        return target.starts_with('/') ? target.substr(1) : folder + target;
    }
    return "";
}

/// Plain, or in runs of different styles.
std::string TextOf(xml_node item) {
    std::string text = Child(item, "t").child_value();
    for (xml_node run : Children(item, "r")) text += Child(run, "t").child_value();
    return engine::ValidUtf8(text);
}

std::vector<std::string> ReadSharedTexts(const engine::ZipArchive& archive, const std::string& entry) {
    std::vector<std::string> texts;
    if (entry.empty()) return texts;
    const pugi::xml_document document = ReadXml(archive, entry);
    for (xml_node item : Children(document.document_element(), "si")) texts.push_back(TextOf(item));
    return texts;
}

std::string CellText(xml_node cell, const std::vector<std::string>& sharedTexts) {
    const std::string_view type = cell.attribute("t").as_string("n"), value = Child(cell, "v").child_value();
    if (type == "inlineStr") return TextOf(Child(cell, "is"));
    if (type == "s" && !value.empty()) {
        // Text that is no number becomes -1, which as a `size_t` is beyond any vector's size, so
        // it fails the same check as an index past the end.
        const auto index = size_t(engine::ParseNumber<int>(value).value_or(-1));
        if (index >= sharedTexts.size()) throw Error("there is no shared text {}", value);
        return sharedTexts[index];
    }
    // Only type `n` is reformatted, so that 0.10000000000000001 reads as 0.1. Booleans, errors and
    // formula texts keep what the file holds, as does a number that does not parse.
    const auto number = type == "n" ? engine::ParseNumber<double>(value) : std::nullopt;
    return number ? fmt::format("{}", *number) : engine::ValidUtf8(value);
}

// A row or a cell that does not say where it is follows the one before it.

int RowIndex(xml_node row, int previous) {
    const pugi::xml_attribute place = row.attribute("r");
    // `previous` counts from 0 and `number` from 1, hence the 2: after index 4, which is row 5,
    // comes row 6. A place that is no number becomes 0 and is refused.
    const int number = place ? engine::ParseNumber<int>(place.value()).value_or(0) : previous + 2;
    if (number < 1 || number > kMaxRows) throw Error("there can be no row \"{}\"", place.value());
    return number - 1;
}

int ColumnIndex(xml_node cell, int previous) {
    const std::string_view place = cell.attribute("r").value();
    int number = place.empty() ? previous + 2 : 0;
    // Reads the letters in base 26 with A as 1: `AB12` gives 1, then 1 * 26 + 2 = 28, and stops at
    // the digit, for index 27. Stopping once past the limit keeps a long run of letters from
    // overflowing the `int`.
    for (const char letter : place) {
        if (letter < 'A' || letter > 'Z' || number > kMaxColumns) break;
        number = number * 26 + (letter - 'A' + 1);
    }
    if (number < 1 || number > kMaxColumns) throw Error("there can be no cell \"{}\"", place);
    return number - 1;
}

void ReadCells(xml_node worksheet, const std::vector<std::string>& sharedTexts, Sheet& sheet) {
    size_t textBytes = 0;
    int row = -1;
    for (xml_node rowNode : Children(Child(worksheet, "sheetData"), "row")) {
        row = RowIndex(rowNode, row);
        int column = -1;
        for (xml_node cell : Children(rowNode, "c")) {
            column = ColumnIndex(cell, column);
            std::string text = CellText(cell, sharedTexts);
            // A shared text counts again for each cell that uses it, because each gets its own
            // copy.
            textBytes += text.size();
            if (textBytes > kMaxTextBytes) throw Error("the sheet has more than {} bytes of text", kMaxTextBytes);
            // `column` has moved on even if the text is empty, so a following cell without a place
            // still lands right.
            if (!text.empty()) sheet.rows[row][column] = std::move(text);
        }
    }
}

}  // namespace

const std::string& Sheet::Cell(int row, int column) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::string empty;
    const auto cells = rows.find(row);
    if (cells == rows.end()) return empty;
    const auto cell = cells->second.find(column);
    return cell == cells->second.end() ? empty : cell->second;
}

Sheet ReadFirstSheet(std::string bytes) {
    const auto archive = engine::ZipArchive::FromBytes(std::move(bytes));
    const std::string bookEntry = RelatedEntry(archive, "", "Type", "officeDocument");
    if (bookEntry.empty()) throw Error("the file holds no workbook");

    const pugi::xml_document book = ReadXml(archive, bookEntry);
    const xml_node first = Child(Child(book.document_element(), "sheets"), "sheet");
    // The attribute is usually written `r:id`; `sheetId` has another local name and does not
    // match. Without a sheet, `first` is null and `id` reads as empty, which leads to the error
    // below.
    const auto id = first.find_attribute([](pugi::xml_attribute each) { return LocalName(each.name()) == "id"; });
    const std::string sheetEntry = RelatedEntry(archive, bookEntry, "Id", id.value());
    if (sheetEntry.empty()) throw Error("the workbook has no sheet");

    Sheet sheet{engine::ValidUtf8(first.attribute("name").value())};
    const auto sharedTexts = ReadSharedTexts(archive, RelatedEntry(archive, bookEntry, "Type", "sharedStrings"));
    ReadCells(ReadXml(archive, sheetEntry).document_element(), sharedTexts, sheet);
    return sheet;
}

}  // namespace GameHost
