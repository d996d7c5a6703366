# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

# Installs the build tree CONSTRUCTION under a prefix that already holds other programs' files,
# checks what landed, uninstalls, and fails unless the prefix is exactly as it was before.
#   cmake -DCONSTRUCTION=<tree> -DPREFIXE=<folder> -DIDENTIFIANT=<id> -DBINDIR=<bin or games>
#         -DDESINSTALLER=<desinstaller.cmake> -P installation.cmake
cmake_minimum_required(VERSION 3.25)

function(arbre dossier resultat)
    file(GLOB_RECURSE chemins LIST_DIRECTORIES true RELATIVE "${dossier}" "${dossier}/*")
    list(SORT chemins)
    set(${resultat} "${chemins}" PARENT_SCOPE)
endfunction()

function(lancer)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE statut OUTPUT_VARIABLE sortie
                    ERROR_VARIABLE sortie)
    if(NOT statut EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed (${statut}):\n${sortie}")
    endif()
endfunction()

file(REMOVE_RECURSE "${PREFIXE}")
# Folders other packages share, some with files in them, some empty.
file(WRITE "${PREFIXE}/share/applications/autre.desktop" "[Desktop Entry]\n")
file(WRITE "${PREFIXE}/share/man/man1/autre.1" ".TH AUTRE 1\n")
file(MAKE_DIRECTORY "${PREFIXE}/share/icons/hicolor/48x48/apps" "${PREFIXE}/bin")
arbre("${PREFIXE}" avant)

lancer(${CMAKE_COMMAND} --install "${CONSTRUCTION}" --prefix "${PREFIXE}")
foreach(attendu ${BINDIR}/malvora
                share/applications/${IDENTIFIANT}.desktop
                share/metainfo/${IDENTIFIANT}.metainfo.xml
                share/icons/hicolor/48x48/apps/${IDENTIFIANT}.png
                share/icons/hicolor/scalable/apps/${IDENTIFIANT}.svg
                share/man/man6/malvora.6.gz
                share/doc/malvora/copyright)
    if(NOT EXISTS "${PREFIXE}/${attendu}")
        message(FATAL_ERROR "not installed: ${attendu}")
    endif()
endforeach()
file(STRINGS "${PREFIXE}/share/applications/${IDENTIFIANT}.desktop" entree)
foreach(ligne "Icon=${IDENTIFIANT}" "StartupWMClass=${IDENTIFIANT}")
    if(NOT ligne IN_LIST entree)
        message(FATAL_ERROR "the desktop entry lacks ${ligne}")
    endif()
endforeach()

lancer(${CMAKE_COMMAND} -DCONSTRUCTION=${CONSTRUCTION} -P ${DESINSTALLER})
arbre("${PREFIXE}" apres)
if(NOT avant STREQUAL apres)
    set(laisse "${apres}")
    list(REMOVE_ITEM laisse ${avant})
    set(enleve "${avant}")
    list(REMOVE_ITEM enleve ${apres})
    message(FATAL_ERROR "uninstalling left behind: ${laisse}\nand removed: ${enleve}")
endif()

# A prefix that does not exist yet, nor its parent, as ~/.local in a new home: uninstalling removes
# both, and the folder above them is as it was.
lancer(${CMAKE_COMMAND} --install "${CONSTRUCTION}" --prefix "${PREFIXE}/neuf/.local")
lancer(${CMAKE_COMMAND} -DCONSTRUCTION=${CONSTRUCTION} -P ${DESINSTALLER})
arbre("${PREFIXE}" apres)
if(NOT avant STREQUAL apres)
    message(FATAL_ERROR "uninstalling from a new prefix left behind: ${apres}")
endif()
file(REMOVE_RECURSE "${PREFIXE}")
