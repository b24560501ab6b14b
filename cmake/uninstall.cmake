# SPDX-License-Identifier: MIT
cmake_policy(VERSION 3.25)
# The uninstall target: removes every file that `cmake --install` of this
# build folder put in (its record, from cmake/install-record.cmake), then the
# folders that install made, where they are left empty; a folder that was
# there before, or that holds anything else, stays.
# Usage: cmake -Dsigflip_record=FILE -P uninstall.cmake
if(NOT EXISTS "${sigflip_record}")
  message(STATUS "Nothing to uninstall: nothing was installed from this build folder.")
  return()
endif()
include("${sigflip_record}")
foreach(file IN LISTS installed_files)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing: ${file}")
    file(REMOVE "${file}")
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
      message(FATAL_ERROR "Cannot remove ${file}; the rest is left as it is.")
    endif()
  else()
    message(STATUS "Already gone: ${file}")
  endif()
endforeach()
# Deepest first: a folder sorts after every one it lies in.
list(SORT installed_folders ORDER DESCENDING)
foreach(folder IN LISTS installed_folders)
  if(IS_DIRECTORY "${folder}")
    file(GLOB left LIST_DIRECTORIES true "${folder}/*")
    if(left STREQUAL "")
      message(STATUS "Removing: ${folder}/")
      file(REMOVE_RECURSE "${folder}")
    else()
      message(STATUS "Kept, not empty: ${folder}/")
    endif()
  endif()
endforeach()
file(REMOVE "${sigflip_record}")
