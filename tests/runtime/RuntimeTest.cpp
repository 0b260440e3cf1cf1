#include "runtime/Checked.h"
#include "runtime/Errors.h"
#include "runtime/Random.h"
#include "runtime/SysUtils.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

// --- StrToInt / IntToStr --------------------------------------------------

TEST(StrToInt, AcceptsAnOptionalSignFollowedByDecimalDigits) {
    const struct {
        std::string text;
        std::int32_t expected;
    } cases[] = {
        {"007", 7},
        {"180", 180},
        {"-5", -5},
        {"+5", 5},
        {"0", 0},
        {"-0", 0},
        {"2147483647", Int32Max},
        {"-2147483648", Int32Min},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToInt(c.text), c.expected);
    }
}

TEST(StrToInt, RaisesConvertErrorNamingTheTextForAnythingElse) {
    const std::string refused[] = {
        "",
        "4a",
        "2147483648",
        "-2147483649",
        "99999999999999999999999",
        "-",
        "+",
        " 5",
        "5 ",
        "1.5",
        "--5",
    };
    for (const auto& text : refused) {
        SCOPED_TRACE(text);
        try {
            StrToInt(text);
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + text + "' is not a valid integer value");
        }
    }
}

TEST(IntToStr, WritesDigitsWithALeadingMinusOnlyWhenNegative) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(257), "257");
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(IntToStr, RoundTripsThroughStrToIntAcrossTheInt32Range) {
    for (const std::int32_t value : {Int32Min, -1, 0, 1, 250, Int32Max}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(StrToInt(IntToStr(value)), value);
    }
}

// --- LeftChars ------------------------------------------------------------

TEST(LeftChars, CountsCharactersNotBytesSoMultiByteSignsStayWhole) {
    const struct {
        std::string text;
        std::size_t count;
        std::string expected;
    } cases[] = {
        {"°x", 1, "°"},
        {"°x", 2, "°x"},
        {"°x", 0, ""},
        {"x°", 1, "x"},
        {"€uro", 1, "€"},
        {"\xF0\x9F\x8E\xAF!", 1, "\xF0\x9F\x8E\xAF"},
        {"abc", 2, "ab"},
        {"abc", 10, "abc"},
        {"", 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " / " + std::to_string(c.count));
        EXPECT_EQ(LeftChars(c.text, c.count), c.expected);
    }
}

// Each placeholder takes the argument of its number, wherever and however
// often it stands; what is put in is not read as a placeholder again.
TEST(FormatText, PutsEachArgumentInPlaceOfItsNumber) {
    const struct {
        std::string pattern;
        std::vector<std::string> args;
        std::string expected;
    } cases[] = {
        {"%1 heeft gewonnen!", {"Anna"}, "Anna heeft gewonnen!"},
        {"%2, %1", {"a", "b"}, "b, a"},
        {"%1 en %1", {"x"}, "x en x"},
        {"%1: %2 %3 %4 %5 %6 %7 %8 %9", {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
            "1: 2 3 4 5 6 7 8 9"},
        {"%1 is %2", {"%2"}, "%2 is %2"},
        {"100%", {"x"}, "100%"},
        {"%0 %a %%1", {"x"}, "%0 %a %x"},
        {"", {"x"}, ""},
        {"°%1°", {"é"}, "°é°"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        std::string text;
        switch (c.args.size()) {
        case 1:
            text = FormatText(c.pattern, {c.args[0]});
            break;
        case 2:
            text = FormatText(c.pattern, {c.args[0], c.args[1]});
            break;
        default:
            text = FormatText(c.pattern,
                {c.args[0], c.args[1], c.args[2], c.args[3], c.args[4], c.args[5], c.args[6],
                    c.args[7], c.args[8]});
        }
        EXPECT_EQ(text, c.expected);
    }
}

// Every Unicode space at either end goes, any other character stays, and
// bytes that are no UTF-8 stay as they are.
TEST(TrimSpaces, TakesEveryKindOfSpaceFromBothEndsOnly) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"  Anna  ", "Anna"},
        {"\tAnna\r\n", "Anna"},
        {"Anna de Vries", "Anna de Vries"},
        {"\u00A0Noor\u00A0", "Noor"},
        {"\u3000\u5C0F\u660E\u3000", "\u5C0F\u660E"},
        {"\u2003\u2028Bram\u202F\u205F", "Bram"},
        {" \u00A0 \u3000 ", ""},
        {"", ""},
        {" \u00E9 ", "\u00E9"},
        {"\u200BZ\u200B", "\u200BZ\u200B"}, // a zero-width space is no space
        {" \xC3 ", "\xC3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TrimSpaces(c.text), c.expected);
    }
}

// --- Checked arithmetic ---------------------------------------------------

TEST(CheckedArithmetic, ReturnsTheResultWhileItFitsInt32) {
    EXPECT_EQ(CheckedAdd(245, 12), 257);
    EXPECT_EQ(CheckedAdd(Int32Max - 1, 1), Int32Max);
    EXPECT_EQ(CheckedAdd(Int32Min, 0), Int32Min);
    EXPECT_EQ(CheckedSub(5, 180), -175);
    EXPECT_EQ(CheckedSub(Int32Min + 1, 1), Int32Min);
    EXPECT_EQ(CheckedSub(0, Int32Max), -Int32Max);
    EXPECT_EQ(CheckedMul(-65536, 32768), Int32Min);
}

