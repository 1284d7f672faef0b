# Each folder of src/ is two static libraries:
#   kv_<name>        its root: engines, services, SQL, data modules. Qt Core, Gui
#                    and Sql at most; never Qt Widgets.
#   kv_<name>_forms  its windows, in forms/, on top of its root (platform keeps
#                    its own in gui/: kv_platform_gui).
#
# kv_subsystem(NAME [FOLDER dir] [BASE] [ROOT deps...] [USES roots...] [FORMS deps...]
#              [FORMS_DIR dir] [SHARED_FORMS] [RESOURCES folders...])
#   NAME          the library name without kv_ (finance_receivables for finance/receivables)
#   BASE          a layer under the business subsystems (platform, db, common,
#                 users, ui): every root may include and link it
#   ROOT          what the root links: lower base roots, Qt Core/Gui/Sql, Debian libraries
#   USES          the business roots this one may include and links, by name
#                 without kv_ (registries, finance_receivables); a business
#                 root not named here may be neither included nor linked
#   FORMS         what the forms link besides their own root and Qt Widgets:
#                 lower roots and the shared forms libraries only
#   SHARED_FORMS  the forms library is one that every other forms library may use
#                 (platform, db, ui, users); a business subsystem's forms are not,
#                 and are opened by other subsystems only through the table of
#                 registered forms
#   RESOURCES     folders of the subsystem's data files (bank-file layouts, XML
#                 schemas), built into its root: <folder>/x.txt of
#                 src/finance/bankfiles is ":/finance/bankfiles/<folder>/x.txt"
# kv_check_layers() runs at the end of the configure and fails it when a root's
# link closure reaches Qt Widgets or a forms library, when a forms library's
# closure reaches another business subsystem's forms, or when a library links
# a business root its subsystem does not declare in USES. It also writes
# kv_layers.manifest in the build folder, from which the layers test checks
# the includes of src/.
function(kv_subsystem name)
  cmake_parse_arguments(KV "SHARED_FORMS;BASE" "FORMS_DIR;FOLDER" "ROOT;FORMS;USES;RESOURCES" ${ARGN})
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
  _kv_subsystem_layers(${name} "${KV_BASE}" "${KV_USES}" "${KV_FORMS_DIR}" "${KV_SHARED_FORMS}")
  _kv_subsystem_resources(${name} "${KV_RESOURCES}")

  set(_forms kv_${name}_${KV_FORMS_DIR})
  if(EXISTS ${_dir}/${KV_FORMS_DIR})
    file(GLOB _fsrc CONFIGURE_DEPENDS ${_dir}/${KV_FORMS_DIR}/*.cpp ${_dir}/${KV_FORMS_DIR}/*.h
         ${_dir}/${KV_FORMS_DIR}/*.ui)
    # A forms folder that holds no source yet still makes its library, so
    # that what links it builds while the folder is filled.
    if(NOT _fsrc)
      set(_fsrc ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    add_library(${_forms} STATIC ${_fsrc})
    target_link_libraries(${_forms} PUBLIC kv_${name} Qt6::Widgets ${KV_FORMS})
    target_compile_options(${_forms} PRIVATE -Wall -Wextra)
    set_property(TARGET ${_forms} PROPERTY KV_FORMS_LIBRARY ON)
    set_property(TARGET ${_forms} PROPERTY KV_SHARED_FORMS ${KV_SHARED_FORMS})
    set_property(TARGET ${_forms} PROPERTY KV_DIRECT_FORMS_DEPS "${KV_FORMS}")
    set_property(GLOBAL APPEND PROPERTY KV_FORMS_LIBRARIES ${_forms})
  endif()
endfunction()

# What kv_check_layers needs of a subsystem, kept on its root; the declared
# business roots are linked too.
function(_kv_subsystem_layers name base uses forms_dir shared)
  file(RELATIVE_PATH _folder ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(_linked)
  foreach(_u ${uses})
    list(APPEND _linked kv_${_u})
  endforeach()
  if(_linked)
    target_link_libraries(kv_${name} PUBLIC ${_linked})
  endif()
  set_target_properties(kv_${name} PROPERTIES KV_SUBSYSTEM ${name} KV_BASE "${base}" KV_USES "${uses}"
                                              KV_FOLDER "${_folder}" KV_FORMS_DIR "${forms_dir}"
                                              KV_SHARED "${shared}")
endfunction()

# The data files of a subsystem's RESOURCES folders, built into its root under
# the subsystem's own folder name, the way the schema is built into db.
function(_kv_subsystem_resources name folders)
  if(NOT folders)
    return()
  endif()
  file(RELATIVE_PATH _prefix ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(_files)
  foreach(_f ${folders})
    if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_f})
      message(FATAL_ERROR "kv_${name}: the resource folder ${_f} does not exist in ${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${_f}/*)
    list(APPEND _files ${_found})
  endforeach()
  if(_files)
    qt_add_resources(kv_${name} kv_${name}_data PREFIX "/${_prefix}" BASE ${CMAKE_CURRENT_SOURCE_DIR}
                     FILES ${_files})
  endif()
endfunction()

# The names a link item stands for: itself, or every name inside a generator
# expression (over-counting a condition that may be false is the safe side of
# a layer rule).
function(_kv_link_items item out)
  if(item MATCHES "^\\$<")
    string(REGEX MATCHALL "[A-Za-z0-9_.+-]+::[A-Za-z0-9_]+|kv_[A-Za-z0-9_]+|[^;<>:$ ]*Qt[0-9]*Widgets[^;<>: ]*"
           _names "${item}")
    set(${out} ${_names} PARENT_SCOPE)
  else()
    set(${out} ${item} PARENT_SCOPE)
  endif()
endfunction()

# The libraries a target links, directly and through every library it links,
# imported ones (Qt's modules) included.
function(_kv_link_closure target out)
  set(_seen)
  set(_todo ${target})
  while(_todo)
    list(POP_FRONT _todo _t)
    if(TARGET ${_t})
      get_target_property(_alias ${_t} ALIASED_TARGET)
      if(_alias)
        set(_t ${_alias})
      endif()
    endif()
    if(_t IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${_t})
    if(NOT TARGET ${_t})
      continue()
    endif()
    get_target_property(_imported ${_t} IMPORTED)
    get_target_property(_type ${_t} TYPE)
    set(_libs)
    if(NOT _imported AND NOT _type STREQUAL "INTERFACE_LIBRARY")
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
      _kv_link_items("${_lib}" _items)
      list(APPEND _todo ${_items})
    endforeach()
  endwhile()
  list(REMOVE_ITEM _seen ${target})
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

# The libraries a target names itself, aliases resolved.
function(_kv_direct_links target out)
  set(_libs)
  foreach(_p LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(_l ${target} ${_p})
    if(_l)
      foreach(_lib ${_l})
        _kv_link_items("${_lib}" _items)
        foreach(_i ${_items})
          if(TARGET ${_i})
            get_target_property(_alias ${_i} ALIASED_TARGET)
            if(_alias)
              set(_i ${_alias})
            endif()
          endif()
          list(APPEND _libs ${_i})
        endforeach()
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _libs)
  set(${out} ${_libs} PARENT_SCOPE)
endfunction()

function(kv_check_layers)
  get_property(_roots GLOBAL PROPERTY KV_ROOTS)
  set(_business)
  foreach(_root ${_roots})
    get_target_property(_base ${_root} KV_BASE)
    if(NOT _base)
      list(APPEND _business ${_root})
    endif()
  endforeach()

  foreach(_root ${_roots})
    get_target_property(_name ${_root} KV_SUBSYSTEM)
    get_target_property(_uses ${_root} KV_USES)
    get_target_property(_formsdir ${_root} KV_FORMS_DIR)
    set(_forms kv_${_name}_${_formsdir})

    # A declared use must be a business root, and one that exists.
    foreach(_u ${_uses})
      if(NOT kv_${_u} IN_LIST _business)
        message(FATAL_ERROR "${_root} declares USES ${_u}, which is no business subsystem's root")
      endif()
    endforeach()

    _kv_link_closure(${_root} _closure)
    foreach(_t ${_closure})
      set(_isforms OFF)
      if(TARGET ${_t})
        get_target_property(_isforms ${_t} KV_FORMS_LIBRARY)
      endif()
      if(_t MATCHES "Qt[0-9]*(::)?Widgets" OR _isforms)
        message(FATAL_ERROR "${_root} is a root library and may not link ${_t}, directly or through "
                            "what it links: windows belong in its forms library")
      endif()
    endforeach()

    # Business roots are linked only when declared, by the root and by its forms.
    set(_own ${_root})
    if(TARGET ${_forms})
      list(APPEND _own ${_forms})
    endif()
    foreach(_lib ${_own})
      _kv_direct_links(${_lib} _direct)
      foreach(_d ${_direct})
        if(_d IN_LIST _business AND NOT _d STREQUAL _root)
          string(REGEX REPLACE "^kv_" "" _dn ${_d})
          if(NOT _dn IN_LIST _uses)
            message(FATAL_ERROR "${_lib} links ${_d}, a business root that kv_subsystem(${_name}) "
                                "does not declare in USES")
          endif()
        endif()
      endforeach()
    endforeach()

    # A forms library reaches no other business subsystem's forms, through anything.
    if(TARGET ${_forms})
      _kv_link_closure(${_forms} _fclosure)
      foreach(_t ${_fclosure})
        if(TARGET ${_t})
          get_target_property(_isforms ${_t} KV_FORMS_LIBRARY)
          get_target_property(_shared ${_t} KV_SHARED_FORMS)
          if(_isforms AND NOT _shared)
            message(FATAL_ERROR "${_forms} may not link ${_t}, directly or through what it links: another "
                                "subsystem's forms are opened through the table of registered forms")
          endif()
        endif()
      endforeach()
    endif()
  endforeach()
  _kv_write_layers_manifest()
endfunction()

# kv_layers.manifest: what the include scan of the layers test needs to know
# of each subsystem, and where Qt Widgets' headers are.
function(_kv_write_layers_manifest)
  set(_text "")
  # Print support sits on Widgets: its headers are as closed to a root.
  foreach(_qt Qt6::Widgets Qt6::PrintSupport)
    if(TARGET ${_qt})
      get_target_property(_dirs ${_qt} INTERFACE_INCLUDE_DIRECTORIES)
      foreach(_d ${_dirs})
        if(_d MATCHES "Qt(Widgets|PrintSupport)$")
          string(APPEND _text "widgets ${_d}\n")
        endif()
      endforeach()
    endif()
  endforeach()
  get_property(_roots GLOBAL PROPERTY KV_ROOTS)
  foreach(_root ${_roots})
    get_target_property(_name ${_root} KV_SUBSYSTEM)
    get_target_property(_folder ${_root} KV_FOLDER)
    get_target_property(_formsdir ${_root} KV_FORMS_DIR)
    get_target_property(_base ${_root} KV_BASE)
    get_target_property(_shared ${_root} KV_SHARED)
    get_target_property(_uses ${_root} KV_USES)
    set(_b business)
    if(_base)
      set(_b base)
    endif()
    set(_s private-forms)
    if(_shared)
      set(_s shared-forms)
    endif()
    string(REPLACE ";" "," _u "${_uses}")
    if(NOT _u)
      set(_u "-")
    endif()
    string(APPEND _text "subsystem ${_name} ${_folder} ${_formsdir} ${_b} ${_s} ${_u}\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/kv_layers.manifest "${_text}")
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
  kv_test_headers(${name})
  kv_test_groups(${name})
endfunction()
