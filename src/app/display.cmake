# The display-mode layer, the alert sound, the signal guard and the guardian
# process.  Included from src/CMakeLists.txt after ozmaila_core is defined.

find_package(X11 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(CANBERRA REQUIRED IMPORTED_TARGET libcanberra)

set(display_dir ${CMAKE_CURRENT_LIST_DIR})

target_sources(ozmaila_core PRIVATE
    ${display_dir}/displaymode.cpp
    ${display_dir}/randrdisplay.cpp
    ${display_dir}/randrswitch.cpp
    ${display_dir}/virtualdisplay.cpp
    ${display_dir}/guardian.cpp
    ${display_dir}/alertsound.cpp
    ${display_dir}/signalguard.cpp)
target_link_libraries(ozmaila_core PUBLIC X11::X11 X11::Xrandr PkgConfig::CANBERRA)

# The guardian: plain Xlib, no Qt, built next to the program, which looks for it
# in its own folder.
add_executable(ozmaila-guardian
    ${display_dir}/guardian_main.cpp
    ${display_dir}/guardian.cpp
    ${display_dir}/randrswitch.cpp)
target_link_libraries(ozmaila-guardian PRIVATE X11::X11 X11::Xrandr)
add_dependencies(ozmaila_core ozmaila-guardian)
set_target_properties(ozmaila-guardian PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
