/*
 * Plays the building of an item from loose pieces: the connections are tapped until the last one
 * gives, then each piece is dragged from its tray slot and dropped on its outline. PieceAt answers
 * -1 until the tapping is done, so the tests about dropping begin from the Loose helper. The
 * layout is drawn with the engine's random generator, which is seeded before each assembly is
 * made.
 */
#include "dressup/Assembly.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

using engine::Vector2;
using thornvale::dressup::Assembly;

namespace {

// Taps as often as the second constructor argument asks (2), so the pieces returned can be grabbed
// at once.
Assembly Loose(std::vector<std::string> pieces) {
    engine::Random::InitState(3);
    Assembly assembly(pieces, 2, {0, 1}, {0, -3});
    assembly.TapConnection();
    assembly.TapConnection();
    return assembly;
}

TEST(AssemblyTest, ConnectionsHoldThePiecesUntilTheLastIsTapped) {
    engine::Random::InitState(3);
    Assembly assembly({"Blade"}, 3, {0, 1}, {0, -3});
    const Vector2 tray = assembly.Pieces()[0].Tray;
    EXPECT_EQ(assembly.PieceAt(tray), -1);
    EXPECT_FALSE(assembly.TapConnection());
    EXPECT_FALSE(assembly.TapConnection());
    EXPECT_TRUE(assembly.TapConnection());
    // Only the tap that frees the pieces returns true; one more tap returns false again, though
    // the pieces stay free.
    EXPECT_FALSE(assembly.TapConnection());
    EXPECT_EQ(assembly.PieceAt(tray), 0);
}

TEST(AssemblyTest, APieceSnapsOnlyWithinTheSnapDistance) {
    struct Case {
        float Offset;
        bool Placed;
    };
    // The limit itself is a miss: 0.19 places the piece, 0.2 does not.
    for (const Case c : {Case{0, true}, Case{0.19f, true}, Case{0.21f, false}, Case{0.2f, false}, Case{2, false}}) {
        auto assembly = Loose({"Blade"});
        const auto target = assembly.Pieces()[0].Target;
        const Vector2 drop = target + Vector2{c.Offset, 0};
        EXPECT_EQ(assembly.Drag(0, drop), c.Placed) << c.Offset;
        EXPECT_EQ(assembly.Drop(0, drop), c.Placed) << c.Offset;
        const auto& piece = assembly.Pieces()[0];
        // A placed piece sits on its outline; a missed one is back in the tray.
        EXPECT_EQ(piece.Position.x, c.Placed ? target.x : piece.Tray.x) << c.Offset;
        EXPECT_EQ(piece.Position.y, c.Placed ? target.y : piece.Tray.y) << c.Offset;
        EXPECT_EQ(assembly.Complete(), c.Placed) << c.Offset;
    }
}

TEST(AssemblyTest, CompleteOnlyAfterTheLastPieceAndPlacedPiecesCannotBeGrabbed) {
    auto assembly = Loose({"Torso", "ArmL", "ArmR"});
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(assembly.Complete());
        // A copy, so Tray and Target keep the values read before the drop.
        const auto piece = assembly.Pieces()[i];
        ASSERT_EQ(assembly.PieceAt(piece.Tray), static_cast<int>(i));
        EXPECT_TRUE(assembly.Drop(static_cast<int>(i), piece.Target));
        // The piece now lies at Target, yet a placed piece is not found there.
        EXPECT_EQ(assembly.PieceAt(piece.Target), -1);
    }
    EXPECT_TRUE(assembly.Complete());
}

TEST(AssemblyTest, OutlinesAndTraySlotsAreDistinct) {
    auto assembly = Loose({"Torso", "ArmL", "ArmR", "LegL", "LegR"});
    const auto& pieces = assembly.Pieces();
    // Each pair is compared once: five pieces make ten pairs.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            // Two outlines closer than twice the snap distance would take each other's pieces.
            EXPECT_GT(Vector2::Distance(pieces[i].Target, pieces[j].Target), 2 * Assembly::SnapDistance);
            EXPECT_GT(Vector2::Distance(pieces[i].Tray, pieces[j].Tray), 1.0f);
        }
}

}  // namespace
