/*
 * Builds and runs a fixed-size modal dialog where the player picks one of four suits. A suit can
 * be picked by clicking its picture, by clicking its radio button, or from the keyboard. Every
 * path ends in Choose, which stores the suit in m_suit and checks that suit's picture and radio;
 * two exclusive button groups uncheck the others. exec runs OnInitDialog first, so each showing
 * starts from the prompt word and suit 0. ShowHint can add a wrapped line under the suits, making
 * the dialog taller.
 */
#include "mon_sel.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

#include "resource_images.h"
#include "resource_paths.h"
#include "text/translations.h"

namespace quintrick {
namespace {

// Dialog units of the layout to pixels.
constexpr int kDlu = 2;
// Scales a rectangle given in layout units by kDlu. For example, the dialog's 162 by 76 becomes
// 324 by 152 pixels.
QRect Dlu(int x, int y, int w, int h) {
    return QRect(x * kDlu, y * kDlu, w * kDlu, h * kDlu);
}

QIcon PngIcon(const QString& path) {
    return QIcon(QPixmap::fromImage(ReadPngResource(path)));
}

// Tooltips indexed by suit number, in the same order as kSuitBitmaps. The "SuitDialog" context
// must match the tr context below, so that tr(kSuitTips[suit]) finds these marked strings.
constexpr const char* kSuitTips[4] = {QT_TRANSLATE_NOOP("SuitDialog", "クラブを指定します"),
                                      QT_TRANSLATE_NOOP("SuitDialog", "ダイヤを指定します"),
                                      QT_TRANSLATE_NOOP("SuitDialog", "ハートを指定します"),
                                      QT_TRANSLATE_NOOP("SuitDialog", "スッペを指定します")};
// The engine's word in front of the prompt when the trump is named.
[[maybe_unused]] constexpr const char* kTrumpPrompt = QT_TRANSLATE_NOOP("SuitDialog", "役に");

// The context of this file's texts in the catalogue.
struct SuitDialog {
    // Gives the struct a static tr whose context is "SuitDialog", the same context the
    // QT_TRANSLATE_NOOP marks above use.
    Q_DECLARE_TR_FUNCTIONS(SuitDialog)
};
constexpr int kSuitBitmaps[4] = {146, 147, 148, 149};

// The chosen suit's button is framed thick and dark blue on a light ground, seen at a glance
// whatever the colours of the suit, the other buttons only thinly.
constexpr const char* kSuitButtonStyle =
    "QToolButton { background: #f4f4f4; border: 1px solid #8a8a8a; border-radius: 4px; }"
    "QToolButton:hover { background: #fff4d8; }"
    "QToolButton:checked { background: #dce8ff; border: 4px solid #1a4fb0; }";

}  // namespace

// CustomizeWindowHint with only WindowTitleHint shows a title bar without the usual window
// buttons. The dialog therefore closes through OK, or through Esc, which QDialog::keyPressEvent
// turns into reject.
CMonSel::CMonSel(QWidget* parent, std::function<void()> clickSound)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_clickSound(std::move(clickSound)) {
    setWindowTitle(SuitDialog::tr("紋の指定"));
    setFixedSize(Dlu(0, 0, 162, 76).size());

    m_promptLabel = new QLabel(SuitDialog::tr("請求"), this);
    m_promptLabel->setObjectName("1005");
    // The prompt word's default place. The tail starts at x 29, which is 13 + 16, right after it;
    // FitPrompt moves both when the word is wider.
    m_promptLabel->setGeometry(Dlu(13, 10, 16, 8));
    m_tailLabel = new QLabel(SuitDialog::tr("する紋を指定してください。"), this);
    QLabel* tail = m_tailLabel;
    tail->setGeometry(Dlu(29, 10, 85, 8));

    // The English picture already reads "OK": beside the text it would say it twice.
    auto* ok = new QPushButton(SuitDialog::tr("決 定(&Y)"), this);
    if (UiAssetLanguage() == AssetLanguage::Japanese) {
        ok->setIcon(PngIcon(ImagePath(182, UiAssetLanguage())));
    }
    ok->setObjectName("1");
    ok->setGeometry(Dlu(116, 2, 41, 20));
    ok->setIconSize(QSize(16, 16));
    // Enter activates OK through the default-button behaviour, as long as ChooseByKey has not
    // claimed the key.
    ok->setDefault(true);
    ok->setAutoDefault(true);
    ok->setCursor(Qt::ArrowCursor);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Lets eventFilter see OK's key presses, so arrow and number keys choose a suit instead of
    // moving the focus off OK.
    ok->installEventFilter(this);

    // Both groups are exclusive by default, so checking one member unchecks the others. The id of
    // each member is its suit.
    auto* group = new QButtonGroup(this);
    auto* buttons = new QButtonGroup(this);  // exactly one suit button is shown chosen
    for (int suit = 0; suit < 4; ++suit) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::number(1001 + suit));
        // The pictures sit side by side, 26 units apart. For example, suit 2 starts at 27 + 52 =
        // 79 units, which is 158 pixels.
        button->setGeometry(Dlu(27 + 26 * suit, 36, 26, 31));
        button->setIcon(PngIcon(ImagePath(kSuitBitmaps[suit])));
        button->setIconSize(QSize(47, 53));
        button->setToolTip(SuitDialog::tr(kSuitTips[suit]));
        button->setCursor(Qt::PointingHandCursor);
        // NoFocus on the suit controls keeps the keyboard focus on OK.
        button->setFocusPolicy(Qt::NoFocus);
        button->setCheckable(true);
        button->setStyleSheet(kSuitButtonStyle);
        buttons->addButton(button, suit);
        // A picture click passes true so that the radio of the same suit is checked as well.
        connect(button, &QToolButton::clicked, this, [this, suit] { Choose(suit, true); });
        m_suitButtons[suit] = button;

