# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

# Run by CPack once the packages are made (CPACK_PACKAGE_FILES): copies them, the ARM packages, the
# Windows downloads and the browser's page into one folder, CPACK_MALVORA_PUBLICATION, and lists
# their SHA-256 sums there in the format `sha256sum -c` reads.
set(dossier "${CPACK_MALVORA_PUBLICATION}")
file(REMOVE_RECURSE "${dossier}")
file(MAKE_DIRECTORY "${dossier}")

file(GLOB autres "${CPACK_MALVORA_WINDOWS}/malvora.exe" "${CPACK_MALVORA_WINDOWS}/*.msi"
     "${CPACK_MALVORA_WINDOWS}/*.zip")
if(NOT EXISTS "${CPACK_MALVORA_WINDOWS}/malvora.exe")
    message(FATAL_ERROR "no Windows program in ${CPACK_MALVORA_WINDOWS}: build and test it first")
endif()

if(NOT EXISTS "${CPACK_MALVORA_WEB}/malvora.html")
    message(FATAL_ERROR "no malvora.html in ${CPACK_MALVORA_WEB}: build and test it first")
endif()
list(APPEND autres "${CPACK_MALVORA_WEB}/malvora.html")

foreach(arbre IN LISTS CPACK_MALVORA_ARM)
    get_filename_component(architecture "${arbre}" NAME)
    file(GLOB paquet "${arbre}/malvora_*_${architecture}.deb")
    if(NOT paquet)
        message(FATAL_ERROR "no ${architecture} package in ${arbre}: build and test it first")
    endif()
    list(APPEND autres ${paquet})
endforeach()

set(sommes "")
set(noms "")
foreach(fichier IN LISTS CPACK_PACKAGE_FILES autres)
    get_filename_component(nom "${fichier}" NAME)
    file(COPY_FILE "${fichier}" "${dossier}/${nom}")
    list(APPEND noms "${nom}")
endforeach()
list(SORT noms)
foreach(nom IN LISTS noms)
    file(SHA256 "${dossier}/${nom}" somme)
    string(APPEND sommes "${somme}  ${nom}\n")
endforeach()
file(WRITE "${dossier}/SHA256SUMS" "${sommes}")
message(STATUS "Release in ${dossier}:\n${sommes}")
