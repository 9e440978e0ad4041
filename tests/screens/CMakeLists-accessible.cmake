# The accessibility test turns the platform's accessibility on, as a screen
# reader's arrival does, through Qt's platform interface.
find_package(Qt6 REQUIRED COMPONENTS Gui)
# From Qt 6.9 on, the private parts are a package of their own.
if(Qt6_VERSION VERSION_GREATER_EQUAL 6.9)
    find_package(Qt6 REQUIRED COMPONENTS GuiPrivate)
endif()
target_link_libraries(tst_accessible PRIVATE Qt6::GuiPrivate)
