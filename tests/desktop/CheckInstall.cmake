# cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -P CheckInstall.cmake
# Installs the build under the prefix /usr into a scratch DESTDIR and checks what landed there.
# A missing validator is reported as SKIPPED at the end, after every other check has passed.

cmake_minimum_required(VERSION 3.25)

set(app example.quenlow.Quenlow)
set(icon_sizes 16 24 32 48 64 128 256)

file(REMOVE_RECURSE "${WORK_DIR}")
set(ENV{DESTDIR} "${WORK_DIR}/root")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix /usr
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()
set(root "${WORK_DIR}/root/usr")

# Exactly these files, nothing more and nothing less.
set(expected
    bin/quenlow
    share/applications/${app}.desktop
    share/metainfo/${app}.metainfo.xml)
foreach(size IN LISTS icon_sizes)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${app}.png)
endforeach()
list(SORT expected)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${root}" "${WORK_DIR}/root/*")
file(GLOB_RECURSE everything LIST_DIRECTORIES false "${WORK_DIR}/root/*")
foreach(file IN LISTS everything)
    if(NOT file MATCHES "^${root}/")
        message(FATAL_ERROR "installed outside the prefix: ${file}")
    endif()
endforeach()
list(SORT installed)
if(NOT installed STREQUAL expected)
    string(REPLACE ";" "\n  " got "${installed}")
    string(REPLACE ";" "\n  " want "${expected}")
    message(FATAL_ERROR "installed files differ.\nExpected:\n  ${want}\nInstalled:\n  ${got}")
endif()

# find_program finds only files that may be run.
find_program(installed_program quenlow PATHS "${root}/bin" NO_DEFAULT_PATH NO_CACHE)
if(NOT installed_program)
    message(FATAL_ERROR "bin/quenlow is not executable")
endif()

# Every icon is a PNG of its own size (the IHDR width and height follow the 8-byte signature
# and the chunk's length and type).
foreach(size IN LISTS icon_sizes)
    set(png "${root}/share/icons/hicolor/${size}x${size}/apps/${app}.png")
    file(READ "${png}" signature LIMIT 8 HEX)
    if(NOT signature STREQUAL "89504e470d0a1a0a")
        message(FATAL_ERROR "${png} is not a PNG")
    endif()
    file(READ "${png}" header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width_hex)
    string(SUBSTRING "${header}" 8 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "${png} is ${width} x ${height}, expected ${size} x ${size}")
    endif()
endforeach()

# The entry starts the installed program and names the installed icon.
file(STRINGS "${root}/share/applications/${app}.desktop" entry)
foreach(line "Exec=quenlow" "Icon=${app}" "Terminal=false" "Categories=Education;Finance;" "Actions=planner;")
    if(NOT line IN_LIST entry)
        message(FATAL_ERROR "the desktop entry lacks the line ${line}")
    endif()
endforeach()

# The "My Debt Plan" action starts the program at the planner: its group holds its name and
# command, and no other group does.
set(group "")
set(action_lines)
foreach(line IN LISTS entry)
    if(line MATCHES "^\\[(.*)\\]$")
        set(group "${CMAKE_MATCH_1}")
    elseif(group STREQUAL "Desktop Action planner")
        list(APPEND action_lines "${line}")
    elseif(line MATCHES "^Exec=quenlow --planner$")
        message(FATAL_ERROR "--planner is started outside the planner action, in [${group}]")
    endif()
endforeach()
foreach(line "Name=My Debt Plan" "Exec=quenlow --planner")
    if(NOT line IN_LIST action_lines)
        message(FATAL_ERROR "the desktop entry's planner action lacks the line ${line}")
    endif()
endforeach()

set(skipped)
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${root}/share/applications/${app}.desktop"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    # Hints are advice; errors and warnings fail.
    if(NOT result EQUAL 0 OR output MATCHES "(error|warning):")
        message(FATAL_ERROR "desktop-file-validate rejects the entry:\n${output}")
    endif()
else()
    list(APPEND skipped "desktop-file-validate not found (package desktop-file-utils)")
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
    execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net "${root}/share/metainfo/${app}.metainfo.xml"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "appstreamcli rejects the metainfo:\n${output}")
    endif()
else()
    list(APPEND skipped "appstreamcli not found (package appstream)")
endif()

if(skipped)
    string(REPLACE ";" "; " skipped "${skipped}")
    message("SKIPPED: the install checks passed, but not every file could be validated: ${skipped}. "
            "./scripts/setup.sh installs the validators.")
endif()
