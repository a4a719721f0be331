# Compiler settings, and the two functions with which every target is declared.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Fused multiply-adds would round the game's formulas differently from one processor to the next.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -ffp-contract=off -fvisibility=hidden)
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(COMMON_HEADERS <algorithm> <array> <functional> <map> <memory> <optional> <vector>
    <QAbstractListModel> <QMap> <QObject> <QPointF> <QPointer> <QStringList> <QVariant>)

# Sets `result` to the C++ files below the given folders of the current one.
function(sources_in result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE sources)
    list(TRANSFORM ARGN APPEND /*.h OUTPUT_VARIABLE headers)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${sources} ${headers})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Declares a static library and, without the suffix, the name under which it is linked. It is always linked whole,
# because conversation handlers, quest kinds and content checks register themselves and nothing refers to them.
function(whole_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LINKS;PRECOMPILE")
    add_library(${name}_objects STATIC ${ARG_SOURCES})
    set_target_properties(${name}_objects PROPERTIES AUTOMOC ON)
    target_link_libraries(${name}_objects PUBLIC ${ARG_LINKS})
    target_precompile_headers(${name}_objects PRIVATE ${COMMON_HEADERS} ${ARG_PRECOMPILE})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_objects>)
endfunction()
