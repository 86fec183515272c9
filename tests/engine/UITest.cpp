/*
 * Checks the text markup parser and the UI widgets by feeding input and reading what the widgets
 * report. Widget tests place rectangles in a world that also holds an EventSystem, set mouse, key
 * or text input, then run frames so that the event system can pass it on to the widgets. Listeners
 * record what they hear, so a test sees both missing and surplus notifications. Input is shared
 * static state and is reset before each widget test, and one test replaces it with a scripted
 * source.
 */
#include "RuntimeFixture.h"
#include "engine/Input.h"
#include "engine/UIElements.h"
#include "engine/UIEventSystem.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// A marked-up string and the coloured runs it should split into, with white as the colour outside
// any tag.
struct RichCase {
    const char* text;
    std::vector<TextRun> runs;
};

class RichText : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichText, SplitsIntoColourRuns) {
    EXPECT_EQ(ParseRichText(GetParam().text, Color::white()), GetParam().runs);
}

// Nested colours return to the enclosing one on closing, and eight hex digits carry alpha last, so
// 80 becomes 128 / 255. Bold and size tags vanish without splitting the run around them. An
// opening tag with a malformed colour stays in the text as written, while a closing tag with
// nothing to close is dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, RichText,
    ::testing::Values(RichCase{"plain", {{"plain", Color::white()}}},
                      RichCase{"a<color=#FF0000>red</color>b",
                               {{"a", Color::white()}, {"red", Color::red()}, {"b", Color::white()}}},
                      RichCase{"<color=#0000ff80>x</color>", {{"x", Color(0, 0, 1, 128 / 255.0f)}}},
                      RichCase{"<color=blue>o<color=red>i</color>o</color>",
                               {{"o", Color::blue()}, {"i", Color::red()}, {"o", Color::blue()}}},
                      RichCase{"<b>bold</b> <size=20>big</size>", {{"bold big", Color::white()}}},
                      RichCase{"1 < 2 <color=#12>no</color>", {{"1 < 2 <color=#12>no", Color::white()}}},
                      RichCase{"stray</color>", {{"stray", Color::white()}}}));

class UI : public RuntimeTest {
protected:
    void SetUp() override {
        Input::Reset();
        events = Make("events")->AddComponent<EventSystem>();
    }
    // The position is the centre of the rectangle: a widget at x = 100 with the default width
    // covers 50 to 150. The UIRect is added before the widget itself.
    template <class T>
    T* MakeWidget(const std::string& name, Vector2 at, Vector2 size = {100, 40},
                  Transform* parent = nullptr) {
        GameObject* object = Make(name, parent);
        object->transform().SetPosition({at.x, at.y, 0});
        object->AddComponent<UIRect>()->size = size;
        return object->AddComponent<T>();
    }
    // Press and release need a frame each, because the event system reads input once a frame and
    // has to see the button go down before it comes up.
    void Click(Vector2 at) {
        Input::SetMousePosition(at);
        Input::PressMouseButton(0);
        world.RunFrame();
        Input::ReleaseMouseButton(0);
        world.RunFrame();
    }
    EventSystem* events = nullptr;
};

TEST_F(UI, TextMeasuresItsWidestShownLine) {
    auto* label = Make("label")->AddComponent<Text>();
    label->fontSize = 20;
    label->text = "<color=red>ab</color>\nabcd";
    EXPECT_EQ(label->shownText(), "ab\nabcd");
    // Tags and the shorter first line do not count. The widest line is \"abcd\", and the built-in
    // estimate gives half the font size per character: 4 * 10 = 40.
    EXPECT_FLOAT_EQ(label->preferredWidth(), 40);
    SetTextMeasure([](std::string_view s, int size) { return static_cast<float>(s.size() * size); });
    EXPECT_FLOAT_EQ(label->preferredWidth(), 80);
    // The measuring function is shared by all texts, so it is cleared here to keep it out of other
    // tests.
    SetTextMeasure(nullptr);
}

TEST_F(UI, AClickReachesTheTopmostButtonOnly) {
    int under = 0, over = 0;
    MakeWidget<Button>("under", {100, 100})->onClick.AddListener([&] { ++under; });
    Button* top = MakeWidget<Button>("over", {120, 100});
    top->onClick.AddListener([&] { ++over; });
    // The buttons span 50 to 150 and 70 to 170, so x = 110 lies in both and the one made later
    // wins. At x = 60 only the lower button is hit.
    Click({110, 100});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    EXPECT_EQ(events->currentSelectedGameObject(), top->gameObject());
    Click({60, 100});
    EXPECT_EQ(under, 1);
}

