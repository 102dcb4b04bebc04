# Shared helpers for the project's targets.

set(CMAKE_AUTOMOC ON)

set(MBNQ_WARNINGS -Wall -Wextra -Werror -Wno-missing-field-initializers)
# In a unity batch every source counts as a header, so gcc would report each
# test fixture of an anonymous namespace as a header's type.
if(MBNQ_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND MBNQ_WARNINGS -Wno-subobject-linkage)
endif()

if(MBNQ_LIBFUZZER)
  # Coverage for libFuzzer in every library; the fuzz programs link its main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(MBNQ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # The sanitizers' data about each checked site makes a program's writable
  # data tens of megabytes of pointers. In a position-independent program
  # the loader rewrites every page of it at each start; at a fixed address
  # nothing needs rewriting, and the whole-program tests start hundreds of
  # programs. The sources stay position-independent (Qt asks for it).
  add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>")
  # gcc gives each undefined-behaviour check a record for its report, and
  # the address sanitizer registers every record as a global of its own:
  # six hundred thousand in the whole-program test host, registered at each
  # start and scanned for leaks at each exit. Trapping keeps every check
  # without the records; the address sanitizer reports the trap with its
  # stack (ASAN_OPTIONS=handle_sigill=1, as scripts/test sets). The vptr
  # check keeps its runtime and its full report.
  if(MBNQ_SANITIZE_TRAP)
    add_compile_options(-fsanitize-undefined-trap-on-error)
  endif()
endif()

include(CheckLinkerFlag)
set(mbnq_linker "")
# lld links a sanitized program in a third of the processor time of the GNU
# linker (the whole-program test host: 2.2 s instead of 6.0 s). Optimised
# builds keep the GNU linker: lld cannot read the engine's gcc link-time
# objects.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  check_linker_flag(CXX "-fuse-ld=lld" MBNQ_LINKER_LLD)
endif()
if(MBNQ_LINKER_LLD)
  add_link_options(-fuse-ld=lld)
  list(APPEND mbnq_linker -fuse-ld=lld)
endif()
# Sanitized programs carry millions of pointer relocations; packed, they take
# a fraction of the room. lld before version 15 knows no such option and
# only warns.
list(APPEND mbnq_linker -Wl,-z,pack-relative-relocs,--fatal-warnings)
check_linker_flag(CXX "${mbnq_linker}" MBNQ_LINKER_PACKS_RELATIVE)
if(MBNQ_LINKER_PACKS_RELATIVE)
  add_link_options(-Wl,-z,pack-relative-relocs)
endif()

# The tests' own code may be compiled at another optimisation level than the
# code under test (scripts/test: -O0, which compiles it a third faster; the
# sanitizers check it alike).
set(MBNQ_TEST_OPTIMIZE "" CACHE STRING "Optimisation option for the test programs' own sources")
# Likewise the Qt libraries (the client and the test peer): scripts/test
# compiles them at -Og, which takes a fifth to a third less time than -O1
# under the sanitizers; the engine, whose tests compute, keeps the build's.
set(MBNQ_QT_OPTIMIZE "" CACHE STRING "Optimisation option for the Qt libraries' sources")
# The engine's tests compute (whole games of thinks): scripts/test compiles
# the engine at -O2, whose thinks run faster under the sanitizers than at the
# build's -O1.
set(MBNQ_ENGINE_OPTIMIZE "" CACHE STRING "Optimisation option for the engine's sources in a debug build")
# gcc writes each address check inline; as a call to the sanitizer's runtime
# the same check compiles in a sixth less time (scripts/test: the Qt
# libraries and the test code, 650 of 4,200 processor seconds of a cold
# build), and the tests run no slower. The engine and the plain libraries
# without Qt (the games' rules, the codec), whose tests compute, keep their
# checks inline.
option(MBNQ_SANITIZE_CALLS "Compile the address checks of the Qt libraries and the test code as calls (gcc)" OFF)
if(MBNQ_SANITIZE AND MBNQ_SANITIZE_CALLS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND MBNQ_TEST_OPTIMIZE --param=asan-instrumentation-with-call-threshold=0)
  list(APPEND MBNQ_QT_OPTIMIZE --param=asan-instrumentation-with-call-threshold=0)
endif()

