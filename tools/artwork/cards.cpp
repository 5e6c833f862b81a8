// The card sheet: faces with corner indices, pip layouts, framed court figures, aces, joker.
#include <QPainter>
#include <QPainterPath>

#include "artwork.h"
#include "paint_util.h"

namespace quintrick::art {
namespace {

// The card's centre in cell pixels, about which the pips, the ace's ring and the court figures are
// laid out. The half turn used for the lower halves (translate by the card size, rotate 180) maps
// x to 151 - x, so anything drawn at kCx stays on the centre line.
constexpr double kCx = kCardWidth / 2.0;   // 75.5
constexpr double kCy = kCardHeight / 2.0;  // 107.5

// Indexed by slot (id % 13): slot 0 is "2", slot 8 is "10", and slots 9 to 12 are J, Q, K, A. Only
// "10" has two characters, which CornerIndex relies on.
const char* const kRanks[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

// The whole cell is filled with the corner colour first so the pixels outside the rounded corners
// (radius 8) keep it. The white body is inset by half a pixel so its 1-pixel grey outline falls on
// whole pixels under antialiasing.
void CardBody(QPainter& p) {
    p.fillRect(QRect(0, 0, kCardWidth, kCardHeight), kCornerColor);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, kCardWidth - 1, kCardHeight - 1), 8, 8);
}

// Rank above a small pip in the top-left corner, and the same turned round bottom-right.
void CornerIndex(QPainter& p, int suit, const QString& rank, Deck deck) {
    // Two passes: the second rotates the painter half a turn about the card, so the same drawing
    // lands upside down in the bottom-right corner. save/restore undo each pass's transform and
    // pen.
    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        if (turn == 1) {
            p.translate(kCardWidth, kCardHeight);
            p.rotate(180);
        }
        QFont font = IndexFont(26);
        p.setFont(font);
        p.setPen(SuitColor(suit, deck));
        const QRectF box(1, 2, 32, 28);
        // Squeezing to 0.74 about the box centre makes the 48-wide text rect about 35.5 pixels
        // wide, so "10" keeps to roughly the 32-pixel column the single ranks use.
        if (rank.size() > 1) {
            // "10" is squeezed to keep the column narrow.
            p.save();
            p.translate(box.center());
            p.scale(0.74, 1.0);
            p.drawText(QRectF(-24, -14, 48, 28), Qt::AlignCenter, rank);
            p.restore();
        } else {
            p.drawText(box, Qt::AlignCenter, rank);
        }
        // The small pip sits at (17, 42), size 17, under the rank box, which spans y 2 to 30. At
        // scale 1 the rank and pip fall inside the strip the four-colour test samples: 2 to 52
        // down, up to 34 across.
        DrawPip(p, suit, 17, 42, 17, false, deck);
        p.restore();
    }
}

struct Pip {
    double x;
    double y;
};

// Pip centres for 2 to 10 pips. Columns are x 50, 75.5 and 101. Rows run from 40 to 175 with the
// middle at 107.5, and thirds at q1 = 40 + 135 / 3 = 85 and q2 = 130. Any count not listed gets
// the ten-pip layout.
std::vector<Pip> PipLayout(int count) {
    const double l = 50, c = kCx, r = 101;
    const double top = 40, bottom = 175, mid = kCy;
    const double q1 = top + (bottom - top) / 3, q2 = top + 2 * (bottom - top) / 3;
    switch (count) {
        case 2:
            return {{c, top}, {c, bottom}};
        case 3:
            return {{c, top}, {c, mid}, {c, bottom}};
        case 4:
            return {{l, top}, {r, top}, {l, bottom}, {r, bottom}};
        case 5:
            return {{l, top}, {r, top}, {c, mid}, {l, bottom}, {r, bottom}};
        case 6:
            return {{l, top}, {r, top}, {l, mid}, {r, mid}, {l, bottom}, {r, bottom}};
        case 7:
            return {{l, top}, {r, top},    {c, (top + mid) / 2}, {l, mid},
                    {r, mid}, {l, bottom}, {r, bottom}};
        case 8:
            return {{l, top},    {r, top},   {c, (top + mid) / 2},
                    {l, mid},    {r, mid},   {c, (mid + bottom) / 2},
                    {l, bottom}, {r, bottom}};
        case 9:
            return {{l, top}, {r, top}, {l, q1},     {r, q1},    {c, mid},
                    {l, q2},  {r, q2},  {l, bottom}, {r, bottom}};
        // Ten pips: the two extra centre pips sit at (40 + 85) / 2 = 62.5 and (130 + 175) / 2 =
        // 152.5.
        default:
            return {{l, top}, {r, top}, {c, (top + q1) / 2},    {l, q1},     {r, q1},
                    {l, q2},  {r, q2},  {c, (q2 + bottom) / 2}, {l, bottom}, {r, bottom}};
    }
}