TEST_F(UI, ACanvasGroupCanLetThePointerThroughOrLockItsWidgets) {
    int clicks = 0;
    GameObject* panel = Make("panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    Button* button = MakeWidget<Button>("button", {50, 50}, {100, 40}, &panel->transform());
    button->onClick.AddListener([&] { ++clicks; });
    Input::SetMousePosition({50, 50});
    world.RunFrame();
    EXPECT_TRUE(events->IsPointerOverGameObject());

    // A group on the parent governs the button below it. Without interactable the button ignores
    // clicks yet still catches the pointer; clearing blocksRaycasts lets the pointer through, and
    // the query shows this without another frame.
    group->interactable = false;
    Click({50, 50});
    EXPECT_EQ(clicks, 0);
    group->blocksRaycasts = false;
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(UI, NavigationFollowsExplicitNeighboursAndSubmitPresses) {
    Button* first = MakeWidget<Button>("first", {0, 100});
    Button* second = MakeWidget<Button>("second", {0, 50});
    Button* locked = MakeWidget<Button>("locked", {0, 0});
    first->navigation.down = second;
    second->navigation.down = locked;
    locked->interactable = false;
    int pressed = 0;
    second->onClick.AddListener([&] { ++pressed; });
    first->Select();

    Input::TapKey(KeyCode::DownArrow);
    world.RunFrames(2);
    EXPECT_TRUE(second->isSelected());
    // The neighbour below is not interactable, so the move is refused and the selection stays
    // where it was. The Return key then still presses the second button.
    Input::TapKey(KeyCode::DownArrow);
    world.RunFrames(2);
    EXPECT_TRUE(second->isSelected());
    Input::TapKey(KeyCode::Return);
    world.RunFrames(2);
    EXPECT_EQ(pressed, 1);
}

// Drives the UI from a script instead of the mouse and keys.
struct ScriptedInput : UIInputSource {
    // Returned on each poll until the test changes it, so it acts like a held direction and not a
    // single tap.
    MoveDirection nextMove = MoveDirection::None;
    Vector2 pointerPosition() const override { return {-1, -1}; }
    bool pointerDown() const override { return false; }
    bool pointerHeld() const override { return false; }
    bool pointerUp() const override { return false; }
    MoveDirection move() const override { return nextMove; }
    bool submit() const override { return false; }
    bool cancel() const override { return false; }
};

TEST_F(UI, AnOverridingInputSourceDrivesASlider) {
    auto source = std::make_unique<ScriptedInput>();
    // The event system takes ownership of the source. This plain pointer stays usable for as long
    // as that source remains installed.
    ScriptedInput* script = source.get();
    events->SetInputSource(std::move(source));
    Slider* slider = MakeWidget<Slider>("slider", {0, 0});
    slider->maxValue = 6;
    slider->wholeNumbers = true;
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    slider->Select();
    script->nextMove = MoveDirection::Right;
    world.RunFrames(2);
    script->nextMove = MoveDirection::Left;
    world.RunFrames(3);
    // With whole numbers each frame of held movement is one step. Two frames right give 1 and 2,
    // three frames left give 1 and 0, and the third is stopped at the minimum and reports nothing.
    EXPECT_THAT(heard, ElementsAre(1, 2, 1, 0));
    EXPECT_FLOAT_EQ(slider->value(), 0);
}

TEST_F(UI, AnInputFieldTakesTypedTextUpToItsLimit) {
    InputField* field = MakeWidget<InputField>("name", {0, 0});
    field->characterLimit = 4;
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    Click({0, 0});
    ASSERT_TRUE(field->isFocused());
    Input::QueueText("Zé");
    world.RunFrame();
    // Backspace removes the whole accented letter, though it is two bytes in UTF-8. It is handled
    // before the text queued for the same frame, so \"ack!\" is added to \"Z\" and the limit of 4
    // cuts off the exclamation mark.
    Input::TapKey(KeyCode::Backspace);
    Input::QueueText("ack!");
    world.RunFrame();
    EXPECT_EQ(field->text(), "Zack");
    Input::TapKey(KeyCode::Return);
    world.RunFrame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "Zack");
}

TEST_F(UI, TogglesAndDropdownsReportRealChangesOnly) {
    Toggle* toggle = MakeWidget<Toggle>("toggle", {0, 0});
    Dropdown* dropdown = MakeWidget<Dropdown>("dropdown", {300, 0});
    dropdown->options = {"English", "Français"};
    std::vector<std::string> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on ? "on" : "off"); });
    dropdown->onValueChanged.AddListener([&](int i) { heard.push_back(std::to_string(i)); });
    Click({0, 0});
    toggle->SetIsOn(true);
    // There are two options, so 5 is out of range. This call and the next together produce a
    // single report of 1. The silent change back to 0 adds no report but does update the caption.
    dropdown->SetValue(5);
    dropdown->SetValue(1);
    dropdown->SetValueWithoutNotify(0);
    EXPECT_THAT(heard, ElementsAre("on", "1"));
    EXPECT_EQ(dropdown->captionText(), "English");
}

}  // namespace
}  // namespace engine::testing
