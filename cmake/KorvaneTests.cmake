# kv_test_groups(TARGET): the CTest entries of a GoogleTest binary, one per group
# of at most KV_TEST_GROUP_SIZE cases of one suite (cmake/KorvaneListTests.cmake),
# listed after each link like gtest_discover_tests does.
set(KV_TEST_GROUP_SIZE 8 CACHE STRING "The most cases of one suite that run in one test process")

function(kv_test_groups target)
  set(_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_groups.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}"
            -DKV_EXECUTABLE=$<TARGET_FILE:${target}>
            -DKV_CTEST_FILE=${_file}
            -DKV_GROUP_SIZE=${KV_TEST_GROUP_SIZE}
            -DKV_WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}
            -DKV_TEST_ENVIRONMENT=QT_QPA_PLATFORM=offscreen
            -P "${PROJECT_SOURCE_DIR}/cmake/KorvaneListTests.cmake"
    BYPRODUCTS "${_file}"
    VERBATIM)
  set(_include "${CMAKE_CURRENT_BINARY_DIR}/${target}_groups_include.cmake")
  file(WRITE "${_include}"
       "if(EXISTS \"${_file}\")\n  include(\"${_file}\")\nelse()\n"
       "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_include}")
endfunction()
