// The four-colour deck: the card sheet's clubs and diamonds covered by faces in their own inks
// (clubs sea green, diamonds blue), and uncovered again.
#pragma once

#include <QImage>

namespace quintrick {

// The four-colour faces: the sheet's first two rows, clubs then diamonds, as the artwork
// generator draws them (the joker's and the back's cells are not used).
inline constexpr char kFourColourPath[] = ":/cards/four_colour.jpg";

// Covers the clubs and diamonds of `sheet` with the four-colour faces and returns what they
// covered, to put back with UncoverTwoColourSuits. A null image, and the sheet unchanged, when
// the faces cannot be read or the sheet is too small for them.
QImage CoverWithFourColourSuits(QImage& sheet);
void UncoverTwoColourSuits(QImage& sheet, const QImage& covered);

}  // namespace quintrick
