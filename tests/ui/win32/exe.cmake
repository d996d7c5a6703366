# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

cmake_minimum_required(VERSION 3.25)

# Fails when malvora.exe imports a DLL that a bare Windows 10 or 11 does not have, or weighs more
# than 1.5 MB. Expects EXE and OBJDUMP (mingw-w64's objdump).
set(systeme ADVAPI32.DLL COMCTL32.DLL COMDLG32.DLL GDI32.DLL KERNEL32.DLL MSVCRT.DLL OLE32.DLL
            OLEACC.DLL OLEAUT32.DLL SHELL32.DLL SHLWAPI.DLL USER32.DLL UXTHEME.DLL VERSION.DLL WINMM.DLL
            WS2_32.DLL)
execute_process(COMMAND "${OBJDUMP}" -p "${EXE}" OUTPUT_VARIABLE entetes RESULT_VARIABLE resultat)
if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} cannot read ${EXE}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" lignes "${entetes}")
if(NOT lignes)
    message(FATAL_ERROR "no import found in ${EXE}")
endif()
foreach(ligne IN LISTS lignes)
    string(REPLACE "DLL Name: " "" dll "${ligne}")
    string(STRIP "${dll}" dll)
    string(TOUPPER "${dll}" nom)
    if(NOT nom IN_LIST systeme)
        message(FATAL_ERROR "malvora.exe imports ${dll}, which Windows does not ship")
    endif()
    list(APPEND importes ${dll})
endforeach()
file(SIZE "${EXE}" taille)
if(taille GREATER 1572864)
    message(FATAL_ERROR "malvora.exe weighs ${taille} bytes, over 1.5 MB")
endif()
message(STATUS "malvora.exe: ${taille} bytes, imports ${importes}")
