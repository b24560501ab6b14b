# SPDX-License-Identifier: MIT
# Run by cpack after the files are staged and before they are packed.
cmake_policy(VERSION 3.25)
if(CPACK_GENERATOR STREQUAL "DEB")
  set(drop LICENSE)  # Debian has it as copyright
else()
  set(drop copyright changelog.gz)  # Debian's forms, for the .deb only
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(path IN LISTS staged)
  get_filename_component(name "${path}" NAME)
  get_filename_component(parent "${path}" DIRECTORY)
  if(name IN_LIST drop AND parent MATCHES "/doc/sigflip$")
    file(REMOVE "${path}")
  endif()
endforeach()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  # Every staged file and folder at SOURCE_DATE_EPOCH (tools/dist.sh: the
  # release's date).
  file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
  execute_process(COMMAND touch -h -d @$ENV{SOURCE_DATE_EPOCH}
                          "${CPACK_TEMPORARY_DIRECTORY}" ${staged})
endif()
