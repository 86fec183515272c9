# The backend server's libraries: server (protocol, store, accounts, matchmaking, relay; no
# networking) and server_net (the ENet host loop and a small protocol client on top of it).
file(GLOB_RECURSE server_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/server/*.cpp)
file(GLOB_RECURSE server_net_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/server/net/*.cpp)
list(REMOVE_ITEM server_sources ${server_net_sources})

add_library(server STATIC ${server_sources})
target_include_directories(server PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(server PUBLIC protocol SQLite::SQLite3 PkgConfig::PQ PkgConfig::SODIUM)

add_library(server_net STATIC ${server_net_sources})
target_link_libraries(server_net PUBLIC server PkgConfig::ENET)
