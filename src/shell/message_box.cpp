/*
 * Shows the program's modal windows: message boxes built from string-table entries, the suit and
 * character choosers, popup menus, the province map, the card-back settings, help and about.
 * ShowMessageBox picks the icon, buttons and default from the style. For a question listed in
 * kDestructive, No becomes the default and an explanatory line is added; any other question can
 * take a hint through H. CQtDialogs forwards each call, supplying the screen areas to keep clear
 * and its single DialogHint. HintWhileOpen points that hint's show callback at the running dialog,
 * and only for as long as the dialog is open.
 */
#include "message_box.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>
#include <QThread>

#include "conquest/kunitori_dialog.h"
#include "dialog_place.h"
#include "engine/host.h"
#include "engine/strings.h"
#include "interaction/mon_sel.h"
#include "interaction/select.h"
#include "shell/extras/back_set.h"
#include "shell/extras/help_dialogs.h"
#include "text/ui_text.h"

namespace quintrick {

namespace {

// The questions whose Yes throws something away: No is their default, and a line under the
// question says what Yes does.
struct Destructive {
    int question;
    int info;
};
constexpr Destructive kDestructive[] = {{kMsgQuitMidway, kInfoQuitMidway},
                                        {kMsgAbandonMatch, kInfoAbandonMatch},
                                        {kMsgRecordsClearAsk, kInfoRecordsClear}};

// Linear scan of the table; a string id that is not a listed question gives nullptr, which the
// caller treats as an ordinary question.
const Destructive* DestructiveQuestion(int stringId) {
    for (const Destructive& d : kDestructive) {
        if (d.question == stringId) return &d;
    }
    return nullptr;
}

}  // namespace

namespace {

// While `dialog` is open, H asks for the hint and its answer goes to `show`.
class HintWhileOpen {
  public:
    HintWhileOpen(QWidget& dialog, DialogHint* hint, std::function<void(const QString&)> show)
        : m_hint(hint) {
        // Without a hint object or an asker, no shortcut is made and show is left untouched.
        if (!m_hint || !m_hint->ask) return;
        // Parenting the shortcut to the dialog deletes it with the dialog, so H works only while
        // this dialog exists.
        auto* key = new QShortcut(QKeySequence(Qt::Key_H), &dialog);
        // The lambda copies the asker, so later changes to m_hint->ask do not affect a dialog
        // already open.
        QObject::connect(key, &QShortcut::activated, &dialog, [ask = m_hint->ask] { ask(); });
        m_hint->show = std::move(show);
    }
    ~HintWhileOpen() {
        // Clearing show when the scope ends keeps a hint that arrives after exec returns from
        // reaching the widget that the show lambda captures by reference.
        if (m_hint) m_hint->show = nullptr;
    }
    HintWhileOpen(const HintWhileOpen&) = delete;
    HintWhileOpen& operator=(const HintWhileOpen&) = delete;

  private:
    DialogHint* m_hint;
};

}  // namespace

int ShowMessageBox(QWidget* owner, int stringId, std::string_view prefix, int style,
                   std::vector<QRect> keepClear, DialogHint* hint) {
    const QString entry = UiText(stringId);
    // An id with no text returns 0 and shows nothing, so callers can tell that no answer was
    // given.
    if (entry.isEmpty()) return 0;
    const QString text = QString::fromUtf8(prefix.data(), qsizetype(prefix.size())) + entry;
    QMessageBox box(owner);
    box.setWindowTitle("Quintrick");
    box.setText(text);
    if (owner && !keepClear.empty()) OpenClearOf(box, *owner, std::move(keepClear));
    if (style == kStyleQuestion) {
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        const Destructive* destructive = DestructiveQuestion(stringId);
        // For a destructive question such as kMsgAbandonMatch, Enter answers No, so only a
        // deliberate Yes discards anything.
        box.setDefaultButton(destructive ? QMessageBox::No : QMessageBox::Yes);
        // Escape or closing the box counts as No, so IDNO is returned.
        box.setEscapeButton(QMessageBox::No);
        if (destructive) box.setInformativeText(UiText(destructive->info));
        // Destructive questions get no hint, because the hint is shown through setInformativeText
        // and would replace the warning line.
        const HintWhileOpen hinting(box, destructive ? nullptr : hint,
                                    [&box](const QString& text) { box.setInformativeText(text); });
        return box.exec() == QMessageBox::Yes ? IDYES : IDNO;
    }
    // Any style that is neither question nor error gets the information icon and a single Ok.
    box.setIcon(style == kStyleError ? QMessageBox::Critical : QMessageBox::Information);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return IDOK;
}

int CQtDialogs::Message(QWidget* owner, int stringId, std::string_view prefix, int style) {
    std::vector<QRect> keep;
    // Only the continue-match question gets areas to avoid; every other message opens wherever
    // QMessageBox places it.
    if (stringId == kMsgContinue && m_areas.continueMatch) keep = m_areas.continueMatch();
    return ShowMessageBox(owner, stringId, prefix, style, std::move(keep), &m_hint);
}

int CQtDialogs::ChooseSuit(QWidget* owner, std::string_view prompt) {
    CMonSel dialog(owner, m_clickSound);
    dialog.m_prompt = std::string(prompt);
    // Naming the trump: the partner's show cards and the human's hand stay in sight.
    if (owner && !prompt.empty() && m_areas.trumpChoice) {
        OpenClearOf(dialog, *owner, m_areas.trumpChoice());
    }
    const HintWhileOpen hinting(dialog, &m_hint,
                                [&dialog](const QString& text) { dialog.ShowHint(text); });
    dialog.exec();
    // m_suit is returned however the dialog closed.
    return dialog.m_suit;
}

int CQtDialogs::ChooseCharacter(QWidget* owner) {
    CSelect dialog(owner);
    // Any result other than Accepted, Escape included, gives -1.
    if (dialog.exec() != QDialog::Accepted) return -1;
    return dialog.m_chosen;
}

void CQtDialogs::RunMenu(QMenu& menu, QPoint global) {
    menu.exec(global);
}

void CQtDialogs::OpenMap(QWidget* owner, const KunitoriContext& context) {
    CKunitori::Run(context, owner);
}

void CQtDialogs::OpenCardBacks(QWidget* owner, BackSetHost& host) {
    RunBackSettings(host, owner);
}

void CQtDialogs::OpenHelp(QWidget* owner, IMessageBox& messages, const HelpPage& page) {
    CHelpDlg dialog(messages, owner);
    dialog.m_page = QString::fromUtf8(page.page);
    dialog.m_caption = HelpCaption(page);
    dialog.exec();
}

void CQtDialogs::OpenAbout(QWidget* owner) {
    CAboutDlg dialog(owner);
    dialog.exec();
}

void CQtDialogs::Pause(int ms) {
    // Zero or negative values return at once. msleep blocks the calling thread, so no events are
    // processed during the pause.
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

}  // namespace quintrick
