/*
 * Checks the map editor's input and output formats: the first sheet of a workbook, the map and
 * task tables read from such a sheet, and the JSON path data. Sheets come from two helpers.
 * Written has a Python script turn JSON rows into an .xlsx, which suits the table tests, while
 * HandMade packs the XML parts itself, so that a test controls the raw markup of the rows.
 */
#include <gmock/gmock.h>

#include "engine/assets/zip_archive.h"
#include "engine/base/files.h"
#include "src/world/editor/map_path_data.h"
#include "src/world/editor/map_tables.h"
#include "tests/harness/paths.h"
#include "tests/harness/process.h"

namespace GameHost {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

Sheet Written(const std::string& rows) {
    const harness::TemporaryFolder folder;
    const std::string script = harness::SourcePath("tests/src/world/editor/write_workbook.py");
    // The script prints nothing when it succeeds, so a Python error fails the test here with its
    // text.
    EXPECT_EQ(harness::RunProgram({harness::kPython, script, folder / "a.xlsx", rows}).output, "");
    return ReadFirstSheet(engine::ReadFile(folder / "a.xlsx"));
}

// The parts can only be found by following the relationships: the workbook lies in b/ behind an
// absolute target, and its first sheet has r:id 2, which leads to s.xml, while id 1 names a part
// that is not packed. The shared string joins its runs to "two runs" and leaves out the phonetic
// text in rPh.
Sheet HandMade(const std::string& rows) {
    return ReadFirstSheet(engine::ZipArchive::Pack({
        {"_rels/.rels", R"(<a><Relationship Type="x/officeDocument" Target="/b/book.xml"/></a>)"},
        {"b/book.xml", R"(<a><sheets><sheet name="S" r:id="2"/><sheet r:id="1"/></sheets></a>)"},
        {"b/_rels/book.xml.rels", R"(<a><Relationship Id="1" Target="no.xml"/><Relationship Id="2" Target="s.xml"/>
                                     <Relationship Type="x/sharedStrings" Target="t.xml"/></a>)"},
        {"b/t.xml", "<a><si><r><t>two</t></r><r><t> </t></r><r><t>runs</t></r><rPh><t>no</t></rPh></si></a>"},
        {"b/s.xml", "<x:a><x:sheetData>" + rows + "</x:sheetData></x:a>"},
    }));
}

TEST(Workbook, ReadsEveryKindOfCellWhereverItIs) {
    // A cell without a reference takes the column after the one before it: the empty cell uses up
    // column 1 and gives no entry, so 1.20E2 lands in column 2 and reads as 120. AB7 is row 6 and
    // column 1 * 26 + 2 - 1 = 27, both counted from zero. The str cell keeps its leading zeros.
    const Sheet sheet = HandMade(R"(<row><c t="s"><v>0</v></c><c/><c><f>A9</f><v>1.20E2</v></c></row>
        <row r="7"><c r="AB7" t="inlineStr"><is><t>a&amp;b</t></is></c><c t="str"><v>007</v></c></row>)");
    EXPECT_THAT(sheet.rows, ElementsAre(Pair(0, Sheet::Row{{0, "two runs"}, {2, "120"}}),
                                        Pair(6, Sheet::Row{{27, "a&b"}, {28, "007"}})));
}

TEST(Workbook, RefusesWhatIsDamaged) {
    EXPECT_THROW(ReadFirstSheet("text"), engine::Error);
    // In turn: an unclosed element, a row number below 1, a column name too long for an int, and
    // shared string indices past the end and below zero, as the table holds only index 0.
    for (const char* rows : {"<row>", R"(<row r="0"/>)", R"(<row><c r="ZZZZZZZZZZ1"/></row>)",
                             R"(<row><c t="s"><v>1</v></c></row>)", R"(<row><c t="s"><v>-1</v></c></row>)"}) {
        EXPECT_THROW(HandMade(rows), engine::Error) << rows;
    }
}

TEST(MapTables, GroupMapsByCityUpToTheFirstEmptyId) {
    // The row without a city is passed over before its "bad" coordinates matter. Neither the Bath
    // row without an id nor the one with id 11 after it appears in the result. Numbers and text
    // stand in for each other: "8" is read as an id and 12 as a name.
    Sheet sheet = Written(R"([["city", "other", "start_jw", "id", "name", "py"],
        ["成都", 1, "104.5,30.25", 7, "West", "xi"], ["Bath", 1, "1, 2", "8", 12], [null, 1, "bad", 9],
        ["成都", null, "3,4", 10], ["Bath", 1, "5,6"], ["Bath", 1, "5,6", 11]])");
    EXPECT_EQ(sheet.name, "表一");
    EXPECT_THAT(ReadMaps(sheet),
                ElementsAre(FieldsAre("成都", ElementsAre(FieldsAre(7, "West", 104.5f, 30.25f, "成都", "xi"),
                                                          FieldsAre(10, "", 3, 4, "成都", ""))),
                            FieldsAre("Bath", ElementsAre(FieldsAre(8, "12", 1, 2, "Bath", "")))));

    // Row keys count from zero, so key 6 is row 7 in the message.
    sheet.rows[6][2] = "1;2";
    EXPECT_THAT([&] { ReadMaps(sheet); }, ThrowsMessage<engine::Error>(HasSubstr("row 7: \"start_jw\"")));
}

TEST(MapTables, GroupTasksByMapAndPassOverRemarks) {
    // Unlike the maps, a task with a malformed pair is kept: "1,2,3" gives 0, 0. A missing type
    // becomes 2. Rows whose id is not a number, or whose map_id is missing or negative, are left
    // out.
    const Sheet sheet = Written(R"([["id", "type", "map_id", "startPo", "endPo"],
        [1, 5, 7, "1,2", "3,4"], ["remark", "x", 7], [], [2, null, 7, "1,2,3", "5,6"], [3, 1], [4, 1, -1], [5, 1, 8]])");
    EXPECT_THAT(ReadTasks(sheet),
                ElementsAre(Pair(7, ElementsAre(FieldsAre(1, 5, 1, 2, 3, 4, 7), FieldsAre(2, 2, 0, 0, 5, 6, 7))),
                            Pair(8, ElementsAre(FieldsAre(5, 1, 0, 0, 0, 0, 8)))));
}

TEST(PathFile, IsWrittenWithSevenDigits) {
    // The input has a byte order mark and its members out of order. Numbers are cut to seven
    // significant digits, so 30.63870621 becomes 30.63871 and 12345678 becomes 1.234568E+07.
    // Absent members are written as 0.
    const auto path = MapPathData::FromJson(
        "\xEF\xBB\xBF"
        R"({"mapId": 3,
        "listLink": [{"pos2": 2, "pos1": 1, "len": 12345678, "id": 4}, {"len": 0.00001}],
        "listPoint": [{"id": 1, "longitude": 104, "latitude": 30.63870621, "nType": 2, "nTaskid": 9}]})");
    EXPECT_EQ(path.ToJson(),
              R"({"mapId":3,"listPoint":[{"id":1,"longitude":104.0,"latitude":30.63871,"nType":2,"nTaskid":9}],)"
              R"("listLink":[{"id":4,"len":1.234568E+07,"pos1":1,"pos2":2},{"id":0,"len":1E-05,"pos1":0,"pos2":0}]})");
    // Rounding happens once: reading the output and writing it again changes nothing.
    EXPECT_EQ(MapPathData::FromJson(path.ToJson()).ToJson(), path.ToJson());
    EXPECT_THROW(MapPathData::FromJson(R"({"listPoint": [{"id": "one"}]})"), engine::Error);
}

}  // namespace
}  // namespace GameHost
