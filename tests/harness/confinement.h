#pragma once

#include <string>

namespace harness {

/// Makes this process safe for hostile input, for good: it can open no network socket, and its working, home and
/// temporary folder is `folder`. On Linux 5.13 and later it can also change no file elsewhere. Call it before any
/// thread starts.
///
/// With `loopback` it moves, where it may, to a network of its own that has nothing but the loopback address, and can
/// then open internet sockets there (still no local ones). Returns whether it did.
bool Confine(const std::string& folder, bool loopback = false);

/// Whether `Confine` can work here. Not under qemu's user-mode emulation, which offers neither system-call filters nor
/// Landlock, and so no way to keep a process from the network or from files.
bool CanConfine();

}  // namespace harness
