#pragma once
// The templates of the popup, the blocker and the credits panels: the thanks page with the change
// log, the thanks list and the links page with the feature list.

struct CreditsTemplates {
    CreditsTemplates() = delete;

    static constexpr const char* ThankRow = "OneThankRow";
    static constexpr const char* LogTitle = "ChangeLogTitle";
    static constexpr const char* LogPoints = "ChangeLogPoints";

    static void Register();
};
