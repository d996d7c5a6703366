# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

# Hands the tables that every front-end's tests play alike to a test target, so that a test
# running under Wine reads no file of the source tree: tests/ui/adresses.txt as the string
# `table_adresses` in adresses_table.h, tests/ui/touches.txt as `table_touches` in
# touches_table.h.
function(malvora_tables_communes cible)
    foreach(nom adresses touches)
        set(source ${PROJECT_SOURCE_DIR}/tests/ui/${nom}.txt)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
        file(READ ${source} table)
        file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/tables_communes/${nom}_table.h
            CONTENT "// Made by the build from tests/ui/${nom}.txt.\ninline constexpr char table_${nom}[] = R\"table(@table@)table\";\n"
            @ONLY)
    endforeach()
    target_include_directories(${cible} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/tables_communes
                                                ${PROJECT_SOURCE_DIR}/tests/ui)
endfunction()
