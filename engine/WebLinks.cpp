/*
 * Keeps the opener in a function-local static, built at first use, so even another file's static
 * initialiser can install or call it.
 */
#include "engine/WebLinks.h"

#include <utility>

namespace engine {

namespace {

WebLinks::Opener& TheOpener() {
    static WebLinks::Opener opener;
    return opener;
}

}  // namespace

bool WebLinks::Open(const std::string& address) {
    const Opener& opener = TheOpener();
    return opener && opener(address);
}

bool WebLinks::CanOpen() {
    return static_cast<bool>(TheOpener());
}

void WebLinks::SetOpener(Opener opener) {
    TheOpener() = std::move(opener);
}

}  // namespace engine
