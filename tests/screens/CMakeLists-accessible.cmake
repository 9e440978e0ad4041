# The accessibility test turns the platform's accessibility on, as a screen
# reader's arrival does, through Qt's platform interface.
find_package(Qt6 REQUIRED COMPONENTS Gui)
target_link_libraries(tst_accessible PRIVATE Qt6::GuiPrivate)
