# The translation files against the code: lupdate runs over the sources each
# translation is made from, as `update_translations` does, on copies of the
# files.  Included from tests/CMakeLists.txt.
list(JOIN OZMAILA_LUPDATE_OPTIONS " " lupdate_options)
target_compile_definitions(tst_translations PRIVATE
    OZMAILA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    OZMAILA_CMAKE="${CMAKE_COMMAND}"
    OZMAILA_LUPDATE="$<TARGET_FILE:Qt6::lupdate>"
    # Where qt_add_translations leaves what lupdate is to read, per library.
    OZMAILA_LUPDATE_PROJECTS="${PROJECT_BINARY_DIR}/src/.lupdate"
    OZMAILA_LUPDATE_PROJECT_SCRIPT="${Qt6LinguistTools_DIR}/GenerateLUpdateProject.cmake"
    OZMAILA_LUPDATE_OPTIONS="${lupdate_options}")