# Headers precompiled for every Qt target.
set(MBNQ_QT_PCH
  <QByteArray> <QString> <QStringList> <QList> <QHash> <QMap> <QObject>
  <QVariant> <QDateTime> <QFile> <QDir> <QTimer> <QPointer> <QDebug>
  <memory> <vector> <string> <functional> <algorithm> <optional> <cstdint>)
set(MBNQ_WIDGETS_PCH ${MBNQ_QT_PCH} <QWidget> <QPainter> <QImage> <QPixmap> <QColor>)

# A precompiled header takes over a hundred megabytes, so each kind of target
# shares one, built by a host target of its own: Qt libraries, widget
# libraries and Qt test programs (position-independent executables, hence an
# executable host).
function(mbnq_add_pch_hosts)
  set(host_source ${PROJECT_SOURCE_DIR}/cmake/pch_host.cpp)
  add_library(mbnq_pch_qt OBJECT ${host_source})
  target_link_libraries(mbnq_pch_qt PRIVATE Qt6::Core)
  target_precompile_headers(mbnq_pch_qt PRIVATE ${MBNQ_QT_PCH})
  add_library(mbnq_pch_widgets OBJECT ${host_source})
  target_link_libraries(mbnq_pch_widgets PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets)
  target_precompile_headers(mbnq_pch_widgets PRIVATE ${MBNQ_WIDGETS_PCH})
  foreach(host mbnq_pch_qt mbnq_pch_widgets)
    target_compile_options(${host} PRIVATE ${MBNQ_WARNINGS} ${MBNQ_QT_OPTIMIZE})
    set_target_properties(${host} PROPERTIES AUTOMOC OFF)
  endforeach()
  if(MBNQ_BUILD_TESTS)
    add_executable(mbnq_pch_test ${host_source})
    target_compile_options(mbnq_pch_test PRIVATE ${MBNQ_WARNINGS})
    target_link_libraries(mbnq_pch_test PRIVATE Qt6::Core GTest::gtest)
    target_compile_options(mbnq_pch_test PRIVATE ${MBNQ_TEST_OPTIMIZE})
    target_precompile_headers(mbnq_pch_test PRIVATE ${MBNQ_QT_PCH} <gtest/gtest.h>)
    set_target_properties(mbnq_pch_test PROPERTIES AUTOMOC OFF)
  endif()
endfunction()

# mbnq_add_library(<target> [QT|WIDGETS|PLAIN] [SHARED] SOURCES ... [DEPS ...])
#   QT      : a QtCore library (the default)
#   WIDGETS : uses QtGui/QtWidgets, precompiles the widget headers too
#   PLAIN   : no Qt at all (the engine)
function(mbnq_add_library target)
  cmake_parse_arguments(ARG "QT;WIDGETS;PLAIN;SHARED" "" "SOURCES;DEPS" ${ARGN})
  set(pch_host "")
  if(ARG_SHARED)
    add_library(${target} SHARED ${ARG_SOURCES})
  else()
    add_library(${target} STATIC ${ARG_SOURCES})
  endif()
  target_compile_options(${target} PRIVATE ${MBNQ_WARNINGS})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR})
  if(NOT ARG_PLAIN)
    target_compile_options(${target} PRIVATE ${MBNQ_QT_OPTIMIZE})
  endif()
  if(ARG_PLAIN)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  elseif(ARG_WIDGETS)
    target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
    set(pch_host mbnq_pch_widgets)
  else()
    target_link_libraries(${target} PUBLIC Qt6::Core)
    set(pch_host mbnq_pch_qt)
  endif()
  # A shared library may hide its symbols, which a shared header built for
  # the static ones does not match; ours are a file or two each.
  if(pch_host AND NOT ARG_SHARED)
    target_precompile_headers(${target} REUSE_FROM ${pch_host})
  endif()
  if(ARG_DEPS)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# mbnq_moc_if_needed(<target> <sources>...): moc runs for an executable only
