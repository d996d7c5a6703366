# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

# Tests of the Windows build run under Wine (the toolchain's emulator), in a throwaway prefix
# inside the build tree with an X server of its own: a fixture prepares both once and takes them
# down after the last test.
set(MALVORA_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)

add_test(NAME Wine.Preparer COMMAND ${CMAKE_CURRENT_LIST_DIR}/prefixe preparer)
add_test(NAME Wine.Arreter COMMAND ${CMAKE_CURRENT_LIST_DIR}/prefixe arreter)
set_tests_properties(Wine.Preparer PROPERTIES FIXTURES_SETUP wine TIMEOUT 300
    ENVIRONMENT "WINEPREFIX=${MALVORA_WINEPREFIX}")
set_tests_properties(Wine.Arreter PROPERTIES FIXTURES_CLEANUP wine FIXTURES_REQUIRED maison
    ENVIRONMENT "WINEPREFIX=${MALVORA_WINEPREFIX}")
set_tests_properties(Wine.Preparer PROPERTIES FIXTURES_REQUIRED maison)

# Whatever runs under Wine leaves the user's home as it found it: a record before the prefix is
# made, compared once it is taken down.
set(MALVORA_RELEVE_MAISON ${CMAKE_BINARY_DIR}/maison.releve)
add_test(NAME Maison.Releve
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/maison photographier ${MALVORA_RELEVE_MAISON})
add_test(NAME Maison.WineTestsLeaveTheHomeFolderAsTheyFoundIt
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/maison comparer ${MALVORA_RELEVE_MAISON})
set_tests_properties(Maison.Releve PROPERTIES FIXTURES_SETUP maison)
set_tests_properties(Maison.WineTestsLeaveTheHomeFolderAsTheyFoundIt
    PROPERTIES FIXTURES_CLEANUP maison)

# Runs the given tests of the current folder in that prefix.
function(malvora_sous_wine)
    set_tests_properties(${ARGN} PROPERTIES FIXTURES_REQUIRED "wine;maison" TIMEOUT 300
        ENVIRONMENT "WINEPREFIX=${MALVORA_WINEPREFIX}")
endfunction()
