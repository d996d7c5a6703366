# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

cmake_minimum_required(VERSION 3.25)

# Fails unless malvora.exe asks Windows for ASLR (dynamic base, high-entropy addresses), DEP and
# terminal-server awareness, carries no link time in its header, and unless the game's own code
# (the archives OBJETS) calls the stack protector. Expects EXE, OBJDUMP, NM and OBJETS.
execute_process(COMMAND "${OBJDUMP}" -p "${EXE}" OUTPUT_VARIABLE entetes RESULT_VARIABLE resultat)
if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} cannot read ${EXE}")
endif()
string(REGEX MATCH "DllCharacteristics[^\n]*\n(\t\t\t\t\t[A-Z_]+\n)*" caracteristiques "${entetes}")
foreach(drapeau DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT TERMINAL_SERVICE_AWARE)
    if(NOT caracteristiques MATCHES "\t${drapeau}\n")
        message(FATAL_ERROR "malvora.exe lacks ${drapeau}:\n${caracteristiques}")
    endif()
endforeach()
string(REGEX MATCH "Time/Date[^\n]*" date "${entetes}")
if(NOT date MATCHES "1970")
    message(FATAL_ERROR "malvora.exe carries its link time: ${date}")
endif()

foreach(archive IN LISTS OBJETS)
    execute_process(COMMAND "${NM}" -u "${archive}" OUTPUT_VARIABLE symboles
                    RESULT_VARIABLE resultat)
    if(NOT resultat EQUAL 0 OR NOT symboles MATCHES "__stack_chk_fail")
        message(FATAL_ERROR "${archive} was compiled without the stack protector")
    endif()
endforeach()
message(STATUS "malvora.exe: ${caracteristiques}${date}")
