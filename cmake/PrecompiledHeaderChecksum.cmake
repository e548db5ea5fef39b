# Writes OUTPUT: a checksum of what the precompiled header built from PCH_SOURCE holds, for ccache to hash in place of
# the header itself. The header embeds the absolute path of its build folder, so its bytes differ in every working
# tree; the checksum leaves that path out, and so a tree finds the compilations of another in the cache.
#   cmake -DPCH_SOURCE=... -DCOMPILE_COMMANDS=... -DBUILD_FOLDER=... -DSOURCE_FOLDER=... -DOUTPUT=...
#         -P PrecompiledHeaderChecksum.cmake

file(READ ${COMPILE_COMMANDS} commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    string(JSON file GET "${commands}" ${index} file)
    if(file STREQUAL PCH_SOURCE)
        string(JSON command GET "${commands}" ${index} command)
        string(JSON directory GET "${commands}" ${index} directory)
        break()
    endif()
endforeach()
if(NOT command)
    message(FATAL_ERROR "No compile command for ${PCH_SOURCE}")
endif()

# The same compilation, preprocessed, with the macros kept: what the header would hold.
string(REPLACE "-Xclang -emit-pch" "" command "${command}")
separate_arguments(arguments UNIX_COMMAND "${command}")
list(FIND arguments -o output)
math(EXPR output "${output} + 1")
list(REMOVE_AT arguments ${output})
list(INSERT arguments ${output} ${OUTPUT}.i)
list(APPEND arguments -E -dD -Wno-unused-command-line-argument)
execute_process(COMMAND ${arguments} WORKING_DIRECTORY ${directory} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "Could not preprocess ${PCH_SOURCE}")
endif()

file(READ ${OUTPUT}.i text)
# The build folder usually lies inside the source folder, so it goes first.
string(REPLACE "${BUILD_FOLDER}" "" text "${text}")
string(REPLACE "${SOURCE_FOLDER}" "" text "${text}")
string(SHA256 checksum "${text}")
file(WRITE ${OUTPUT} "${checksum}\n")
file(REMOVE ${OUTPUT}.i)
