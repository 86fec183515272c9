#pragma once
// A process-wide slot for one service that a later subsystem provides. Each service interface has
// do-nothing defaults, so the interface itself is the null service used until a real one is
// installed.

#include <memory>

template <class Interface>
class Service {
public:
    static Interface& Get() { return current_ ? *current_ : null_; }
    static void Install(std::unique_ptr<Interface> service) { current_ = std::move(service); }
    static void Uninstall() { current_.reset(); }
    static bool Installed() { return current_ != nullptr; }

private:
    inline static Interface null_{};
    inline static std::unique_ptr<Interface> current_;
};
