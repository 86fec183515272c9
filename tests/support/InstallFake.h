#pragma once
// Installs a fake service for a test and hands back the fake, so the test can read what it saw.

#include <memory>

#include "core/services/Service.h"

template <class S, class Fake>
Fake* InstallFake() {
    auto fake = std::make_unique<Fake>();
    Fake* raw = fake.get();
    Service<S>::Install(std::move(fake));
    return raw;
}
