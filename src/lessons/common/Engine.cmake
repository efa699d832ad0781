# quenlow_engine: money text and the payoff simulation, standard C++ only (no Qt).
add_library(quenlow_engine STATIC
    ${CMAKE_CURRENT_LIST_DIR}/CalculatorInput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CalculatorInput.h
    ${CMAKE_CURRENT_LIST_DIR}/DecimalText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DecimalText.h
    ${CMAKE_CURRENT_LIST_DIR}/ExampleCards.h
    ${CMAKE_CURRENT_LIST_DIR}/MoneyRounding.h
    ${CMAKE_CURRENT_LIST_DIR}/PayoffRun.h
    ${CMAKE_CURRENT_LIST_DIR}/PayoffSimulation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PayoffSimulation.h
    ${CMAKE_CURRENT_LIST_DIR}/Strstuff.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Strstuff.h
)
# Others include "common/Strstuff.h" and the like.
target_include_directories(quenlow_engine PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_compile_features(quenlow_engine PUBLIC cxx_std_20)
# The lesson figures depend on every multiply and add being rounded on its own; a fused
# multiply-add (clang's default where the CPU has one) would change cents. PUBLIC because the
# month arithmetic is inline in PayoffRun.h and compiles into whoever includes it.
target_compile_options(quenlow_engine PUBLIC $<$<CXX_COMPILER_ID:GNU,Clang>:-ffp-contract=off>)
# Nothing here for Qt's code generators to look at.
set_target_properties(quenlow_engine PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
