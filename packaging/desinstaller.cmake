# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

# Undoes `cmake --install` of the build tree CONSTRUCTION: removes the files it installed, then the
# folders it created, deepest first, that are left empty. Folders that were there before stay.
#   cmake -DCONSTRUCTION=<build tree> -P desinstaller.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS "${CONSTRUCTION}/install_manifest.txt")
    message(FATAL_ERROR "nothing to uninstall: ${CONSTRUCTION}/install_manifest.txt is missing")
endif()

file(STRINGS "${CONSTRUCTION}/install_manifest.txt" fichiers)
foreach(fichier IN LISTS fichiers)
    if(EXISTS "${fichier}" OR IS_SYMLINK "${fichier}")
        file(REMOVE "${fichier}")
        message(STATUS "Removed: ${fichier}")
    endif()
endforeach()

set(dossiers "")
if(EXISTS "${CONSTRUCTION}/install_dossiers.txt")
    file(STRINGS "${CONSTRUCTION}/install_dossiers.txt" dossiers)
endif()
# A folder sorts before everything inside it, so the reverse order empties children first.
list(SORT dossiers)
list(REVERSE dossiers)
foreach(dossier IN LISTS dossiers)
    if(IS_DIRECTORY "${dossier}")
        file(GLOB contenu LIST_DIRECTORIES true "${dossier}/*" "${dossier}/.*")
        if(contenu STREQUAL "")
            file(REMOVE_RECURSE "${dossier}")
            message(STATUS "Removed: ${dossier}/")
        endif()
    endif()
endforeach()
file(REMOVE "${CONSTRUCTION}/install_manifest.txt" "${CONSTRUCTION}/install_dossiers.txt")
