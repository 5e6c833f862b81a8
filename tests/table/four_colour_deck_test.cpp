// The four-colour deck on the composed table: with it, the indices of clubs and diamonds in the
// human's hand are drawn in inks of their own, apart in hue from hearts and spades and still
// apart for viewers with deuteranopia or protanopia; without it, clubs look as spades and
// diamonds as hearts, and the table is composed exactly as before. The setting is read again by
// a new table (the next start).
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <array>
#include <cmath>
#include <cstdio>

#include "colour_vision.h"
#include "composed_table.h"
#include "engine/settings_table.h"

namespace quintrick {
namespace {

constexpr int kSuits = 4;
const char* const kSuitNames[kSuits] = {"clubs", "diamonds", "hearts", "spades"};

// Two number cards of each suit in the human's hand (slot 1 is the three, slot 8 the ten).
constexpr std::array<CardId, 8> kHand = {MakeCard(0, 1), MakeCard(0, 6), MakeCard(1, 2),
                                         MakeCard(1, 7), MakeCard(2, 3), MakeCard(2, 8),
                                         MakeCard(3, 4), MakeCard(3, 5)};

struct Ink {
    double r = 0, g = 0, b = 0;
    int pixels = 0;
};

class FourColourDeck : public ::testing::Test, protected test::ComposedTable {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PrepareTable());
        gs.m_hand[kHumanSeat].fill(kNoCard);
        std::copy(kHand.begin(), kHand.end(), gs.m_hand[kHumanSeat].begin());
        gs.m_handCount[kHumanSeat] = int(kHand.size());
    }

    // The mean colour of the ink (every pixel plainly darker than the white card) in the index
    // corner of the human's card i: the rank and the small pip under it.
    Ink IndexInk(const QImage& composed, int i, double k) const {
        const Rect strip = PixelScale{k}(table.CardRect(i));
        const int right = std::min(strip.left + int(34 * k), strip.right - int(2 * k));
        Ink ink;
        for (int y = strip.top + int(2 * k); y < strip.top + int(52 * k); ++y) {
            for (int x = strip.left + int(2 * k); x < right; ++x) {
                const QRgb p = composed.pixel(x, y);
                if (qRed(p) + qGreen(p) + qBlue(p) > 3 * 255 - 150) continue;
                ink.r += qRed(p);
                ink.g += qGreen(p);
                ink.b += qBlue(p);
                ++ink.pixels;
            }
        }
        if (ink.pixels > 0) {
            ink.r /= ink.pixels;
            ink.g /= ink.pixels;
            ink.b /= ink.pixels;
        }
        return ink;
    }

    // Each suit's ink on the table composed at scale k (both cards of the suit together).
    std::array<Ink, kSuits> SuitInks(double k) {
        EXPECT_TRUE(table.SetPixelScale(k));
        table.RedrawTable(true);
        std::array<Ink, kSuits> inks{};
        for (int i = 0; i < int(kHand.size()); ++i) {
            const Ink one = IndexInk(table.m_s.m_backBuffer, i, k);
            EXPECT_GT(one.pixels, 40 * k * k) << "card " << i << " has its index";
            Ink& suit = inks[size_t(SuitOf(kHand[size_t(i)]))];
            suit.r += one.r / 2;
            suit.g += one.g / 2;
            suit.b += one.b / 2;
            suit.pixels += one.pixels;
        }
        return inks;
    }

    static double Apart(const Ink& a, const Ink& b, const test::Matrix& m) {
        return test::DeltaE(test::Seen(a.r, a.g, a.b, m), test::Seen(b.r, b.g, b.b, m));
    }
    static QColor Colour(const Ink& ink) {
        return QColor(int(std::lround(ink.r)), int(std::lround(ink.g)), int(std::lround(ink.b)));
    }
    static double HueApart(const Ink& a, const Ink& b) {
        const double d = std::abs(Colour(a).hsvHueF() - Colour(b).hsvHueF()) * 360;
        return std::min(d, 360 - d);
    }
};

