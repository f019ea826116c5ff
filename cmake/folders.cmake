# One target for each folder, and executables made of all of them.

# Every folder's objects. They are linked whole, because components, decoders and bindings register themselves.
add_library(mirelake_folders INTERFACE)

function(mirelake_floor)
    foreach(folder IN LISTS ARGN)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Links the named pkg-config packages, with their headers as system headers.
function(mirelake_link_packages target)
    foreach(package IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER "pkg_${package}" name)
        pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        target_link_libraries(${target} PRIVATE PkgConfig::${name})
    endforeach()
endfunction()

# Compiles files into a target; engine::EmbeddedFile finds each under its path from the repository's root.
function(mirelake_embed target)
    foreach(file IN LISTS ARGN)
        file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${file})
        set(source ${PROJECT_BINARY_DIR}/embedded/${name}.cpp)
        add_custom_command(
            OUTPUT ${source}
            COMMAND ${CMAKE_COMMAND} -DNAME=${name} -DINPUT=${file} -DOUTPUT=${source}
                    -P ${PROJECT_SOURCE_DIR}/cmake/embed.cmake
            DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/embed.cmake
            VERBATIM)
        target_sources(${target} PRIVATE ${source})
    endforeach()
endfunction()

# Makes the calling folder's target (engine/scene gives engine_scene) from every .cpp file in and below it.
#   PACKAGES   pkg-config packages that its sources use
#   LIBRARIES  other libraries that its sources use
#   EMBED      patterns of files to compile in
#   EXCLUDE    a regular expression for sources that belong to another target
function(mirelake_folder)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "EXCLUDE" "PACKAGES;LIBRARIES;EMBED")
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" target ${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()

    add_library(${target} OBJECT ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
    mirelake_link_packages(${target} ${arg_PACKAGES})
    if(arg_EMBED)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${arg_EMBED})
        mirelake_embed(${target} ${files})
    endif()
    target_link_libraries(mirelake_folders INTERFACE ${target} $<TARGET_OBJECTS:${target}>)
endfunction()

# Every module; building an executable builds them too.
add_custom_target(mirelake_modules)

# Makes mirelake-NAME.so beside the executables, which load it on first use: see engine/base/module.h. The calling
# folder's target must EXCLUDE its SOURCES. PACKAGES and LIBRARIES are as for a folder.
function(mirelake_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;PACKAGES;LIBRARIES")
    set(target mirelake-${name})
    add_library(${target} MODULE ${arg_SOURCES})
    set_target_properties(${target} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
    mirelake_link_packages(${target} ${arg_PACKAGES})
    add_dependencies(mirelake_modules ${target})
endfunction()

function(mirelake_executable name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE mirelake_folders)
    add_dependencies(${name} mirelake_modules)
endfunction()
