/*
 * Builds the account and name screens in code and registers them as templates, so that their
 * objects are made when a template is built. Row, Label, Field and Button lay out the parts; each
 * panel function then hands those parts to its screen component, which does the actual work, and
 * Chain links the controls for up and down. The main menu scene is treated differently: its
 * registered builder is wrapped, so that the news feed is added each time after the scene has been
 * built.
 */
#include "app/game/OnlineScreens.h"

#include <functional>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/Prefabs.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"
#include "engine/World.h"
#include "frontend/menus/BigMenuItem.h"
#include "frontend/menus/MenuSceneMan.h"
#include "engine/SceneManager.h"
#include "online/ChangeNamePW.h"
#include "online/NewsFeed.h"
#include "online/SwapAccount.h"

namespace {

using engine::GameObject;

// Row pitch and width, shared by the layout helpers and the panel sizes.
constexpr float RowHeight = 56, Width = 520;

// Shows what a text field holds (and a password field as dots).
class FieldText : public engine::Component {
public:
    engine::Handle<engine::InputField> Field;
    engine::Handle<engine::Text> Shown;
    bool Masked = false;

protected:
    // Copies the text each frame after the ordinary updates, so what was typed in this frame is
    // shown in it. A masked field gets one star for each byte of the text.
    void LateUpdate() override {
        if (!Field || !Shown) return;
        const std::string& text = Field->text();
        Shown->text = Masked ? std::string(text.size(), '*') : text;
    }
};

// Rows count downwards from the parent's origin: row 3 lies at y = -168. The rect is 48 high,
// which leaves a gap of 8 to the next row. Row 0 lies on the parent itself, which is how labels
// are placed over their frames.
GameObject* Row(GameObject& parent, const char* name, float row) {
    GameObject* object = engine::CreateGameObject(name, &parent.transform());
    object->transform().SetLocalPosition({0, -row * RowHeight, 0});
    object->AddComponent<engine::UIRect>()->size = {Width, RowHeight - 8};
    return object;
}

engine::Text* Label(GameObject& object, const std::string& text) {
    auto* label = object.AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = 22;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // The label lies over its button or field, so it must not catch the pointer in their place.
    label->raycastTarget = false;
    return label;
}

// Returns the InputField for the screen component to read; the visible text is a separate child
// that FieldText keeps up to date. With editable false the field only displays its value.
engine::InputField* Field(GameObject& parent, const char* name, float row, bool masked, bool editable = true) {
    GameObject* object = Row(parent, name, row);
    auto* frame = object->AddComponent<engine::Image>();
    frame->sprite = "Frame";
    frame->color = engine::Color(1, 1, 1, 0.35f);
    auto* field = object->AddComponent<engine::InputField>();
    field->characterLimit = 32;
    field->interactable = editable;
    auto* echo = object->AddComponent<FieldText>();
    echo->Field = field;
    // The text gets a row object of its own, since the field's object already carries the frame
    // image.
    echo->Shown = Label(*Row(*object, "Text", 0), "");
    echo->Masked = masked;
    return field;
}

engine::Button* Button(GameObject& parent, const char* name, float row, const std::string& text, std::function<void()> press) {
    GameObject* object = Row(parent, name, row);
    auto* frame = object->AddComponent<engine::Image>();
    frame->sprite = "Frame";
    frame->color = engine::Color(1, 1, 1, 0.6f);
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(press));
    Label(*Row(*object, "Label", 0), text);
    return button;
}

// Up and down move through the controls in order, the first one selected when the panel opens.
void Chain(BigMenuItem& panel, const std::vector<engine::Selectable*>& controls) {
    // The ends are left unlinked, so the chain does not wrap around. The order of the list is the
    // order of movement and should match the rows on screen.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (i > 0) controls[i]->navigation.up = controls[i - 1];
        if (i + 1 < controls.size()) controls[i]->navigation.down = controls[i + 1];
    }
    if (!controls.empty()) panel.Starter = controls.front();
}

// Gives the screen components a plain function of one argument to call for a change of menu, with
// the second argument fixed here.
void GotoMenu(Menus menu) {
    MenuSceneMan::GotoMenu(menu, true);
}

std::string Text(RandomStrings key) {
    return Constants::GetRandomString(key);
}

