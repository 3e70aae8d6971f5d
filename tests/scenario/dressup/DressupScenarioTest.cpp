// The dress-up mode played through its screens by pressing its controls: a new character, dressed,
// an item unlocked by assembling it, saved under a name and photographed; with a picture of every
// screen on the way (in the build folder's dressup-scenario/).

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "dressup/CaptureScreen.h"
#include "dressup/Catalogue.h"
#include "dressup/Constructor.h"
#include "dressup/DressupProfile.h"
#include "dressup/DressupSettings.h"
#include "dressup/Editor.h"
#include "dressup/LoadScreen.h"
#include "dressup/SavedHeroes.h"
#include "dressup/Themes.h"
#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "engine/platform/sdl/PngFile.h"
#include "engine/render/Screen.h"
#include "engine/services/SimulatedAds.h"
#include "engine/ui/RectTransform.h"
#include "scenario/dressup/DressupRun.h"

namespace thornvale::dressup::testing {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty data folder of its own and removes it afterwards. The pictures go to
// the build folder and stay there for looking at.
class DressupScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process's own: runs of other builds (and worktrees) at the same time use the same names.
        _data = fs::temp_directory_path() /
                ("thornvale-dressup-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 "-" + std::to_string(::getpid()));
        // A run that was cut short may have left a folder of the same name, with a profile that
        // would upset the coin counts.
        fs::remove_all(_data);
        _shots = fs::path(THORNVALE_BUILD_DIR) / "dressup-scenario";
    }
    void TearDown() override { fs::remove_all(_data); }

    // The window pixel of a point of the assembly board, in world units from its centre.
    static engine::Vector2 OnBoard(DressupRun& run, engine::Vector2 units) {
        const auto centre = run.Centre("Constructor/Board");
        // The interface is laid out 1000 units high, so at a height of 720 one board unit is 0.72
        // * PixelsPerUnit window pixels. The height comes from the live run's screen, so the run
        // must exist first.
        const float scale = static_cast<float>(engine::Screen::Height) / 1000 * Constructor::PixelsPerUnit;
        // The board's y grows upwards and the window's downwards, hence the minus.
        return {centre.x + units.x * scale, centre.y - units.y * scale};
    }

    fs::path _data;
    fs::path _shots;
};

