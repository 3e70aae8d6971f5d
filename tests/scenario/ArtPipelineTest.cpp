// The art pipeline as the build runs it: a small project made through cmake/Art.cmake with the real
// packer and rasteriser, a folder of one atlas and a folder of an atlas per file. Both scales come
// out with their indexes, and a changed source remakes its own atlas only.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/platform/sdl/PngFile.h"
#include "unit/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// One drawing of three groups that yields four sprites: a dot in the given colour, a bar with both
// a fill and an ink outline, and a line of ink alone. Each shape is drawn around its group's
// origin.
std::string Svg(const std::string& color) {
    // The raw strings need a delimiter of their own: the drawing holds a closing bracket followed
    // by a quote, as after translate(50,50), which would end a plain one.
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">
  <g id="Dot" transform="translate(50,50)"><circle r="20" fill=")svg" +
           color + R"svg("/></g>
  <g id="Bar" transform="translate(150,50)"><rect x="-30" y="-5" width="60" height="10" fill="#fff"/>
    <path class="ink" d="M-30 -5 h60 v10 h-60 z" fill="none" stroke="#000" stroke-width="2"/></g>
  <g id="Line" transform="translate(100,90)"><path class="ink" d="M-20 0 h40" stroke="#000" stroke-width="2"/></g>
</svg>)svg";
}

// Each test gets a fresh project and build folder, side by side in its own temporary directory and
// already configured; the test itself calls Make and edits sources between builds.
class ArtPipeline : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(Source() / "art" / "Alpha");
        fs::create_directories(Source() / "art" / "Beta");
        // Each temporary stream closes at the end of its statement, so the files are complete
        // before cmake reads them. NONE declares no language, so configuring looks for no
        // compiler.
        std::ofstream(Source() / "CMakeLists.txt")
            << "cmake_minimum_required(VERSION 3.25)\nproject(ArtTest NONE)\n"
            << "include(\"" << THORNVALE_SOURCE_DIR << "/cmake/Art.cmake\")\n"
            << "thornvale_add_art(art \"${CMAKE_SOURCE_DIR}/art\" \"${CMAKE_BINARY_DIR}/out\" PER_FILE Beta)\n";
        std::ofstream(Source() / "art" / "Alpha" / "Shapes.svg") << Svg("#f00");
        std::ofstream(Source() / "art" / "Beta" / "Shapes.svg") << Svg("#00f");
        std::ofstream(Source() / "art" / "Beta" / "Marks.svg") << Svg("#fff");
        ASSERT_EQ(Run("cmake -G Ninja -S " + Source().string() + " -B " + Build().string()), 0) << _log;
    }

    fs::path Source() const { return _dir.Path() / "project"; }
    fs::path Build() const { return _dir.Path() / "build"; }
    fs::path Out(const std::string& file) const { return Build() / "out" / file; }

    // Runs a shell command and returns its exit code, or -1 when it did not exit normally. Both
    // output streams go to one file that each call overwrites, so Log() tells of the last command
    // alone.
    int Run(const std::string& command) {
        const auto log = _dir.Path() / "log.txt";
        const int status = std::system((command + " >" + log.string() + " 2>&1").c_str());
        std::ifstream file(log);
        std::stringstream text;
        text << file.rdbuf();
        _log = text.str();
        // The system call gives a wait status, not the exit code itself, so the code has to be
        // extracted.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int Make() { return Run("cmake --build " + Build().string()); }
    const std::string& Log() const { return _log; }

private:
    testsupport::TempDir _dir;
    std::string _log;
};