void NumberCard(QPainter& p, int suit, int count, Deck deck) {
    const double size = count >= 9 ? 25 : 27;
    for (const Pip& pip : PipLayout(count)) {
        DrawPip(p, suit, pip.x, pip.y, size, pip.y > kCy + 1, deck);
    }
}

// The spade ace has its own ornament in fixed colours. Its DrawPip call passes no deck, and
// PaintFourColourRows paints only clubs and diamonds, so the spade ace never changes with the
// deck.
void AceCard(QPainter& p, int suit, Deck deck) {
    if (suit == 3) {
        // The ace of spades carries an ornament ring.
        p.setPen(QPen(QColor(22, 22, 30), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(kCx, kCy), 50, 50);
        p.setPen(QPen(QColor(190, 150, 60), 2.5));
        p.drawEllipse(QPointF(kCx, kCy), 46, 46);
        // 24 leaves at 15-degree steps go once round the card. Each is a small lens from radius 53
        // to 61, just outside the 50-radius dark ring.
        for (int i = 0; i < 24; ++i) {
            p.save();
            p.translate(kCx, kCy);
            p.rotate(i * 15);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(190, 150, 60));
            QPainterPath leaf;
            leaf.moveTo(0, -53);
            leaf.quadTo(3, -57, 0, -61);
            leaf.quadTo(-3, -57, 0, -53);
            p.drawPath(leaf);
            p.restore();
        }
        DrawPip(p, suit, kCx, kCy, 76);
        return;
    }
    // The other aces get a faint ring (alpha 60) in the suit's colour for the chosen deck, behind
    // a big pip at size 66.
    QColor ring = SuitColor(suit, deck);
    ring.setAlpha(60);
    p.setPen(QPen(ring, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(kCx, kCy), 44, 44);
    DrawPip(p, suit, kCx, kCy, 66, false, deck);
    // A soft highlight gives the big pip some depth.
    p.save();
    // Clipping to the pip's own outline, moved to the centre, confines the gradient to the pip.
    // The gradient runs from white at alpha 90 at the top-left to fully clear at its midpoint, so
    // the card around the pip stays white.
    p.setClipPath(QTransform::fromTranslate(kCx, kCy).map(SuitPath(suit, 66)));
    QLinearGradient shine(kCx - 30, kCy - 30, kCx + 20, kCy + 30);
    shine.setColorAt(0, QColor(255, 255, 255, 90));
    shine.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(kCx - 40, kCy - 40, 80, 80), shine);
    p.restore();
}

struct CourtStyle {
    QColor robe;
    QColor robeDark;
    QColor trim;
    QColor accent;
};

// Keyed by slot: 11 (K) and 10 (Q) have their own colours, and every other slot, in practice 9
// (J), gets the green style.
CourtStyle StyleOf(int slot) {
    switch (slot) {
        case 11:
            return {QColor(168, 28, 44), QColor(110, 14, 28), QColor(226, 178, 52),
                    QColor(36, 52, 140)};
        case 10:
            return {QColor(42, 78, 170), QColor(24, 44, 110), QColor(226, 178, 52),
                    QColor(222, 112, 150)};
        default:
            return {QColor(28, 128, 76), QColor(16, 80, 46), QColor(232, 188, 48),
                    QColor(200, 70, 40)};
    }
}

// suit & 3 keeps the index within the four hair colours whatever suit is passed.
QColor HairOf(int suit) {
    const QColor hair[4] = {QColor(84, 54, 30), QColor(150, 70, 30), QColor(196, 150, 60),
                            QColor(36, 30, 30)};
    return hair[suit & 3];
}

