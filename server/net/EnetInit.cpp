/*
 * Starts ENet on first use and registers its shutdown for process exit.
 */
#include "server/net/EnetInit.h"

#include <cstdlib>

#include <enet/enet.h>

namespace server {

bool InitEnet() {
    // A failed first attempt is remembered too and not retried.
    static const bool ready = [] {
        if (enet_initialize() != 0) return false;
        std::atexit(enet_deinitialize);
        return true;
    }();
    return ready;
}

}  // namespace server
