#pragma once

#include <map>
#include <string>

#include "engine/script/binder.h"

namespace engine {

/// The script reference as LuaLS annotations: the text of each file by its name, one for each folder of bindings.
std::map<std::string, std::string> WriteScriptReference(Binder& binder);

}  // namespace engine
