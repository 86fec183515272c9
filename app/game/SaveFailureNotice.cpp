/*
 * Collects failed saves from whichever thread reports them and turns them into popups later. The
 * listener set by Listen only queues a failure; ShowPending empties the queue and opens the popups
 * on its caller's thread. Both sides meet in one Notices object, guarded by its mutex.
 */
#include "app/game/SaveFailureNotice.h"

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/services/FrontEndServices.h"
#include "engine/Files.h"

namespace SaveFailureNotice {
namespace {

struct Notices {
    std::mutex mutex;
    std::set<std::string> foldersTold;
    std::vector<engine::Files::SaveFailure> pending;
};

Notices& TheNotices() {
    static Notices notices;
    return notices;
}

// In the language shown when the popup opens; the reason is the system's own words.
std::string MessageFor(const engine::Files::SaveFailure& failure) {
    // The added slash keeps a sibling folder out: with a config path of /a/conf, /a/conf/x matches
    // but /a/conf2 does not.
    const bool settings = failure.folder == engine::Files::ConfigPath() ||
                          failure.folder.starts_with(engine::Files::ConfigPath() + "/");
    const std::string& cannot = Constants::GetRandomString(settings ? RandomStrings::SettingsCannotBeSaved
                                                                    : RandomStrings::FilesCannotBeSaved);
    return cannot + " " + failure.folder + " (" + failure.reason + ")";
}

}  // namespace

void Listen() {
    engine::Files::SetSaveFailureListener([](const engine::Files::SaveFailure& failure) {
        Notices& notices = TheNotices();
        std::lock_guard lock(notices.mutex);
        // insert reports true only for a folder not yet in the set, so repeated failures there
        // queue nothing more, even after the popup was shown.
        if (notices.foldersTold.insert(failure.folder).second) notices.pending.push_back(failure);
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
    std::vector<engine::Files::SaveFailure> failures;
    {
        Notices& notices = TheNotices();
        std::lock_guard lock(notices.mutex);
        // The swap keeps the lock short: the popups open after it is released, so a save that
        // fails meanwhile can still be queued.
        failures.swap(notices.pending);
    }
    for (const engine::Files::SaveFailure& failure : failures) FrontEnd().ShowPopup(MessageFor(failure));
}

}  // namespace SaveFailureNotice