        auto* radio = new QRadioButton(this);
        radio->setObjectName(QString::number(1013 + suit));
        radio->setGeometry(Dlu(37 + 26 * suit, 25, 8, 10));
        radio->setFocusPolicy(Qt::NoFocus);
        group->addButton(radio, suit);
        // A radio click passes false: the radio is already checked by the click itself.
        connect(radio, &QRadioButton::clicked, this, [this, suit] { Choose(suit, false); });
        m_radios[suit] = radio;
    }
}

void CMonSel::OnInitDialog() {
    // The prompt word is translated at showing time, so a caller can set m_prompt between
    // showings. An empty m_prompt leaves the constructor's text.
    if (!m_prompt.empty()) m_promptLabel->setText(SuitDialog::tr(m_prompt.c_str()));
    FitPrompt();
    // Every showing starts on suit 0, whatever was chosen last time.
    m_suit = 0;
    m_radios[0]->setChecked(true);
    m_suitButtons[0]->setChecked(true);
}

int CMonSel::exec() {
    // The controls are prepared before the modal loop starts, because QDialog::exec does not
    // return until the dialog closes.
    OnInitDialog();
    return QDialog::exec();
}

void CMonSel::FitPrompt() {
    // Works from the fixed default places, so calling it again does not add up shifts.
    const QRect place = Dlu(13, 10, 16, 8);
    // The label is at least its default 32 pixels wide. For example, a text advance of 50 gives
    // 54, widening the label by 22 pixels and moving the tail right by 22.
    const int width = std::max(
        place.width(), m_promptLabel->fontMetrics().horizontalAdvance(m_promptLabel->text()) + 4);
    m_promptLabel->setGeometry(place.adjusted(0, 0, width - place.width(), 0));
    const QRect tail = Dlu(29, 10, 85, 8);
    m_tailLabel->setGeometry(tail.translated(width - place.width(), 0));
}

void CMonSel::Choose(int suit, bool fromSuitButton) {
    m_suit = suit;
    if (fromSuitButton) m_radios[suit]->setChecked(true);
    m_suitButtons[suit]->setChecked(true);
    // The sound is optional; an empty std::function is skipped.
    if (m_clickSound) m_clickSound();
}

bool CMonSel::ChooseByKey(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            // Adding 3 modulo 4 steps back with wrap-around, so from suit 0 Left gives suit 3.
            Choose((m_suit + 3) % 4, true);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            Choose((m_suit + 1) % 4, true);
            return true;
        case Qt::Key_1:
        case Qt::Key_2:
        case Qt::Key_3:
        case Qt::Key_4:
            // Qt's codes for the keys 1 to 4 are consecutive, so key 1 chooses suit 0 and key 4
            // chooses suit 3.
            Choose(key - Qt::Key_1, true);
            return true;
        default:
            return false;
    }
}

void CMonSel::ShowHint(const QString& text) {
    // The label is created on the first call only; later calls replace its text.
    if (!m_hintLabel) {
        m_hintLabel = new QLabel(this);
        m_hintLabel->setObjectName(QStringLiteral("hintText"));
        m_hintLabel->setWordWrap(true);
    }
    const QRect base = Dlu(0, 0, 162, 76);
    const int margin = 6 * kDlu;
    m_hintLabel->setText(text);
    // The hint is 300 pixels wide, 324 minus a 12-pixel margin on each side, and starts at y 152,
    // just below the original area.
    const int width = base.width() - 2 * margin;
    // With word wrap on, heightForWidth gives the height the text needs at that width.
    const int height = m_hintLabel->heightForWidth(width);
    m_hintLabel->setGeometry(margin, base.height(), width, height);
    m_hintLabel->show();
    // The dialog grows upwards: what it was placed clear of below stays in sight.
    const int grown = base.height() + height + margin - this->height();
    setFixedSize(base.width(), base.height() + height + margin);
    // The upward move is capped at the current y, so the dialog's top never goes above 0.
    if (isVisible() && grown > 0) move(pos() - QPoint(0, std::min(grown, pos().y())));
}

QString CMonSel::HintText() const {
    // Empty until ShowHint has run once.
    return m_hintLabel ? m_hintLabel->text() : QString();
}

void CMonSel::keyPressEvent(QKeyEvent* event) {
    // Keys that choose no suit, such as Enter and Esc, go on to QDialog's default handling.
    if (!ChooseByKey(event->key())) QDialog::keyPressEvent(event);
}

bool CMonSel::eventFilter(QObject* watched, QEvent* event) {
    // The OK button keeps the focus (Enter, Space); the arrows would move it away.
    if (event->type() == QEvent::KeyPress && ChooseByKey(static_cast<QKeyEvent*>(event)->key())) {
        // Consuming the key stops OK from handling it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace quintrick
