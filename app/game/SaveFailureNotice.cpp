#include "app/game/SaveFailureNotice.h"

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "core/services/FrontEndServices.h"
#include "engine/Files.h"

namespace SaveFailureNotice {
namespace {

struct Notices {
    std::mutex mutex;
    std::set<std::string> foldersTold;
    std::vector<std::string> pending;
};

Notices& TheNotices() {
    static Notices notices;
    return notices;
}

std::string MessageFor(const engine::Files::SaveFailure& failure) {
    const bool settings = failure.folder == engine::Files::ConfigPath() ||
                          failure.folder.starts_with(engine::Files::ConfigPath() + "/");
    return std::string(settings ? "Settings" : "Files") + " cannot be saved in " + failure.folder + " (" +
           failure.reason + ")";
}

}  // namespace

void Listen() {
    engine::Files::SetSaveFailureListener([](const engine::Files::SaveFailure& failure) {
        Notices& notices = TheNotices();
        std::lock_guard lock(notices.mutex);
        if (notices.foldersTold.insert(failure.folder).second) notices.pending.push_back(MessageFor(failure));
    });
}

void Stop() {
    engine::Files::SetSaveFailureListener({});
    Notices& notices = TheNotices();
    std::lock_guard lock(notices.mutex);
    notices.foldersTold.clear();
    notices.pending.clear();
}

void ShowPending() {
    std::vector<std::string> messages;
    {
        Notices& notices = TheNotices();
        std::lock_guard lock(notices.mutex);
        messages.swap(notices.pending);
    }
    for (const std::string& message : messages) FrontEnd().ShowPopup(message);
}

}  // namespace SaveFailureNotice
