# What makes a build cheaper, measured on this tree (README, development):
# a faster linker, precompiled Qt headers, ccache with what precompiled
# headers need, and debug information only when asked for.

# kv_choose_linker(): before the first target. KV_LINKER=auto takes mold, else
# lld, else the compiler's default; a name (mold, lld, bfd, gold) forces one.
set(KV_LINKER auto CACHE STRING "The linker: auto, mold, lld, gold, bfd or default")
function(kv_choose_linker)
  set(_linker ${KV_LINKER})
  if(_linker STREQUAL "auto")
    set(_linker default)
    foreach(_candidate mold lld)
      find_program(_found NAMES ld.${_candidate} ${_candidate} NO_CACHE)
      if(_found)
        set(_linker ${_candidate})
        break()
      endif()
    endforeach()
  endif()
  if(NOT _linker STREQUAL "default")
    add_link_options(-fuse-ld=${_linker})
  endif()
  message(STATUS "Linker: ${_linker}")
endfunction()

# kv_debug_information(): KV_DEBUG_INFO=full (-g, as the build type gives),
# lines (-g1: backtraces and gdb on a core show functions and lines) or none.
set(KV_DEBUG_INFO full CACHE STRING "Debug information: full, lines or none")
function(kv_debug_information)
  if(KV_DEBUG_INFO STREQUAL "full")
    return()
  endif()
  foreach(_lang C CXX)
    foreach(_type RELWITHDEBINFO DEBUG)
      set(_flags "${CMAKE_${_lang}_FLAGS_${_type}}")
      string(REGEX REPLACE "(^| )-g[0-9]?( |$)" " " _flags "${_flags}")
      if(KV_DEBUG_INFO STREQUAL "lines")
        string(APPEND _flags " -g1")
      endif()
      set(CMAKE_${_lang}_FLAGS_${_type} "${_flags}" PARENT_SCOPE)
    endforeach()
  endforeach()
endfunction()

