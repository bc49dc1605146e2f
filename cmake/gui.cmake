# The platform layer, the four windows and the program, over Qt 6 Widgets;
# included from the top-level CMakeLists.txt when MARIVOND_GUI is on.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)
# The pictures are PNG already; stored as they are, nothing is unpacked at start-up.
set(CMAKE_AUTORCC_OPTIONS "--no-compress")

set(SRC ${CMAKE_SOURCE_DIR}/src)
file(GLOB_RECURSE GUI_SOURCES CONFIGURE_DEPENDS
  ${SRC}/platform/*.cpp ${SRC}/platform/*.h
  ${SRC}/app/*.cpp ${SRC}/app/*.h
  ${SRC}/viewer/*.cpp ${SRC}/viewer/*.h
  ${SRC}/socionics/ui/*.cpp ${SRC}/socionics/ui/*.h
  ${SRC}/assets/*.qrc)
list(FILTER GUI_SOURCES EXCLUDE REGEX "/app/main\\.cpp$")

add_library(marivond_gui STATIC ${GUI_SOURCES})
target_link_libraries(marivond_gui PUBLIC marivond_core Qt6::Widgets)
target_include_directories(marivond_gui PUBLIC ${SRC})

add_executable(marivond ${SRC}/app/main.cpp)
target_link_libraries(marivond PRIVATE marivond_gui)

file(GLOB UI_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/ui/*.cpp)
add_executable(ui_tests ${UI_TESTS})
target_link_libraries(ui_tests PRIVATE marivond_gui Qt6::Test GTest::gtest)
target_include_directories(ui_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# The start-up tests run the program itself.
add_dependencies(ui_tests marivond)
target_compile_definitions(ui_tests PRIVATE MARIVOND_PROGRAM="$<TARGET_FILE:marivond>")
gtest_discover_tests(ui_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