// The upper half of a court figure; the lower half is the same turned round.
void CourtHalf(QPainter& p, int suit, int slot, Deck deck) {
    // Everything here is in whole-card coordinates for the upper half only, reaching down to y
    // 108. CourtCard clips it at the centre line and draws it again turned round for the lower
    // half. Drawing order is the layering: later shapes cover earlier ones.
    const CourtStyle st = StyleOf(slot);
    const QColor ink(40, 30, 30);
    const QColor skin(248, 218, 186);
    const QPen outline(ink, 1.1);

    // Robe and shoulders.
    QPainterPath robe;
    // The robe is symmetric about x 75.5, with each left x mirrored by 151 - x (38 and 113, 40 and
    // 111), so the figure stays centred.
    robe.moveTo(38, 108);
    robe.lineTo(40, 92);
    robe.cubicTo(42, 80, 54, 76, 64, 75);
    robe.lineTo(87, 75);
    robe.cubicTo(97, 76, 109, 80, 111, 92);
    robe.lineTo(113, 108);
    robe.closeSubpath();
    QLinearGradient robeFill(40, 75, 112, 108);
    robeFill.setColorAt(0, st.robe);
    robeFill.setColorAt(1, st.robeDark);
    p.setPen(outline);
    p.setBrush(robeFill);
    p.drawPath(robe);

    // Front band with the suit pips.
    QPainterPath band;
    band.moveTo(66, 76);
    band.lineTo(85, 76);
    band.lineTo(88, 108);
    band.lineTo(63, 108);
    band.closeSubpath();
    p.setBrush(QColor(250, 240, 214));
    p.drawPath(band);
    // The band's two pips take the deck's suit colour, so the four-colour deck recolours the court
    // figures' pips as well as the frame.
    DrawPip(p, suit, kCx, 88, 10, false, deck);
    DrawPip(p, suit, kCx, 101, 8, false, deck);
    // Gold trim and collar.
    p.setPen(QPen(st.trim, 2.2));
    p.drawLine(QPointF(66, 76), QPointF(63, 108));
    p.drawLine(QPointF(85, 76), QPointF(88, 108));
    p.setPen(outline);
    p.setBrush(st.trim);
    QPainterPath collar;
    collar.moveTo(60, 75);
    collar.quadTo(kCx, 86, 91, 75);
    collar.quadTo(kCx, 80, 60, 75);
    p.drawPath(collar);
    // Shoulder pattern.
    p.setPen(QPen(st.accent, 1.6));
    for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(44 + i * 5, 96 - i * 4), QPointF(48 + i * 5, 104 - i * 4));
        p.drawLine(QPointF(107 - i * 5, 96 - i * 4), QPointF(103 - i * 5, 104 - i * 4));
    }

    // Hair behind the head (long for the queen).
    p.setPen(outline);
    p.setBrush(HairOf(suit));
    // The queen's long hair is drawn before the neck and face so that they cover its middle.
    if (slot == 10) {
        QPainterPath hair;
        hair.moveTo(61, 52);
        hair.cubicTo(56, 66, 58, 78, 54, 84);
        hair.lineTo(97, 84);
        hair.cubicTo(93, 78, 95, 66, 90, 52);
        hair.closeSubpath();
        p.drawPath(hair);
    }
    // Neck and face.
    p.setBrush(skin);
    p.drawRect(QRectF(71, 66, 9, 10));
    p.drawEllipse(QPointF(kCx, 58), 11.5, 13.5);
    // Hair on top.
    p.setBrush(HairOf(suit));
    QPainterPath top;
    top.moveTo(64, 56);
    top.cubicTo(63, 44, 88, 44, 87, 56);
    top.cubicTo(83, 49, 68, 49, 64, 56);
    p.drawPath(top);
    // Eyes, brows, mouth.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(71, 57), 1.4, 1.6);
    p.drawEllipse(QPointF(80, 57), 1.4, 1.6);
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(68.5, 53.5), QPointF(73, 53));
    p.drawLine(QPointF(78, 53), QPointF(82.5, 53.5));
    p.setPen(QPen(QColor(180, 60, 60), 1.2));
    p.drawLine(QPointF(73, 65), QPointF(78, 65));
    p.setBrush(QColor(240, 150, 140, 120));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(68.5, 61.5), 2.5, 1.8);
    p.drawEllipse(QPointF(82.5, 61.5), 2.5, 1.8);

    p.setPen(outline);
    // Headwear is drawn after the face and hair top so it sits over them; the king's beard
    // likewise covers the lower face.
    if (slot == 11) {
        // King: beard and a five-pointed crown, a sword at his side.
        p.setBrush(HairOf(suit));
        QPainterPath beard;
        beard.moveTo(64.5, 60);
        beard.cubicTo(65, 76, 86, 76, 86.5, 60);
        beard.cubicTo(83, 68, 68, 68, 64.5, 60);
        p.drawPath(beard);
        QPainterPath crown;
        crown.moveTo(63, 48);
        crown.lineTo(62, 34);
        crown.lineTo(67.5, 41);
        crown.lineTo(71, 31);
        crown.lineTo(75.5, 40);
        crown.lineTo(80, 31);
        crown.lineTo(83.5, 41);
        crown.lineTo(89, 34);
        crown.lineTo(88, 48);
        crown.closeSubpath();
        p.setBrush(st.trim);
        p.drawPath(crown);
        p.setBrush(QColor(200, 30, 40));
        p.drawEllipse(QPointF(kCx, 44.5), 2, 2);
        p.setBrush(QColor(40, 90, 200));
        p.drawEllipse(QPointF(67.5, 45), 1.6, 1.6);
        p.drawEllipse(QPointF(83.5, 45), 1.6, 1.6);
        // Sword.
        p.setBrush(QColor(220, 226, 236));
        p.drawRect(QRectF(44, 58, 4, 40));
        p.setBrush(st.trim);
        p.drawRect(QRectF(39, 96, 14, 3.5));
        p.drawRect(QRectF(44.5, 99.5, 3, 8));
    } else if (slot == 10) {
        // Queen: a tiara with a jewel, and a flower in her hand.
        QPainterPath tiara;
        tiara.moveTo(64, 48);
        tiara.quadTo(66, 37, 70, 42);
        tiara.quadTo(75.5, 30, 81, 42);
        tiara.quadTo(85, 37, 87, 48);
        tiara.quadTo(75.5, 44, 64, 48);
        p.setBrush(st.trim);
        p.drawPath(tiara);
        p.setBrush(st.accent);
        p.drawEllipse(QPointF(kCx, 40), 2.2, 2.2);
        // Flower: stem, petals, centre.
        p.setPen(QPen(QColor(40, 120, 50), 1.6));
        p.drawLine(QPointF(99, 104), QPointF(99, 86));
        p.setPen(outline);
        p.setBrush(st.accent);
        for (int i = 0; i < 5; ++i) {
            p.save();
            p.translate(99, 83);
            p.rotate(i * 72);
            p.drawEllipse(QPointF(0, -3.5), 2.6, 3.6);
            p.restore();
        }
        p.setBrush(QColor(250, 214, 70));
        p.drawEllipse(QPointF(99, 83), 2.2, 2.2);
    } else {
        // Jack: a feathered cap and a halberd.
        p.setBrush(st.robeDark);
        QPainterPath cap;
        cap.moveTo(61, 50);
        cap.cubicTo(60, 36, 90, 34, 91, 49);
        cap.quadTo(75.5, 44, 61, 50);
        p.drawPath(cap);
        p.setBrush(st.trim);
        p.drawRect(QRectF(61.5, 47, 29, 3.5));
        p.setBrush(st.accent);
        QPainterPath feather;
        feather.moveTo(84, 42);
        feather.cubicTo(92, 32, 100, 30, 104, 27);
        feather.cubicTo(100, 36, 94, 42, 86, 45);
        feather.closeSubpath();
        p.drawPath(feather);
        // Halberd.
        p.setBrush(QColor(130, 86, 46));
        p.drawRect(QRectF(102, 50, 3, 58));
        p.setBrush(QColor(214, 220, 232));
        QPainterPath blade;
        blade.moveTo(103.5, 36);
        blade.lineTo(107, 48);
        blade.lineTo(103.5, 52);
        blade.lineTo(100, 48);
        blade.closeSubpath();
        p.drawPath(blade);
        QPainterPath axe;
        axe.moveTo(105, 53);
        axe.quadTo(114, 52, 113, 62);
        axe.quadTo(109, 58, 105, 60);
        axe.closeSubpath();
        p.drawPath(axe);
    }
}

