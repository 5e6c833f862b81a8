// The two groups' name plates stay told apart without colour. The composed table is seen as a
// viewer with deuteranopia or protanopia sees it (the full-severity simulation of Machado,
// Oliveira and Fernandes 2009, a matrix on linear RGB): the sign on the plate of a related and of
// an unrelated player must each stand out from their rim, and differ from each other in shape,
// at the base scale and composed at twice the pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "colour_vision.h"
#include "composed_table.h"
#include "table/group_sign.h"

namespace quintrick {
namespace {

using test::ContrastRatio;
using test::kDeuteranopia;
using test::kNormal;
using test::kProtanopia;
using test::Matrix;
using test::SeenLuminance;

// What a viewer sees of one sign: its pixels that read as white, and its darkest and lightest.
struct SeenSign {
    std::vector<bool> white;
    int whiteCount = 0;
    double darkest = 1;
    double lightest = 0;
};

constexpr double kWhite = 0.6;  // a pixel this bright reads as the sign's white

SeenSign See(const QImage& table, const QRect& box, const Matrix& m) {
    SeenSign s;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const double l = SeenLuminance(table.pixel(x, y), m);
            s.white.push_back(l >= kWhite);
            s.whiteCount += l >= kWhite;
            s.darkest = std::min(s.darkest, l);
            s.lightest = std::max(s.lightest, l);
        }
    }
    return s;
}

// The mean seen luminance of a plate's row through its middle, left of the name.
double PlateLuminance(const QImage& table, const QRect& plate, const Matrix& m) {
    double sum = 0;
    const int y = plate.center().y();
    const int x0 = plate.left() + plate.width() / 20;
    const int x1 = plate.left() + plate.width() / 10;
    for (int x = x0; x <= x1; ++x) sum += SeenLuminance(table.pixel(x, y), m);
    return sum / (x1 - x0 + 1);
}

class GroupSigns : public ::testing::Test, protected test::ComposedTable {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(PrepareTable()); }

    // The sign's pixels on a seat's plate in the composed table at scale `k`.
    QRect PlatePixels(int seat, double k) const {
        const Rect plate = PixelScale{k}(table.PlateRect(seat));
        return QRect(plate.left, plate.top, plate.Width(), plate.Height());
    }
    QRect SignPixels(int seat, double k) const {
        return GroupSignBox(QRectF(PlatePixels(seat, k))).toAlignedRect();
    }
};

TEST_F(GroupSigns, DifferInShapeAndStandOutForColourBlindViewers) {
    // Seat 1 holds the joker and seat 4 the trump ace: the related group; seats 0, 2, 3 are not.
    gs.m_holder = {kUnrelated, kJokerHolder, kUnrelated, kUnrelated, kTrumpAceHolder};
    const struct {
        const char* viewer;
        const Matrix* m;
        double k;
    } cases[] = {
        {"normal vision", &kNormal, 1.0},         {"deuteranopia", &kDeuteranopia, 1.0},
        {"protanopia", &kProtanopia, 1.0},        {"normal vision x2", &kNormal, 2.0},
        {"deuteranopia x2", &kDeuteranopia, 2.0}, {"protanopia x2", &kProtanopia, 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.viewer);
        ASSERT_TRUE(table.SetPixelScale(c.k));
        table.RedrawTable(true);
        const QImage& composed = table.m_s.m_backBuffer;
        for (const auto& [related, unrelated] :
             {std::pair{1, 0}, std::pair{4, 3}, std::pair{1, 2}}) {
            const QRect a = SignPixels(related, c.k);
            const QRect b = SignPixels(unrelated, c.k);
            ASSERT_EQ(a.size(), b.size());
            ASSERT_TRUE(composed.rect().contains(a) && composed.rect().contains(b));
            const SeenSign circle = See(composed, a, *c.m);
            const SeenSign triangle = See(composed, b, *c.m);
            const int area = a.width() * a.height();
            // Each sign is there: white over a good share of its square, against its dark rim.
            EXPECT_GT(circle.whiteCount, area * 30 / 100) << "seat " << related;
            EXPECT_GT(triangle.whiteCount, area * 15 / 100) << "seat " << unrelated;
            EXPECT_GE(ContrastRatio(circle.lightest, circle.darkest), 7.0) << "seat " << related;
            EXPECT_GE(ContrastRatio(triangle.lightest, triangle.darkest), 7.0)
                << "seat " << unrelated;
            // The two differ in shape: the circle is fuller, and a fifth of the square is white in
            // one sign and not in the other.
            EXPECT_GT(circle.whiteCount, triangle.whiteCount * 5 / 4);
            int differ = 0;
            for (size_t i = 0; i < circle.white.size(); ++i)
                differ += circle.white[i] != triangle.white[i];
            EXPECT_GE(differ, area / 5) << differ << " of " << area;
            std::printf(
                "%-18s seats %d/%d: plates seen at luminance %.3f / %.3f, signs %d / %d white "
                "of %d, %d differ\n",
                c.viewer, related, unrelated,
                PlateLuminance(composed, PlatePixels(related, c.k), *c.m),
                PlateLuminance(composed, PlatePixels(unrelated, c.k), *c.m), circle.whiteCount,
                triangle.whiteCount, area, differ);
        }
    }
}

}  // namespace
}  // namespace quintrick
