#pragma once
// The browser links of the menus: the community server's two invitations, the crowdfunding page
// and the two store pages. Each address is a setting; they open in the system browser.

#include <functional>
#include <string>

struct Links {
    Links() = delete;

    static inline std::string Discord = "https://beamfield.example/community";
    static inline std::string Secret = "https://beamfield.example/community/secret";
    static inline std::string KickStarter = "https://beamfield.example/backers";
    static inline std::string Itchio = "https://beamfield.example/store";
    static inline std::string Gamejolt = "https://beamfield.example/store/second";

    // Opens the address in the system browser (logged; failures too). Nothing without a display.
    static void Open(const std::string& address);
    // Replaces how addresses are opened (tests); null restores the browser.
    static void SetOpener(std::function<void(const std::string&)> opener);
};
