# Display-mode tests beyond the unit tests that tests/CMakeLists.txt picks up
# by their tst_ names.  Included from tests/CMakeLists.txt.

# The guardian test runs the real guardian executable.
if(TARGET tst_guardian)
    target_compile_definitions(tst_guardian PRIVATE
        GUARDIAN_PATH="$<TARGET_FILE:ozmaila-guardian>")
    add_dependencies(tst_guardian ozmaila-guardian)
endif()
