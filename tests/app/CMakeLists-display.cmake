# Display-mode tests beyond the unit tests that tests/CMakeLists.txt picks up
# by their tst_ names.  Included from tests/CMakeLists.txt.

# The guardian test runs the real guardian executable.
if(TARGET tst_guardian)
    target_compile_definitions(tst_guardian PRIVATE
        GUARDIAN_PATH="$<TARGET_FILE:ozmaila-guardian>")
    add_dependencies(tst_guardian ozmaila-guardian)
endif()

# End-to-end tests on a real X server (Xorg with the dummy video driver): the
# display switch and its restore through the notices, and every other way the
# program can end after a switch.
find_package(X11 REQUIRED)
set(e2e_dir ${CMAKE_CURRENT_LIST_DIR}/../e2e)
add_executable(ozmaila-closewindow ${e2e_dir}/closewindow.c)
target_link_libraries(ozmaila-closewindow PRIVATE X11::X11)

add_test(NAME e2e_display_roundtrip
    COMMAND bash ${e2e_dir}/display-roundtrip.sh $<TARGET_FILE:ozmaila>)
add_test(NAME e2e_display_endings
    COMMAND bash ${e2e_dir}/display-endings.sh $<TARGET_FILE:ozmaila>
        $<TARGET_FILE:ozmaila-closewindow>)
set_tests_properties(e2e_display_roundtrip PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120 LABELS e2e)
set_tests_properties(e2e_display_endings PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300 LABELS e2e)

# The RandR display itself on the dummy server.
add_executable(ozmaila-randrtest ${e2e_dir}/randrdisplay_test.cpp)
target_link_libraries(ozmaila-randrtest PRIVATE ozmaila_testsupport)
target_compile_definitions(ozmaila-randrtest PRIVATE
    GUARDIAN_PATH="$<TARGET_FILE:ozmaila-guardian>")
add_test(NAME e2e_randrdisplay
    COMMAND bash ${e2e_dir}/with-xserver.sh 800x600 env QT_QPA_PLATFORM=xcb
        $<TARGET_FILE:ozmaila-randrtest>)
set_tests_properties(e2e_randrdisplay PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120 LABELS e2e)
