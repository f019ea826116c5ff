# Compiler, linker and cache settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# GCC fuses a multiplication and an addition into one instruction where the processor has it (ARM does, the desktop's
# baseline does not), which rounds once instead of twice: the phones would then compute other bits than the desktop.
add_compile_options(-ffp-contract=off)
add_link_options(LINKER:--as-needed)

# Paths relative to the checkout let several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND CMAKE_CROSSCOMPILING)
    # A cross GCC would look for mold under the target's name; mold keeps a folder with an `ld` of its own for such.
    cmake_path(GET MOLD PARENT_PATH bin)
    add_link_options(-B${bin}/../libexec/mold)
elseif(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(MIRELAKE_SANITIZERS "" CACHE STRING "What follows -fsanitize=")
if(MIRELAKE_SANITIZERS)
    add_compile_options(-fsanitize=${MIRELAKE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${MIRELAKE_SANITIZERS})
    if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
        # Clang 14 cannot assemble a coroutine with this check.
        add_compile_options(-fno-sanitize=function)
    endif()
endif()
