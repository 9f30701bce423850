# The driver and the programs built on it: the benchmark, the tuning measure and the sweep of missing rows. None of this
# is linked into the game.

file(GLOB driver_sources CONFIGURE_DEPENDS tools/driver/*.cpp)
add_library(driver STATIC ${driver_sources})
target_include_directories(driver PUBLIC tools)
target_link_libraries(driver PUBLIC scenes platform PRIVATE nlohmann_json::nlohmann_json)
add_dependencies(driver content)

add_executable(wigglor-drive tools/drive.cpp)
target_link_libraries(wigglor-drive PRIVATE driver)

file(GLOB bench_sources CONFIGURE_DEPENDS tools/bench/*.cpp)
add_executable(wigglor-bench ${bench_sources} tests/support/temporary_folder.cpp)
target_include_directories(wigglor-bench PRIVATE tests)
target_link_libraries(wigglor-bench PRIVATE driver)

add_executable(wigglor-tune tools/tune/main.cpp tests/support/temporary_folder.cpp)
target_include_directories(wigglor-tune PRIVATE tests)
target_link_libraries(wigglor-tune PRIVATE driver)

file(GLOB rows_sources CONFIGURE_DEPENDS tools/rows/*.cpp)
add_executable(wigglor-rows ${rows_sources} tests/support/temporary_folder.cpp)
target_include_directories(wigglor-rows PRIVATE tests)
target_link_libraries(wigglor-rows PRIVATE driver nlohmann_json::nlohmann_json)
