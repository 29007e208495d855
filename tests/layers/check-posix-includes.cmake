# Checks that output/posix/ (FOLDER, with its subfolders) reaches nothing of
# one POSIX system: no header of output/linux/, of libudev or of the Linux
# kernel. What it needs of the system it declares itself, and the system's
# folder gives it. With PROBE (one include line) it instead proves that the
# line would be caught.

function(system_includes file result_var)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](output/linux/|linux/|libudev\\.h)")
    set(${result_var} ${lines} PARENT_SCOPE)
endfunction()

if(PROBE)
    # A file of each probe's own: the probes run at once.
    string(MD5 name "${PROBE}")
    set(probe ${CMAKE_CURRENT_BINARY_DIR}/posix-include-probe-${name}.h)
    file(WRITE ${probe} "#pragma once\n\n${PROBE}\n")
    system_includes(${probe} found)
    file(REMOVE ${probe})
    if(NOT found)
        message(FATAL_ERROR "the check lets output/posix/ have: ${PROBE}")
    endif()
    return()
endif()

file(GLOB_RECURSE files ${FOLDER}/*.h ${FOLDER}/*.cpp)
if(NOT files)
    message(FATAL_ERROR "no files in ${FOLDER}")
endif()
set(all_found)
foreach(file IN LISTS files)
    system_includes(${file} found)
    foreach(line IN LISTS found)
        list(APPEND all_found "${file}: ${line}")
    endforeach()
endforeach()
if(all_found)
    list(JOIN all_found "\n" all_found)
    message(FATAL_ERROR "output/posix/ reaches one system's own headers:\n${all_found}")
endif()