// The steps build on one another, so their order matters: armour 1 is worn, armour 7 is bought for
// 4 of the 25 coins, and the character wearing it is the one saved and photographed.
TEST_F(DressupScenarioTest, NewCharacterDressedUnlockedSavedAndPhotographed) {
    DressupRun run(_data);
    run.Shot(_shots / "01-editor.png");
    EXPECT_EQ(run.Scene().Name(), "Pinafold");

    // A new random character, after the question.
    run.Press("Toolbar/NewButton");
    run.Shot(_shots / "02-new-question.png");
    run.Press("Dialog/ConfirmButton");

    // Dressed in an armour that is free.
    run.Press("Tabs/Armor");
    run.Press("Items/1");
    ASSERT_NE(Editor::Instance, nullptr);
    // The number in an item's path is its id, the same one the character stores under the tab's
    // name.
    EXPECT_EQ(Editor::Instance->Stage->Character().Items.at("Armor"), 1);
    run.Shot(_shots / "03-dressed.png");

    // A locked armour: the question with its price, then the assembly game.
    run.Press("Items/7");
    run.Shot(_shots / "04-unlock-question.png");
    run.Press("Dialog/ConfirmButton");
    run.Frames(3);
    ASSERT_EQ(run.Scene().Name(), "Constructor");
    EXPECT_EQ(DressupProfile::Instance().Coins, 25) << "nothing is paid before the assembly is done";
    run.Shot(_shots / "05-constructor.png");

    for (const char* rivet : {"Connection0", "Connection1", "Connection2"}) run.Press(std::string("Board/") + rivet);
    // Each press already runs about 0.9 seconds; this further wait lets the pieces come apart
    // before they are counted.
    run.Seconds(1.1f);
    run.Shot(_shots / "06-pieces.png");
    const auto* game = Constructor::Instance->Game();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->Pieces().size(), 3u);

    // The chain shirt's three pieces. A piece dropped too far from its outline goes back to the tray.
    const auto first = game->Pieces()[0];
    // Half a unit off is a miss, while the drops below, 0.05 off on both axes (about 0.07 units),
    // must hold. The tolerance for the first piece therefore has to lie between the two.
    run.Drag(run.Centre("Board/" + first.Name), OnBoard(run, first.Target + engine::Vector2{0.5f, 0}));
    EXPECT_FALSE(game->Pieces()[0].Placed);
    for (std::size_t i = 0; i < game->Pieces().size(); ++i) {
        // A copy, taken before the drag: its Placed doesn't change, so the check below reads the
        // piece from the game again. Centre likewise finds where the piece lies now, which for the
        // first one is back in the tray.
        const auto piece = game->Pieces()[i];
        run.Drag(run.Centre("Board/" + piece.Name), OnBoard(run, piece.Target + engine::Vector2{0.05f, -0.05f}));
        EXPECT_TRUE(game->Pieces()[i].Placed) << piece.Name;
        if (i == 1) run.Shot(_shots / "07-assembling.png");
    }
    EXPECT_TRUE(game->Complete());
    run.Seconds(1.2f);
    run.Shot(_shots / "08-model.png");
    run.Seconds(2.1f);
    EXPECT_TRUE(run.Find("Model")->ActiveInHierarchy()) << "the model stays behind the box";
    run.Shot(_shots / "09-unlocked.png");
    // The finished assembly alone costs nothing: the coins are still 25 with the box open, and
    // become 25 - 4 = 21 only after it is confirmed.
    EXPECT_EQ(DressupProfile::Instance().Coins, 25);
    run.Press("Dialog/ConfirmButton");
    run.Frames(3);
    ASSERT_EQ(run.Scene().Name(), "Pinafold");
    EXPECT_EQ(DressupProfile::Instance().Coins, 21);
    EXPECT_TRUE(DressupProfile::Instance().IsUnlocked(7));
    // The character came back as it was left, and the bought armour can now be worn.
    EXPECT_EQ(Editor::Instance->Stage->Character().Items.at("Armor"), 1);
    run.Press("Tabs/Armor");
    run.Press("Items/7");
    EXPECT_EQ(Editor::Instance->Stage->Character().Items.at("Armor"), 7);
    run.Shot(_shots / "10-bought-worn.png");

    // Saved under a name typed on the keyboard: the field takes text only while the screen is open.
    run.Type("Lost");
    // "Lost" was typed with no field open. Had it been kept, the name saved below would not be
    // "Mira".
    run.Press("Toolbar/SaveButton");
    EXPECT_TRUE(engine::Input::TextInputActive());
    // Typed in two parts to show that the field adds new text to what it holds.
    run.Type("Mi");
    run.Type("ra");
    run.Shot(_shots / "11-save.png");
    run.Press("SaveScreen/ConfirmButton");
    EXPECT_FALSE(engine::Input::TextInputActive());
    // Read back from the store rather than from the screen, so this checks what was really saved.
    const auto saved = SavedHeroes::Load();
    ASSERT_EQ(saved.Entries().size(), 1u);
    EXPECT_EQ(saved.Entries().begin()->first, "Mira");

    // The photo: the square frame over a background, taken, previewed and saved as a PNG.
    run.Press("Toolbar/PhotoButton");
    // One press moves from the first frame to the square one, which is why the picture below must
    // be 1024 by 1024.
    run.Press("CaptureScreen/FrameButton");
    run.Press("CaptureScreen/NextBackground");
    run.Shot(_shots / "12-capture.png");
    run.Press("CaptureScreen/TakeButton");
    run.Seconds(0.4f);
    run.Shot(_shots / "13-preview.png");
    run.Press("PreviewScreen/SaveButton");
    run.Shot(_shots / "14-photo-saved.png");
    const fs::path album = _data / "Pictures" / "Thornvale";
    ASSERT_TRUE(fs::is_directory(album));
    std::vector<fs::path> photos;
    for (const auto& entry : fs::directory_iterator(album)) photos.push_back(entry.path());
    // The data folder started empty, so exactly one file means that one tap saved one photo.
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_TRUE(photos[0].filename().string().starts_with("Hero_"));
    const auto picture = engine::PngFile::Read(photos[0]);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width, 1024);
    EXPECT_EQ(picture->Height, 1024);
    // The corner is the background, opaque; the character stands out of it in the middle.
    const auto* corner = picture->At(5, 5);
    EXPECT_EQ(corner[3], 255);
    // Every eighth pixel in both directions is compared with the corner: 128 * 128 = 16384
    // samples, of which more than 500 must differ. A picture of a plain background alone would
    // give none.
    int differing = 0;
    for (int y = 0; y < picture->Height; y += 8)
        for (int x = 0; x < picture->Width; x += 8) {
            const auto* pixel = picture->At(x, y);
            if (pixel[0] != corner[0] || pixel[1] != corner[1] || pixel[2] != corner[2]) ++differing;
        }
    EXPECT_GT(differing, 500);
    // It is the kit's character: its hair in the colour picked for it.
    const std::string hair = Editor::Instance->Stage->Character().Colors.at("Hair");
    // The colour is written as "#" and six hex digits: "#E05080" loses its first character and
    // splits into 224, 80 and 128.
    const auto value = std::stoul(hair.substr(1), nullptr, 16);
    const int rgb[3] = {int(value >> 16), int((value >> 8) & 0xFF), int(value & 0xFF)};
    int hairPixels = 0;
    for (int y = 0; y < picture->Height; ++y)
        for (int x = 0; x < picture->Width; ++x) {
            const auto* pixel = picture->At(x, y);
            bool near = true;
            // Each channel may be off by 4, so a red of 224 accepts 220 to 228; small rounding in
            // drawing doesn't lose the match.
            for (int c = 0; c < 3; ++c) near = near && std::abs(pixel[c] - rgb[c]) <= 4;
            if (near) ++hairPixels;
        }
    EXPECT_GT(hairPixels, 2000) << hair;
    // The desktop's album is a folder, and the message says which.
    EXPECT_NE(run.Find("Dialog/Message")->GetComponent<engine::Text>()->GetText().find(photos[0].string()),
              std::string::npos);
    run.Press("Dialog/ConfirmButton");
    // Find sees active objects only, so this shows that closing the message brought the editor
    // back.
    EXPECT_NE(run.Find("EditorPanel/Tabs"), nullptr);
}

