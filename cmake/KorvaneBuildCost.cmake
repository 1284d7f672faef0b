# What makes a build cheaper, measured on this tree (README, development):
# units of several sources, a faster linker, ccache that works across clones,
# and debug information only when asked for.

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
# take paths inside the tree as relative ones, so that a fresh clone
# elsewhere on the machine (CI's) reuses what a build here compiled (the
# units of kv_unity_build name their sources by relative paths for the same
# reason). Objects taken from the cache keep the debug information's compile
# directory of the build that made them. Depend mode: a miss takes
# the headers from the compiler's own dependency file instead of running the
# preprocessor once more.
function(kv_compiler_cache)
  find_program(KV_CCACHE ccache)
  find_program(KV_ENV env)
  if(NOT KV_CCACHE OR NOT KV_ENV)
    return()
  endif()
  # The sloppiness lets ccache take compiles that use the tests' precompiled
  # headers (kv_test_headers) instead of running every one of them again.
  set(_launcher ${KV_ENV} CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
                CCACHE_SLOPPINESS=pch_defines,time_macros ${KV_CCACHE})
  foreach(_lang C CXX)
    if(NOT CMAKE_${_lang}_COMPILER_LAUNCHER OR CMAKE_${_lang}_COMPILER_LAUNCHER MATCHES "ccache$")
      set(CMAKE_${_lang}_COMPILER_LAUNCHER ${_launcher} PARENT_SCOPE)
    endif()
  endforeach()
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

