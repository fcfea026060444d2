# Helpers that turn a folder into a target. A target's sources are the files in its folder and below, except for
# sub-folders that have a CMakeLists.txt of their own.

# The folders below `folder` that hold a CMakeLists.txt.
function(penloom_target_folders folder result)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
    list(TRANSFORM lists REPLACE "/CMakeLists.txt$" "")
    set(${result} ${lists} PARENT_SCOPE)
endfunction()

# Adds every folder, at any depth below the given ones, that holds a CMakeLists.txt.
function(penloom_add_subdirectories)
    foreach(root IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH root NORMALIZE)
        string(REGEX REPLACE "/$" "" root ${root})
        penloom_target_folders(${root} folders)
        foreach(folder IN LISTS folders)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

function(penloom_folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    penloom_target_folders(${CMAKE_CURRENT_SOURCE_DIR} nested)
    foreach(folder IN LISTS nested)
        file(GLOB_RECURSE foreign ${folder}/*)
        list(REMOVE_ITEM sources ${foreign})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# penloom_library(<name> [QT] [PUBLIC <library>...] [PRIVATE <library>...])
# A static library of the folder's sources, less main.cpp. QT runs moc over them.
function(penloom_library name)
    cmake_parse_arguments(arg "QT" "" "PUBLIC;PRIVATE" ${ARGN})
    penloom_folder_sources(sources)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    set_target_properties(${name} PROPERTIES AUTOMOC ${arg_QT} PENLOOM_KIND library)
endfunction()

# penloom_program(<name> <library>...): the folder's main.cpp as a program in bin/.
function(penloom_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_compile_options(${name} PRIVATE ${penloom_coverage_options})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    add_dependencies(${name} penloom_resources)
endfunction()

# penloom_resource(<file> <path>): copies a file to <path> of the built resources. For resources/CMakeLists.txt.
function(penloom_resource source path)
    set(copy ${PROJECT_BINARY_DIR}/share/penloom/${path})
    add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy} DEPENDS ${source} VERBATIM)
    target_sources(penloom_resources PRIVATE ${copy})
endfunction()

# penloom_tests([QT] <library>...): the folder's tests as the program tests/<path>_tests, where <path> is the
# folder's path below tests/ with "/" as "_" (tests/platform/net gives platform_net_tests), so names never collide.
# QT gives them an offscreen QApplication.
function(penloom_tests)
    cmake_parse_arguments(arg "QT" "" "" ${ARGN})
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/tests OUTPUT_VARIABLE folder)
    string(REPLACE "/" "_" name ${folder}_tests)
    penloom_folder_sources(sources)
    add_executable(${name} ${sources})
    set(main test_main)
    if(arg_QT)
        set(main test_main_qt)
    endif()
    target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} ${main})
    target_compile_options(${name} PRIVATE ${penloom_test_options})
    # A unity build batches a test program's sources like a library's, so their file-local names (fixtures, helpers,
    # constants, `using` aliases) must differ within the program too.
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests PENLOOM_KIND test)
    add_dependencies(${name} penloom_resources)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()

# penloom_benchmarks(<library>...): adds the folder's benchmarks to penloom-bench.
function(penloom_benchmarks)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    if(NOT PENLOOM_BENCH_ONLY OR folder IN_LIST PENLOOM_BENCH_ONLY)
        penloom_folder_sources(sources)
        target_sources(penloom-bench PRIVATE ${sources})
        target_link_libraries(penloom-bench PRIVATE ${ARGN})
    endif()
endfunction()

# penloom_fuzzer(<name> <library>...): fuzz/<name>_fuzzer.cpp, seeded from fuzz/corpus/<name>/.
function(penloom_fuzzer name)
    add_executable(${name}_fuzzer ${name}_fuzzer.cpp)
    target_compile_options(${name}_fuzzer PRIVATE ${penloom_coverage_options})
    target_link_libraries(${name}_fuzzer PRIVATE ${ARGN} fuzz_artifacts)
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    add_dependencies(${name}_fuzzer penloom_resources)
    add_dependencies(fuzzers ${name}_fuzzer)
endfunction()
