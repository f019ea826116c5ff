#include "engine/script/reference.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/embedded_files.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

class ReferenceWriter {
public:
    explicit ReferenceWriter(const Binder& binder) : binder_(binder) {}

    std::string Class(const BoundClass& boundClass) const {
        const std::string& name = boundClass.name;
        if (boundClass.enumeration) {
            std::string text = fmt::format("\n{1}---@enum {0}\n{0} = {{\n", name, Comment(boundClass.doc));
            for (const auto& [key, number] : boundClass.enumeration->values)
                text += fmt::format("    {} = {},\n", key, number);
            return text + "}\n" + Alias(boundClass) + Calls(boundClass);
        }

        std::string text = fmt::format("\n{}---@class {}{}{}\n", Comment(boundClass.doc), name, Generic(boundClass),
                                       boundClass.base ? " : " + boundClass.base->name : "");
        if (name == "HostList") {
            text += "---@field [integer] T # The element at an index from 1 to `#list`.\n---@operator len: integer\n";
        }
        for (const BoundMember& member : boundClass.members) {
            if (member.kind == BoundMember::kGetter || member.kind == BoundMember::kClassGetter) text += Field(member);
            if (member.kind != BoundMember::kConstructor) continue;
            for (const auto& overload : member.overloads) {
                text += fmt::format("---@overload fun({}): {}{}\n", fmt::join(Parameters(*overload, ": "), ", "), name,
                                    overload->doc ? fmt::format(" # {}", overload->doc) : "");
            }
        }
        return text + name + " = {}\n" + Alias(boundClass) + Calls(boundClass);
    }

private:
    /// The two classes that scripts meet with a type inside: a list of `T`s, and an event that calls an `F`.
    static std::string_view Generic(const BoundClass& boundClass) {
        return boundClass.name == "HostList" ? "<T>" : boundClass.name == "Event" ? "<F>" : "";
    }

    /// `text` as LuaLS comment lines, folded to fit the page.
    static std::string Comment(const char* text) {
        if (!text) return "";
        std::string comment, line;
        for (const std::string& word : Split(text, " ")) {
            if (!line.empty() && line.size() + word.size() > 112) {
                comment += "--- " + line + '\n';
                line.clear();
            }
            line += line.empty() ? std::string(word) : ' ' + std::string(word);
        }
        return comment + "--- " + line + '\n';
    }

    static std::string Alias(const BoundClass& boundClass) {
        return boundClass.space.empty() ? "" : fmt::format("{} = {}\n", boundClass.FullName(), boundClass.name);
    }

    std::string Field(const BoundMember& getter) const {
        const auto& members = getter.owner->members;
        const auto has = [&](int kind) {
            return std::any_of(members.begin(), members.end(), [&](const BoundMember& other) {
                return other.kind == kind && other.name == getter.name;
            });
        };
        // A name on objects and on the class alike is one field to the language server, which does not tell the two.
        const bool alsoOnObjects = getter.kind == BoundMember::kClassGetter && has(BoundMember::kGetter);
        if (alsoOnObjects) return "";
        const bool writable = has(getter.kind + 1);
        std::vector<std::string_view> notes;
        if (getter.kind == BoundMember::kClassGetter) notes.emplace_back("class-wide");
        if (getter.kind == BoundMember::kGetter && has(BoundMember::kClassGetter)) notes.emplace_back("and class-wide");
        if (!writable) notes.emplace_back("read-only");
        std::string note = fmt::format("{}", fmt::join(notes, ", "));
        if (const char* doc = getter.overloads.front()->doc) note += (note.empty() ? "" : "; ") + std::string(doc);
        return fmt::format("---@field {} {}{}{}\n", getter.name, Result(*getter.overloads.front()),
                           note.empty() ? "" : " # ", note);
    }

    std::string Calls(const BoundClass& boundClass) const {
        std::string text;
        for (const BoundMember& member : boundClass.members) {
            if (member.kind != BoundMember::kMethod && member.kind != BoundMember::kFunction) continue;
            if (member.name.starts_with("__")) continue;
            // The start script takes it out of its class, for every class to have it, as a global.
            const bool global = boundClass.name == "HostObject" && member.name == "IsNull";
            for (const auto& overload : member.overloads) {
                text += '\n' + Comment(overload->doc);
                const std::string generic = GenericResult(*overload);
                if (!generic.empty()) text += fmt::format("---@generic T : {}\n", generic);
                std::vector<std::string> names;
                const Named* named = overload->names.data();
                for (std::string parameter : Parameters(*overload, " ")) {
                    if (!generic.empty() && parameter.ends_with(" string|table")) {
                        parameter.replace(parameter.size() - 12, 12, "`T`|table");
                    }
                    if (boundClass.name == "Event" && parameter.starts_with("f ")) parameter = "f F";
                    text += "---@param " + parameter + ((named++)->infinite ? " math.huge for no limit\n" : "\n");
                    names.push_back(parameter.substr(0, parameter.find_first_of("? ")));
                }
                if (const std::string result = Result(*overload); !result.empty()) {
                    const bool optional = result.ends_with('?');
                    text += fmt::format("---@return {}\n", result == "..."   ? "any ..."
                                                           : generic.empty() ? result
                                                           : optional        ? "T?"
                                                                             : "T");
                }
                text += global ? fmt::format("function {}({}) end\n", member.name, fmt::join(names, ", "))
                               : fmt::format("function {}{}{}({}) end\n", boundClass.name,
                                             member.kind == BoundMember::kMethod ? ':' : '.', member.name,
                                             fmt::join(names, ", "));
            }
        }
        return text;
    }

