# Fails when a committed picture under resources/ differs from what the generator draws now.
# Expects OUTIL (the generator), SOURCE (resources/) and DESTINATION (a scratch folder).
file(REMOVE_RECURSE "${DESTINATION}")
file(MAKE_DIRECTORY "${DESTINATION}")
execute_process(COMMAND "${OUTIL}" "${DESTINATION}" RESULT_VARIABLE resultat)
if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${resultat}")
endif()
foreach(fichier fond.bmp fond@2x.bmp icone-16.png icone-32.png)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                    "${SOURCE}/${fichier}" "${DESTINATION}/${fichier}"
                    RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "resources/${fichier} is stale: rebuild the target 'ressources'")
    endif()
endforeach()
message(STATUS "resources/ matches the generator")