// Leaving the assembly unfinished must neither take coins nor unlock the item; checking just one
// of the two would miss a free item or a lost payment. Ids may be negative, as this bow's is.
TEST_F(DressupScenarioTest, BackFromTheAssemblyPaysNothing) {
    DressupRun run(_data);
    run.Press("Tabs/Bow");
    run.Press("Items/-5");
    run.Press("Dialog/ConfirmButton");
    run.Frames(3);
    ASSERT_EQ(run.Scene().Name(), "Constructor");
    run.Press("Constructor/BackButton");
    run.Frames(3);
    EXPECT_EQ(run.Scene().Name(), "Pinafold");
    EXPECT_EQ(DressupProfile::Instance().Coins, 25);
    EXPECT_FALSE(DressupProfile::Instance().IsUnlocked(-5));
}

TEST_F(DressupScenarioTest, TooFewCoinsWarnsAndAnAdEarnsMore) {
    {
        DressupRun run(_data);
        // Set straight on the live profile, to a sum below the price of the bow, so that
        // confirming leads to the warning and the scene stays the same.
        DressupProfile::Instance().Coins = 2;
        run.Press("Tabs/Bow");
        run.Press("Items/-5");
        run.Press("Dialog/ConfirmButton");
        run.Frames(3);
        EXPECT_EQ(run.Scene().Name(), "Pinafold");
        EXPECT_EQ(run.Find("Dialog/Message")->GetComponent<engine::Text>()->GetText(), "You need more coins!");
        // Count rather than Find, since Find would fail the test when the button is absent.
        EXPECT_EQ(run.Count("Dialog/CancelButton"), 0u) << "the warning has the confirm button only";
        run.Press("Dialog/ConfirmButton");
        // The simulated ad needs this long to be ready; an earlier tap would find none to show.
        run.Seconds(engine::SimulatedAds::LoadSeconds);
        run.Press("Toolbar/AdButton");
        run.Frames(2);
        // The ad pays 25 on top of the 2 that were left. The run's scripted answer finishes it, so
        // no tap is needed to close it.
        EXPECT_EQ(DressupProfile::Instance().Coins, 27);
        EXPECT_EQ(run.Find("Toolbar/CoinsText")->GetComponent<engine::Text>()->GetText(), "27");
    }
    // Kept in the mode's own prefs.json.
    EXPECT_TRUE(fs::exists(_data / "prefs.json"));
}

