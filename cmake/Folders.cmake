# One library for each folder of src/ and one test program for each folder of tests/. Sources are found, not listed.

# The program folder as it ships, laid out inside the build folder.
set(KORVINE_PROGRAMMA ${PROJECT_BINARY_DIR}/programma)

# Makes the target `name`, which holds nothing but the given headers, precompiled for other targets to reuse.
function(korvine_precompile name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINK")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
    # ccache hashes this note in place of the precompiled file, which is large and differs from build to build.
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx${CMAKE_PCH_EXTENSION}.sum
         CONTENT "${arg_HEADERS} ${Qt6_VERSION} ${CMAKE_CXX_COMPILER_VERSION}")
endfunction()

set(KORVINE_HEADERS
    <algorithm> <array> <cmath> <functional> <map> <memory> <numbers> <optional> <ranges> <span> <string>
    <unordered_map> <variant> <vector> <QDateTime> <QDir> <QFile> <QHash> <QImage> <QPainter> <QString>
    <QStringList> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QLabel> <QLineEdit> <QPushButton>)
korvine_precompile(pch_sorgenti HEADERS ${KORVINE_HEADERS} LINK Qt6::Widgets)

# korvine_library(name [NO_QT] [LINK lower folders...] [PRIVATE outside libraries...])
# The library made of every source below the calling folder, main.cpp apart.
function(korvine_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NO_QT" "" "LINK;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_LINK} PRIVATE ${arg_PRIVATE})
    if(NOT arg_NO_QT)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(${name} REUSE_FROM pch_sorgenti)
    endif()
endfunction()

# korvine_tests(name [THREADS] [LINK further libraries...])
# The program test_<name>, made of every source of the calling folder. Each test runs in a process of its own.
# THREADS labels its tests `threads`: the code under test starts threads, which the thread sanitizer should watch.
function(korvine_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "THREADS" "" "LINK")
    set(labels)
    if(arg_THREADS)
        set(labels PROPERTIES LABELS threads)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(test_${name} ${sources})
    set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    target_link_libraries(test_${name} PRIVATE ${name} ${arg_LINK} test_support)
    target_precompile_headers(test_${name} REUSE_FROM pch_test)
    gtest_discover_tests(test_${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 ${labels})
endfunction()

# Adds every folder at most two levels down that has a CMake file, so that a new folder is listed nowhere.
function(korvine_add_folders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt */*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
