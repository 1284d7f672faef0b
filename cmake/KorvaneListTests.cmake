# Run as a script after a test binary is linked: lists its cases and writes
# the CTest file with one entry per group of at most KV_GROUP_SIZE cases of one
# suite. The cases of an entry run in one process (each still on its own
# fresh database), so the engine and Qt start once per group instead of once
# per case; GoogleTest's output names every case, and a failure names its case.
#
#   cmake -DKV_EXECUTABLE=... -DKV_CTEST_FILE=... -DKV_GROUP_SIZE=n
#         -DKV_TEST_ENVIRONMENT=... -DKV_WORKING_DIRECTORY=... -P KorvaneListTests.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${KV_EXECUTABLE}" --gtest_list_tests
                WORKING_DIRECTORY "${KV_WORKING_DIRECTORY}"
                TIMEOUT 60
                OUTPUT_VARIABLE _out
                RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "cannot list the cases of ${KV_EXECUTABLE} (${_rc}):\n${_out}")
endif()

# Semicolons and brackets are list syntax to CMake; no case name has them,
# but a parameter comment may, and comments are cut off anyway.
string(REPLACE ";" "" _out "${_out}")
string(REPLACE "[" "" _out "${_out}")
string(REPLACE "]" "" _out "${_out}")
string(REPLACE "\n" ";" _lines "${_out}")

set(_suites)
set(_suite "")
foreach(_line IN LISTS _lines)
  string(REGEX REPLACE " *#.*$" "" _line "${_line}")
  if(_line STREQUAL "")
    continue()
  endif()
  if(_line MATCHES "^  ")
    string(STRIP "${_line}" _case)
    if(_suite STREQUAL "" OR _case MATCHES "^DISABLED_" OR _suite MATCHES "(^|/)DISABLED_")
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "${_suite}" _key)
    list(APPEND _cases_${_key} "${_suite}.${_case}")
  elseif(_line MATCHES "^([^ ]+)\\.$")
    set(_suite "${CMAKE_MATCH_1}")
    list(APPEND _suites "${_suite}")
  endif()
endforeach()
list(REMOVE_DUPLICATES _suites)

set(_script "")
foreach(_suite IN LISTS _suites)
  string(MAKE_C_IDENTIFIER "${_suite}" _key)
  set(_cases ${_cases_${_key}})
  list(LENGTH _cases _n)
  if(_n EQUAL 0)
    continue()
  endif()
  math(EXPR _groups "(${_n} + ${KV_GROUP_SIZE} - 1) / ${KV_GROUP_SIZE}")
  # Groups of even size: 13 cases in groups of 8 become 7 and 6.
  math(EXPR _size "(${_n} + ${_groups} - 1) / ${_groups}")
  set(_group 0)
  while(_cases)
    math(EXPR _group "${_group} + 1")
    set(_these)
    foreach(_i RANGE 1 ${_size})
      if(NOT _cases)
        break()
      endif()
      list(POP_FRONT _cases _c)
      list(APPEND _these "${_c}")
    endforeach()
    list(JOIN _these ":" _filter)
    if(_groups EQUAL 1)
      set(_name "${_suite}")
    else()
      set(_name "${_suite}#${_group}")
    endif()
    string(APPEND _script
      "add_test([==[${_name}]==] [==[${KV_EXECUTABLE}]==] [==[--gtest_filter=${_filter}]==])\n"
      "set_tests_properties([==[${_name}]==] PROPERTIES WORKING_DIRECTORY [==[${KV_WORKING_DIRECTORY}]==]"
      " ENVIRONMENT [==[${KV_TEST_ENVIRONMENT}]==])\n")
  endwhile()
endforeach()

file(WRITE "${KV_CTEST_FILE}" "${_script}")