TEST_F(ArtPipeline, EachFolderBecomesAnAtlasAtBothScalesWithItsIndex) {
    ASSERT_EQ(Make(), 0) << Log();
    // Beta is packed per file, so no atlas bears the folder's name alone.
    EXPECT_FALSE(fs::exists(Out("Beta@1x.json")));
    for (const char* atlas : {"Alpha", "Beta.Shapes"}) {
        const auto one = engine::Json::parse(*engine::ReadFileText(Out(std::string(atlas) + "@1x.json")));
        const auto two = engine::Json::parse(*engine::ReadFileText(Out(std::string(atlas) + "@2x.json")));
        EXPECT_EQ(two["Width"].get<int>(), 2 * one["Width"].get<int>());
        EXPECT_EQ(two["PixelsPerUnit"].get<int>(), 200);
        std::vector<std::string> names;
        for (const auto& sprite : one["Sprites"]) names.push_back(sprite["Name"].get<std::string>());
        // A piece wholly in ink has its ink sprite alone.
        EXPECT_EQ(names, (std::vector<std::string>{"Shapes/Bar", "Shapes/Bar:Ink", "Shapes/Dot", "Shapes/Line:Ink"}));
        // The dot's pivot is its centre, its size its circle's (and a pixel's margin).
        const auto& dot = one["Sprites"][2];
        EXPECT_NEAR(dot["PivotX"].get<float>(), 0.5f, 0.01f);
        // The radius of 20 gives 40 pixels at 1x, and a margin of one on each side makes 42.
        EXPECT_NEAR(dot["Width"].get<int>(), 42, 1);
        const auto picture = engine::PngFile::Read(Out(std::string(atlas) + "@2x.png"));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width, two["Width"].get<int>());
        // The centre of the dot at 2x is its colour.
        const auto* centre = picture->At(dot["X"].get<int>() * 2 + 42, dot["Y"].get<int>() * 2 + 42);
        // The position above comes from the 1x index: X and Y are doubled, and the centre, 21
        // pixels in, becomes 42.
        EXPECT_EQ(int(centre[3]), 255);
        // Alpha's dot is #f00 and Beta's #00f, so the full byte is red at 0 or blue at 2.
        EXPECT_EQ(int(centre[std::string(atlas) == "Alpha" ? 0 : 2]), 255);
    }
    const auto marks = engine::Json::parse(*engine::ReadFileText(Out("Beta.Marks@1x.json")));
    EXPECT_EQ(marks["Sprites"][0]["Name"].get<std::string>(), "Marks/Bar");
}

TEST_F(ArtPipeline, AChangedSourceRemakesOnlyItsOwnAtlas) {
    ASSERT_EQ(Make(), 0) << Log();
    const auto alpha = fs::last_write_time(Out("Alpha@1x.png"));
    const auto shapes = fs::last_write_time(Out("Beta.Shapes@2x.png"));
    ASSERT_EQ(Make(), 0) << Log();
    // The phrase is Ninja's, so this check depends on the generator named in SetUp.
    EXPECT_NE(Log().find("no work to do"), std::string::npos) << Log();

    std::ofstream(Source() / "art" / "Alpha" / "Shapes.svg") << Svg("#0f0");
    ASSERT_EQ(Make(), 0) << Log();
    EXPECT_NE(Log().find("Packing the Alpha atlas"), std::string::npos) << Log();
    // The shortened name matches both Beta atlases, Shapes and Marks.
    EXPECT_EQ(Log().find("Packing the Beta"), std::string::npos) << Log();
    EXPECT_NE(fs::last_write_time(Out("Alpha@1x.png")), alpha);

    // A folder of an atlas per file: a file remakes its own.
    std::ofstream(Source() / "art" / "Beta" / "Marks.svg") << Svg("#0f0");
    ASSERT_EQ(Make(), 0) << Log();
    EXPECT_NE(Log().find("Packing the Beta.Marks atlas"), std::string::npos) << Log();
    EXPECT_EQ(Log().find("Packing the Beta.Shapes atlas"), std::string::npos) << Log();
    EXPECT_EQ(Log().find("Packing the Alpha atlas"), std::string::npos) << Log();
    // The time was taken after the first build, so this covers every build since.
    EXPECT_EQ(fs::last_write_time(Out("Beta.Shapes@2x.png")), shapes);
}

}  // namespace
