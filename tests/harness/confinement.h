#pragma once

#include <string>

namespace harness {

/// Makes this process safe for hostile input, for good: it can open no network socket, and its working, home and
/// temporary folder is `folder`. On Linux 5.13 and later it can also change no file elsewhere. Call it before any
/// thread starts.
void Confine(const std::string& folder);

}  // namespace harness
