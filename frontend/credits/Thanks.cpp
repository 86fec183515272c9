/*
 * Runs the credits pages: button presses become menu delegate calls, and the people page builds
 * its list by copying one template row for each entry of two fixed tables. Each copy is filled
 * through its row component, which removes whichever text is empty. The tables are built on first
 * use and handed out by reference.
 */
#include "frontend/credits/Thanks.h"

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "frontend/menus/MenuDelegates.h"

// An empty string removes the object that carries the text instead of leaving a blank label:
// {"Indie Arcade Night", ""} keeps its name object and loses the description's.
void OneThankRow::Init(const OneThank& who) {
    if (engine::Text* name = Name.get()) {
        name->text = who.Name;
        if (who.Name.empty()) engine::Destroy(name->gameObject());
    }
    if (engine::Text* description = Description.get()) {
        description->text = who.Description;
        if (who.Description.empty()) engine::Destroy(description->gameObject());
    }
}

void MainMenuBackPanel::BackButtonPressed() {
    StartRoutine(BackNextFrame());
}

engine::Routine MainMenuBackPanel::BackNextFrame() {
    // The wait lets the button's handler return before the menu changes.
    co_await engine::NextFrame();
    MenuDelegates::GotoMainMenu();
}

void KickStarterMenuUI::KickStarterPressed() {
    MenuDelegates::Thanks();
    MenuDelegates::LinkKickStarter();
}

void KickStarterMenuUI::ItchPressed() {
    MenuDelegates::LinkItchio();
}

void KickStarterMenuUI::GamejoltPressed() {
    MenuDelegates::LinkGamejolt();
}

const std::array<OneThank, 19>& ThanksPeopleMenu::AllThanks() {
    // The size is part of the type here and in the header, so adding an entry means changing both.
    // Too few entries would still compile and leave blank ones at the end.
    static const std::array<OneThank, 19> thanks = {{
        {"Marrow", "For hosting our servers through the early builds"},
        {"Tilewright", "For play-testing every build, twice"},
        {"Quillon", "For play-testing and the sharpest bug reports"},
        {"Ferrous Kid", "For keeping the community friendly as its moderator"},
        {"Lumen", "For the videos that brought players in"},
        {"Brassbolt", "For running the first tournaments"},
        {"Ninefold", "For the icons"},
        {"Seraphine", "For acceptance testing on every device we could find"},
        {"Oddsock", "For play-testing and balancing feedback"},
        {"Gridlock Greta", "For play-testing and moderating the tournaments"},
        {"The community", "Thanks to everyone who plays, reports and cheers us on"},
        {"The development feedback group", "For honest feedback on every idea"},
        {"The events", "Thanks to the events that let us show the game for free"},
        {"Indie Arcade Night", ""},
        {"Pixel Harbour Festival", ""},
        {"Northside Game Jam", ""},
        {"Open Play Weekend", ""},
        {"The Local Dev Meetup", ""},
        {"Our crowdfunding backers", "Thank you for believing in the game before it existed"},
    }};
    return thanks;
}

const std::array<const char*, 51>& ThanksPeopleMenu::KickThank() {
    // Too few names here would leave null pointers at the end, which Start would then turn into
    // std::string, and that is undefined.
    static const std::array<const char*, 51> backers = {
        "Aldo P.",     "Bea Lindqvist", "cobaltcat",   "D. Marsh",     "Eun-ji",      "fennec",     "Gus Ortega",
        "H. Tanaka",   "Ines Rocha",    "jumpjet",     "Kofi A.",      "Lotte V.",    "M. Okafor",  "nibbler",
        "Orla Byrne",  "Pim",           "Quentin R.",  "Rosa M.",      "S. Iyer",     "tinfoil",    "Uma K.",
        "Vik",         "Wren",          "Xavi L.",     "Yara N.",      "Zed",         "Ana B.",     "bitsmith",
        "Cal E.",      "Dara",          "Elif S.",     "Fox & Hound Games Ltd", "G. Novak", "Hana", "Ivo T.",
        "Jules",       "K. Mensah",     "Lior",        "Mags",         "Noor H.",     "Otto",       "Priya D.",
        "Quinn",       "R. Alves",      "Sami",        "Teodor",       "Uli",         "Vera P.",    "W. Chen",
        "Yusuf",       "Zoe F.",
    };
    return backers;
}

void ThanksPeopleMenu::Start() {
    engine::GameObject* row = OneThankGob.get();
    engine::GameObject* content = ContentParent.get();
    // Without a parent the template row is left as it is, because nothing has been copied from it.
    if (!row || !content) return;
    auto add = [&](const OneThank& who) {
        engine::GameObject* copy = engine::Instantiate(*row, &content->transform());
        if (auto* shown = copy ? copy->GetComponent<OneThankRow>() : nullptr) shown->Init(who);
    };
    for (const OneThank& who : AllThanks()) add(who);
    // The empty description makes Init cut these rows down to the name.
    for (const char* name : KickThank()) add({name, ""});
    // The template may go only now, as each copy above is made from it.
    engine::Destroy(row);
}
