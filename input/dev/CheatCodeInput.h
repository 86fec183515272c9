#pragma once
// A typed code word: each frame's typed text must be exactly the code's next letter; anything
// else starts the count again. The whole word raises CheatCodeEntered.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

class CheatCodeInput : public engine::Component {
public:
    // The scene binds its targets here.
    std::vector<std::function<void()>> CheatCodeEntered;
    std::string CheatCode = "zaptorpower";
    int currentIndex = 0;

protected:
    void Update() override;
};