TEST_F(DressupScenarioTest, FramesAndBackgroundsWrapAround) {
    DressupRun run(_data);
    run.Press("Toolbar/PhotoButton");
    auto* capture = run.Find("CaptureScreen")->GetComponent<CaptureScreen>();
    // The screen opens on frame 0, so four presses go through the other three and back to the
    // start.
    const int frames[] = {1, 2, 3, 0};
    for (int frame : frames) {
        run.Press("CaptureScreen/FrameButton");
        EXPECT_EQ(capture->Frame(), frame);
    }
    const int count = static_cast<int>(capture->Backgrounds.size());
    // Back from index 0 gives the last background, and forward from there gives 0 again, so both
    // ends are covered.
    run.Press("CaptureScreen/PrevBackground");
    EXPECT_EQ(capture->BackgroundIndex(), count - 1);
    run.Press("CaptureScreen/NextBackground");
    EXPECT_EQ(capture->BackgroundIndex(), 0);
    // The picture's size follows the frame: the screen's own for the first.
    EXPECT_EQ(capture->Capture().Width, 1280);
    // The frame is 0 again after the loop above; two presses lead to frame 2, whose picture is 512
    // high.
    run.Press("CaptureScreen/FrameButton");
    run.Press("CaptureScreen/FrameButton");
    EXPECT_EQ(capture->Capture().Height, 512);
}

TEST_F(DressupScenarioTest, SettingsPlayTheMusicAtHalfTheSliderAndKeepTheThemeOnClosing) {
    DressupRun run(_data);
    run.Press("Toolbar/SettingsButton");
    auto* settings = run.Find("SettingsScreen")->GetComponent<DressupSettings>();
    // The level played is half the slider's value: 0.25 here, and 0.8 on the slider gives 0.4
    // below. The profile keeps the slider's own value, 0.8.
    EXPECT_FLOAT_EQ(settings->CurrentMusicLevel(), 0.25f);
    EXPECT_TRUE(settings->Blue->IsOn());
    settings->Music->SetValue(0.8f);
    EXPECT_FLOAT_EQ(settings->CurrentMusicLevel(), 0.4f);

    int changes = 0;
    // Counts the announcements, so that applying the same theme twice can be told from a real
    // change.
    Themes::Instance->ThemeChanged.AddListener([&changes](int) { ++changes; });
    run.Press("SettingsScreen/Pink");
    EXPECT_EQ(Themes::Instance->Theme(), 1);
    EXPECT_EQ(changes, 1);
    Themes::Instance->Apply(1);
    EXPECT_EQ(changes, 1) << "the same theme again changes nothing";
    // Nothing is kept until the screen closes.
    EXPECT_EQ(DressupProfile::Instance().Theme, 0);
    run.Press("SettingsScreen/CloseButton");
    // Without this the checks below would read the profile still in memory; dropping it makes
    // Instance read what closing the screen stored.
    DressupProfile::Unload();
    EXPECT_EQ(DressupProfile::Instance().Theme, 1);
    EXPECT_FLOAT_EQ(DressupProfile::Instance().MusicVolume, 0.8f);
}

// Started without an item chosen in the editor, the assembly has to choose for itself: armour 7 at
// a price of 4, the same one bought in the first test.
TEST_F(DressupScenarioTest, TheAssemblyOnItsOwnBuildsTheFirstLockedItem) {
    DressupRun run(_data, 1280, 720, "English", "Constructor");
    ASSERT_NE(Constructor::Instance, nullptr);
    EXPECT_EQ(Constructor::Instance->State().ItemIds, std::vector<int>{7});
    EXPECT_EQ(Constructor::Instance->State().Price, 4);
}

