# The alert sound on a real X server as well: a beep without a sound device
# rings the server's bell.  Included from tests/CMakeLists.txt.
find_package(X11 REQUIRED)
target_link_libraries(tst_alertsound PRIVATE X11::X11)
add_test(NAME e2e_alert_bell
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../e2e/with-xserver.sh 640x480
        env QT_QPA_PLATFORM=xcb $<TARGET_FILE:tst_alertsound>)

# The command line is asked of the program itself, with the desktop's language
# set in its environment.
target_compile_definitions(tst_commandline PRIVATE OZMAILA_PROGRAM="$<TARGET_FILE:ozmaila>")
add_dependencies(tst_commandline ozmaila)
