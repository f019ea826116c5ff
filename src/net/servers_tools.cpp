/*
 * Reads a server list from XML into nested lists, and cuts task dialogues out of text by searching
 * for markers. The text form of the list parser decodes its input and passes it to the stream
 * form, where ReadGroups matches headings and rows by position. The dialogue functions use no XML
 * parser; they rest on GetMiddleValue and share one flat list whose order matters.
 */
#include "src/net/servers_tools.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/base/strings.h"

namespace GameHost::ServersTools {
namespace {

using engine::Values;
using Nodes = std::vector<pugi::xml_node>;

// Five texts fill places 0 to 4 of the list that StrToTaskDialogue starts, so the count stands at
// 5.
constexpr size_t kCommandCountIndex = 5;

void Check(const pugi::xml_parse_result& result) {
    if (!result) throw engine::Error("{} at byte {}", result.description(), result.offset);
}

/// Throws `Error` when there are fewer than `least`.
Nodes Children(pugi::xml_node node, size_t least = 0) {
    Nodes children(node.begin(), node.end());
    if (children.size() < least)
        throw engine::Error("<{}> has {} children, not {}", node.name(), children.size(), least);
    return children;
}

// The XPath string value joins the text of all descendants, so markup inside a cell does not
// matter.
std::string InnerText(pugi::xml_node node) { return pugi::xpath_query("string(.)").evaluate_string(node); }

Values ReadGroups(const pugi::xml_document& document) {
    const Nodes rows = Children(document.first_child().first_child(), 2);
    const Nodes headings = Children(rows[1]);
    // The first two headings belong to no group, and each later pair makes one: six headings give
    // 6 / 2 - 1 = 2 groups. The test for fewer than two keeps the unsigned subtraction from
    // wrapping.
    std::vector<Values> entries(headings.size() < 2 ? 0 : headings.size() / 2 - 1);

    // An entry takes two rows, its name in row i - 1 and its details in row i. The first pair is
    // rows 2 and 3; a last row without a partner is ignored.
    for (size_t i = 3; i < rows.size(); i += 2) {
        const Nodes details = Children(rows[i], 10);
        const std::optional<int> group = engine::ParseNumber<int>(InnerText(details[7]));
        if (!group) throw engine::Error("the group of \"{}\" is not a number", InnerText(rows[i - 1]));
        // A number outside the groups skips this entry alone, whereas text that is no number
        // rejects the whole document.
        if (*group < 0 || size_t(*group) >= entries.size()) continue;
        entries[*group].emplace_back(
            Values{InnerText(rows[i - 1]), InnerText(details[1]), InnerText(details[5]), InnerText(details[9])});
    }

    Values groups;
    for (size_t k = 0; k < entries.size(); ++k) {
        groups.emplace_back(
            Values{InnerText(headings[2 * k + 2]), InnerText(headings[2 * k + 3]), std::move(entries[k])});
    }
    return groups;
}

}  // namespace

Values ParseServersXML(std::string_view xmlStr, const ListCallback& callback) {
    std::istringstream stream;
    try {
        stream.str(engine::DecodeText(xmlStr));
    } catch (const std::exception& error) {
        engine::LogError("ParseServersXML 转换数据流失败 /n{}", error.what());
        return {};
    }
    return ParseServersXML(stream, callback);
}

Values ParseServersXML(std::istream& stream, const ListCallback& callback) {
    Values groups, result;
    try {
        pugi::xml_document document;
        Check(document.load(stream));
        groups = ReadGroups(document);
        result.emplace_back(groups);
    } catch (const engine::Error& error) {
        engine::LogError("解析服务器列表 xml 配置错误。\n{}", error.what());
    }
    // Runs after a failure too, then with an empty list, and outside the try, so that an error
    // from the callback is not logged as a bad document.
    callback(groups);
    return result;
}

std::unique_ptr<pugi::xml_document> StringToXml(std::string_view str) {
    auto document = std::make_unique<pugi::xml_document>();
    Check(document->load_buffer(str.data(), str.size(), pugi::parse_default, pugi::encoding_utf8));
    engine::LogError("{}", str);
    return document;
}

Values StrToTaskDialogue(std::string_view str) {
    const std::vector<std::string> parts = engine::Split(str, "command send=");
    Values dialogue{GetMiddleValue(str, "<title>", "</title>"), GetMiddleValue(str, "name=", " "),
                    GetMiddleValue(str, "value=", ">"),         GetMiddleValue(str, "<text>", "</text>"),
                    GetMiddleValue(str, "<State>", "</State>"), parts.size() - 1};
    // Part 0 is what precedes the first command. Three commands are appended in the order 2, 3, 1.
    for (size_t i = 2; i < parts.size(); ++i) DialogueData(parts, i, dialogue);
    if (parts.size() > 1) DialogueData(parts, 1, dialogue);
    return dialogue;
}

void DialogueData(const std::vector<std::string>& commandStr, size_t i, Values& arrs) {
    const std::string& command = commandStr.at(i);
    std::string target = GetMiddleValue(command, "\"", "\"");
    if (target.empty()) target = GetMiddleValue(command, "'", "'");
    // Adds no target or label, so the count must fall to keep matching the pairs that follow it.
    if (target == "cc_close") {
        engine::Value& count = arrs.at(kCommandCountIndex);
        count = count.As<int>() - 1;
        return;
    }
    arrs.emplace_back(std::move(target));
    arrs.emplace_back(GetMiddleValue(command, ">", "<"));
}

std::string GetMiddleValue(std::string_view str, std::string_view starStr, std::string_view endStr) {
    const size_t start = str.find(starStr);
    if (start == std::string_view::npos) return "";
    // The search goes on behind the start marker, which lets both markers be the same, as with a
    // pair of quotes.
    str.remove_prefix(start + starStr.size());
    const size_t end = str.find(endStr);
    return end == std::string_view::npos ? "" : std::string(str.substr(0, end));
}

}  // namespace GameHost::ServersTools
