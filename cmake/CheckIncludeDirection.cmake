# Checks that includes point down the layers: a source file may include its own folder's headers and
# those of folders in strictly earlier groups, never a peer's or a later group's, and nothing in the
# game may reach an engine backend (GL, SDL). The compiler accepts an upward include without a word,
# and one is enough to tie a lower layer to everything above it; this check is what keeps the engine
# testable headless and the game free of any graphics or windowing API.
#
#   cmake -DROOT=<source root> -DLAYERS=<groups> -P cmake/CheckIncludeDirection.cmake
#
# LAYERS holds the groups in include order, separated by ',' (';' works too, but does not survive an
# add_test argument); the folders of one group are peers, separated by '|', each a path from ROOT:
#   engine/core,engine/physics|engine/render,engine/app,game/core
# A sub-folder belongs to its folder's layer. Only the top folders named in LAYERS are scanned.

cmake_minimum_required(VERSION 3.25)

if(NOT IS_DIRECTORY "${ROOT}" OR "${LAYERS}" STREQUAL "")
  message(FATAL_ERROR "usage: cmake -DROOT=<source root> -DLAYERS=<groups> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

# Sets rank_of_<folder> to the index of the folder's group, and scanned_roots to the top folders.
function(read_layers)
  string(REPLACE "," ";" groups "${LAYERS}")
  set(rank 0)
  set(roots)
  foreach(group IN LISTS groups)
    string(REPLACE "|" ";" folders "${group}")
    foreach(folder IN LISTS folders)
      if(DEFINED "rank_of_${folder}")
        message(FATAL_ERROR "${folder} is listed twice in LAYERS")
      endif()
      set("rank_of_${folder}" ${rank} PARENT_SCOPE)
      string(REGEX MATCH "^[^/]+" root "${folder}")
      list(APPEND roots ${root})
    endforeach()
    math(EXPR rank "${rank} + 1")
  endforeach()
  list(REMOVE_DUPLICATES roots)
  set(scanned_roots ${roots} PARENT_SCOPE)
endfunction()

# The layer folder a path lies in, or "" when it lies in none.
function(layer_of path out)
  get_filename_component(dir "${path}" DIRECTORY)
  while(NOT dir STREQUAL "" AND NOT DEFINED "rank_of_${dir}")
    get_filename_component(dir "${dir}" DIRECTORY)
  endwhile()
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# The folder to name for a path outside every layer: its first two levels, "engine/net/x.h" -> "engine/net".
function(unknown_folder_of path out)
  get_filename_component(dir "${path}" DIRECTORY)
  string(REGEX MATCH "^[^/]+(/[^/]+)?" folder "${dir}")
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

function(report text)
  set_property(GLOBAL APPEND PROPERTY include_direction_violations "${text}")
endfunction()

# Judges one include; shown is the header with its own brackets, as written.
function(check_include file line own header shown)
  string(REGEX MATCH "^[^/]+" own_root "${file}")
  if(own_root STREQUAL "game" AND header MATCHES "^(engine/[^/]+/(gl|sdl)/|SDL|epoxy/|GL/)")
    report("${file}:${line}: includes ${shown}, an engine backend, which the game must not use")
    return()
  endif()
  if(NOT header MATCHES "^(engine|game)/")
    return()
  endif()
  layer_of("${header}" theirs)
  if(theirs STREQUAL "")
    unknown_folder_of("${header}" folder)
    # The engine must never include the game, even before the game declares its layers.
    if(own_root STREQUAL "engine" AND folder MATCHES "^game(/|$)")
      report("${file}:${line}: includes ${shown} of ${folder}, which is not below ${own}")
    else()
      report("${file}:${line}: includes ${shown} of ${folder}, which is not a known layer")
    endif()
  elseif(rank_of_${theirs} GREATER rank_of_${own}
         OR (rank_of_${theirs} EQUAL rank_of_${own} AND NOT theirs STREQUAL own))
    report("${file}:${line}: includes ${shown} of ${theirs}, which is not below ${own}")
  endif()
endfunction()

# Walks the file's include lines, counting newlines only up to each one, which keeps a clean file cheap.
function(check_file file)
  layer_of("${file}" own)
  if(own STREQUAL "")
    unknown_folder_of("${file}" folder)
    report("${file}: lies in ${folder}, which is not a known layer")
    return()
  endif()
  file(READ "${ROOT}/${file}" rest)
  set(line 1)
  while(rest MATCHES "(^|\n)[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"\n]*)([>\"])")
    set(found "${CMAKE_MATCH_0}")
    set(header "${CMAKE_MATCH_3}")
    set(shown "${CMAKE_MATCH_2}${CMAKE_MATCH_3}${CMAKE_MATCH_4}")
    string(FIND "${rest}" "${found}" at)
    string(SUBSTRING "${rest}" 0 ${at} before)
    string(SUBSTRING "${found}" 0 1 first)
    string(REGEX REPLACE "[^\n]" "" newlines "${before}${first}")
    string(LENGTH "${newlines}" skipped)
    math(EXPR line "${line} + ${skipped}")
    check_include("${file}" ${line} "${own}" "${header}" "${shown}")
    string(LENGTH "${found}" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${rest}" ${at} -1 rest)
  endwhile()
endfunction()

read_layers()
set(files)
foreach(root IN LISTS scanned_roots)
  file(GLOB_RECURSE found RELATIVE "${ROOT}" "${ROOT}/${root}/*.h" "${ROOT}/${root}/*.cpp")
  list(APPEND files ${found})
endforeach()
list(SORT files)
list(LENGTH files file_count)
if(file_count EQUAL 0)
  message(FATAL_ERROR "no .h or .cpp files under ${scanned_roots} in ${ROOT}")
endif()

foreach(file IN LISTS files)
  check_file("${file}")
endforeach()

get_property(violations GLOBAL PROPERTY include_direction_violations)
list(LENGTH violations violation_count)
if(violation_count GREATER 0)
  list(JOIN violations "\n" text)
  message(NOTICE "${text}")
  message(FATAL_ERROR "${violation_count} violation(s) of the layer order in ${file_count} files")
endif()
message(STATUS "Include direction: ${file_count} files, every include points down the layers")
