// The desktop's picture of one scored round, for the web tier to compare
// with the page's canvas pixel by pixel: the board's canvas after a round
// played by keyboard on the offscreen platform, written as PNG.
//
// The round is the one the page draws when its clock shows the given
// millisecond of the day. The page is built with libc++, whose
// uniform_int_distribution keeps the low bits of each draw of the Mersenne
// Twister and rejects those out of range, where libstdc++'s scales the draw:
// the same seed draws another round here. So the round is worked out as
// libc++ draws it, and played here with a seed that draws the same.
//
// Environment: TARVEK_PICTURE (the PNG to write), TARVEK_PICTURE_SCREEN
// (WIDTHxHEIGHT), TARVEK_PICTURE_SEED (the page's millisecond of the day),
// TARVEK_PICTURE_ESTIMATES (the left and right player's, "A,B"),
// TARVEK_PICTURE_BOARD (the page's board, WIDTHxHEIGHT: the page has no
// taskbar, so its board is taller than the desktop's and draws the figure
// from that height). A screen
// scaled to 200 % is QT_SCALE_FACTOR=2. Beside the picture, PICTURE.text
// lists the box of every text drawn on the canvas, "left top width height"
// in the layout's pixels a line: fonts rasterize differently in a browser,
// so there the comparison is lenient.
#include "board/BoardRound.h"
#include "match/MatchState.h"
#include "match/Rules.h"
#include "platform/qt/Widgets.h"
#include "runtime/Random.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// std::uniform_int_distribution<int>(0, range - 1) as libc++ draws it.
std::int32_t LibcxxDraw(std::mt19937& generator, std::int32_t range) {
    const auto r = static_cast<std::uint32_t>(range);
    int bits = 31 - std::countl_zero(r);
    if (bits < 32 && (r & ((1u << bits) - 1)) != 0)
        ++bits;
    const std::uint32_t mask = bits >= 32 ? ~0u : (1u << bits) - 1;
    std::uint32_t draw = 0;
    do
        draw = static_cast<std::uint32_t>(generator()) & mask;
    while (draw >= r);
    return static_cast<std::int32_t>(draw);
}

struct Drawn {
    std::int32_t Angle;
    std::int32_t BaseDirection;
    bool operator==(const Drawn&) const = default;
};

// The round the page draws: NewRound's two draws, in its order.
Drawn AsThePageDraws(const MatchRules& rules, std::uint32_t seed) {
    std::mt19937 generator(seed);
    const std::int32_t angle
        = LibcxxDraw(generator, rules.LargestAngle - rules.SmallestAngle + 1) + rules.SmallestAngle;
    return {angle, 10 * LibcxxDraw(generator, 18)};
}

// The round this build draws with the given seed.
Drawn AsThisBuildDraws(const MatchRules& rules, std::uint32_t seed) {
    MatchState scratch;
    scratch.Rules = rules;
    SetRandomizeClock([seed] { return seed; });
    NewRound(scratch, BoardBounds {0, 0, 800, 600});
    return {scratch.Angle, scratch.BaseDirection};
}

class DesktopPicture : public BoardRound {
protected:
    // The round is played on a screen of the size asked for, not BoardRound's.
    void SetUp() override { BoardTest::SetUp(); }
    void TearDown() override {
        SetRandomizeClock({});
        BoardRound::TearDown();
    }
};

TEST_F(DesktopPicture, OfAScoredRound) {
    const std::string out = Env("TARVEK_PICTURE");
    int width = 0, height = 0, left = 0, right = 0;
    ASSERT_FALSE(out.empty()) << "TARVEK_PICTURE names no file";
    ASSERT_EQ(std::sscanf(Env("TARVEK_PICTURE_SCREEN").c_str(), "%dx%d", &width, &height), 2);
    ASSERT_EQ(std::sscanf(Env("TARVEK_PICTURE_ESTIMATES").c_str(), "%d,%d", &left, &right), 2);
    const auto pageSeed = static_cast<std::uint32_t>(std::stoul(Env("TARVEK_PICTURE_SEED")));

    const MatchRules rules;
    const Drawn wanted = AsThePageDraws(rules, pageSeed);
    std::uint32_t seed = 0;
    while (AsThisBuildDraws(rules, seed) != wanted)
        ASSERT_LT(++seed, 86'400'000u) << "no seed of the day draws that round here";
    std::printf("the page's round: angle %d, first leg at %d degrees; seed %u draws it here\n",
        wanted.Angle, wanted.BaseDirection, seed);

    StartProgram(width, height);
    StartMatchOnBoard();
    int boardWidth = 0, boardHeight = 0;
    if (std::sscanf(Env("TARVEK_PICTURE_BOARD").c_str(), "%dx%d", &boardWidth, &boardHeight) == 2)
        Form1->SetBounds(Form1->Left(), Form1->Top(), boardWidth, boardHeight);
    Settle();
    RecordCanvas();
    PlayRound(std::to_string(left), std::to_string(right));
    Settle();
    ASSERT_EQ(Match.Angle, wanted.Angle);
    ASSERT_TRUE(CanvasImageOf(*Form1).save(QString::fromStdString(out), "PNG")) << out;
    std::printf("wrote %s: %d x %d pixels\n", out.c_str(), CanvasImageOf(*Form1).width(),
        CanvasImageOf(*Form1).height());

    std::ofstream boxes(out + ".text");
    for (const TCanvasOperation& operation : Operations())
        if (operation.What == TCanvasOperation::Kind::TextOut)
            boxes << operation.X << ' ' << operation.Y << ' '
                  << Form1->Canvas().TextWidth(operation.Text) << ' '
                  << (std::abs(Form1->Canvas().Font.Height) * 3 + 1) / 2 << '\n';
}

} // namespace
