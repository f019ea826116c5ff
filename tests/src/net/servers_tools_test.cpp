/*
 * Feeds small documents to the parsers of the server list and of the task dialogue and compares
 * what they return as text. Show turns a nested value into one bracketed string, so a whole tree
 * is checked in a single comparison.
 */
#include "src/net/servers_tools.h"

#include <gtest/gtest.h>

using namespace GameHost::ServersTools;
using engine::Value;

namespace {

// Each element is added with a comma before it and the first comma is erased, so a list of "a" and
// 1 gives [a,1] and an empty one []. The value must be text, int64_t or a list, as the last If is
// dereferenced without a check.
std::string Show(const Value& value) {
    if (const auto* text = value.If<std::string>()) return *text;
    if (const auto* number = value.If<int64_t>()) return std::to_string(*number);
    std::string shown;
    for (const Value& element : *value.If<Value::List>()) shown += ',' + Show(element);
    return '[' + shown.erase(0, 1) + ']';
}

std::string Entry(const std::string& name, const std::string& group) {
    return "<k>" + name + "</k> <d><k/><v>host</v><k/><v/><k/><v>80</v><k/><v>" + group + "</v><k/><v>new</v></d>";
}

TEST(ServerList, EntriesJoinTheirGroupsAndABadDocumentGivesNothing) {
    const std::string head = "<p> <d><k/> <d><k/><v/><k>East</k><v>e<b>1</b></v><k>West</k><v>&x;</v><k>odd</k></d>";
    const std::string prologue = "<?xml version='1.0'?><!DOCTYPE p [<!ENTITY x SYSTEM 'file:///etc/passwd'>]>";
    // Groups count from zero: "1" puts a and b into West. "odd" has no value and makes no group,
    // so "2" names none and "lost" is dropped. The entity stays as the text &x;.
    const std::pair<std::string, std::string> cases[] = {
        {prologue + head + Entry("a", "1") + Entry("lost", "2") + Entry("b", "1") + "</d></p>",
         "[[East,e1,[]],[West,&x;,[[a,host,80,new],[b,host,80,new]]]]"},
        {head, "[]"},
        {head + Entry("a", "one") + "</d></p>", "[]"},
        {head + "<k/><d/></d></p>", "[]"},
    };
    for (const auto& [xml, expected] : cases) {
        int errors = 0;
        const engine::LogListener listener([&](engine::LogLevel, std::string_view) { ++errors; });
        std::string given;
        const std::string result =
            Show(ParseServersXML(xml, [&](const engine::Values& groups) { given = Show(groups); }));
        // given starts as "", so "[]" also shows that the callback runs for a bad document.
        EXPECT_EQ(given, expected);
        EXPECT_EQ(result, expected == "[]" ? "[]" : '[' + expected + ']');
        EXPECT_EQ(errors, expected == "[]");
    }
}

TEST(TaskDialogue, TheFirstCommandComesLastAndClosingIsNone) {
    // The 2 counts the commands that follow, without cc_close.
    EXPECT_EQ(
        Show(StrToTaskDialogue("<title>T</title><i name=N value=V><text>a\nb</text><State>S</State>"
                               "<command send=\"one\">1</c><command send='cc_close'>x</c><command send='two'>2</c>")),
        "[T,N,V,a\nb,S,2,two,2,one,1]");
    EXPECT_EQ(Show(StrToTaskDialogue("<title>open")), "[,,,,,0]");
    // Both marks are taken literally, though they would be operators in a regular expression.
    EXPECT_EQ(GetMiddleValue("a(.b)*c)*", "(.", ")*"), "b");
}

}  // namespace
