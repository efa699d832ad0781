# The website page and the update notice's hook: used by the shell and by every chapter's strip.
add_library(quenlow_webstuff STATIC
    ${CMAKE_CURRENT_LIST_DIR}/WebStuff.h
    ${CMAKE_CURRENT_LIST_DIR}/WebStuff.cpp)
target_include_directories(quenlow_webstuff PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
target_link_libraries(quenlow_webstuff PUBLIC quenlow_platform Qt6::Core)
