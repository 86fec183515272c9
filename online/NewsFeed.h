#pragma once
// The news panel of the menus: the news text is fetched once per login and kept for the whole
// process, so a panel made later shows it as soon as it wakes and a panel already there is
// updated when the answer arrives.

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"

class NewsFeed : public engine::Component {
public:
    static constexpr const char* messagekey = "message";

    engine::Handle<engine::Text> NewsDisplay;
    engine::Handle<engine::GameObject> AllDisplay;

    inline static engine::Handle<NewsFeed> Instance;
    inline static std::optional<std::string> newsMessage;

    static void LoggedIn() { GetNewsMessage(); }
    static void GetNewsMessage();
    void SetDisplayText();

protected:
    void Awake() override;
};
