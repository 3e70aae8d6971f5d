/*
 * Drives the name field in two ways: directly through Type, Erase and SetValue, and through the
 * engine's input queue over whole frames. The field takes queued text only while it is edited, and
 * editing also switches the platform's text input on and off. Lengths and erasing go by letters of
 * UTF-8, not bytes.
 */
#include "dressup/NameField.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"

using thornvale::dressup::NameField;

namespace {

// A name field in a scene, with the platform's text input switch recorded.
class NameFieldTest : public ::testing::Test {
protected:
    // Input is shared between tests, so it is cleared before and after each one.
    void SetUp() override {
        engine::Input::Reset();
        engine::Input::TextInputSwitch = [this](bool on, engine::Rect) { switches.push_back(on); };
        manager.Register("Field", [](engine::Scene&) {});
        manager.LoadScene("Field");
        manager.Frame(0.1f);
        field = &manager.ActiveScene()->CreateObject("NameField").AddComponent<NameField>();
    }
    void TearDown() override {
        // The switch holds a pointer to this fixture and must not outlive it.
        engine::Input::TextInputSwitch = nullptr;
        engine::Input::Reset();
    }

    engine::SceneManager manager;
    NameField* field = nullptr;
    std::vector<bool> switches;
};

TEST_F(NameFieldTest, KeepsLettersNotBytesAndDropsControlsAndMarkup) {
    field->Type("Мира");
    EXPECT_EQ(field->Value(), "Мира");
    // Four Cyrillic letters are eight bytes.
    EXPECT_EQ(NameField::Letters(field->Value()), 4u);
    field->Erase();
    EXPECT_EQ(field->Value(), "Мир") << "one letter goes, both of its bytes";
    // The tab, both angle brackets and the 0x7F control are dropped; b, the space and the
    // exclamation mark stay.
    field->Type("\t<b>\x7F !");
    EXPECT_EQ(field->Value(), "Мирb !");
    field->SetValue("");
    field->Type("Ёжик Ёжиков Ёжикович");
    // The 20 letters typed are cut to the first 16, which are 4 + 1 + 6 + 1 + 4; seven erasures
    // then leave 9.
    EXPECT_EQ(NameField::Letters(field->Value()), NameField::MaxLength);
    EXPECT_EQ(field->Value(), "Ёжик Ёжиков Ёжик");
    for (int i = 0; i < 7; ++i) field->Erase();
    EXPECT_EQ(field->Value(), "Ёжик Ёжик");
    field->SetValue("");
    // Erasing an empty field does nothing.
    field->Erase();
    EXPECT_EQ(field->Value(), "");
}

TEST_F(NameFieldTest, TakesTypedTextOnlyWhileEditedAndTheKeyboardFollows) {
    // Text arriving before Edit is thrown away, not kept: the field later holds "Tor" alone.
    engine::Input::PushText("lost");
    manager.Frame(0.1f);
    EXPECT_EQ(field->Value(), "");

    field->Edit();
    EXPECT_TRUE(engine::Input::TextInputActive());
    engine::Input::PushText("Tor");
    manager.Frame(0.1f);
    EXPECT_EQ(field->Value(), "Tor");
    // An input method composing a word: shown, but not typed, and Backspace is its own.
    engine::Input::SetComposition("ви");
    engine::Input::PushKey({"Backspace", true});
    manager.Frame(0.1f);
    EXPECT_EQ(field->Value(), "Tor");
    // The composition ends and its word arrives as ordinary text; the release of Backspace in the
    // same frame erases nothing.
    engine::Input::SetComposition("");
    engine::Input::PushText("вин");
    engine::Input::PushKey({"Backspace", false});
    manager.Frame(0.1f);
    EXPECT_EQ(field->Value(), "Torвин");
    engine::Input::PushKey({"Backspace", true});
    manager.Frame(0.1f);
    EXPECT_EQ(field->Value(), "Torви");

    // Put away with its screen: the keyboard goes with it.
    field->GetGameObject().SetActive(false);
    EXPECT_FALSE(field->Editing());
    EXPECT_FALSE(engine::Input::TextInputActive());
    // One switch on and one off, with no repeats in between.
    EXPECT_EQ(switches, (std::vector<bool>{true, false}));
}

}  // namespace
