# The program as a desktop application: its desktop files, the tree that
# `cmake --install` lays out, the installed program on a real X server, and the
# Debian packages dpkg-buildpackage builds.  Included from tests/CMakeLists.txt.
set(install_dir ${CMAKE_CURRENT_LIST_DIR}/../install)

add_test(NAME desktop_files
    COMMAND bash ${install_dir}/desktop-files.sh ${CMAKE_COMMAND} ${PROJECT_SOURCE_DIR}/data)
add_test(NAME install_tree
    COMMAND bash ${install_dir}/install-tree.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR}
        ${PROJECT_VERSION})
# Two whole package builds, compared with each other.
add_test(NAME package_deb
    COMMAND bash ${install_dir}/package.sh ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION})
set_tests_properties(package_deb PROPERTIES TIMEOUT 2400)
add_test(NAME e2e_installed_program
    COMMAND bash ${install_dir}/installed-program.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR})
set_tests_properties(e2e_installed_program PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 180 LABELS e2e)
