#pragma once
// The backend client the game runs with: ENet to the server chosen by BackendAddress, the
// device's identity kept in the data folder.

#include <functional>
#include <memory>
#include <optional>
#include <string>

class BackendClient;

struct OnlineBackend {
    OnlineBackend() = delete;

    static std::function<std::unique_ptr<BackendClient>()> Factory(const std::optional<std::string>& serverFlag);
    static std::string DeviceTokenPath();
};