    /// A call that takes a class by name and gives one of it is generic over the class: `AddComponent("Text")` is a
    /// `Text`. Gives the base class of what it may give, or nothing.
    std::string GenericResult(const Overload& overload) const {
        const bool takesClass = std::any_of(overload.parameterTypes.begin(), overload.parameterTypes.end(),
                                            [this](const ScriptType* type) { return Type(*type) == "string|table"; });
        if (!takesClass) return "";
        const ScriptType* result = overload.resultType;
        if (result->form == ScriptType::Form::Optional) result = *result->parts.begin();
        return result->form == ScriptType::Form::Class ? Type(*result) : "";
    }

    /// What it gives: a list that stays the host's is a `HostList` of its elements.
    std::string Result(const Overload& overload) const {
        const ScriptType* type = overload.resultType;
        if (overload.returnsHostList) {
            const bool optional = type->form == ScriptType::Form::Optional;
            if (optional) type = *type->parts.begin();
            if (type->form == ScriptType::Form::Array) {
                return fmt::format("HostList<{}>{}", Type(**type->parts.begin()), optional ? "?" : "");
            }
        }
        return Type(*overload.resultType);
    }

    std::vector<std::string> Parameters(const Overload& overload, std::string_view separator) const {
        std::vector<std::string> parameters;
        const ScriptType* const* type = overload.parameterTypes.end() - overload.names.size();
        for (const Named& parameter : overload.names) {
            const std::string typeName = Type(**type++);
            const std::string_view name = parameter.name;
            const bool isKeyword = name == "end" || name == "function" || name == "repeat" || name == "local";
            parameters.push_back(typeName == "..."
                                     ? fmt::format("...{}any", separator)
                                     : fmt::format("{}{}{}{}{}", name, isKeyword ? "_" : "",
                                                   parameter.fallback.IsNil() ? "" : "?", separator, typeName));
        }
        return parameters;
    }

    std::string Type(const ScriptType& type) const {
        std::vector<std::string> parts;
        for (const ScriptType* part : type.parts) parts.push_back(Type(*part));
        switch (type.form) {
            using enum ScriptType::Form;
            case Plain: break;
            case Class:
                if (const BoundClass* boundClass = binder_.Find(*type.id)) return boundClass->name;
                break;
            case Optional: return parts[0].ends_with('?') ? parts[0] : parts[0] + '?';
            case Array:
                return (parts[0].find_first_of("?|(") == std::string::npos ? parts[0] : '(' + parts[0] + ')') + "[]";
            case Table: return fmt::format("table<{}>", fmt::join(parts, ", "));
            case Union: return fmt::format("{}", fmt::join(parts, "|"));
            case Several: return fmt::format("{}", fmt::join(parts, ", "));
            case Event:
                for (size_t i = 0; i < parts.size(); ++i) parts[i] = fmt::format("{}: {}", char('a' + i), parts[i]);
                return fmt::format("Event<fun({})>", fmt::join(parts, ", "));
            case Function:
                for (size_t i = 1; i < parts.size(); ++i) parts[i] = fmt::format("{}: {}", char('a' + i - 1), parts[i]);
                return fmt::format("(fun({}){}{})?", fmt::join(parts.begin() + 1, parts.end(), ", "),
                                   parts[0].empty() ? "" : ": ", parts[0]);
        }
        return type.name;
    }

    const Binder& binder_;
};

}  // namespace

std::map<std::string, std::string> WriteScriptReference(Binder& binder) {
    constexpr std::string_view kHeader = "---@meta\n-- Written by mirelake-api; do not edit.\n";
    std::vector<BoundClass*> classes = binder.Finish();
    std::sort(classes.begin(), classes.end(), [](auto* a, auto* b) { return a->name < b->name; });

    std::map<std::string, std::string> files;
    for (const BoundClass* boundClass : classes) {
        const std::string file = ReplaceAll(boundClass->folder, "/", "_") + ".lua";
        files.try_emplace(file, kHeader).first->second += ReferenceWriter(binder).Class(*boundClass);
    }
    // These are written in Lua, and carry their own annotations.
    files["math_types.lua"] = fmt::format("{}\n{}", kHeader, EmbeddedFile("engine/script/lua/math_types.lua").value());
    return files;
}

}  // namespace engine