# kv_compiler_cache(): ccache for every compile when it is installed, told to
# accept the precompiled headers (their defines and time macros are the same
# for every compile of one library) by the checksum kv_precompile_qt writes
# beside each, and to take paths inside the tree as relative ones, so that a
# fresh clone elsewhere on the machine (CI's) reuses what a build here
# compiled. Objects taken from the cache keep the debug information's
# compile directory of the build that made them. Depend mode: a miss takes
# the headers from the compiler's own dependency file instead of running the
# preprocessor once more.
function(kv_compiler_cache)
  find_program(KV_CCACHE ccache)
  find_program(KV_ENV env)
  if(NOT KV_CCACHE OR NOT KV_ENV)
    return()
  endif()
  set(_launcher ${KV_ENV} CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_PCH_EXTSUM=1
                CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${KV_CCACHE})
  foreach(_lang C CXX)
    if(NOT CMAKE_${_lang}_COMPILER_LAUNCHER OR CMAKE_${_lang}_COMPILER_LAUNCHER MATCHES "ccache$")
      set(CMAKE_${_lang}_COMPILER_LAUNCHER ${_launcher} PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# kv_precompile_qt(): after every target exists. Each library and test binary
# of the tree compiles the Qt headers its sources use most once, in a
# precompiled header that fits what it links: Qt Core, and Sql, Widgets and
# GoogleTest where it links them.
option(KV_PCH "Precompile the Qt headers of each library and test binary" ON)
function(kv_precompile_qt)
  if(NOT KV_PCH)
    return()
  endif()
  _kv_targets_below(${CMAKE_SOURCE_DIR} _targets)
  set(_pch ${CMAKE_SOURCE_DIR}/cmake/pch)
  foreach(_t ${_targets})
    get_target_property(_type ${_t} TYPE)
    if(NOT _type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(_sources ${_t} SOURCES)
    list(FILTER _sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH _sources _count)
    if(_count LESS 3)
      continue()  # a header compiled for one or two sources gains nothing
    endif()
    _kv_link_closure(${_t} _closure)
    if(NOT "Qt6::Core" IN_LIST _closure)
      continue()
    endif()
    set(_headers ${_pch}/qt_core.h)
    if("Qt6::Sql" IN_LIST _closure)
      list(APPEND _headers ${_pch}/qt_sql.h)
    endif()
    if("Qt6::Widgets" IN_LIST _closure)
      list(APPEND _headers ${_pch}/qt_widgets.h)
    endif()
    if("GTest::gtest" IN_LIST _closure OR "GTest::GTest" IN_LIST _closure)
      list(APPEND _headers ${_pch}/tests.h)
    endif()
    # One header per set, compiled once by a holder target and reused by
    # every target of that set: a copy per target cost ~200 MB of disk and a
    # compile each, for the same Qt headers and flags.
    # Named by the headers' names alone: another clone gets the same names.
    set(_names)
    foreach(_h ${_headers})
      get_filename_component(_n ${_h} NAME)
      list(APPEND _names ${_n})
    endforeach()
    string(REPLACE ";" "+" _key "${_names}")
    string(MD5 _key "${_key}")
    string(SUBSTRING ${_key} 0 8 _key)
    set(_holder kv_pch_${_key})
    if(NOT TARGET ${_holder})
      set(_empty ${CMAKE_BINARY_DIR}/pch/${_holder}.cpp)
      file(WRITE ${_empty} "")
      add_library(${_holder} OBJECT ${_empty})
      foreach(_lib Qt6::Core Qt6::Sql Qt6::Widgets GTest::gtest GTest::GTest)
        if(_lib IN_LIST _closure AND TARGET ${_lib})
          target_link_libraries(${_holder} PRIVATE ${_lib})
        endif()
      endforeach()
      target_compile_options(${_holder} PRIVATE -Wall -Wextra)
      target_precompile_headers(${_holder} PRIVATE ${_headers})
      # The compiled header itself is not worth a cache entry (~140 MB).
      set_target_properties(${_holder} PROPERTIES CXX_COMPILER_LAUNCHER "")
      _kv_pch_checksum(${_holder})
    endif()
    target_precompile_headers(${_t} REUSE_FROM ${_holder})
    if(TARGET ${_holder}_sum)
      add_dependencies(${_t} ${_holder}_sum)
    endif()
  endforeach()
endfunction()

# _kv_pch_checksum(holder): the checksum ccache reads in place of the holder's
# compiled header (cmake/PchChecksum.cmake says why), written after every
# compile of that header and before any source that uses it compiles.
function(_kv_pch_checksum holder)
  if(NOT KV_CCACHE OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  set(_dir ${CMAKE_BINARY_DIR}/CMakeFiles/${holder}.dir)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" _cfg)
  separate_arguments(_base UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${_cfg}}")
  list(APPEND _base ${CMAKE_CXX20_EXTENSION_COMPILE_OPTION} -fPIC)
  list(JOIN _base "|" _base)
  set(_defs "$<TARGET_PROPERTY:${holder},COMPILE_DEFINITIONS>")
  set(_incs "$<TARGET_PROPERTY:${holder},INCLUDE_DIRECTORIES>")
  set(_flags "${_base}$<$<BOOL:${_defs}>:|-D$<JOIN:${_defs},|-D>>$<$<BOOL:${_incs}>:|-I$<JOIN:${_incs},|-I>>")
  add_custom_command(
    OUTPUT ${_dir}/cmake_pch.hxx.gch.sum
    COMMAND ${CMAKE_COMMAND} -DCXX=${CMAKE_CXX_COMPILER} "-DFLAGS=${_flags}" -DHEADER=${_dir}/cmake_pch.hxx
            -DTOP=${CMAKE_SOURCE_DIR} -DBUILD=${CMAKE_BINARY_DIR} -DOUT=${_dir}/cmake_pch.hxx.gch.sum
            -P ${CMAKE_SOURCE_DIR}/cmake/PchChecksum.cmake
    DEPENDS ${_dir}/cmake_pch.hxx.gch ${CMAKE_SOURCE_DIR}/cmake/PchChecksum.cmake
    VERBATIM)
  add_custom_target(${holder}_sum DEPENDS ${_dir}/cmake_pch.hxx.gch.sum)
  add_dependencies(${holder}_sum ${holder})
endfunction()

function(_kv_targets_below dir out)
  get_property(_here DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_d ${_subdirs})
    _kv_targets_below(${_d} _below)
    list(APPEND _here ${_below})
  endforeach()
  set(${out} ${_here} PARENT_SCOPE)
endfunction()
