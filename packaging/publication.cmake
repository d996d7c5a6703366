# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

# Run by CPack once the packages are made (CPACK_PACKAGE_FILES): copies them, the Windows
# downloads and the browser's page into one folder, CPACK_MALVORA_PUBLICATION, and lists their SHA-256 sums there in the
# format `sha256sum -c` reads.
set(dossier "${CPACK_MALVORA_PUBLICATION}")
file(REMOVE_RECURSE "${dossier}")
file(MAKE_DIRECTORY "${dossier}")

file(GLOB windows "${CPACK_MALVORA_WINDOWS}/malvora.exe" "${CPACK_MALVORA_WINDOWS}/*.msi"
     "${CPACK_MALVORA_WINDOWS}/*.zip")
if(NOT EXISTS "${CPACK_MALVORA_WINDOWS}/malvora.exe")
    message(FATAL_ERROR "no Windows program in ${CPACK_MALVORA_WINDOWS}: build and test it first")
endif()

if(NOT EXISTS "${CPACK_MALVORA_WEB}/malvora.html")
    message(FATAL_ERROR "no malvora.html in ${CPACK_MALVORA_WEB}: build and test it first")
endif()
list(APPEND windows "${CPACK_MALVORA_WEB}/malvora.html")

set(sommes "")
set(noms "")
foreach(fichier IN LISTS CPACK_PACKAGE_FILES windows)  # and the page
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
