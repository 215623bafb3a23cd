# A few levels of the balance run with the bot's input noise, under the sanitizers: fails on any
# sanitizer report, an error logged, a run that does not end well, or resident memory that rises
# by more than MOST_RISE_MB from the end of the first level to the end of the last.
#   cmake -DPROGRAM=<snakelocks> -DLEVELS=5 -DMOST_RISE_MB=24 -P ShortSoak.cmake
execute_process(
  COMMAND ${PROGRAM} --headless --autoplay --levels ${LEVELS} --noise --seed 1
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE exit_code)
message("${output}")
if(output MATCHES "ERROR: [A-Za-z]+Sanitizer|runtime error:|SUMMARY: [A-Za-z]+Sanitizer")
  message(FATAL_ERROR "a sanitizer report")
endif()
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "exit code ${exit_code}")
endif()
if(NOT output MATCHES "snakelocks: ${LEVELS} levels played")
  message(FATAL_ERROR "not ${LEVELS} levels played")
endif()
if(NOT output MATCHES " frames, [0-9.]+ s of game time, [0-9]+ objects, 0 errors")
  message(FATAL_ERROR "errors were logged")
endif()
if(NOT output MATCHES "resident ([0-9]+) MB at level 1, ([0-9]+) MB at level ${LEVELS}")
  message(FATAL_ERROR "no resident size printed")
endif()
math(EXPR rise "${CMAKE_MATCH_2} - ${CMAKE_MATCH_1}")
if(rise GREATER MOST_RISE_MB)
  message(FATAL_ERROR "resident memory rose by ${rise} MB, more than ${MOST_RISE_MB} MB")
endif()
