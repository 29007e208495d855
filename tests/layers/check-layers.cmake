# Builds the probes (TARGET: the target that depends on all of them;
# PROBES: their "target=header" entries) in BUILD_DIR at once, in
# parallel. With EXPECT=fail each must fail because its header is not
# found, and the build keeps going past failures (KEEP_GOING: the build
# tool's option); before that the witnesses (WITNESS_TARGET), the same
# headers included where they may be, must compile, which proves that each
# header exists. With EXPECT=compile all PROBES must compile. JOBS
# compilers at a time: the test's PROCESSORS, its share of ctest's -j.
set(jobs ${JOBS})

if(WITNESS_TARGET)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${WITNESS_TARGET} --parallel ${jobs}
                    RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "a forbidden header does not compile even where it is allowed (is it there at all?):\n${log}")
    endif()
endif()

if(EXPECT STREQUAL "fail")
    set(native_options -- ${KEEP_GOING})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET} --parallel ${jobs} ${native_options}
                RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(EXPECT STREQUAL "compile")
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "an include that is allowed does not compile:\n${log}")
    endif()
    return()
endif()

set(wrong)
foreach(entry IN LISTS PROBES)
    string(REGEX REPLACE "=.*" "" probe "${entry}")
    string(REGEX REPLACE "^[^=]*=" "" header "${entry}")
    string(REPLACE "." "\\." header_pattern "${header}")
    # GCC: "X: No such file or directory"; Clang: "'X' file not found".
    set(not_found "${probe}\\.cpp:[0-9]+:[0-9]+: fatal error: '?${header_pattern}'?:? (No such file or directory|file not found)")
    if(log MATCHES "${not_found}")
        continue()
    endif()
    # Compilers running side by side may write into each other's lines
    # (Clang writes a message in pieces): this probe alone, to be sure.
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${probe}
                    OUTPUT_VARIABLE own ERROR_VARIABLE own)
    if(NOT own MATCHES "${not_found}")
        list(APPEND wrong "${probe}: ${header} is reachable, or the probe failed for another reason")
    endif()
endforeach()
if(wrong)
    list(JOIN wrong "\n" wrong)
    message(FATAL_ERROR "${wrong}\n${log}")
endif()
