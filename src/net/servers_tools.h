#pragma once

#include <iosfwd>
#include <memory>

#include "engine/base/callback.h"

namespace pugi {
class xml_document;
}

/// Parsers for the server list and for task dialogues. No XML entity is resolved but the predefined ones.
namespace GameHost::ServersTools {

using ListCallback = engine::Callback<void(engine::Values)>;

/// Gives `callback` the groups, and returns a list that holds them. A group is two texts and a list of entries; an
/// entry is four texts. A bad document is logged, and makes both lists empty.
engine::Values ParseServersXML(std::string_view xmlStr, const ListCallback& callback);
engine::Values ParseServersXML(std::istream& stream, const ListCallback& callback);

/// Also logs the document, as an error. Throws `Error` when it is malformed.
std::unique_ptr<pugi::xml_document> StringToXml(std::string_view str);

/// Title, name, value, text, state and the number of commands; then each command's target and label, the first
/// command's last.
engine::Values StrToTaskDialogue(std::string_view str);
/// Appends the command in `commandStr[i]` to the dialogue `arrs`; one that only closes it is taken off the count.
void DialogueData(const std::vector<std::string>& commandStr, size_t i, engine::Values& arrs);

/// What stands between the first `starStr` and the next `endStr`; empty when there is no such pair.
std::string GetMiddleValue(std::string_view str, std::string_view starStr, std::string_view endStr);

}  // namespace GameHost::ServersTools
