set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Fused multiply-adds would make one seed draw differently on different processors.
add_compile_options(-Wall -Wextra -Wpedantic -ffp-contract=off)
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
if(PENLOOM_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
