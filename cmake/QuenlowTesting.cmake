# quenlow_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>])
# One QTest executable registered with CTest. Every test runs offscreen with a private
# runtime folder, so no display is needed and nothing of the user's session leaks in.
set(QUENLOW_TEST_RUNTIME_DIR "${CMAKE_BINARY_DIR}/test-runtime")
file(MAKE_DIRECTORY "${QUENLOW_TEST_RUNTIME_DIR}")
file(CHMOD "${QUENLOW_TEST_RUNTIME_DIR}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(quenlow_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${QUENLOW_TEST_RUNTIME_DIR};LC_ALL=C.UTF-8;ASAN_OPTIONS=detect_leaks=0"
        LABELS "${ARG_LABELS}"
        TIMEOUT 120)
endfunction()
