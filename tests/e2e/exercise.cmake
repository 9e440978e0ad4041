# Exercise mode from the keyboard alone, on a real X server, with what the
# screen reader sees to read the drawn exercises and the marks read from the
# screen's pixels.
add_test(NAME e2e_exercise_keyboard
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/exercise-keyboard.sh
        $<TARGET_FILE:ozmaila> $<TARGET_FILE:ozmaila-pixels>)
set_tests_properties(e2e_exercise_keyboard PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 180 LABELS e2e)