TEST(CheckedArithmetic, RaisesIntOverflowInsteadOfWrapping) {
    const struct {
        const char* what;
        std::int32_t (*op)(std::int32_t, std::int32_t);
        std::int32_t a;
        std::int32_t b;
    } cases[] = {
        {"max + 1", CheckedAdd, Int32Max, 1},
        {"min + -1", CheckedAdd, Int32Min, -1},
        {"min - 1", CheckedSub, Int32Min, 1},
        {"0 - min", CheckedSub, 0, Int32Min},
        {"max - -1", CheckedSub, Int32Max, -1},
        {"65536 * 32768", CheckedMul, 65536, 32768},
        {"min * -1", CheckedMul, Int32Min, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.op(c.a, c.b);
            ADD_FAILURE() << "no exception";
        } catch (const EIntOverflow& e) {
            EXPECT_EQ(e.Message(), "Integer overflow");
        }
    }
}

TEST(CheckedNarrow, RaisesRangeErrorJustOutsideInt32) {
    EXPECT_EQ(CheckedNarrow(Int32Max), Int32Max);
    EXPECT_EQ(CheckedNarrow(Int32Min), Int32Min);
    EXPECT_THROW(CheckedNarrow(std::int64_t {Int32Max} + 1), ERangeError);
    EXPECT_THROW(CheckedNarrow(std::int64_t {Int32Min} - 1), ERangeError);
}

// --- RoundToInt32 ---------------------------------------------------------

TEST(RoundToInt32, RoundsToNearestWithExactHalvesToTheEvenNeighbour) {
    const struct {
        long double value;
        std::int32_t expected;
    } cases[] = {
        {217.5L, 218},
        {220.5L, 220},
        {12.5L, 12},
        {13.5L, 14},
        {0.5L, 0},
        {-0.5L, 0},
        {-1.5L, -2},
        {-2.5L, -2},
        {215.625L, 216},
        {16.64L, 17},
        {2147483646.5L, 2147483646},
        {2147483647.4L, Int32Max},
        // The lowest half rounds up to the even boundary and so still fits.
        {-2147483648.5L, Int32Min},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.value));
        EXPECT_EQ(RoundToInt32(c.value), c.expected);
    }
}

TEST(RoundToInt32, RaisesRangeErrorWhenTheRoundedValueLeavesInt32) {
    const long double outside[] = {
        2147483647.5L, // rounds to the even 2147483648
        2147483648.0L,
        -2147483649.0L,
        -2147483648.6L,
        1e30L,
        std::numeric_limits<long double>::quiet_NaN(),
        std::numeric_limits<long double>::infinity(),
    };
    for (const long double value : outside) {
        SCOPED_TRACE(static_cast<double>(value));
        try {
            RoundToInt32(value);
            ADD_FAILURE() << "no exception";
        } catch (const ERangeError& e) {
            EXPECT_EQ(e.Message(), "Range check error");
        }
    }
}

// --- Random ---------------------------------------------------------------

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { SetRandomizeClock({}); }

    static std::vector<std::int32_t> Draws(std::int32_t range, int count) {
        std::vector<std::int32_t> values;
        for (int i = 0; i < count; ++i)
            values.push_back(Random(range));
        return values;
    }
};

TEST_F(RandomTest, DrawsStayWithinZeroToRangeMinusOneAndReachBothEnds) {
    SetRandomizeClock([] { return 12345u; });
    Randomize();
    for (const std::int32_t range : {1, 2, 18, 175}) {
        SCOPED_TRACE(range);
        bool sawLowest = false;
        bool sawHighest = false;
        for (const std::int32_t value : Draws(range, 5000)) {
            ASSERT_GE(value, 0);
            ASSERT_LT(value, range);
            sawLowest |= value == 0;
            sawHighest |= value == range - 1;
        }
        EXPECT_TRUE(sawLowest);
        EXPECT_TRUE(sawHighest);
    }
}

TEST_F(RandomTest, AnEmptyOrNegativeRangeYieldsZero) {
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-3), 0);
    EXPECT_EQ(Random(Int32Min), 0);
}

TEST_F(RandomTest, RandomizeWithAPinnedClockRepeatsTheSequence) {
    SetRandomizeClock([] { return 43'200'000u; });
    Randomize();
    const auto first = Draws(175, 50);
    Draws(175, 7); // advance the generator so the repeat must come from re-seeding
    Randomize();
    EXPECT_EQ(Draws(175, 50), first);

    SetRandomizeClock([] { return 43'200'001u; });
    Randomize();
    EXPECT_NE(Draws(175, 50), first);
}

TEST_F(RandomTest, RestoringTheRealClockStopsReadingTheInstalledOne) {
    int calls = 0;
    SetRandomizeClock([&calls] {
        ++calls;
        return 7u;
    });
    Randomize();
    EXPECT_EQ(calls, 1);
    SetRandomizeClock({});
    Randomize();
    EXPECT_EQ(calls, 1);
}

} // namespace
