# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

# Hands tests/ui/adresses.txt to a test target as the string `table_adresses`, in
# adresses_table.h, so that a test running under Wine reads no file of the source tree.
function(malvora_table_adresses cible)
    set(source ${PROJECT_SOURCE_DIR}/tests/ui/adresses.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} table)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/table_adresses/adresses_table.h
        CONTENT "// Made by the build from tests/ui/adresses.txt.\ninline constexpr char table_adresses[] = R\"table(@table@)table\";\n"
        @ONLY)
    target_include_directories(${cible} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/table_adresses
                                                ${PROJECT_SOURCE_DIR}/tests/ui)
endfunction()
