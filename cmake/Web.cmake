# The game as one web page, built with Emscripten:
#   emcmake cmake -S . -B build-web && cmake --build build-web
# makes build-web/tarvek2000.html, one file with the program, its script,
# fonts and icon inside, that opens from a USB stick (file://) as from any
# web server. Below the game the platform layer is the page's own
# (src/platform/web/); the game itself is the desktop's, unchanged.

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE MinSizeRel)
endif()

# fontTools (python3-fonttools) cuts the fonts down to the characters the
# game shows; Debian's python3 has it, another one on the PATH may not.
find_program(TARVEK_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(TARVEK_PYTHON NAMES python3 REQUIRED)

# Exceptions as JavaScript ones: wasm exceptions and Asyncify break the
# optimizer of Debian's Emscripten.
add_compile_options(-fexceptions)

set(web_dir ${PROJECT_SOURCE_DIR}/src/platform/web)
set(platform_web_sources
    ${web_dir}/Application.cpp
    ${web_dir}/Button.cpp
    ${web_dir}/Canvas.cpp
    ${web_dir}/Control.cpp
    ${web_dir}/Edit.cpp
    ${web_dir}/EventLoop.cpp
    ${web_dir}/Form.cpp
    ${web_dir}/Image.cpp
    ${web_dir}/Label.cpp
    ${web_dir}/Memo.cpp
    ${web_dir}/Page.cpp
    ${web_dir}/Panel.cpp
    ${web_dir}/Pixels.cpp
    ${web_dir}/Services.cpp
    ${web_dir}/TrackBar.cpp
    ${web_dir}/UpDown.cpp)

# The desktop's translations, as a table the page's Tr looks texts up in.
file(GLOB web_ts_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/*.ts)
set(translation_table ${CMAKE_BINARY_DIR}/TranslationTable.cpp)
add_custom_command(
  OUTPUT ${translation_table}
  COMMAND ${TARVEK_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/web/ts-to-cpp.py ${translation_table}
          ${web_ts_files}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/web/ts-to-cpp.py ${web_ts_files}
  COMMENT "Making the translation table from the .ts files"
  VERBATIM)

add_library(platform STATIC ${platform_common_sources} ${platform_web_sources}
                            ${translation_table})
target_link_libraries(platform PUBLIC runtime)

add_library(layout STATIC ${layout_sources})
target_link_libraries(layout PUBLIC platform)
add_library(game_windows STATIC ${game_window_sources})
target_link_libraries(game_windows PUBLIC game_core layout)
add_library(program_start STATIC src/frame/start/Startup.cpp src/frame/start/SettingRules.cpp)
target_link_libraries(program_start PUBLIC game_windows)

# The page around the program, with its fonts inside: Tahoma (Wine's) for
# the designs' sans-serif faces, as on the desktop, and the Liberation
# fonts that stand for Times New Roman and Courier New there.
set(TARVEK_WEB_FONTS
    "Tahoma=400=/usr/share/wine/fonts/tahoma.ttf"
    "Times New Roman=700=/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf"
    "Courier New=700=/usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf")
set(shell ${CMAKE_BINARY_DIR}/shell.html)
set(shell_template ${PROJECT_SOURCE_DIR}/src/frame/web/shell.html)
set(icon ${PROJECT_SOURCE_DIR}/data/icons/tarvek2000.svg)
set(font_files)
foreach(font ${TARVEK_WEB_FONTS})
  string(REGEX REPLACE "^[^=]*=[^=]*=" "" file ${font})
  list(APPEND font_files ${file})
endforeach()
add_custom_command(
  OUTPUT ${shell}
  COMMAND ${TARVEK_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/web/make-shell.py ${shell_template}
          ${shell} ${icon} ${TARVEK_WEB_FONTS}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/web/make-shell.py ${shell_template} ${icon} ${font_files}
  COMMENT "Putting the fonts and the icon into the page"
  VERBATIM)
add_custom_target(web_shell DEPENDS ${shell})

add_executable(tarvek2000 src/frame/web/main.cpp src/frame/web/Relayout.cpp)
target_link_libraries(tarvek2000 PRIVATE program_start)
add_dependencies(tarvek2000 web_shell)
set_target_properties(tarvek2000 PROPERTIES SUFFIX ".html" LINK_DEPENDS
                                            "${shell};${web_dir}/page.js")
target_link_options(
  tarvek2000
  PRIVATE
  -fexceptions
  -sASYNCIFY
  # Handlers run nested inside pauses, each nesting a level deeper.
  -sASYNCIFY_STACK_SIZE=131072
  "-sASYNCIFY_IMPORTS=['tarvek_wait']"
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sSINGLE_FILE=1
  -sMINIFY_HTML=0
  -sEXIT_RUNTIME=0
  --js-library
  ${web_dir}/page.js
  --shell-file
  ${shell})
