// A redraw paints and projects again only the rows of the table top that changed; whatever
// changed, the picture must be the one a table drawn from scratch gives for the same state.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <cstdio>
#include <string>

#include "composed_table.h"

namespace quintrick {
namespace {

// At the window's pixel scale: whole, and fractions whose rounded rows fall either way.
class RedrawRows : public ::testing::TestWithParam<double>, protected test::ComposedTable {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PrepareTable());
        ASSERT_TRUE(table.SetPixelScale(GetParam()));
    }

    // The back buffer of a second table, drawn once over the same state.
    QImage FromScratch() {
        CTable fresh{gs, settings, profile, messages};
        EXPECT_TRUE(fresh.BuildSurfaces());
        EXPECT_TRUE(fresh.LoadCardSheet(CardDataFolder()));
        CardBackContext ctx{fresh.m_s, profile, messages, {}};
        EXPECT_TRUE(PrepareCardBacks(ctx, true));
        EXPECT_TRUE(fresh.SetPixelScale(GetParam()));
        fresh.SetKakudo(21);
        fresh.RedrawTable(true);
        return fresh.m_s.m_backBuffer.copy();
    }

    // Where the two pictures differ, as text for the failure message.
    static std::string Difference(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return "sizes differ";
        QRect r;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) != b.pixel(x, y)) r |= QRect(x, y, 1, 1);
            }
        }
        char text[80];
        std::snprintf(text, sizeof text, "differs in %dx%d at %d,%d", r.width(), r.height(), r.x(),
                      r.y());
        return text;
    }

    void ExpectAsFromScratch(const std::string& step) {
        table.RedrawTable(true);
        const QImage& drawn = table.m_s.m_backBuffer;
        const QImage scratch = FromScratch();
        EXPECT_TRUE(drawn == scratch) << step << ": " << Difference(drawn, scratch);
    }
};

TEST_P(RedrawRows, EachCardOfATrickAndTheClearedFieldLookAsDrawnFromScratch) {
    table.RedrawTable(true);
    // Seat 2 leads; every seat's card lands on the field in turn, then the trick is taken.
    for (int k = 0; k < kSeats; ++k) {
        const int seat = (2 + k) % kSeats;
        gs.m_field[seat] = gs.m_hand[seat][0];
        ExpectAsFromScratch("seat " + std::to_string(seat) + " played");
    }
    gs.m_field.fill(kNoCard);
    gs.m_discardCount = 5;
    ExpectAsFromScratch("the trick went to the pile");
    gs.m_field[3] = gs.m_hand[3][1];
    ExpectAsFromScratch("seat 3 led the next trick");
}

// 1024 / 1200 is the scale of the smallest window.
INSTANTIATE_TEST_SUITE_P(Scales, RedrawRows, ::testing::Values(1.0, 1024.0 / 1200, 1.25, 2.0));

}  // namespace
}  // namespace quintrick
