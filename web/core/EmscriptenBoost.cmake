# The Boost headers (libboost-dev) for the portable extended type in a
# WebAssembly build. Emscripten's toolchain finds nothing outside its own
# root, and the headers' folder, /usr/include, also holds the build
# machine's C headers, which must not reach a WebAssembly compile. So the
# build gets a folder of its own that holds only a link named boost, and
# FindBoost is pointed at it.
find_path(TESSARIN_BOOST_HEADERS boost/version.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
          DOC "Folder holding the Boost headers (boost/)")
if(NOT TESSARIN_BOOST_HEADERS)
    message(FATAL_ERROR "No Boost headers for the web core: scripts/install-deps web")
endif()
set(tessarin_boost_link_folder "${CMAKE_BINARY_DIR}/boost-headers")
file(MAKE_DIRECTORY "${tessarin_boost_link_folder}")
file(CREATE_LINK "${TESSARIN_BOOST_HEADERS}/boost" "${tessarin_boost_link_folder}/boost" SYMBOLIC)
set(Boost_INCLUDE_DIR "${tessarin_boost_link_folder}" CACHE PATH "Boost headers, boost/ alone" FORCE)
set(Boost_NO_BOOST_CMAKE ON)