TEST_F(DressupScenarioTest, LoadAndDeleteNamedCharacters) {
    SavedHeroes heroes;
    heroes.Save("Ann", R"({"Items":{"Hair":101},"Colors":{}})");
    heroes.Save("Bob", R"({"Items":{"Hair":102,"Bow":61},"Colors":{}})");
    {
        // Stored before the run opens the store of the same folder.
        engine::Prefs::Open(_data);
        // Save changes only this object; Store writes it to the prefs that are open, so Open has
        // to come first.
        heroes.Store();
    }
    DressupRun run(_data);
    run.Press("Toolbar/LoadButton");
    run.Shot(_shots / "15-load.png");
    // The pointer is used across closing and opening the screen again, which holds as long as the
    // scene stays loaded.
    auto* screen = run.Find("LoadScreen")->GetComponent<LoadScreen>();
    // The list opens with its first entry selected, and the entries are in order of name.
    EXPECT_EQ(screen->Selection(), "Ann");
    run.Press("List/Bob");
    EXPECT_EQ(screen->Selection(), "Bob");
    run.Press("LoadScreen/ConfirmButton");
    // Bob's stored bow is 61 and Ann has none, so this tells which of the two was loaded.
    EXPECT_EQ(Editor::Instance->Stage->Character().Items.at("Bow"), 61);

    // Deleting the second entry deletes that one; deleting the last leaves nothing selected.
    run.Press("Toolbar/LoadButton");
    run.Press("List/Bob");
    run.Press("LoadScreen/DeleteButton");
    run.Press("Dialog/ConfirmButton");
    EXPECT_EQ(SavedHeroes::Load().Entries().size(), 1u);
    EXPECT_EQ(SavedHeroes::Load().Entries().begin()->first, "Ann");
    // The selection moves to the entry that remains, so the next delete needs no new choice.
    EXPECT_EQ(screen->Selection(), "Ann");
    run.Press("LoadScreen/DeleteButton");
    run.Press("Dialog/ConfirmButton");
    EXPECT_TRUE(SavedHeroes::Load().Entries().empty());
    EXPECT_FALSE(screen->Selection());
    // With nothing selected, confirming must give a message instead of trying to load.
    run.Press("LoadScreen/ConfirmButton");
    EXPECT_EQ(run.Find("Dialog/Message")->GetComponent<engine::Text>()->GetText(), "Nothing selected.");
}

TEST_F(DressupScenarioTest, SavingATakenNameAsksAndCancelKeepsTheOld) {
    DressupRun run(_data);
    auto save = [&](const std::string& name) {
        run.Press("Toolbar/SaveButton");
        run.Type(name);
        run.Press("SaveScreen/ConfirmButton");
    };
    // An empty name is refused, and the save screen must then be cancelled so that the next save
    // can start from the toolbar.
    save("");
    EXPECT_EQ(run.Find("Dialog/Message")->GetComponent<engine::Text>()->GetText(), "Name to your hero!");
    run.Press("Dialog/ConfirmButton");
    run.Press("SaveScreen/CancelButton");
    save("Tor");
    const std::string first = SavedHeroes::Load().Entries().at("Tor");
    // The character has to change between the two saves; otherwise the old and new entries would
    // be equal and the last check could not show that the override took place.
    run.Press("Tabs/Bow");
    run.Press("Items/61");
    save("Tor");
    EXPECT_EQ(run.Find("Dialog/Message")->GetComponent<engine::Text>()->GetText(),
              "A hero with the same name already exists. Override?");
    run.Press("Dialog/CancelButton");
    EXPECT_EQ(SavedHeroes::Load().Entries().at("Tor"), first);
    EXPECT_NE(run.Find("SaveScreen/ConfirmButton"), nullptr) << "cancelled, the save screen is open again";
    // Nothing is typed again: the field still holds "Tor", so the same question comes up and is
    // confirmed this time.
    run.Press("SaveScreen/ConfirmButton");
    run.Press("Dialog/ConfirmButton");
    EXPECT_NE(SavedHeroes::Load().Entries().at("Tor"), first);
}

}  // namespace
}  // namespace thornvale::dressup::testing

