# The flags that depend on what a target is, and the precompiled headers. Targets fall into groups that compile with
# the same flags: libraries, unoptimised libraries, Qt libraries, tests and Qt tests. Each group's headers are compiled
# once, by a holder target of the group, and every target of the group reuses them. Only headers that seldom change
# belong here: a change to one rebuilds the whole group. GCC's precompiled headers are large (about 100 MB a group),
# but they spare each unit of the release build a second or more of parsing the standard library and Qt.
option(PENLOOM_PCH "Precompile the standard library, Qt and GoogleTest headers" ON)

set(penloom_pch_std
    <algorithm> <array> <atomic> <cassert> <charconv> <chrono> <climits> <cmath> <concepts> <cstddef> <cstdint>
    <cstdio> <cstdlib> <cstring> <deque> <exception> <filesystem> <fstream> <functional> <initializer_list> <limits>
    <map> <memory> <mutex> <numbers> <numeric> <optional> <random> <ranges> <set> <span> <stdexcept> <string>
    <string_view> <thread> <type_traits> <unordered_map> <unordered_set> <utility> <variant> <vector>)
set(penloom_pch_qt
    <QAbstractButton> <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QEvent> <QFormLayout>
    <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QPainter> <QPainterPath> <QPlainTextEdit> <QPointer> <QPushButton>
    <QScrollArea> <QSignalBlocker> <QToolButton> <QWidget>)
set(penloom_pch_test <gmock/gmock.h> <gtest/gtest.h>)

if(PENLOOM_PCH)
    # A precompiled header serves only translation units with its threading flag, and some libraries link threads.
    add_compile_options(-pthread)
    # Without the headers' times in the precompiled header, a fresh build tree compiles it to the same bytes, so
    # ccache finds what uses it. The header holds its own path, though: a checkout in another folder misses.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    else()
        # ccache reads a GCC precompiled header only through the preprocessed source's mark of it. GCC passes over a
        # precompiled header that does not fit a unit (other macros, other flags) in silence, and parses the headers
        # again: say so, so that the warnings as errors of a check catch it.
        add_compile_options(-fpch-preprocess -Winvalid-pch)
    endif()
endif()

# Every target made in `dir` and below.
function(penloom_targets_below dir result)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subdirs)
        penloom_targets_below(${sub} more)
        list(APPEND targets ${more})
    endforeach()
    set(${result} ${targets} PARENT_SCOPE)
endfunction()

# Whether `target` links Qt, directly or through the project's libraries.
function(penloom_links_qt target result)
    set(pending ${target})
    set(seen "")
    set(qt OFF)
    while(pending AND NOT qt)
        list(POP_FRONT pending current)
        if(current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(libraries ${current} LINK_LIBRARIES)
        if(NOT libraries)
            continue()
        endif()
        foreach(library IN LISTS libraries)
            if(library MATCHES "^Qt6::")
                set(qt ON)
            elseif(TARGET ${library})
                get_target_property(imported ${library} IMPORTED)
                if(NOT imported)
                    list(APPEND pending ${library})
                endif()
            endif()
        endforeach()
    endwhile()
    set(${result} ${qt} PARENT_SCOPE)
endfunction()

# A target of `kind` (library or test) that compiles the group's headers for the others with the group's `options`.
function(penloom_pch_holder name kind qt options)
    set(stub ${PROJECT_BINARY_DIR}/pch/${name}.cpp)
    file(CONFIGURE OUTPUT ${stub} CONTENT "int main() { return 0; }\n")
    set(headers ${penloom_pch_std})
    if(kind STREQUAL "test")
        add_executable(${name} EXCLUDE_FROM_ALL ${stub})
        target_link_libraries(${name} PRIVATE GTest::gmock)
        list(APPEND headers ${penloom_pch_test})
    else()
        add_library(${name} OBJECT ${stub})
    endif()
    target_compile_options(${name} PRIVATE ${options})
    if(qt)
        target_link_libraries(${name} PRIVATE Qt6::Widgets)
        list(APPEND headers ${penloom_pch_qt})
        if(kind STREQUAL "test")
            target_link_libraries(${name} PRIVATE penloom_qt_test)
            list(APPEND headers <QTest>)
        endif()
    endif()
    target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# Settles the flags of every library and test program of the project and gives it the precompiled headers of its
# group. Call once, after all targets exist.
#  - The libraries outside Qt get the fuzzing instrumentation: they are what a fuzz target may link.
#  - In the sanitizer build, the Qt libraries and those marked PENLOOM_UNOPTIMISED (views, view models, parameter
#    tables: code that the tests run little of) compile without optimisation, which halves their compile time.
function(penloom_finish_targets)
    penloom_targets_below(${PROJECT_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        get_target_property(kind ${target} PENLOOM_KIND)
        if(NOT kind)
            continue()
        endif()
        penloom_links_qt(${target} qt)
        set(group ${kind})
        if(qt)
            string(APPEND group _qt)
        endif()
        if(kind STREQUAL "test")
            set(options ${penloom_test_options})
        else()
            set(options "")
            if(NOT qt)
                list(APPEND options ${penloom_coverage_options})
            endif()
            get_target_property(unoptimised ${target} PENLOOM_UNOPTIMISED)
            if(PENLOOM_SANITIZE AND (qt OR unoptimised))
                list(APPEND options -O0)
                string(APPEND group _unoptimised)
            endif()
            target_compile_options(${target} PRIVATE ${options})
        endif()
        if(PENLOOM_PCH)
            set(holder penloom_pch_${group})
            if(NOT TARGET ${holder})
                penloom_pch_holder(${holder} ${kind} ${qt} "${options}")
            endif()
            target_precompile_headers(${target} REUSE_FROM ${holder})
        endif()
    endforeach()
endfunction()
