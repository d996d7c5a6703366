# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

# Fails when malvora.exe holds code from a library that LICENCES-TIERS.txt does not name, or when
# the zip does not carry those notices beside the program.
# Expects CARTE (the linker's map of malvora.exe), AVIS (LICENCES-TIERS.txt) and ZIP.
file(READ "${AVIS}" avis)
file(STRINGS "${CARTE}" lignes REGEX "\\.a\\(")
set(manquantes "")
set(vues "")
foreach(ligne IN LISTS lignes)
    # ".../libmingwex.a(lib64_libmingwex_a-gdtoa.o)": an archive and the member taken from it.
    if(NOT ligne MATCHES "([^/ ]+)\\.a\\(([^)]+)\\)")
        continue()
    endif()
    set(archive "${CMAKE_MATCH_1}")
    set(membre "${CMAKE_MATCH_2}")
    if(archive MATCHES "^libmalvora_")
        continue() # the game's own code
    endif()
    # Import stubs of a system DLL (libuser32s00004.o, libmsvcrt_defs00063.o) carry no code but a
    # jump to the DLL, which Windows provides.
    string(FIND "${membre}" "${archive}" position)
    if(position EQUAL 0)
        string(LENGTH "${archive}" longueur)
        string(SUBSTRING "${membre}" ${longueur} -1 reste)
        if(reste MATCHES "^(_def)?[hst][0-9]*\\.o$")
            continue()
        endif()
    endif()
    list(APPEND vues "${archive}")
    string(FIND "${avis}" "${archive}" position)
    if(position EQUAL -1)
        list(APPEND manquantes "${archive} (${membre})")
    endif()
endforeach()
list(REMOVE_DUPLICATES vues)
if(NOT vues)
    message(FATAL_ERROR "no library found in ${CARTE}: is it the linker's map?")
endif()
if(manquantes)
    list(REMOVE_DUPLICATES manquantes)
    string(REPLACE ";" "\n  " manquantes "${manquantes}")
    message(FATAL_ERROR "malvora.exe holds code that LICENCES-TIERS.txt does not name:\n  ${manquantes}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf "${ZIP}" OUTPUT_VARIABLE contenu
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "\n$" "" contenu "${contenu}")
string(REPLACE "\n" ";" contenu "${contenu}")
list(SORT contenu)
set(attendu Malvora/LICENCE.txt Malvora/LICENCES-TIERS.txt Malvora/LISEZMOI.txt Malvora/malvora.exe)
if(NOT contenu STREQUAL attendu)
    message(FATAL_ERROR "the zip holds '${contenu}', not '${attendu}'")
endif()
string(REPLACE ";" ", " vues "${vues}")
message(STATUS "the notices name every library in the exe: ${vues}")
