# Display-mode tests beyond the unit tests that tests/CMakeLists.txt picks up
# by their tst_ names.  Included from tests/CMakeLists.txt.

# The guardian test runs the real guardian executable.
if(TARGET tst_guardian)
    target_compile_definitions(tst_guardian PRIVATE
        GUARDIAN_PATH="$<TARGET_FILE:ozmaila-guardian>")
    add_dependencies(tst_guardian ozmaila-guardian)
endif()

# Where the program finds its guardian, installed or in the build tree.
if(TARGET tst_guardianpath)
    target_compile_definitions(tst_guardianpath PRIVATE
        OZMAILA_GUARDIAN_FROM_BINDIR="${OZMAILA_GUARDIAN_FROM_BINDIR}")
endif()

# End-to-end tests on a real X server: each starts Xorg with the dummy video
# driver (tests/e2e/xserver.sh) on a display of its own and stops it afterwards.
# The scripts start the program on the xcb platform themselves.
find_package(X11 REQUIRED)
set(e2e_dir ${CMAKE_CURRENT_LIST_DIR}/../e2e)

# Sends WM_DELETE_WINDOW as a window manager's close button does.
add_executable(ozmaila-closewindow ${e2e_dir}/closewindow.c)
target_link_libraries(ozmaila-closewindow PRIVATE X11::X11)

# The RandR display itself.
add_executable(ozmaila-randrtest ${e2e_dir}/randrdisplay_test.cpp)
target_link_libraries(ozmaila-randrtest PRIVATE ozmaila_testsupport)
target_compile_definitions(ozmaila-randrtest PRIVATE
    GUARDIAN_PATH="$<TARGET_FILE:ozmaila-guardian>")

# 800x600 -> notice -> 1024x768 -> exit icon -> restore notice -> 800x600, ended.
add_test(NAME e2e_display_roundtrip
    COMMAND bash ${e2e_dir}/display-roundtrip.sh $<TARGET_FILE:ozmaila>)
# After the switch: closed from outside, SIGINT, SIGTERM, SIGHUP and SIGKILL.
add_test(NAME e2e_display_endings
    COMMAND bash ${e2e_dir}/display-endings.sh $<TARGET_FILE:ozmaila>
        $<TARGET_FILE:ozmaila-closewindow>)
# A server without RandR: the virtual display serves.
add_test(NAME e2e_display_virtual
    COMMAND bash ${e2e_dir}/display-virtual.sh $<TARGET_FILE:ozmaila>)
add_test(NAME e2e_randrdisplay
    COMMAND bash ${e2e_dir}/with-xserver.sh 800x600 env QT_QPA_PLATFORM=xcb
        $<TARGET_FILE:ozmaila-randrtest>)
# Each window closed through a window manager (openbox), and what shows next.
add_test(NAME e2e_window_manager
    COMMAND bash ${e2e_dir}/window-manager.sh $<TARGET_FILE:ozmaila>)
# Native windows destroyed outright, and shown again afterwards.
add_test(NAME e2e_window_destroyed
    COMMAND bash ${e2e_dir}/window-destroyed.sh $<TARGET_FILE:ozmaila>)
# A headless Weston: the program on Wayland takes the virtual display.
add_test(NAME e2e_wayland COMMAND bash ${e2e_dir}/wayland.sh $<TARGET_FILE:ozmaila>)
# Colours of screenshots.
add_executable(ozmaila-pixels ${e2e_dir}/pixels.cpp)
target_link_libraries(ozmaila-pixels PRIVATE Qt6::Gui)
# Weston nested in the X server, its desktop shell with its panel, driven by the
# X pointer and keyboard: full-screen windows, a double-click, the n-bit trainer.
add_test(NAME e2e_wayland_input
    COMMAND bash ${e2e_dir}/wayland-input.sh $<TARGET_FILE:ozmaila> $<TARGET_FILE:ozmaila-pixels>)
# The resolution kept: the chart at the design's corner, under openbox at
# 1920x1080 and on Weston nested in X with a 1366x768 output.
add_test(NAME e2e_chart_place
    COMMAND bash ${e2e_dir}/chart-place.sh $<TARGET_FILE:ozmaila> $<TARGET_FILE:ozmaila-pixels>)
set_tests_properties(e2e_display_roundtrip e2e_display_endings e2e_display_virtual
    e2e_randrdisplay e2e_window_destroyed e2e_wayland e2e_wayland_input e2e_chart_place PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 180 LABELS e2e)
set_tests_properties(e2e_window_manager PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300 LABELS e2e)
# The keyboard alone under openbox, no screen reader: after a run cleared with
# Space the n-bit screen keeps the keyboard, and Escape brings the menu.
add_test(NAME e2e_keyboard_clear COMMAND bash ${e2e_dir}/keyboard-clear.sh $<TARGET_FILE:ozmaila>)
set_tests_properties(e2e_keyboard_clear PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 180 LABELS e2e)
# A width chosen while the n-bit screen of another width is up, under openbox.
add_test(NAME e2e_width_choice COMMAND bash ${e2e_dir}/width-choice.sh $<TARGET_FILE:ozmaila>)
set_tests_properties(e2e_width_choice PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 180 LABELS e2e)
# What the windows tell a window manager (openbox): full-screen, owners, titles.
add_test(NAME e2e_desktop_windows
    COMMAND bash ${e2e_dir}/desktop-windows.sh $<TARGET_FILE:ozmaila>)
set_tests_properties(e2e_desktop_windows PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 180 LABELS e2e)
# The teacher's choice: keep, remembered, the options, a change from outside.
add_test(NAME e2e_resolution_choice
    COMMAND bash ${e2e_dir}/resolution-choice.sh $<TARGET_FILE:ozmaila>)
# One copy per display, under openbox.
add_test(NAME e2e_one_copy COMMAND bash ${e2e_dir}/one-copy.sh $<TARGET_FILE:ozmaila>)
# Two X servers: -display names the one switched, guarded and locked, not DISPLAY's.
add_test(NAME e2e_display_option
    COMMAND bash ${e2e_dir}/display-option.sh $<TARGET_FILE:ozmaila>)
# No display at all: one line and exit status 1.
add_test(NAME e2e_no_display COMMAND bash ${e2e_dir}/no-display.sh $<TARGET_FILE:ozmaila>)
set_tests_properties(e2e_resolution_choice e2e_one_copy e2e_display_option e2e_no_display
    PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 180 LABELS e2e)
# Covered screens give back their pixels yet show whole when raised or returned to.
add_test(NAME e2e_covered_windows
    COMMAND bash ${e2e_dir}/covered-windows.sh $<TARGET_FILE:ozmaila>)
set_tests_properties(e2e_covered_windows PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 180 LABELS e2e)
