/*
 * Checks how control preferences are written to one JSON text, kept on the device, sent to a
 * backend and read back, and how the tuning sliders feed that path. The fixture gives each test an
 * emptied preference folder and a fake backend that holds a load callback until the test runs it.
 * Tests change live values in Constants and KeyBindTables, go through SaveAndLoadControlPrefs,
 * then compare the live values with the stored and sent texts. Those values, the loaded flag and
 * the preference store are shared static state, so the fixture sets up the store and flag before a
 * test and clears them after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "InputFixture.h"
#include "core/services/OnlineServices.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "input/prefs/AllSavedControlPrefs.h"
#include "input/prefs/SaveAndLoadControlPrefs.h"
#include "input/tweak/TweakControls.h"
#include "support/ScratchPath.h"

namespace input_testing {
namespace {

using engine::KeyCode;

// A backend that keeps the control preferences' requests and what was sent.
class FakeBackend : public OnlineServices {
public:
    // Keeps the callback instead of running it, so a test can change a preference between the
    // request and the reply.
    void GetControlPrefsFromGS(StringDel gotControls) override {
        ++asked;
        pending = std::move(gotControls);
    }
    void SetControlPrefsOnGS(const std::string& json) override {
        sent = json;
        ++sends;
    }

    int asked = 0;
    int sends = 0;
    StringDel pending;
    std::string sent;
};

class StoredControlPrefsTest : public InputTest {
protected:
    // The scratch folder is emptied and selected before the preferences are unloaded, so the next
    // read cannot bring back values from an earlier test. The loaded flag is static and would
    // otherwise make LoadAll skip its work.
    StoredControlPrefsTest() {
        folder = testsupport::TestScratchPath("controls");
        std::filesystem::remove_all(folder);
        engine::Files::SetConfigPath(folder.string());
        engine::PlayerPrefs::Unload();
        SaveAndLoadControlPrefs::loaded = false;
        auto fake = std::make_unique<FakeBackend>();
        // The raw pointer is taken before the move, because the service then owns the fake. It may
        // be used only until the destructor uninstalls the service.
        backend = fake.get();
        Service<OnlineServices>::Install(std::move(fake));
    }
    ~StoredControlPrefsTest() override {
        Service<OnlineServices>::Uninstall();
        SaveAndLoadControlPrefs::loaded = false;
        engine::PlayerPrefs::Unload();
        engine::Files::SetConfigPath("");
        std::filesystem::remove_all(folder);
    }

    static float Current(ControlPrefs pref) { return Constants::GetControlFloat(pref); }
    // A tuning row with its slider and number, as the panel's template makes one.
    TweakControls* SliderRow() {
        // The slider and the number are wired by hand, since Init and SliderMoved work through
        // these two fields. The world owns the object, so callers must not delete the row.
        engine::GameObject* object = world.CreateGameObject("row");
        auto* row = object->AddComponent<TweakControls>();
        row->Tweaker = object->AddComponent<engine::Slider>();
        row->Number = object->AddComponent<engine::Text>();
        return row;
    }

    std::filesystem::path folder;
    FakeBackend* backend = nullptr;
};

TEST_F(StoredControlPrefsTest, TheRecordListsTheSchemeThePreferencesInTableOrderAndBothInputsBinds) {
    Constants::LocalControlScheme = ControlSchemes::SixButton;
    const engine::Json json = *engine::ParseJson(SaveAndLoadControlPrefs::GetJsonOfAllControls(), "test");
    // Sorted by name, "Bools" would come first, so this also checks that the writing order
    // survives.
    EXPECT_EQ(json.begin().key(), "lcs");
    EXPECT_EQ(json["lcs"], 2);
    ASSERT_EQ(json["Floats"].size(), 15u);
    EXPECT_EQ(json["Floats"][0], (engine::Json{{"I", 0}, {"F", 0.18}}));
    EXPECT_EQ(json["Floats"][14]["I"], 19);
    ASSERT_EQ(json["Bools"].size(), 6u);
    // Both lists share one numbering: the first bool is 13 while the last float is 19.
    EXPECT_EQ(json["Bools"][0], (engine::Json{{"I", 13}, {"B", true}}));
    ASSERT_EQ(json["KB"].size(), 20u);
    EXPECT_EQ(json["KB"][0], (engine::Json{{"P", 1}, {"C", 0}, {"K", 119}}));
    // Ten controls for input 1 fill entries 0 to 9, so input 2 starts again with control 0 at
    // entry 10.
    EXPECT_EQ(json["KB"][10], (engine::Json{{"P", 2}, {"C", 0}, {"K", 273}}));
}

TEST_F(StoredControlPrefsTest, ACopyWithAnyBadEntryIsRefusedWholeAndAppliesNothing) {
    // A good copy whose scheme and move time differ from the live ones, so a partial apply shows.
    Constants::LocalControlScheme = ControlSchemes::Pokemon;
    Constants::SetControlFloat(ControlPrefs::MoveTime, 0.25f);
    const std::string good = SaveAndLoadControlPrefs::GetJsonOfAllControls();
    Constants::LocalControlScheme = ControlSchemes::FreeMove;
    Constants::SetControlFloat(ControlPrefs::MoveTime, 0.18f);
    struct Case {
        const char* what;
        std::string from, to;
    };
    // Each case replaces the first match of its text in the good copy and leaves the rest valid,
    // so a refusal can only come from that one edit.
    const Case cases[] = {
        {"a scheme out of range", "\"lcs\":4", "\"lcs\":9"},
        {"an unknown preference", "{\"I\":1,", "{\"I\":99,"},
        {"a value above its maximum", "\"F\":0.25", "\"F\":0.5"},
        {"a whole number off its options", "{\"I\":19,\"F\":4", "{\"I\":19,\"F\":3"},
        {"an input that does not exist", "{\"P\":2,\"C\":0", "{\"P\":3,\"C\":0"},
        {"a control that does not exist", "{\"P\":2,\"C\":9", "{\"P\":2,\"C\":10"},
        {"a key code that is no key", "\"K\":119", "\"K\":5000"},
        {"a value of the wrong type", "\"B\":true", "\"B\":\"yes\""},
        {"text that is not JSON", "{", "{{"},
    };
    for (const Case& c : cases) {
        std::string bad = good;
        const auto at = bad.find(c.from);
        // A pattern that no longer matches the written format must stop the test here, as replace
        // would throw on npos.
        ASSERT_NE(at, std::string::npos) << c.what;
        bad.replace(at, c.from.size(), c.to);
        EXPECT_FALSE(SaveAndLoadControlPrefs::LoadControlsFromString(bad)) << c.what;
        // The scheme is written first and the binds last. A loader that applied entries as it read
        // them would already have switched to Pokemon when it met a bad bind.
        EXPECT_EQ(Constants::LocalControlScheme, ControlSchemes::FreeMove) << c.what;
        EXPECT_FLOAT_EQ(Current(ControlPrefs::MoveTime), 0.18f) << c.what;
        EXPECT_FALSE(SaveAndLoadControlPrefs::loaded) << c.what;
    }
    // The unedited text loads, which shows that the refusals above came from the edits.
    EXPECT_TRUE(SaveAndLoadControlPrefs::LoadControlsFromString(good));
    EXPECT_EQ(Constants::LocalControlScheme, ControlSchemes::Pokemon);
}

TEST_F(StoredControlPrefsTest, TheDevicesCopyWinsAndTheBackendIsNeverAsked) {
    KeyBindTables::KeyBinds()[1].MyMapping[BoundControls::Up] = KeyCode::E;
    SaveAndLoadControlPrefs::SaveToLocalPrefs();
    // Puts the live bind back to its default, so E can return only from the saved copy.
    KeyBindTables::ResetKeyBinds();
    SaveAndLoadControlPrefs::LoadAll();
    EXPECT_EQ(KeyBindTables::BoundKey(1, BoundControls::Up), KeyCode::E);
    EXPECT_EQ(backend->asked, 0);
    SaveAndLoadControlPrefs::LoadAll();
    EXPECT_EQ(backend->asked, 0) << "nothing is read again in this process";
}

TEST_F(StoredControlPrefsTest, WithoutAGoodLocalCopyTheBackendsReplyIsAppliedUnlessThePlayerChangedSomething) {
    engine::PlayerPrefs::SetString(Constants::PPAllControls, "not json");
    Constants::LocalControlScheme = ControlSchemes::Analog;
    // The reply is made by the real writer while Analog is live, then the scheme is put back so
    // that applying the reply is visible.
    const std::string remote = SaveAndLoadControlPrefs::GetJsonOfAllControls();
    Constants::LocalControlScheme = ControlSchemes::FreeMove;

    SaveAndLoadControlPrefs::LoadAll();
    ASSERT_EQ(backend->asked, 1) << "a copy that fails to read asks the backend";
    backend->pending(remote);
    EXPECT_EQ(Constants::LocalControlScheme, ControlSchemes::Analog);
    EXPECT_TRUE(SaveAndLoadControlPrefs::loaded);

    // Clearing the flag makes LoadAll start over within the same process. The save must come
    // before the held reply runs, as that order is what is tested.
    SaveAndLoadControlPrefs::loaded = false;
    SaveAndLoadControlPrefs::LoadAll();
    Constants::LocalControlScheme = ControlSchemes::Pokemon;
    SaveAndLoadControlPrefs::SaveAllControls();
    backend->pending(remote);
    EXPECT_EQ(Constants::LocalControlScheme, ControlSchemes::Pokemon) << "the late reply loses to the change";
}

TEST_F(StoredControlPrefsTest, TheResetRestoresTheFactoryValuesAndRewritesBothCopies) {
    // One bind, the scheme and one bool are moved off their defaults, so a reset that forgets one
    // of these kinds fails.
    KeyBindTables::KeyBinds()[1].MyMapping[BoundControls::Up] = KeyCode::E;
    Constants::LocalControlScheme = ControlSchemes::NineButton;
    Constants::SetControlBool(ControlPrefs::QuickRotate, false);
    ResetAllConrtrolPrefs::ResetButtonPressed();
    EXPECT_EQ(KeyBindTables::BoundKey(1, BoundControls::Up), KeyCode::W);
    EXPECT_EQ(Constants::LocalControlScheme, ControlSchemes::FreeMove);
    EXPECT_FLOAT_EQ(Current(ControlPrefs::TurnTime), 0.12f) << "the default, not the start-up value";
    EXPECT_TRUE(Constants::GetControlBool(ControlPrefs::QuickRotate));
    // Unloading drops the values in memory, so the next line compares what was really stored with
    // what was sent.
    engine::PlayerPrefs::Unload();
    EXPECT_EQ(engine::PlayerPrefs::GetString(Constants::PPAllControls), backend->sent);
    // 119 is the code of W, so the record was written after the binds were restored, not before.
    EXPECT_NE(backend->sent.find("{\"P\":1,\"C\":0,\"K\":119}"), std::string::npos);
}

TEST_F(StoredControlPrefsTest, TuningRowsFollowTheSchemeAndSlidersMapOntoTheRangeOrTheOptions) {
    EXPECT_EQ(TweakControls::GetVarsForThisControlScheme(ControlSchemes::SixButton),
              (std::vector<ControlPrefs>{ControlPrefs::MoveTime, ControlPrefs::QuickRotate, ControlPrefs::InvertHold,
                                         ControlPrefs::GamePadTriggerThreshold, ControlPrefs::GamePadMoveThreshold}));
    // A number outside the schemes gets the rows of Classic5Button rather than an empty list.
    EXPECT_EQ(TweakControls::GetVarsForThisControlScheme(static_cast<ControlSchemes>(12)),
              TweakControls::GetVarsForThisControlScheme(ControlSchemes::Classic5Button));

    TweakControls* row = SliderRow();
    engine::Slider* slider = row->Tweaker.get();
    row->Init(ControlPrefs::MoveTime);
    // The value is set without a notification, so the explicit SliderMoved call is what applies
    // it. Position 0.5 is a fraction of the range and gives 0.225, not 0.5.
    slider->SetValueWithoutNotify(0.5f);
    row->SliderMoved();
    EXPECT_FLOAT_EQ(Current(ControlPrefs::MoveTime), 0.225f);
    EXPECT_EQ(row->Number->text, "0.225");

    row->Init(ControlPrefs::FreemoveCardinality);
    EXPECT_EQ(slider->maxValue, 2) << "three positions";
    EXPECT_EQ(slider->value(), 1) << "4 is the second option";
    // Here the slider holds an option's index, not its value: index 1 stands for 4 and index 2 for
    // 8.
    slider->SetValueWithoutNotify(2);
    row->SliderMoved();
    EXPECT_FLOAT_EQ(Current(ControlPrefs::FreemoveCardinality), 8);
}

TEST_F(StoredControlPrefsTest, ADraggedSliderIsKeptOnTheDeviceAtEveryStepAndSentToTheBackendOnce) {
    TweakControls* row = SliderRow();
    engine::Slider* slider = row->Tweaker.get();
    row->Init(ControlPrefs::MoveTime);
    for (float at : {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}) {
        slider->SetValueWithoutNotify(at);
        row->SliderMoved();
        // Without the unload, a value that was only held in memory would pass as stored.
        engine::PlayerPrefs::Unload();
        EXPECT_EQ(engine::PlayerPrefs::GetString(Constants::PPAllControls),
                  SaveAndLoadControlPrefs::GetJsonOfAllControls())
            << "the device's copy follows each step";
    }
    EXPECT_EQ(backend->sends, 0) << "no request per step";
    SaveAndLoadControlPrefs::SendPendingToBackend();
    // The first call uses up the pending change, so the second finds nothing to send and the count
    // stays at 1.
    SaveAndLoadControlPrefs::SendPendingToBackend();
    EXPECT_EQ(backend->sends, 1);
    EXPECT_EQ(backend->sent, SaveAndLoadControlPrefs::GetJsonOfAllControls());
    // The menu's close sends whatever it holds; the reset too.
    SaveAndLoadControlPrefs::SaveAllControls();
    // Nothing changed since the last send, yet SaveAllControls sends again: it does not depend on
    // a pending change.
    EXPECT_EQ(backend->sends, 2);
}

}  // namespace
}  // namespace input_testing
