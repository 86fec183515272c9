#pragma once
// The shared materials, by the names the renderer knows them under; set on the persistent template.

#include <string>

#include "engine/Component.h"

class MyMaterials : public engine::Component {
public:
    std::string Red = "Red";
    std::string Yellow = "Yellow";
    std::string Blue = "Blue";
    std::string Cyan = "Cyan";
    std::string Pink = "Pink";
    std::string Black = "Black";
    std::string White = "White";
    std::string Grey = "Grey";
    std::string PinkPulsing = "PinkPulsing";
};
