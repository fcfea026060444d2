set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Fused multiply-adds would make one seed draw differently on different processors.
add_compile_options(-Wall -Wextra -Wpedantic -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12's straight-line vectoriser drops the rounding of a pair of doubles to single precision and back, as in
    # `Point{float(u), float(v)}`: the Release build would draw other noise than the sanitizer build (clang).
    add_compile_options(-fno-tree-slp-vectorize)
    # A unity build (the release preset's) compiles several sources as one unit. GCC bounds the growth by inlining of
    # a unit above `large-unit-insns` instructions, so that such a unit would inline less than its sources did one by
    # one, and draw slower.
    if(CMAKE_UNITY_BUILD)
        add_compile_options(--param=large-unit-insns=1000000)
    endif()
    # GCC starts collecting its garbage once its heap exceeds 128 MB (by default, at most), which a unit that reads a
    # precompiled header (100-250 MB) does from the start: from 512 MB on, it collects less often and compiles a tenth
    # faster, for up to 100 MB more memory.
    add_compile_options(--param=ggc-min-heapsize=524288)
endif()
# Designated initialisers leave out the members whose defaults they want.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang's own warnings of style, which GCC (the release build) has no counterpart of; the warnings that both
    # compilers know stay errors in the sanitizer build.
    add_compile_options(-Wno-unused-lambda-capture -Wno-potentially-evaluated-expression
                        -Wno-defaulted-function-deleted -Wno-unused-private-field -Wno-unused-const-variable
                        -Wno-self-assign-overloaded -Wno-self-move -Wno-unqualified-std-cast-call
                        -Wno-overloaded-virtual -Wno-inconsistent-missing-override -Wno-ambiguous-reversed-operator
                        -Wno-mismatched-tags -Wno-missing-braces -Wno-bitwise-instead-of-logical)
endif()

if(PENLOOM_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -Og -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()
# libFuzzer's coverage instrumentation, for what a fuzz target may link: the libraries outside Qt, the programs and
# the fuzz targets (penloom_finish_targets hands it out). The tests and the Qt libraries, which no fuzz target links,
# compile faster without.
set(penloom_coverage_options "")
if(PENLOOM_FUZZ)
    set(penloom_coverage_options -fsanitize=fuzzer-no-link)
endif()
# The tests build without optimisation: each test runs once, so compiling fast matters more.
set(penloom_test_options -O0)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # EXPECT_THROW and its kin call a function for its exception alone, which clang takes for a dropped result.
    list(APPEND penloom_test_options -Wno-unused-result)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout share one cache.
    # The sloppiness lets ccache serve what uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
