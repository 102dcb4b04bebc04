/*
 * Runs a web page as a modal chooser and returns the id picked in it. The constructor loads the
 * page; once it is complete, a handler is hooked to its "hd_event" element, which reads the id and
 * ends the dialog as accepted. The static choose wraps this in a local picker for callers that
 * only want the id.
 */
#include "CDlgUsFaceSel.h"

#include "client/controls/WebPane.h"

#include <QFrame>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 620;
constexpr int kHeight = 480;

}  // namespace

TDlgUsFaceSel::TDlgUsFaceSel(QString page, QWidget* parent)
    : TKPopupWndBase(parent), Panel1(new QFrame(this)), WBS_UsFaceSel(new WebPane(Panel1)), page_(std::move(page)) {
    setObjectName(QStringLiteral("TDlgUsFaceSel"));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    WBS_UsFaceSel->setObjectName(QStringLiteral("WBS_UsFaceSel"));
    resize(kWidth, kHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel1);
    auto* inner = new QVBoxLayout(Panel1);
    inner->setContentsMargins(2, 2, 2, 2);
    inner->addWidget(WBS_UsFaceSel);
    // The page is a chooser: no context menu, no tab stop.
    WBS_UsFaceSel->setContextMenuPolicy(Qt::NoContextMenu);
    WBS_UsFaceSel->setFocusPolicy(Qt::ClickFocus);
    // Connected before the page is loaded, so that a completion signalled during the load isn't
    // missed.
    connect(WBS_UsFaceSel, &WebPane::documentComplete, this, &TDlgUsFaceSel::documentComplete);
    to_IniWebHtml();
}

void TDlgUsFaceSel::to_IniWebHtml() {
    WBS_UsFaceSel->navigateBlank();
    WBS_UsFaceSel->loadPage(page_);
}

void TDlgUsFaceSel::documentComplete() {
    if (!WBS_UsFaceSel->hasDocument()) return;
    WBS_UsFaceSel->setOnclick(QStringLiteral("hd_event"), [this] { faceClicked(); });
}

void TDlgUsFaceSel::faceClicked() {
    const auto chosen = WBS_UsFaceSel->value(QStringLiteral("hd_pmt"));
    // A missing or empty id keeps the picker open. An accepted result therefore comes with a
    // filled sel_img, and an empty string from choose means that nothing was picked.
    if (!chosen || chosen->isEmpty()) return;
    sel_img = *chosen;
    done(QDialog::Accepted);
}

int TDlgUsFaceSel::to_Show(QWidget* ctrl) { return ShowModalAt(ctrl, kWidth, kHeight, false); }

QString TDlgUsFaceSel::choose(const QString& page, const QWidget* window) {
    TDlgUsFaceSel picker(page);
    picker.setWindowFlag(Qt::WindowStaysOnTopHint);
    // Without a window or screen the picker isn't moved here.
    if (const QScreen* screen = window ? window->screen() : nullptr) {
        QRect placed = picker.frameGeometry();
        placed.moveCenter(screen->availableGeometry().center());
        picker.move(placed.topLeft());
    }
    return picker.ShowModal() == QDialog::Accepted ? picker.sel_img : QString();
}
