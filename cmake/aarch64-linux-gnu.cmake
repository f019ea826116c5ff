# Cross-compiles for 64-bit ARM Linux with Debian's cross toolchain, against the arm64 packages that tools/build installs
# beside the desktop's, and the few it unpacks into the build folder's sysroot. What the build runs is cmake itself or
# built for this machine (LuaJIT's generator); what it makes runs under qemu.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(triplet aarch64-linux-gnu)

set(CMAKE_CXX_COMPILER ${triplet}-g++)
set(PKG_CONFIG_EXECUTABLE ${triplet}-pkg-config)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
set(MIRELAKE_CROSS_PREFIX ${triplet}- CACHE STRING "The prefix of the cross compiler's tools")

# Libraries and headers come from the arm64 packages (multiarch folders under /) and the sysroot; programs never do.
set(sysroot ${CMAKE_BINARY_DIR}/sysroot)
set(CMAKE_FIND_ROOT_PATH ${sysroot} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT -L${sysroot}/usr/lib/${triplet})
endforeach()

# The Java side's tests load the arm64 VM that Debian installs beside the desktop's JDK.
file(GLOB jvms /usr/lib/jvm/java-*-openjdk-arm64/lib/server/libjvm.so)
list(POP_FRONT jvms jvm)
set(MIRELAKE_JVM ${jvm} CACHE FILEPATH "The Java VM that the tests load")