# kv_unity_build(): after every target exists. Each library and test binary
# compiles its sources in units of at most KV_UNITY_BATCH sources of one
# folder, so the Qt and GoogleTest headers are parsed once a unit instead of
# once a source. The units are written here rather than by CMake's own unity
# build: CMake's name every source by its absolute path, so a clone in
# another folder (CI's) would miss the compiler cache for every unit; ours
# include their sources by a path relative to the unit, the same in every
# clone whose build folder sits at the same place in the tree. A source
# that must stay alone is marked SKIP_UNITY_BUILD_INCLUSION where its target
# is defined, with a comment saying why.
option(KV_UNITY "Compile each library and test binary in units of several sources" ON)
set(KV_UNITY_BATCH 32 CACHE STRING "The most sources of one folder in one unit")
function(kv_unity_build)
  if(NOT KV_UNITY)
    return()
  endif()
  _kv_targets_below(${CMAKE_SOURCE_DIR} _targets)
  foreach(_t ${_targets})
    get_target_property(_type ${_t} TYPE)
    get_target_property(_imported ${_t} IMPORTED)
    if(_imported OR NOT _type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(_sources ${_t} SOURCES)
    get_target_property(_srcdir ${_t} SOURCE_DIR)
    set(_byfolder)
    set(_folders)
    foreach(_s ${_sources})
      if(NOT _s MATCHES "\\.cpp$" OR _s MATCHES "^\\$<")
        continue()
      endif()
      get_filename_component(_abs ${_s} ABSOLUTE BASE_DIR ${_srcdir})
      file(RELATIVE_PATH _in_tree ${CMAKE_SOURCE_DIR} ${_abs})
      if(_in_tree MATCHES "^\\.\\./")
        continue()  # generated in the build folder (resources, moc)
      endif()
      get_source_file_property(_skip ${_s} TARGET_DIRECTORY ${_t} SKIP_UNITY_BUILD_INCLUSION)
      if(_skip)
        continue()
      endif()
      get_filename_component(_folder ${_abs} DIRECTORY)
      string(MD5 _key ${_folder})
      if(NOT _key IN_LIST _folders)
        list(APPEND _folders ${_key})
        set(_in_${_key})
      endif()
      list(APPEND _in_${_key} ${_abs})
    endforeach()
    set(_dir ${CMAKE_BINARY_DIR}/unity/${_t})
    set(_units)
    set(_n 0)
    foreach(_key ${_folders})
      list(LENGTH _in_${_key} _count)
      if(_count LESS 2)
        continue()
      endif()
      list(SORT _in_${_key})
      set(_text "")
      set(_members)
      set(_i 0)
      foreach(_abs ${_in_${_key}} "")
        if(_abs)
          file(RELATIVE_PATH _rel ${_dir} ${_abs})
          string(APPEND _text "#include \"${_rel}\"\n")
          list(APPEND _members ${_abs})
          math(EXPR _i "${_i} + 1")
        endif()
        if(_i GREATER_EQUAL KV_UNITY_BATCH OR (NOT _abs AND _i GREATER 0))
          math(EXPR _n "${_n} + 1")
          set(_unit ${_dir}/unit_${_n}.cpp)
          # Written only when it changes, so a configure rebuilds nothing.
          file(WRITE ${_unit}.new "// Generated by kv_unity_build.\n${_text}")
          configure_file(${_unit}.new ${_unit} COPYONLY)
          file(REMOVE ${_unit}.new)
          list(APPEND _units ${_unit})
          set_source_files_properties(${_members} TARGET_DIRECTORY ${_t} PROPERTIES HEADER_FILE_ONLY ON)
          set(_text "")
          set(_members)
          set(_i 0)
        endif()
      endforeach()
    endforeach()
    # Units left from an earlier configure with other batches would only confuse a reader.
    file(GLOB _old ${_dir}/unit_*.cpp)
    foreach(_o ${_old})
      if(NOT _o IN_LIST _units)
        file(REMOVE ${_o})
      endif()
    endforeach()
    if(_units)
      target_sources(${_t} PRIVATE ${_units})
    endif()
  endforeach()
endfunction()

# kv_test_headers(TARGET): the test binary compiles with the headers most
# tests include (GoogleTest, the Qt widgets and classes they drive)
# precompiled once for every test binary, in kv_test_headers, whose compile
# flags are a test binary's. Parsing those headers was about a quarter of a
# test unit's compile. A binary whose flags differ from the precompiled
# header's (GCC says so under -Winvalid-pch) reads the headers as text again,
# so the build stays right either way. -DKV_PCH=OFF turns it off.
option(KV_PCH "Precompile the headers the libraries and test binaries share" ON)
set(KV_TEST_PCH_HEADERS
    <gtest/gtest.h> <functional> <memory> <optional>
    <QApplication> <QCheckBox> <QComboBox> <QDate> <QDialog> <QDir> <QFile> <QFileInfo> <QGroupBox>
    <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QPlainTextEdit> <QProcess>
    <QPushButton> <QRadioButton> <QRegularExpression> <QSpinBox> <QSqlError> <QSqlQuery> <QSqlRecord>
    <QTabWidget> <QTableWidget> <QTemporaryDir> <QToolButton>)
function(kv_test_headers target)
  if(NOT KV_PCH)
    return()
  endif()
  if(NOT TARGET kv_test_headers)
    add_library(kv_test_headers OBJECT ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    target_link_libraries(kv_test_headers PRIVATE kv_testsupport GTest::gtest GTest::gmock)
    target_compile_options(kv_test_headers PRIVATE -Wall -Wextra)
    target_precompile_headers(kv_test_headers PRIVATE ${KV_TEST_PCH_HEADERS})
  endif()
  target_precompile_headers(${target} REUSE_FROM kv_test_headers)
endfunction()

# kv_library_headers(): after every target exists. The libraries and programs
# of src/ and tools/ compile with the Qt headers their units include
# precompiled once for all of them: a root's in kv_root_headers (the Qt Core,
# Gui and Sql classes most of src/ includes), a library or program on Qt
# Widgets in kv_forms_headers (those and the widgets most forms include).
# The classes rather than whole modules: a unit loads the whole precompiled
# header, and the modules' one is two-thirds larger for no fewer seconds of a
# forms unit. A target whose flags differ from its precompiled header's reads
# the headers as text again (GCC says so under -Winvalid-pch), which fails
# where it lacks a module's folder; and nothing may rely on what the
# precompiled header brings: -DKV_PCH=OFF builds the same sources with none.
set(KV_ROOT_PCH_HEADERS
    <algorithm> <functional> <memory> <optional> <stdexcept> <vector>
    <QByteArray> <QCoreApplication> <QDate> <QDateTime> <QDir> <QEvent> <QFile> <QFileInfo> <QHash> <QImage>
    <QList> <QLocale> <QMap> <QObject> <QPair> <QPointer> <QRegularExpression> <QSet> <QSqlDatabase>
    <QSqlError> <QSqlQuery> <QSqlRecord> <QString> <QStringList> <QTime> <QTimer> <QVariant> <QVariantMap>)
set(KV_FORMS_PCH_HEADERS
    ${KV_ROOT_PCH_HEADERS}
    <QAbstractButton> <QAction> <QApplication> <QButtonGroup> <QCheckBox> <QCloseEvent> <QComboBox> <QDialog>
    <QFileDialog> <QFormLayout> <QGridLayout> <QGroupBox> <QHBoxLayout> <QHeaderView> <QIntValidator>
    <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QPainter> <QPlainTextEdit> <QProgressBar>
    <QPushButton> <QRadioButton> <QRegularExpressionValidator> <QSpinBox> <QStyle> <QTabWidget> <QTableView>
    <QTableWidget> <QToolButton> <QVBoxLayout> <QWidget>)
function(kv_library_headers)
  if(NOT KV_PCH)
    return()
  endif()
  # GCC refuses a precompiled header made with a macro the unit lacks, and
  # each Qt module linked defines its QT_<module>_LIB: the headers take only
  # Qt Core's, which every user has, and the other modules' folders.
  foreach(_kind ROOT FORMS)
    string(TOLOWER kv_${_kind}_headers _pch)
    add_library(${_pch} OBJECT ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    target_link_libraries(${_pch} PRIVATE Qt6::Core)
    target_compile_options(${_pch} PRIVATE -Wall -Wextra)
    target_precompile_headers(${_pch} PRIVATE ${KV_${_kind}_PCH_HEADERS})
  endforeach()
  foreach(_module Gui Sql)
    target_include_directories(kv_root_headers SYSTEM PRIVATE $<TARGET_PROPERTY:Qt6::${_module},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  foreach(_module Gui Sql Widgets)
    target_include_directories(kv_forms_headers SYSTEM PRIVATE $<TARGET_PROPERTY:Qt6::${_module},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  _kv_targets_below(${CMAKE_SOURCE_DIR} _targets)
  foreach(_t ${_targets})
    get_target_property(_srcdir ${_t} SOURCE_DIR)
    file(RELATIVE_PATH _in_tree ${CMAKE_SOURCE_DIR} ${_srcdir})
    if(NOT _in_tree MATCHES "^(src|tools)/")
      continue()
    endif()
    get_target_property(_type ${_t} TYPE)
    get_target_property(_imported ${_t} IMPORTED)
    get_target_property(_own ${_t} PRECOMPILE_HEADERS_REUSE_FROM)
    if(_imported OR _own OR NOT _type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$")
      continue()
    endif()
    _kv_link_closure(${_t} _closure)
    # A target without Qt has no way to the headers if the precompiled one
    # does not fit.
    set(_from)
    foreach(_l ${_closure})
      if(_l MATCHES "Qt[0-9]*(::)?Widgets")
        set(_from kv_forms_headers)
        break()
      elseif(_l MATCHES "Qt[0-9]*(::)?Core")
        set(_from kv_root_headers)
      endif()
    endforeach()
    if(_from)
      target_precompile_headers(${_t} REUSE_FROM ${_from})
    endif()
  endforeach()
endfunction()