# when its sources, or the headers of its folder, declare a Qt object; each
# moc pass otherwise costs a compile of nothing.
function(mbnq_moc_if_needed target)
  file(GLOB headers ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(source IN LISTS ARGN headers)
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(EXISTS "${path}")
      file(STRINGS "${path}" hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
      if(hits)
        return()
      endif()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# A test build only compiles the benchmarks and replays the fuzz corpora:
# their own sources are compiled as the tests' are, and those using Qt share
# the tests' precompiled header.
function(mbnq_as_test_code target uses_qt)
  if(MBNQ_BUILD_TESTS)
    target_compile_options(${target} PRIVATE ${MBNQ_TEST_OPTIMIZE})
    if(uses_qt)
      # The header holds GoogleTest's too, built with its definitions.
      target_link_libraries(${target} PRIVATE GTest::gtest)
      target_precompile_headers(${target} REUSE_FROM mbnq_pch_test)
    endif()
  endif()
endfunction()

# mbnq_add_test(<target> SOURCES ... [DEPS ...] [PLAIN|WIDGETS] [TIMEOUT s] [SHARDS n])
# One GoogleTest executable per folder, registered with CTest. Qt tests run
# headless (offscreen platform); WIDGETS makes the test's application a
# QApplication. PLAIN tests use no Qt at all. SHARDS splits a long program
# into n CTest tests (GoogleTest sharding) that run side by side.
function(mbnq_add_test target)
  cmake_parse_arguments(ARG "PLAIN;WIDGETS" "TIMEOUT;SHARDS" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_compile_options(${target} PRIVATE ${MBNQ_WARNINGS} ${MBNQ_TEST_OPTIMIZE})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock ${ARG_DEPS})
  if(NOT ARG_PLAIN)
    target_link_libraries(${target} PRIVATE Qt6::Core Qt6::Test mbnq_test_support)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp)
    if(ARG_WIDGETS)
      target_link_libraries(${target} PRIVATE Qt6::Widgets)
      target_compile_definitions(${target} PRIVATE MBNQ_TEST_WIDGETS)
    endif()
    target_precompile_headers(${target} REUSE_FROM mbnq_pch_test)
  else()
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  endif()
  mbnq_moc_if_needed(${target} ${ARG_SOURCES})
  # Test sources keep their helpers in namespaces named after their files,
  # so they batch twice as wide: the five test programs with more than one
  # batch compile in about a tenth less time.
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE 32)
  # Long programs say so with their time limit; CTest starts them first so
  # that the short ones fill the cores around them.
  set(cost 0)
  if(ARG_TIMEOUT)
    set(cost ${ARG_TIMEOUT})
  else()
    set(ARG_TIMEOUT 600)
  endif()
  # The label names the program, so that scripts/test can build the programs
  # behind a set of tests before any of them exists.
  set(environment "QT_QPA_PLATFORM=offscreen;MBNQ_SOURCE_DIR=${PROJECT_SOURCE_DIR};MBNQ_SHARED_DIR=${PROJECT_SOURCE_DIR}/../shared")
  if(ARG_SHARDS AND ARG_SHARDS GREATER 1)
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last})
      add_test(NAME ${target}_${shard} COMMAND ${target} WORKING_DIRECTORY ${MBNQ_OUTPUT_DIR})
      set_tests_properties(${target}_${shard} PROPERTIES TIMEOUT ${ARG_TIMEOUT} COST ${cost} LABELS ${target}
        ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
    endforeach()
  else()
    add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${MBNQ_OUTPUT_DIR})
    set_tests_properties(${target} PROPERTIES TIMEOUT ${ARG_TIMEOUT} COST ${cost} LABELS ${target}
      ENVIRONMENT "${environment}")
  endif()
endfunction()

# mbnq_add_bench(<target> SOURCES ... [DEPS ...] [MAIN] [QT])
#   Google Benchmark executable; MAIN when the sources bring their own main(),
#   QT when they use Qt.
function(mbnq_add_bench target)
  cmake_parse_arguments(ARG "MAIN;QT" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_compile_options(${target} PRIVATE ${MBNQ_WARNINGS})
  mbnq_as_test_code(${target} ${ARG_QT})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  if(ARG_MAIN)
    target_link_libraries(${target} PRIVATE benchmark::benchmark)
  else()
    target_link_libraries(${target} PRIVATE benchmark::benchmark benchmark::benchmark_main)
  endif()
  mbnq_moc_if_needed(${target} ${ARG_SOURCES})
  set_property(GLOBAL APPEND PROPERTY MBNQ_BENCHMARKS ${target})
endfunction()