namespace thornvale::dressup::testing {
namespace {

// Every screen at the three shapes of phone screen, in both languages, for looking at (in the
// build folder's dressup-screens/); each control the pictures show is pressed to get there.
TEST_F(DressupScenarioTest, EveryScreenAtEachShapeAndLanguage) {
    const std::pair<int, int> sizes[] = {{1280, 720}, {1560, 720}, {960, 720}};
    for (const auto& [width, height] : sizes)
        for (const char* language : {"English", "Russian"}) {
            // Each of the six passes starts with a new profile; otherwise the pink theme kept by
            // one pass would colour the next one's first pictures. The earlier run has ended by
            // then, at the close of the loop's body.
            fs::remove_all(_data);
            const fs::path folder = fs::path(THORNVALE_BUILD_DIR) / "dressup-screens" /
                                    (std::to_string(width) + "x" + std::to_string(height) + "-" + language);
            DressupRun run(_data, width, height, language);
            run.Shot(folder / "editor.png");
            for (const char* tab : Catalogue::Tabs) {
                run.Press(std::string("Tabs/") + tab);
                run.Shot(folder / ("tab-" + std::string(tab) + ".png"));
            }
            const char* views[] = {"left", "right", "back", "front"};
            // Direction1 to Direction4 match the names in order, so Direction1 is "left". The last
            // is the front, which leaves the character facing forward for the helmet picture
            // below.
            for (int view = 1; view <= 4; ++view) {
                run.Press("EditorPanel/Direction" + std::to_string(view));
                run.Seconds(0.3f);
                run.Shot(folder / ("view-" + std::string(views[view - 1]) + ".png"));
            }
            run.Press("Tabs/Helmet");
            run.Shot(folder / "editor-helmet-front.png");
            run.Press("Tabs/Eyes");
            run.Press("EditorPanel/ColorButton");
            run.Shot(folder / "colour-picker.png");
            run.Press("Swatches/#E05080");
            run.Press("Tabs/Bow");
            run.Press("Items/63");
            run.Shot(folder / "unlock-question.png");
            // Cancelled, so the item stays locked and the coins stay whole for the steps after it.
            run.Press("Dialog/CancelButton");
            run.Press("Toolbar/SaveButton");
            run.Shot(folder / "save.png");
            run.Press("SaveScreen/CancelButton");
            run.Press("Toolbar/LoadButton");
            run.Shot(folder / "load-empty.png");
            run.Press("LoadScreen/CancelButton");
            run.Press("Toolbar/SettingsButton");
            run.Press("SettingsScreen/Pink");
            run.Shot(folder / "settings-pink.png");
            run.Press("SettingsScreen/CloseButton");
            // Checked only after closing, since the profile takes the theme when the settings
            // screen closes.
            EXPECT_EQ(DressupProfile::Instance().Theme, DressupProfile::PinkTheme);
            run.Shot(folder / "editor-pink.png");
            run.Press("Toolbar/PhotoButton");
            run.Press("CaptureScreen/FrameButton");
            run.Press("CaptureScreen/FrameButton");
            run.Shot(folder / "capture-wide.png");
            run.Press("CaptureScreen/TakeButton");
            run.Seconds(0.4f);
            run.Shot(folder / "preview.png");
            // The preview returns to the capture screen and not to the editor, so it takes a
            // second return to reach the toolbar again.
            run.Press("PreviewScreen/ReturnButton");
            run.Press("CaptureScreen/ReturnButton");
            run.Press("Toolbar/NewButton");
            run.Shot(folder / "new-question.png");
            run.Press("Dialog/CancelButton");
            // The assembly comes last because it leaves the editor's scene; the pass ends there,
            // with the pieces apart and nothing paid.
            run.Press("Tabs/Shield");
            run.Press("Items/52");
            run.Press("Dialog/ConfirmButton");
            run.Frames(3);
            run.Shot(folder / "constructor.png");
            for (const char* rivet : {"Connection0", "Connection1", "Connection2"})
                run.Press(std::string("Board/") + rivet);
            run.Seconds(1.1f);
            run.Shot(folder / "constructor-pieces.png");
        }
}

}  // namespace
}  // namespace thornvale::dressup::testing
