#pragma once
// What our ENet hosts change of ENet's own behaviour, before each service pass.

#include <enet/enet.h>

namespace server {

// In the second after any peer connected, ENet sends its bandwidth limits again to every connected
// peer: one reliable datagram each, all in one pass. Our hosts limit no bandwidth and every peer
// learnt that when it connected, so on a host with thousands of peers the repeat only stalls the
// loop for thousands of sends and as many acknowledgements (a 20-40 ms gap in every match it
// carries, once a second while players keep connecting).
inline void SkipBandwidthRepeat(ENetHost* host) { host->recalculateBandwidthLimits = 0; }

}  // namespace server
