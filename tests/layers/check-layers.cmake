# Builds each probe (PROBES: "target=header" entries) in BUILD_DIR. With
# EXPECT=fail each must fail because its header is not found; with
# EXPECT=compile each must compile.
set(wrong)
foreach(entry IN LISTS PROBES)
    string(REPLACE "=" ";" entry "${entry}")
    list(GET entry 0 probe)
    list(GET entry 1 header)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${probe}
                    RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
    if(EXPECT STREQUAL "fail")
        # GCC: "X: No such file or directory"; Clang: "'X' file not found".
        string(FIND "${log}" "${header}: No such file or directory" gcc_says)
        string(FIND "${log}" "'${header}' file not found" clang_says)
        if(status EQUAL 0 OR (gcc_says EQUAL -1 AND clang_says EQUAL -1))
            list(APPEND wrong "${probe}: ${header} is reachable or the probe failed for another reason:\n${log}")
        endif()
    elseif(NOT status EQUAL 0)
        list(APPEND wrong "${probe}: ${header} does not compile:\n${log}")
    endif()
endforeach()
if(wrong)
    list(JOIN wrong "\n" wrong)
    message(FATAL_ERROR "${wrong}")
endif()
list(LENGTH PROBES count)
message(STATUS "${count} probes as expected (${EXPECT})")
