#pragma once

#include "engine/script/binder.h"

namespace bindings {

/// Describes every class that scripts can reach, by running all `BINDINGS` blocks in the order of their files' names.
void RegisterAll(engine::Binder& lua);

bool Enrol(const char* file, void (*describe)(engine::Binder&));

}  // namespace bindings

/// Opens the one block of a bindings file: `BINDINGS(lua) { lua.Class<...>(...)...; }`
#define BINDINGS(lua)                                                                            \
    static void DescribeBindings(engine::Binder& lua);                                           \
    [[maybe_unused]] static const bool kEnrolled = bindings::Enrol(__FILE__, &DescribeBindings); \
    static void DescribeBindings(engine::Binder& lua)
