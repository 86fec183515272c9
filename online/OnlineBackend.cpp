/*
 * Supplies a factory that chooses the server address and builds the ENet client anew each time it
 * is run.
 */
#include "online/OnlineBackend.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "online/BackendAddress.h"
#include "online/EnetBackendClient.h"

std::function<std::unique_ptr<BackendClient>()> OnlineBackend::Factory(const std::optional<std::string>& serverFlag) {
    return [serverFlag]() -> std::unique_ptr<BackendClient> {
        const BackendAddress address = BackendAddress::Choose(serverFlag);
        engine::Log::Info("Backend server: " + address.Host + ":" + std::to_string(address.Port));
        // Made before the client is built, so the token's path already lies in an existing folder.
        engine::Files::CreateDirectory(engine::Files::PersistentDataPath());
        return std::make_unique<EnetBackendClient>(address.Host, address.Port, DeviceTokenPath());
    };
}

std::string OnlineBackend::DeviceTokenPath() {
    return engine::Files::Join(engine::Files::PersistentDataPath(), "device");
}
