# Checks that output/posix/ (FOLDER, with its subfolders) reaches nothing of
# one POSIX system: no header of output/linux/, of libudev or of the Linux
# kernel, no terminal ioctl that only Linux has, no path under /proc. What it
# needs of the system it declares itself, and the system's folder gives it.
# Comments may name them. With PROBE (one line of code) it instead proves
# that the line would be caught.

set(system_header "^[ \t]*#[ \t]*include[ \t]*[<\"](output/linux/|linux/|libudev\\.h)")
# Code before it, if any, that starts no comment.
set(code_before "^[ \t]*([^ \t/*].*)?")
# The terminal ioctls of Linux alone (ioctl_tty(2)), termios2 among them.
set(linux_ioctls
    TCGETS2 TCSETS2 TCSETSW2 TCSETSF2 TIOCGEXCL TIOCGSERIAL TIOCSSERIAL TIOCGICOUNT TIOCMIWAIT TIOCGRS485
    TIOCSRS485 TIOCGLCKTRMIOS TIOCSLCKTRMIOS TIOCGPTN TIOCSPTLCK TIOCGPTLCK TIOCGPTPEER TIOCGDEV TIOCVHANGUP
    TIOCSERGETLSR TIOCGSOFTCAR TIOCSSOFTCAR TIOCLINUX TIOCINQ)
list(JOIN linux_ioctls "|" linux_ioctls)
set(linux_ioctl "^[ \t]*([^ \t/*].*[^A-Za-z0-9_])?(${linux_ioctls})([^A-Za-z0-9_]|$)")
set(proc_path "${code_before}/proc[/\"]")

function(system_lines file result_var)
    set(found)
    foreach(pattern IN ITEMS "${system_header}" "${linux_ioctl}" "${proc_path}")
        file(STRINGS ${file} lines REGEX "${pattern}")
        list(APPEND found ${lines})
    endforeach()
    set(${result_var} ${found} PARENT_SCOPE)
endfunction()

if(PROBE)
    # A file of each probe's own: the probes run at once.
    string(MD5 name "${PROBE}")
    set(probe ${CMAKE_CURRENT_BINARY_DIR}/posix-system-probe-${name}.h)
    file(WRITE ${probe} "#pragma once\n\n${PROBE}\n")
    system_lines(${probe} found)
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
    system_lines(${file} found)
    foreach(line IN LISTS found)
        list(APPEND all_found "${file}: ${line}")
    endforeach()
endforeach()
if(all_found)
    list(JOIN all_found "\n" all_found)
    message(FATAL_ERROR "output/posix/ reaches what one system alone has:\n${all_found}")
endif()
