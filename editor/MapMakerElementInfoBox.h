#pragma once
// The panel that shows the one selected element's kind and a row per property: number rows with
// down and up buttons, on/off rows, and drop-down rows (stepped with their arrow buttons). A row
// calls its element's change handler at once.

#include <optional>
#include <string>
#include <vector>

#include "core/Callbacks.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Dropdown;
class GameObject;
class Text;
}  // namespace engine

class MapMakerIntChanger : public engine::Component {
public:
    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> Num;
    int num = 0;
    int minnum = 0;
    int maxnum = 0;
    bool boolchanger = false;
    IntDelegate changedDel;

    void Init(const std::string& title, int startvalue, int min, IntDelegate del, int max, bool boolChanger);
    void NumGoUp();
    void NumGoDown();
    void NumChanged();
    void SetNumText();
};

class MapMakerEnumChanger : public engine::Component {
public:
    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Dropdown> Dropdoon;
    engine::Handle<engine::Text> Caption;
    int currentValue = 0;
    IntDelegate ValueChangedDel;

    void Init(const std::string& title, int startvalue, IntDelegate changedDel, const std::vector<std::string>& enumvalues);
    void ValueChanged();
    // The arrow buttons: the next or previous option, wrapping round.
    void Step(int by);
};

class MapMakerElementInfoBox : public engine::Component {
public:
    inline static engine::Handle<MapMakerElementInfoBox> Instance;

    engine::Handle<engine::GameObject> InfoBox;

    static void OpenInfoBox();
    static void CloseInfoBox();
    static void AddTitle(const std::string& title);
    static void AddIntChanger(const std::string& title, int startvalue, int min, IntDelegate changedDel,
                              std::optional<int> max = std::nullopt);
    static void AddEnumChanger(const std::string& title, int startvalue, IntDelegate changedDel,
                               const std::vector<std::string>& enumvalues);
    static void AddBoolChanger(const std::string& title, bool startvalue, IntDelegate changedDel);

    static bool IsOpen();
    // What the panel shows: the title, then "Row: value" for each row.
    static std::vector<std::string> Shown();

protected:
    void Start() override { Instance = this; }
    void Awake() override { Instance = this; }

private:
    // The next row's box under the panel, below the rows before it.
    static engine::GameObject* NextRow(const std::string& name);
};