// The frame spans x 33.5 to 117.5 and y 19.5 to 195.5. Each half is clipped to the strip from y
// 20.5 to the centre line at 107.5, a height of 107.5 - 19.5 - 1 = 87. The rotated second pass
// maps the same clip onto the lower half.
void CourtCard(QPainter& p, int suit, int slot, Deck deck) {
    const QRectF frame(33.5, 19.5, 84, 176);
    const CourtStyle st = StyleOf(slot);
    QLinearGradient ground(frame.topLeft(), frame.bottomRight());
    ground.setColorAt(0, QColor(255, 250, 234));
    ground.setColorAt(1, QColor(246, 236, 210));
    p.setPen(QPen(SuitColor(suit, deck), 1.5));
    p.setBrush(ground);
    p.drawRoundedRect(frame, 4, 4);
    for (int half = 0; half < 2; ++half) {
        p.save();
        if (half == 1) {
            p.translate(kCardWidth, kCardHeight);
            p.rotate(180);
        }
        p.setClipRect(
            QRectF(frame.left() + 1, frame.top() + 1, frame.width() - 2, kCy - frame.top() - 1));
        CourtHalf(p, suit, slot, deck);
        p.setClipping(false);
        // Clipping is turned off before the small corner pip at (42, 29) so that the pip is not
        // cut by the half-strip clip.
        DrawPip(p, suit, 42, 29, 12, false, deck);
        p.restore();
    }
    // The inner trim and the centre line are drawn after both halves so that no part of the
    // figures covers them.
    p.setPen(QPen(st.trim, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame.adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
    p.setPen(QPen(SuitColor(suit, deck), 1.2));
    p.drawLine(QPointF(frame.left() + 3, kCy), QPointF(frame.right() - 3, kCy));
}

}  // namespace

// Splits the id into suit and slot. For example, id 27 gives suit 2, slot 1, a number card with 3
// pips and the index "3". Slot 12 is an ace and slots 9 to 11 are court cards. The corner index is
// painted last so it lies over the face.
void PaintCardFace(QPainter& p, int id, Deck deck) {
    const int suit = id / 13;
    const int slot = id % 13;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    CardBody(p);
    if (slot == 12)
        AceCard(p, suit, deck);
    else if (slot >= 9)
        CourtCard(p, suit, slot, deck);
    else
        NumberCard(p, suit, slot + 2, deck);
    CornerIndex(p, suit, QString::fromLatin1(kRanks[slot]), deck);
}

// A 13 by 4 grid of 151 by 215 cells, 1963 by 860 pixels in all. Each id goes to column id % 13,
// row id / 13, and the clip keeps its painting inside its own cell. Cells 0, 13 and 26 hold the
// joker and the two backs; every other cell gets a two-colour face.
QImage PaintCardSheet() {
    QImage sheet(kCardWidth * kSheetColumns, kCardHeight * kSheetRows, QImage::Format_RGB32);
    sheet.fill(kCornerColor);
    QPainter p(&sheet);
    for (int id = 0; id < kSheetColumns * kSheetRows; ++id) {
        p.save();
        p.translate(kCardWidth * (id % kSheetColumns), kCardHeight * (id / kSheetColumns));
        p.setClipRect(QRect(0, 0, kCardWidth, kCardHeight));
        if (id == 0) {
            PaintJoker(p);
        } else if (id == 13 || id == 26) {
            p.drawImage(0, 0, id == 13 ? PaintMarshBack() : PaintGardenBack());
        } else {
            PaintCardFace(p, id);
        }
        p.restore();
    }
    return sheet;
}

// Only the first two rows, 1963 by 430 pixels, with the same cell positions as the sheet so each
// can be laid over it cell for cell. Cells 0 and 13 are skipped and keep the corner colour, which
// leaves 24 faces painted in the four-colour deck.
QImage PaintFourColourRows() {
    QImage rows(kCardWidth * kSheetColumns, kCardHeight * kFourColourRows, QImage::Format_RGB32);
    rows.fill(kCornerColor);
    QPainter p(&rows);
    for (int id = 0; id < kSheetColumns * kFourColourRows; ++id) {
        if (id == 0 || id == 13) continue;  // the joker and a back: the same in either deck
        p.save();
        p.translate(kCardWidth * (id % kSheetColumns), kCardHeight * (id / kSheetColumns));
        p.setClipRect(QRect(0, 0, kCardWidth, kCardHeight));
        PaintCardFace(p, id, Deck::kFourColour);
        p.restore();
    }
    return rows;
}

}  // namespace quintrick::art
