#include "four_colour.h"

#include <QImageReader>
#include <cstring>

#include "layout.h"

namespace quintrick {
namespace {

constexpr int kRows = 2;  // clubs, then diamonds
constexpr int kColumns = 13;

// The cells the four-colour deck changes: every face of the two rows, not the joker (cell 0) or
// the back that takes the place of the two of diamonds (cell 13).
constexpr bool Changes(CardId id) {
    return id != kJoker && id != kColumns;
}

// Copies the changed cells from `from` to `to` (both at least the two rows' size).
void CopyCells(const QImage& from, QImage& to) {
    for (CardId id = 0; id < kRows * kColumns; ++id) {
        if (!Changes(id)) continue;
        const Point cell = CardCell(id);
        for (int row = 0; row < kCardHeight; ++row) {
            const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(cell.y + row));
            auto* out = reinterpret_cast<QRgb*>(to.scanLine(cell.y + row));
            std::memcpy(out + cell.x, in + cell.x, sizeof(QRgb) * kCardWidth);
        }
    }
}

bool Covers(const QImage& image) {
    return image.width() >= kColumns * kCardWidth && image.height() >= kRows * kCardHeight;
}

}  // namespace

QImage CoverWithFourColourSuits(QImage& sheet) {
    if (sheet.format() != QImage::Format_RGB32 || !Covers(sheet)) return {};
    QImageReader reader(QString::fromLatin1(kFourColourPath), "jpeg");
    reader.setAutoDetectImageFormat(false);
    QImage faces;
    if (!reader.read(&faces) || !Covers(faces)) return {};
    faces = faces.convertToFormat(QImage::Format_RGB32);
    QImage covered = sheet.copy(0, 0, kColumns * kCardWidth, kRows * kCardHeight);
    if (covered.isNull()) return {};
    CopyCells(faces, sheet);
    return covered;
}

void UncoverTwoColourSuits(QImage& sheet, const QImage& covered) {
    if (!Covers(covered) || !Covers(sheet) || sheet.format() != covered.format()) return;
    CopyCells(covered, sheet);
}

}  // namespace quintrick
