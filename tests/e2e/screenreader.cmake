# The screen reader's view over AT-SPI, on a private D-Bus session with the
# accessibility bus, on a real X server.
add_test(NAME e2e_screenreader
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/screenreader.sh $<TARGET_FILE:ozmaila>)
set_tests_properties(e2e_screenreader PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 180 LABELS e2e)

# What Orca itself says, from the keyboard alone, in both languages.
add_test(NAME e2e_orca COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/orca.sh $<TARGET_FILE:ozmaila>)
set_tests_properties(e2e_orca PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300 LABELS e2e)
