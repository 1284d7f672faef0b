# Each folder of src/ is two static libraries:
#   kv_<name>        its root: engines, services, SQL, data modules. Qt Core, Gui
#                    and Sql at most; never Qt Widgets.
#   kv_<name>_forms  its windows, in forms/, on top of its root (platform keeps
#                    its own in gui/: kv_platform_gui).
#
# kv_subsystem(NAME [FOLDER dir] [ROOT deps...] [FORMS deps...] [FORMS_DIR dir] [SHARED_FORMS])
#   NAME          the library name without kv_ (finance_receivables for finance/receivables)
#   ROOT          what the root links: lower roots, Qt Core/Gui/Sql, Debian libraries
#   FORMS         what the forms link besides their own root and Qt Widgets:
#                 lower roots and the shared forms libraries only
#   SHARED_FORMS  the forms library is one that every other forms library may use
#                 (platform, db, ui, users); a business subsystem's forms are not,
#                 and are opened by other subsystems only through the table of
#                 registered forms
# kv_check_layers() runs at the end of the configure and fails it when a root's
# link closure reaches Qt Widgets or a forms library, or when a forms library
# links another subsystem's forms.
function(kv_subsystem name)
  cmake_parse_arguments(KV "SHARED_FORMS" "FORMS_DIR;FOLDER" "ROOT;FORMS" ${ARGN})
  if(NOT KV_FORMS_DIR)
    set(KV_FORMS_DIR forms)
  endif()
  set(_dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB _src CONFIGURE_DEPENDS ${_dir}/*.cpp ${_dir}/*.h)
  if(NOT _src)
    set(_src ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(kv_${name} STATIC ${_src})
  target_include_directories(kv_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(kv_${name} PUBLIC Qt6::Core ${KV_ROOT})
  target_compile_options(kv_${name} PRIVATE -Wall -Wextra)
  set_property(GLOBAL APPEND PROPERTY KV_ROOTS kv_${name})

  set(_forms kv_${name}_${KV_FORMS_DIR})
  if(EXISTS ${_dir}/${KV_FORMS_DIR})
    file(GLOB _fsrc CONFIGURE_DEPENDS ${_dir}/${KV_FORMS_DIR}/*.cpp ${_dir}/${KV_FORMS_DIR}/*.h
         ${_dir}/${KV_FORMS_DIR}/*.ui)
    add_library(${_forms} STATIC ${_fsrc})
    target_link_libraries(${_forms} PUBLIC kv_${name} Qt6::Widgets ${KV_FORMS})
    target_compile_options(${_forms} PRIVATE -Wall -Wextra)
    set_property(TARGET ${_forms} PROPERTY KV_FORMS_LIBRARY ON)
    set_property(TARGET ${_forms} PROPERTY KV_SHARED_FORMS ${KV_SHARED_FORMS})
    set_property(TARGET ${_forms} PROPERTY KV_DIRECT_FORMS_DEPS "${KV_FORMS}")
    set_property(GLOBAL APPEND PROPERTY KV_FORMS_LIBRARIES ${_forms})
  endif()
endfunction()

# The libraries a target links, directly and through every library it links.
function(_kv_link_closure target out)
  set(_seen)
  set(_todo ${target})
  while(_todo)
    list(POP_FRONT _todo _t)
    if(NOT TARGET ${_t})
      continue()
    endif()
    get_target_property(_alias ${_t} ALIASED_TARGET)
    if(_alias)
      set(_t ${_alias})
    endif()
    if(_t IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${_t})
    get_target_property(_imported ${_t} IMPORTED)
    set(_libs)
    if(NOT _imported)
      get_target_property(_l ${_t} LINK_LIBRARIES)
      if(_l)
        list(APPEND _libs ${_l})
      endif()
    endif()
    get_target_property(_il ${_t} INTERFACE_LINK_LIBRARIES)
    if(_il)
      list(APPEND _libs ${_il})
    endif()
    foreach(_lib ${_libs})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _lib "${_lib}")
      if(NOT _lib MATCHES "^\\$<")
        list(APPEND _todo ${_lib})
      endif()
    endforeach()
  endwhile()
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

function(kv_check_layers)
  get_property(_roots GLOBAL PROPERTY KV_ROOTS)
  foreach(_root ${_roots})
    _kv_link_closure(${_root} _closure)
    foreach(_t ${_closure})
      get_target_property(_isforms ${_t} KV_FORMS_LIBRARY)
      if(_t MATCHES "^Qt6?::Widgets$" OR _t STREQUAL "Qt6::Widgets" OR _isforms)
        message(FATAL_ERROR "${_root} is a root library and may not link ${_t}: "
                            "windows belong in its forms library")
      endif()
    endforeach()
  endforeach()
  get_property(_forms GLOBAL PROPERTY KV_FORMS_LIBRARIES)
  foreach(_f ${_forms})
    get_target_property(_deps ${_f} KV_DIRECT_FORMS_DEPS)
    foreach(_d ${_deps})
      if(TARGET ${_d})
        get_target_property(_isforms ${_d} KV_FORMS_LIBRARY)
        get_target_property(_shared ${_d} KV_SHARED_FORMS)
        if(_isforms AND NOT _shared)
          message(FATAL_ERROR "${_f} may not link ${_d}: another subsystem's forms are opened "
                              "through the table of registered forms")
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()

# kv_add_test(NAME DEPS...): one GoogleTest binary of every source in the current folder.
function(kv_add_test name)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE kv_testsupport ${ARGN} GTest::gtest GTest::gmock)
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  kv_test_groups(${name})
endfunction()
