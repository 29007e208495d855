# The behaviour's table tests, one list for the Linux and the Windows build.
set(ZEL_BEHAVIOUR_TESTS
    ${CMAKE_CURRENT_LIST_DIR}/IpSettingBehaviourTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LanguageFacesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowBehaviourTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowPresenterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OctetPasteTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PortSettingsBehaviourTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PortSettingsPresenterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SendOutcomeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpokenNameTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WordingTest.cpp
)