TEST_F(FourColourDeck, ClubsAndDiamondsInTheirOwnInksForEveryViewer) {
    for (const double k : {1.0, 2.0}) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(table.SetFourColourDeck(false));
        const std::array<Ink, kSuits> two = SuitInks(k);
        // Two colours: clubs are inked as spades, diamonds as hearts.
        EXPECT_LT(Apart(two[0], two[3], test::kNormal), 8);
        EXPECT_LT(Apart(two[1], two[2], test::kNormal), 8);

        ASSERT_TRUE(table.SetFourColourDeck(true));
        const std::array<Ink, kSuits> four = SuitInks(k);
        for (int suit = 0; suit < kSuits; ++suit) {
            std::printf("x%.0f %-8s two colours %s, four colours %s\n", k, kSuitNames[suit],
                        qPrintable(Colour(two[size_t(suit)]).name()),
                        qPrintable(Colour(four[size_t(suit)]).name()));
        }
        // Hearts and spades keep their inks.
        EXPECT_LT(Apart(four[2], two[2], test::kNormal), 4);
        EXPECT_LT(Apart(four[3], two[3], test::kNormal), 4);
        // Clubs and diamonds are coloured, spades are not; their hues are far from the hearts'
        // red and from each other.
        EXPECT_GT(Colour(four[0]).hsvSaturationF(), 0.5);
        EXPECT_GT(Colour(four[1]).hsvSaturationF(), 0.5);
        EXPECT_LT(Colour(four[3]).hsvSaturationF(), 0.3);
        EXPECT_GT(HueApart(four[0], four[2]), 90);
        EXPECT_GT(HueApart(four[1], four[2]), 90);
        EXPECT_GT(HueApart(four[0], four[1]), 30);
        // Clubs and diamonds stay plainly apart from every other suit as seen with normal
        // vision, deuteranopia and protanopia (hearts and spades differ in lightness only for
        // the colour-blind viewers, as in any deck: their pair is printed, not asked).
        const struct {
            const char* viewer;
            const test::Matrix* m;
        } viewers[] = {{"normal vision", &test::kNormal},
                       {"deuteranopia", &test::kDeuteranopia},
                       {"protanopia", &test::kProtanopia}};
        for (const auto& v : viewers) {
            for (int a = 0; a < kSuits; ++a) {
                for (int b = a + 1; b < kSuits; ++b) {
                    const double apart = Apart(four[size_t(a)], four[size_t(b)], *v.m);
                    if (a <= 1) {
                        EXPECT_GT(apart, 18)
                            << v.viewer << ": " << kSuitNames[a] << " / " << kSuitNames[b];
                    }
                    std::printf("x%.0f %-13s %-8s / %-8s delta E %.1f\n", k, v.viewer,
                                kSuitNames[a], kSuitNames[b], apart);
                }
            }
        }
    }
}

TEST_F(FourColourDeck, OffAgainComposesTheTableAsBefore) {
    for (const double k : {1.0, 2.0}) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(table.SetPixelScale(k));
        table.RedrawTable(true);
        const QImage before = table.m_s.m_backBuffer.copy();
        ASSERT_TRUE(table.SetFourColourDeck(true));
        EXPECT_TRUE(table.FourColourDeck());
        table.RedrawTable(true);
        EXPECT_NE(table.m_s.m_backBuffer, before);
        ASSERT_TRUE(table.SetFourColourDeck(false));
        EXPECT_FALSE(table.FourColourDeck());
        table.RedrawTable(true);
        EXPECT_EQ(table.m_s.m_backBuffer, before);
    }
}

TEST_F(FourColourDeck, TheNextStartReadsTheSetting) {
    ASSERT_TRUE(table.SetFourColourDeck(true));
    const QImage fourColourSheet = table.m_s.m_cardSheet.copy();
    for (const int stored : {1, 0}) {
        SCOPED_TRACE(stored);
        Write(profile, entries::kYonshoku, stored);
        CTable next(gs, settings, profile, messages);
        ASSERT_TRUE(next.BuildSurfaces());
        ASSERT_TRUE(next.LoadCardSheet(CardDataFolder()));
        EXPECT_EQ(next.FourColourDeck(), stored == 1);
        EXPECT_EQ(next.m_s.m_cardSheet == fourColourSheet, stored == 1);
    }
}

}  // namespace
}  // namespace quintrick