// The current account's two fields are read-only and unmasked, and stay out of the control chain;
// the new account's fields can be edited, with the password shown as stars.
void BuildAccountPanel(GameObject& root) {
    root.AddComponent<engine::UIRect>()->size = {Width, RowHeight * 9};
    auto* panel = root.AddComponent<BigMenuItem>();
    auto* swap = root.AddComponent<SwapAccount>();
    swap->GotoMenu = GotoMenu;
    GameObject* form = Row(root, "Form", 0);
    Label(*Row(*form, "Current", 0), "Current account");
    swap->ExistingUsername = Field(*form, "ExistingUsername", 1, false, false);
    swap->ExistingPassword = Field(*form, "ExistingPassword", 2, false, false);
    Label(*Row(*form, "New", 3), "Log in to another account");
    swap->NewUsername = Field(*form, "NewUsername", 4, false);
    swap->NewPassword = Field(*form, "NewPassword", 5, true);
    // The press handler keeps a Handle and tests it before the call, so a press does nothing once
    // the handle is empty.
    const engine::Handle<SwapAccount> self(swap);
    auto* go = Button(*form, "Swap", 6, "Log in", [self] {
        if (self) self->SwapButtonPressed();
    });
    auto* back = Button(*form, "Back", 7, Text(RandomStrings::Back), [] { GotoMenu(Menus::Options); });
    Chain(*panel, {swap->NewUsername.get(), swap->NewPassword.get(), go, back});
    swap->AllButMessage = form;
    // The message hangs from the root and not from the form, so the form can be hidden while the
    // message stays visible. It starts inactive.
    GameObject* message = Row(root, "Message", 3);
    swap->MessageText = Label(*message, "");
    message->SetActive(false);
    swap->Message = message;
}

// Only the title and the name field lie under Fields. The two buttons hang from the root and are
// handed over one by one, so the component can show or hide each part separately.
void BuildNamePanel(GameObject& root) {
    root.AddComponent<engine::UIRect>()->size = {Width, RowHeight * 5};
    auto* panel = root.AddComponent<BigMenuItem>();
    auto* names = root.AddComponent<ChangeNamePW>();
    names->GotoMenu = GotoMenu;
    GameObject* fields = Row(root, "Fields", 0);
    Label(*Row(*fields, "Title", 0), "Display name");
    names->Name = Field(*fields, "Name", 1, false);
    names->Fields = fields;
    const engine::Handle<ChangeNamePW> self(names);
    auto* change = Button(root, "ChangeButton", 3, "Change", [self] {
        if (self) self->SaveNewCredsButtonPressed();
    });
    // Back goes through the component here, while the account panel's Back changes the menu
    // directly.
    auto* back = Button(root, "BackButton", 4, Text(RandomStrings::Back), [self] {
        if (self) self->BackButtonPressed();
    });
    names->ChangeButton = change->gameObject();
    names->BackButton = back->gameObject();
    Chain(*panel, {names->Name.get(), change, back});
    // Row 2 is the free row between the name field in row 1 and the Change button in row 3.
    GameObject* message = Row(root, "MessagePanel", 2);
    names->Message = Label(*message, "");
    message->SetActive(false);
    names->MessagePanel = message;
}

// The menu scene's news box shows the backend's news; the menu scene decides when it is seen.
void AddNewsFeed() {
    MenuSceneMan* menus = engine::FindObjectOfType<MenuSceneMan>(true);
    GameObject* box = menus ? menus->News.get() : nullptr;
    // Nothing is added when the scene has no news box, or when the box already has its feed.
    if (!box || box->GetComponent<NewsFeed>()) return;
    auto* news = box->AddComponent<NewsFeed>();
    news->NewsDisplay = box->GetComponent<engine::Text>();
}

}  // namespace

void OnlineScreens::Register() {
    const Prefabs names;
    engine::Templates::Register(names.AccountMenu, BuildAccountPanel);
    engine::Templates::Register(names.MenuChangeUserName, BuildNamePanel);
    if (const engine::SceneBuilder* menus = engine::SceneManager::Find(Constants::SceneName_MainMenu)) {
        // The builder is copied before the same name is registered again, since that may replace
        // what the pointer refers to. The lambda holds its own copy because it runs long after
        // this function has returned.
        engine::SceneBuilder build = *menus;
        engine::SceneManager::Register(Constants::SceneName_MainMenu, [build] {
            build();
            AddNewsFeed();
        });
    }
}
