/*
 * Passes an address to a replaceable opener or, when none is set, to the system browser, logging
 * the request first either way.
 */
#include "frontend/credits/Links.h"

#include "engine/Log.h"
#include "engine/WebLinks.h"

namespace {

// A function-local static is built on first use, so SetOpener works even during another file's
// static initialisation.
std::function<void(const std::string&)>& Opener() {
    static std::function<void(const std::string&)> opener;
    return opener;
}

void OpenInBrowser(const std::string& address) {
    // A headless run has no desktop to open a browser on.
    if (!engine::WebLinks::CanOpen()) {
        engine::Log::Info("Not opening " + address + " without a display");
        return;
    }
    if (!engine::WebLinks::Open(address)) engine::Log::Warning("Opening " + address + " FAILED");
}

}  // namespace

void Links::Open(const std::string& address) {
    engine::Log::Info("Opening " + address);
    if (Opener()) {
        Opener()(address);
    } else {
        OpenInBrowser(address);
    }
}

void Links::SetOpener(std::function<void(const std::string&)> opener) {
    Opener() = std::move(opener);
}
