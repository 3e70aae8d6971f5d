/*
 * Checks how a timed script of JSON lines becomes input, and how command line flags become run
 * options. A script is parsed whole, with bad lines refused there, and is then pumped once per
 * frame with the current time. Taps, moves and keys go into the static Input state, which shows
 * them once its frame begins. Presses name a control instead of a point, so they need a scene to
 * find it in and may wait for it. The order is the same throughout: pump first, then run the
 * frame.
 */
#include "engine/platform/ScriptedInput.h"

#include <gtest/gtest.h>

#include "engine/platform/RunOptions.h"
#include "engine/ui/Button.h"
#include "unit/engine/UiTestSupport.h"

namespace engine {
namespace {

class ScriptedInputTest : public ::testing::Test {
protected:
    // Input is static and shared by all tests in the process, so it is cleared on both sides:
    // nothing left by an earlier test gets in, and nothing held here gets out.
    ScriptedInputTest() { Input::Reset(); }
    ~ScriptedInputTest() override { Input::Reset(); }

    // Pumps to the time and runs the frame's input start, as the frame loop does.
    static void Frame(ScriptedInput& script, double time) {
        // The pump has to come first: what it feeds in is seen through Input only after the frame
        // has begun.
        script.Pump(time);
        Input::BeginFrame();
    }
};

TEST_F(ScriptedInputTest, ATapIsAPressAndTheReleaseOneFrameLater) {
    auto script = ScriptedInput::Parse("{\"t\":0.5,\"tap\":[900,400]}\n");
    Frame(script, 0.4);
    EXPECT_TRUE(Input::PointerEvents().empty());
    Frame(script, 0.5);
    ASSERT_EQ(Input::PointerEvents().size(), 1u);
    EXPECT_EQ(Input::PointerEvents()[0].Phase, PointerPhase::Down);
    EXPECT_EQ(Input::PointerEvents()[0].Position, (Vector2{900, 400}));
    EXPECT_EQ(Input::PointerEvents()[0].PointerId, 0);
    // The release is still owed, so a run that stops when the script is finished can't end with
    // the pointer held down.
    EXPECT_FALSE(script.Finished());
    Frame(script, 0.6);
    ASSERT_EQ(Input::PointerEvents().size(), 1u);
    EXPECT_EQ(Input::PointerEvents()[0].Phase, PointerPhase::Up);
    EXPECT_TRUE(script.Finished());
}

TEST_F(ScriptedInputTest, EventsOfOneFrameKeepTheFilesOrderAndFingersSelectPointers) {
    auto script = ScriptedInput::Parse(
        "{\"t\":1,\"down\":[1,2],\"finger\":1}\n\n{\"t\":0.99,\"move\":[3,4]}\n{\"t\":1,\"up\":[5,6]}\n");
    // A frame time a hair below 1 must still take the events due at 1, since times summed from
    // frame steps rarely land exactly on the number in the script.
    Frame(script, 1.0 - 1e-9);
    const auto& events = Input::PointerEvents();
    ASSERT_EQ(events.size(), 3u);
    // The move at 0.99 stands second in the file but is earlier, so it comes first. The down and
    // the up share time 1 and keep their file order. The blank line is skipped.
    EXPECT_EQ(events[0].Phase, PointerPhase::Move);
    EXPECT_EQ(events[1].Phase, PointerPhase::Down);
    EXPECT_EQ(events[1].PointerId, 1);
    EXPECT_EQ(events[2].Phase, PointerPhase::Up);
    EXPECT_EQ(events[2].PointerId, 0);
    EXPECT_EQ(Input::PointerPosition(), (Vector2{5, 6}));
}

TEST_F(ScriptedInputTest, KeysGoDownAndUpByStateOrAsAPress) {
    auto script = ScriptedInput::Parse(
        "{\"t\":0,\"key\":\"B\",\"state\":\"down\"}\n{\"t\":0,\"key\":\"Escape\"}\n{\"t\":2,\"key\":\"B\",\"state\":"
        "\"up\"}");
    Frame(script, 0);
    EXPECT_TRUE(Input::GetKeyDown("B"));
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    // Escape had no state, so it was a press and is up again by the next frame. B was put down by
    // state and stays held until its own line at 2.
    Frame(script, 1);
    EXPECT_TRUE(Input::GetKey("B"));
    EXPECT_FALSE(Input::GetKey("Escape"));
    Frame(script, 2);
    EXPECT_FALSE(Input::GetKey("B"));
}

TEST_F(ScriptedInputTest, ABadLineIsAnErrorNamingItsNumber) {
    // Each message is only a fragment to look for, so the wording around it can change freely.
    const struct {
        const char* Line;
        const char* Message;
    } cases[] = {
        {"{\"t\":1,\"tap\":[1,2]", "line 2: "},
        {"[1,2]", "expected an object"},
        {"{\"tap\":[1,2]}", "\"t\""},
        {"{\"t\":-1,\"tap\":[1,2]}", "\"t\""},
        {"{\"t\":1}", "expected one of"},
        {"{\"t\":1,\"tap\":[1,2],\"up\":[1,2]}", "both"},
        {"{\"t\":1,\"tap\":[1]}", "[x, y]"},
        {"{\"t\":1,\"tap\":[\"a\",2]}", "[x, y]"},
        {"{\"t\":1,\"tap\":[1,2],\"finger\":-1}", "finger"},
        {"{\"t\":1,\"tap\":[1,2],\"finger\":1.5}", "finger"},
        {"{\"t\":1,\"key\":\"\"}", "key name"},
        {"{\"t\":1,\"key\":\"B\",\"state\":\"held\"}", "state"},
        {"{\"t\":1,\"key\":\"B\",\"finger\":0}", "unexpected member \"finger\""},
        {"{\"t\":1,\"tap\":[1,2],\"when\":3}", "unexpected member \"when\""},
        {"{\"t\":1,\"press\":\"\"}", "path of a control"},
        {"{\"t\":1,\"press\":3}", "path of a control"},
        {"{\"t\":1,\"press\":\"Map/PlayButton\",\"finger\":0}", "unexpected member \"finger\""},
    };
    for (const auto& c : cases) {
        try {
            ScriptedInput::Parse(std::string("{\"t\":0,\"tap\":[0,0]}\n") + c.Line + "\n");
            // Reached only when the parser accepts the bad line.
            ADD_FAILURE() << c.Line;
        } catch (const ScriptError& error) {
            const std::string message = error.what();
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            EXPECT_EQ(message.rfind("line 2: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.Message), std::string::npos) << message;
        }
    }
}

TEST_F(ScriptedInputTest, APressWithNothingToPressHoldsBackWhatFollowsThenFails) {
    auto script = ScriptedInput::Parse("{\"t\":1,\"press\":\"Map/PlayButton\"}\n{\"t\":2,\"tap\":[5,5]}\n");
    // The press is due at 1 and still waits at 6.0, five seconds later; at 6.1 it gives up. The
    // tap due at 2 must not overtake it, so no pointer event may appear in any of these frames.
    for (double t : {1.0, 2.0, 4.0, 6.0}) {
        Frame(script, t);
        EXPECT_TRUE(Input::PointerEvents().empty()) << t;
    }
    try {
        Frame(script, 6.1);
        ADD_FAILURE() << "the press should have failed";
    } catch (const ScriptError& error) {
        EXPECT_NE(std::string(error.what()).find("Map/PlayButton"), std::string::npos) << error.what();
    }
}

class ScriptedPressTest : public testing::UiFixture {};

// A filter whose click moves the list, as a trader's filter rebuilds its stock: the press of an item
// due in the frame the filter's press is released must find the item where the filter put it.
TEST_F(ScriptedPressTest, ThePressAfterAPressFindsItsControlWhereThatPressLeftIt) {
    // Declared outside the builder because the filter's listener uses it later, when the frames
    // run.
    Button* apple = nullptr;
    Build([&](Scene& scene, Transform& canvas) {
        auto& list = scene.CreateObject("Stock", &canvas);
        list.AddComponent<RectTransform>().SizeDelta = {1600, 1000};
        auto& filter = Box(scene, "Filter", canvas, {0, 300}, {200, 100}).AddComponent<Button>();
        apple = &Box(scene, "Apple", list.GetTransform(), {-400, 0}, {200, 100}).AddComponent<Button>();
        filter.OnClick.AddListener([&] {
            Recorded.push_back("Filter");
            // Moves the apple by 800, four times its width of 200, so a press aimed at its old
            // place would miss it.
            apple->GetTransform().LocalPosition = {400, 0, 0};
        });
        apple->OnClick.AddListener([&] { Recorded.push_back("Apple"); });
    });
    auto script = ScriptedInput::Parse("{\"t\":0,\"press\":\"Filter\"}\n{\"t\":0.01,\"press\":\"Stock/Apple\"}\n");
    double time = 0;
    // The limit of 10 frames ends the loop even if a press never finds its control; the check
    // after it then fails instead of the test hanging.
    for (int frame = 0; frame < 10 && !script.Finished(); ++frame, time += static_cast<double>(FrameStep)) {
        // The scene is passed so that the paths can be looked up as the controls stand in this
        // frame.
        script.Pump(time, Manager.ActiveScene());
        Frame(FrameStep);
    }
    EXPECT_TRUE(script.Finished());
    // Apple in the list proves the second press hit the moved button, and its place proves the
    // filter's click came first.
    EXPECT_EQ(TakeEvents(), (testing::Events{"Filter", "Apple"}));
}

TEST(RunOptions, ReadsEveryFlag) {
    // One flag takes two values: the interval 0.5 and the folder shots both belong to the repeated
    // screenshots. The size is a single word, split at the x.
    const auto options =
        RunOptions::Parse({"--headless",   "--frames",   "120",          "--seconds", "2.5",
                           "--input",      "in.jsonl",   "--screenshot", "a.png",     "--screenshot-every",
                           "0.5",          "shots",      "--seed",       "42",        "--size",
                           "800x600",      "--data-dir", "data",         "--scene",   "Gallery",
                           "--fullscreen", "--dev",      "--state-out",  "state.json"});
    EXPECT_TRUE(options.Headless);
    EXPECT_EQ(options.Frames, 120);
    EXPECT_EQ(options.Seconds, 2.5);
    EXPECT_EQ(options.InputFile, "in.jsonl");
    EXPECT_EQ(options.Screenshot, "a.png");
    EXPECT_EQ(options.ScreenshotEvery, 0.5);
    EXPECT_EQ(options.ScreenshotDir, "shots");
    EXPECT_EQ(options.Seed, 42u);
    EXPECT_EQ(options.Width, 800);
    EXPECT_EQ(options.Height, 600);
    EXPECT_EQ(options.DataDir, "data");
    EXPECT_EQ(options.Scene, "Gallery");
    EXPECT_TRUE(options.Fullscreen);
    EXPECT_TRUE(options.Dev);
    EXPECT_EQ(options.StateOut, "state.json");

    const auto defaults = RunOptions::Parse({});
    EXPECT_FALSE(defaults.Headless);
    EXPECT_EQ(defaults.Width, 1280);
    EXPECT_EQ(defaults.Height, 720);
    // Without the flag there is no frame count at all, which differs from a count of 0.
    EXPECT_FALSE(defaults.Frames);
}

}  // namespace
}  // namespace engine
