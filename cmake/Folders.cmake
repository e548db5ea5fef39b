# Each source folder is one library. Its files are found by pattern, so adding one needs no change here.

# Three precompiled headers serve the whole tree: for code without windows, with windows, and for tests.
function(kelvane_add_precompiled_headers)
    set(standard <algorithm> <array> <functional> <map> <memory> <optional> <set> <span> <unordered_map> <vector>)
    set(empty ${PROJECT_BINARY_DIR}/precompiled.cpp)
    file(CONFIGURE OUTPUT ${empty} CONTENT "// A target needs at least one source file.\n")
    # Qt gives every target that links Qt6::Test its own source and build folders as definitions, for QFINDTESTDATA,
    # which these tests do not use. Those absolute paths would rule out a shared header, and every compilation that
    # one working tree could find in ccache from another. Qt 6.9 leaves them out on request; the Qt 6.4 that the
    # project builds with has no such switch, and there only setting Qt6::Test's own definitions does it.
    if(Qt6_VERSION VERSION_LESS 6.9)
        set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
    else()
        set(QT_SKIP_DEFAULT_TESTCASE_DIRS TRUE)
        set(QT_SKIP_DEFAULT_TESTCASE_DIRS TRUE PARENT_SCOPE)
    endif()
    foreach(kind core widgets tests)
        add_library(pch_${kind} OBJECT ${empty})
    endforeach()
    target_link_libraries(pch_core PUBLIC Qt6::Core)
    target_link_libraries(pch_widgets PUBLIC Qt6::Widgets)
    target_link_libraries(pch_tests PUBLIC Qt6::Widgets Qt6::Test GTest::gmock)
    target_precompile_headers(pch_core PRIVATE ${standard} <QtCore>)
    target_precompile_headers(pch_widgets PRIVATE ${standard} <QtWidgets>)
    target_precompile_headers(pch_tests PRIVATE ${standard} <QtWidgets> <QTest> <QSignalSpy> <gmock/gmock.h>)
    foreach(kind core widgets tests)
        kelvane_add_precompiled_header_checksum(${kind})
    endforeach()
endfunction()

# The checksum that ccache hashes in place of a precompiled header (see cmake/PrecompiledHeaderChecksum.cmake).
function(kelvane_add_precompiled_header_checksum kind)
    set(directory ${PROJECT_BINARY_DIR}/CMakeFiles/pch_${kind}.dir)
    set(script ${PROJECT_SOURCE_DIR}/cmake/PrecompiledHeaderChecksum.cmake)
    add_custom_command(
        OUTPUT ${directory}/cmake_pch.hxx.pch.sum
        COMMAND ${CMAKE_COMMAND} -DPCH_SOURCE=${directory}/cmake_pch.hxx.cxx
                -DCOMPILE_COMMANDS=${PROJECT_BINARY_DIR}/compile_commands.json
                -DBUILD_FOLDER=${PROJECT_BINARY_DIR} -DSOURCE_FOLDER=${PROJECT_SOURCE_DIR}
                -DOUTPUT=${directory}/cmake_pch.hxx.pch.sum
                -P ${script}
        DEPENDS ${directory}/cmake_pch.hxx.pch ${script}
        COMMENT "Checksumming the precompiled header pch_${kind}"
        VERBATIM)
    add_custom_target(pch_${kind}_checksum DEPENDS ${directory}/cmake_pch.hxx.pch.sum)
endfunction()

# Compiles `target` with one of the three precompiled headers. Its checksum must be current before ccache reads it.
function(kelvane_reuse_precompiled_header target kind)
    target_precompile_headers(${target} REUSE_FROM pch_${kind})
    add_dependencies(${target} pch_${kind}_checksum)
endfunction()

# Sets `out` to the C++ files below `directory`, without the programs' own (those in a folder named main).
function(kelvane_find_sources out directory)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${directory}/*.cpp ${directory}/*.h)
    list(FILTER sources EXCLUDE REGEX "^${directory}/(.*/)?main/")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# kelvane_add_library(target directory [PCH core|widgets|tests] [USES libraries...] [PRIVATE libraries...])
function(kelvane_add_library target directory)
    cmake_parse_arguments(ARG "" "PCH" "USES;PRIVATE" ${ARGN})
    kelvane_find_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${directory})
    add_library(${target} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/platform)
    target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    if(ARG_PCH)
        set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
        # CMake 3.25's Ninja rule for moc has the target's list of headers (AutogenInfo.json) only as an order-only
        # input, so a header that a reconfigure adds to the target is not scanned until another one changes; neither
        # AUTOGEN_TARGET_DEPENDS nor AUTOGEN_ORIGIN_DEPENDS makes it a real input. Removing moc's stamp at every
        # configure makes moc look again once, in about a second for the whole tree, and it rewrites only what changed.
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        kelvane_reuse_precompiled_header(${target} ${ARG_PCH})
    endif()
endfunction()
