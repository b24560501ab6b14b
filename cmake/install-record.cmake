# SPDX-License-Identifier: MIT
cmake_policy(VERSION 3.25)
# Run by `cmake --install`: keeps, in the build folder, what the install put
# in, for the uninstall target (cmake/uninstall.cmake). With `folders`,
# before anything is copied, the install's folders that do not exist yet
# (these are the ones the install makes); with `files`, after it, every file
# it copied. An earlier install's record is kept, less what is gone since.
# CMake's own install_manifest.txt is not enough: cpack's installs into its
# staging folder write it too, with the package's paths (/usr/bin/...).
# Set by the caller: sigflip_record (the record file), sigflip_mode and,
# for folders, sigflip_folders (the install's destinations).
if("${CMAKE_INSTALL_PREFIX}$ENV{DESTDIR}" MATCHES "/_CPack_Packages/")
  return()  # cpack's staging, removed with the package made
endif()
set(installed_files "")
set(installed_folders "")
if(EXISTS "${sigflip_record}")
  include("${sigflip_record}")
endif()
set(kept_files "")
foreach(file IN LISTS installed_files)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    list(APPEND kept_files "${file}")
  endif()
endforeach()
set(kept_folders "")
foreach(folder IN LISTS installed_folders)
  if(IS_DIRECTORY "${folder}")
    list(APPEND kept_folders "${folder}")
  endif()
endforeach()

if(sigflip_mode STREQUAL "folders")
  foreach(folder IN LISTS sigflip_folders)
    if(NOT IS_ABSOLUTE "${folder}")
      set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
    endif()
    set(folder "$ENV{DESTDIR}${folder}")
    cmake_path(NORMAL_PATH folder)
    string(REGEX REPLACE "(.)/$" "\\1" folder "${folder}")
    # The folder and each parent the install will have to make.
    while(NOT IS_DIRECTORY "${folder}")
      list(APPEND kept_folders "${folder}")
      get_filename_component(parent "${folder}" DIRECTORY)
      if(parent STREQUAL folder OR parent STREQUAL "")
        break()
      endif()
      set(folder "${parent}")
    endwhile()
  endforeach()
else()
  foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    list(APPEND kept_files "$ENV{DESTDIR}${file}")
  endforeach()
endif()
list(REMOVE_DUPLICATES kept_files)
list(REMOVE_DUPLICATES kept_folders)
file(WRITE "${sigflip_record}"
     "set(installed_files [==[${kept_files}]==])\nset(installed_folders [==[${kept_folders}]==])\n")
