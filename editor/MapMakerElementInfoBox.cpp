/*
 * Builds the property panel row by row and passes edits back through callbacks. An element first
 * calls OpenInfoBox, which clears the old rows, then adds a title and its changers; each of these
 * takes the next free place from NextRow. The row's buttons act on a changer component, which
 * holds the value, calls the element's delegate and refreshes the text. Without a panel the calls
 * do nothing, so elements need not check for one.
 */
#include "editor/MapMakerElementInfoBox.h"

#include <limits>

#include "editor/EditorUI.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"
#include "engine/World.h"

namespace {

// Also the distance from one row to the next, so rows touch without overlapping.
constexpr float kRowHeight = 34;
constexpr float kRowWidth = 260;

// Null both when no info box exists and when it has no panel object.
engine::GameObject* Panel() {
    MapMakerElementInfoBox* box = MapMakerElementInfoBox::Instance.get();
    return box ? box->InfoBox.get() : nullptr;
}

// The title takes the left half: in a row 260 wide, a box of 120 centred 65 left of the middle
// runs from -125 to -5.
engine::Text* RowTitle(engine::GameObject& row, const std::string& title) {
    const engine::Vector3 at = row.transform().position();
    return EditorUI::Label(*EditorUI::Box("Title", {at.x - 65, at.y, 0}, {120, kRowHeight}, &row), title, 16, false);
}

}  // namespace

// Sets the row up without calling the delegate, so opening the panel changes nothing in the
// element. The start value is shown as given; the limits apply from the first press.
void MapMakerIntChanger::Init(const std::string& title, int startvalue, int min, IntDelegate del, int max,
                              bool boolChanger) {
    if (engine::Text* text = Title.get()) text->text = title;
    num = startvalue;
    minnum = min;
    maxnum = max;
    changedDel = std::move(del);
    boolchanger = boolChanger;
    SetNumText();
}

void MapMakerIntChanger::NumGoUp() {
    // The step is guarded before NumChanged clamps, because a row without a maximum has the
    // largest int as its limit and adding one to that would overflow.
    if (num < std::numeric_limits<int>::max()) ++num;
    NumChanged();
}

void MapMakerIntChanger::NumGoDown() {
    if (num > std::numeric_limits<int>::min()) --num;
    NumChanged();
}

void MapMakerIntChanger::NumChanged() {
    // Clamping comes first so that the delegate and the text get a value within the limits. At a
    // limit the delegate is still called, with the same number: an on/off row at 1 goes to 2, is
    // clamped back to 1 and reports 1.
    num = std::clamp(num, minnum, maxnum);
    if (changedDel) changedDel(num);
    SetNumText();
}

void MapMakerIntChanger::SetNumText() {
    if (engine::Text* text = Num.get()) text->text = boolchanger ? (num == 1 ? "On" : "Off") : std::to_string(num);
}

void MapMakerEnumChanger::Init(const std::string& title, int startvalue, IntDelegate changedDel,
                               const std::vector<std::string>& enumvalues) {
    if (engine::Text* text = Title.get()) text->text = title;
    currentValue = startvalue;
    ValueChangedDel = std::move(changedDel);
    if (engine::Dropdown* dropdown = Dropdoon.get()) {
        // The options go in before the value that selects one of them. The value is set without
        // notifying, so filling the row does not count as a change, and the caption must therefore
        // be written here by hand.
        dropdown->options = enumvalues;
        dropdown->SetValueWithoutNotify(startvalue);
        if (engine::Text* caption = Caption.get()) caption->text = dropdown->captionText();
    }
}

void MapMakerEnumChanger::ValueChanged() {
    engine::Dropdown* dropdown = Dropdoon.get();
    if (!dropdown) return;
    if (engine::Text* caption = Caption.get()) caption->text = dropdown->captionText();
    if (ValueChangedDel) ValueChangedDel(dropdown->value());
}

void MapMakerEnumChanger::Step(int by) {
    engine::Dropdown* dropdown = Dropdoon.get();
    if (!dropdown || dropdown->options.empty()) return;
    const int count = static_cast<int>(dropdown->options.size());
    // The remainder of a negative number is negative in C++, hence the second step. With 4
    // options, going back from 0 gives -1, then 3, then 3; going on from 3 gives 0, then 4, then
    // 0.
    dropdown->SetValue(((dropdown->value() + by) % count + count) % count);
}

void MapMakerElementInfoBox::OpenInfoBox() {
    engine::GameObject* panel = Panel();
    if (!panel) return;
    panel->SetActive(true);
    // Destroyed rows may still be listed as children for a while, which is why NextRow and Shown
    // skip those marked as destroying.
    for (engine::Transform* row : panel->transform().children()) engine::Destroy(row->gameObject());
}

void MapMakerElementInfoBox::CloseInfoBox() {
    if (engine::GameObject* panel = Panel()) panel->SetActive(false);
}

bool MapMakerElementInfoBox::IsOpen() {
    const engine::GameObject* panel = Panel();
    return panel && panel->activeSelf();
}

