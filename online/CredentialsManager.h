#pragma once
// The one account remembered on this device for the account screen: its user name and the token
// the server issued at its last login, in an owner-only file "account" in the data folder. The
// password is never stored. A plain "creds" file of two lines (user name, password) left by an
// older game is read once: the password is kept in memory for this process only and the file is
// replaced by the token form at once.

#include <optional>
#include <string>

#include "online/BackendTypes.h"

struct CredentialsManager {
    CredentialsManager() = delete;

    static bool AreThereSavedCredentials();
    // None when nothing is saved or the file is unreadable (logged).
    static std::optional<Credentials> GetSavedCredentials();
    // Keeps the user name and token of creds; its password is dropped.
    static bool SaveCredentials(const Credentials& creds);

    // data folder + "/creds"
    static std::string GetSaveFilePath();
    static std::string AccountFilePath();

    // Forgets the password read from a legacy file (tests, account changes).
    static void ForgetPasswordInMemory();
};
