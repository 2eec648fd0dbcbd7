# Removes an installation from its prefix: cmake -DPREFIX=DIR -P cmake/uninstall.cmake (scripts/uninstall.sh
# DIR). Needs no build folder and no install manifest, so installations for every user and for one user
# can be made and removed in any order. Files that are not there are passed over; zephlora's own folders
# go once empty.
if(NOT PREFIX)
  message(FATAL_ERROR "usage: cmake -DPREFIX=DIR -P cmake/uninstall.cmake")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)
foreach(file ${INSTALLED_FILES})
  if(EXISTS "${PREFIX}/${file}" OR IS_SYMLINK "${PREFIX}/${file}")
    message(STATUS "Removing: ${PREFIX}/${file}")
    file(REMOVE "${PREFIX}/${file}")
  endif()
endforeach()
foreach(folder ${INSTALLED_OWN_DIRS})
  if(IS_DIRECTORY "${PREFIX}/${folder}")
    file(GLOB left "${PREFIX}/${folder}/*" "${PREFIX}/${folder}/.*")
    if(left)
      message(STATUS "Keeping ${PREFIX}/${folder}: it holds files not of this installation")
    else()
      message(STATUS "Removing: ${PREFIX}/${folder}")
      file(REMOVE_RECURSE "${PREFIX}/${folder}")  # empty
    endif()
  endif()
endforeach()