// Stacks rows downward from 6 units below the panel's top edge. For a panel 200 high centred at y
// 0, the first row's centre is at 100 - 17 - 6 = 77 and the third's at 77 - 68 = 9. Rows being
// destroyed are not counted, so a reopened panel starts from the top again.
engine::GameObject* MapMakerElementInfoBox::NextRow(const std::string& name) {
    engine::GameObject* panel = Panel();
    if (!panel) return nullptr;
    int rows = 0;
    for (engine::Transform* row : panel->transform().children())
        if (!row->gameObject()->IsDestroying()) ++rows;
    const engine::Transform& t = panel->transform();
    const float top = t.position().y + panel->GetComponent<engine::UIRect>()->size.y / 2 - kRowHeight / 2 - 6;
    return EditorUI::Box(name, {t.position().x, top - kRowHeight * static_cast<float>(rows), 0},
                         {kRowWidth, kRowHeight}, panel);
}

void MapMakerElementInfoBox::AddTitle(const std::string& title) {
    if (engine::GameObject* row = NextRow("TitleRow")) EditorUI::Label(*row, title, 20)->color = engine::Color(0.55f, 0.95f, 1, 1);
}

void MapMakerElementInfoBox::AddIntChanger(const std::string& title, int startvalue, int min, IntDelegate changedDel,
                                           std::optional<int> max) {
    engine::GameObject* row = NextRow("IntChanger");
    if (!row) return;
    auto* changer = row->AddComponent<MapMakerIntChanger>();
    changer->Title = RowTitle(*row, title);
    const engine::Vector3 at = row->transform().position();
    changer->Num = EditorUI::Label(*EditorUI::Box("Num", {at.x + 60, at.y, 0}, {60, kRowHeight}, row), "", 16);
    // The buttons capture a handle, not the raw pointer, so a press that arrives after the changer
    // is gone does nothing.
    engine::Handle<MapMakerIntChanger> self(changer);
    EditorUI::TextButton("Down", "-", {at.x + 15, at.y, 0}, {28, 28}, row, [self] {
        if (MapMakerIntChanger* me = self.get()) me->NumGoDown();
    });
    EditorUI::TextButton("Up", "+", {at.x + 105, at.y, 0}, {28, 28}, row, [self] {
        if (MapMakerIntChanger* me = self.get()) me->NumGoUp();
    });
    // Init comes last because it writes into the Num label made above. A missing maximum becomes
    // the largest int.
    changer->Init(title, startvalue, min, std::move(changedDel), max.value_or(std::numeric_limits<int>::max()), false);
}

void MapMakerElementInfoBox::AddBoolChanger(const std::string& title, bool startvalue, IntDelegate changedDel) {
    // An on/off row is a number row limited to 0 and 1, so plus means on and minus means off.
    AddIntChanger(title, startvalue ? 1 : 0, 0, std::move(changedDel), 1);
    engine::GameObject* panel = Panel();
    if (!panel || panel->transform().children().empty()) return;
    // The row just added is taken to be the panel's last child. Its text already reads "1" or "0",
    // so it has to be written again once the flag is set.
    if (auto* changer = panel->transform().children().back()->gameObject()->GetComponent<MapMakerIntChanger>()) {
        changer->boolchanger = true;
        changer->SetNumText();
    }
}

void MapMakerElementInfoBox::AddEnumChanger(const std::string& title, int startvalue, IntDelegate changedDel,
                                            const std::vector<std::string>& enumvalues) {
    engine::GameObject* row = NextRow("EnumChanger");
    if (!row) return;
    auto* changer = row->AddComponent<MapMakerEnumChanger>();
    changer->Title = RowTitle(*row, title);
    const engine::Vector3 at = row->transform().position();
    engine::GameObject* box = EditorUI::Box("Dropdown", {at.x + 60, at.y, 0}, {90, kRowHeight}, row);
    auto* dropdown = box->AddComponent<engine::Dropdown>();
    changer->Dropdoon = dropdown;
    changer->Caption = EditorUI::Label(*box, "", 14);
    engine::Handle<MapMakerEnumChanger> self(changer);
    // The listener is in place before Init runs, which works because Init sets the value without
    // notifying.
    dropdown->onValueChanged.AddListener([self](int) {
        if (MapMakerEnumChanger* me = self.get()) me->ValueChanged();
    });
    EditorUI::TextButton("Previous", "<", {at.x + 5, at.y, 0}, {24, 28}, row, [self] {
        if (MapMakerEnumChanger* me = self.get()) me->Step(-1);
    });
    EditorUI::TextButton("Next", ">", {at.x + 115, at.y, 0}, {24, 28}, row, [self] {
        if (MapMakerEnumChanger* me = self.get()) me->Step(1);
    });
    changer->Init(title, startvalue, std::move(changedDel), enumvalues);
}

std::vector<std::string> MapMakerElementInfoBox::Shown() {
    std::vector<std::string> shown;
    const engine::GameObject* panel = Panel();
    // A closed panel keeps its rows, so it has to be tested here for the result to be empty.
    if (!panel || !panel->activeSelf()) return shown;
    for (const engine::Transform* child : panel->transform().children()) {
        const engine::GameObject* row = child->gameObject();
        if (row->IsDestroying()) continue;
        // The changers are looked for first; a row with neither is read as a title, whose text
        // sits on the row object itself.
        if (const auto* number = row->GetComponent<MapMakerIntChanger>()) {
            shown.push_back(number->Title->text + ": " + number->Num->text);
        } else if (const auto* choice = row->GetComponent<MapMakerEnumChanger>()) {
            shown.push_back(choice->Title->text + ": " + choice->Caption->text);
        } else if (const auto* title = row->GetComponent<engine::Text>()) {
            shown.push_back(title->text);
        }
    }
    return shown;
}
