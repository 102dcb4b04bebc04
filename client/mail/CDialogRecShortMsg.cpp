/*
 * Runs the window for one received message, from building its controls to telling the main window
 * that it is gone. The constructor creates the controls and puts them in an empty state, after
 * which set_UsInfo fills in the sender and text. A reply is checked, sent and followed by a close.
 * The Cancel button, Esc and a sent reply all go through close(), so closeEvent is the one place
 * where the sender is blocked and the main window notified. The creator must also set dlg_id and
 * sdus_id, which set_UsInfo does not touch.
 */
#include "CDialogRecShortMsg.h"

#include "client/dlgfrms/DialogAccess.h"

#include "client/controls/ImageControl.h"
#include "client/controls/TKXUiContext.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/model/CKXGoUtils.h"
#include "platform/LanguageTexts.h"
#include "platform/WindowMessage.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using halldlg::make;

namespace {

constexpr int kClientW = 361;
constexpr int kClientH = 422;
constexpr int kBackgroundPicture = 7;
constexpr qint32 kListFriends = 3;
constexpr qint32 kListBlocked = 2;

}  // namespace

TDialogRecShortMsg::TDialogRecShortMsg(const TKXUiContext& ctx, std::unique_ptr<TDialogRecShortMsgHost> host)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ctx_(ctx),
      host_(std::move(host)) {
    setObjectName(QStringLiteral("TDialogRecShortMsg"));
    setFixedSize(kClientW, kClientH);
    Image_FmBG = make<ImageControl>(this, "Image_FmBG");
    Label_SdID = halldlg::makeLabel(this, "Label_SdID", QString());
    Label_SdID->setGeometry(16, 14, 96, 22);
    Edit_SdID = make<QLineEdit>(this, "Edit_SdID");
    Edit_SdID->setGeometry(112, 12, 233, 26);
    Label_SdNick = halldlg::makeLabel(this, "Label_SdNick", QString());
    Label_SdNick->setGeometry(16, 48, 96, 22);
    Edit_SdNick = make<QLineEdit>(this, "Edit_SdNick");
    Edit_SdNick->setGeometry(112, 46, 233, 26);
    Memo_RecMsg = make<TKXLinesEdit>(this, "Memo_RecMsg");
    Memo_RecMsg->setGeometry(16, 82, 329, 104);
    Label_ReplyHInt = halldlg::makeLabel(this, "Label_ReplyHInt", QString());
    Label_ReplyHInt->setGeometry(16, 194, 329, 22);
    Memo_SdMsg = make<TKXLinesEdit>(this, "Memo_SdMsg");
    Memo_SdMsg->setGeometry(16, 220, 329, 104);
    ChkBx_AddPs = make<QCheckBox>(this, "ChkBx_AddPs");
    ChkBx_AddPs->setGeometry(16, 338, 16, 16);
    Lbl_AddPs = halldlg::makeLabel(this, "Lbl_AddPs", QString());
    Btn_OK = make<QPushButton>(this, "Btn_OK");
    Btn_OK->setGeometry(56, 374, 116, 32);
    Btn_Cancel = make<QPushButton>(this, "Btn_Cancel");
    Btn_Cancel->setGeometry(189, 374, 116, 32);
    connect(Btn_OK, &QPushButton::clicked, this, &TDialogRecShortMsg::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &TDialogRecShortMsg::Btn_CancelClick);
    // Runs after the controls exist, since findChildren sees just the widgets present now, nested
    // ones such as a memo's viewport included. A control added later would need its own filter for
    // Esc and Ctrl+Enter to work there.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    ini_DlgCtrls();
}

void TDialogRecShortMsg::ini_DlgCtrls() {
    const TKXUiContext& c = ctx_;
    setFont(c.fonts.SFT_BIG.font);
    setWindowTitle(c.text("CAP_SHORTMSG"));
    Label_SdID->setText(c.text("CAP_SHORTMSGRECHINT") + QStringLiteral(": "));
    Label_SdNick->setText(c.text("CAP_USNICK") + QStringLiteral(": "));
    Label_ReplyHInt->setText(c.text("CAP_SHORTMSGREDO") + QStringLiteral(" : "));
    halldlg::setLabelStyle(Label_ReplyHInt, font(), false, halldlg::kMaroon);
    halldlg::setLabelStyle(Lbl_AddPs, font(), true, halldlg::kMaroon);
    Btn_OK->setText(c.text("CAP_SHORTMSGREDO"));
    Btn_Cancel->setText(c.text("CAP_CLOSE"));
    for (QLineEdit* edit : {Edit_SdID, Edit_SdNick}) {
        edit->setReadOnly(true);
        edit->clear();
    }
    Memo_RecMsg->setReadOnly(true);
    for (TKXLinesEdit* memo : {Memo_RecMsg, Memo_SdMsg}) {
        memo->setMaxLength(kMaxChars);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->clearLines();
    }
    // Starts with no sender and the reply button off, so nothing can be answered until the creator
    // supplies a message.
    set_UsInfo(QString(), QString(), QString(), false);
    paintBackground();
}

void TDialogRecShortMsg::set_UsInfo(const QString& usid, const QString& usnick, const QString& msg, bool canreply) {
    Edit_SdID->setText(usid);
    Edit_SdNick->setText(usnick);
    Lbl_AddPs->setText(platform::fillPlaceholders(ctx_.text("CAP_SET_ADUSTOPS"), {usnick}));
    // Has to follow setText, because the label is sized to its new text before it is placed.
    placeBlockLabel();
    TKXGoUtils::put_StringsToMemo(msg, *Memo_RecMsg);
    Btn_OK->setEnabled(canreply);
}

// The block label sits right of its check box, centred on it vertically.
void TDialogRecShortMsg::placeBlockLabel() {
    Lbl_AddPs->adjustSize();
    const QRect box = ChkBx_AddPs->geometry();
    // With the box at 16, 338 and 16 pixels square, right() is 31 and the centre row 345, so a
    // label 20 pixels high goes to 37, 335.
    Lbl_AddPs->move(box.right() + 6, box.center().y() - Lbl_AddPs->height() / 2);
}

void TDialogRecShortMsg::paintBackground() {
    Image_FmBG->setGeometry(rect());
    // Keeps the picture beneath the other controls, which share the same parent.
    Image_FmBG->lower();
    QImage& canvas = Image_FmBG->resizedPicture(palette().color(QPalette::Window));
    const QImage tile = ctx_.pictures.bak_bmpList.value(kBackgroundPicture);
    if (tile.isNull() || canvas.isNull()) return;
    QPainter p(&canvas);
    p.drawTiledPixmap(canvas.rect(), QPixmap::fromImage(tile));
    // The painter is ended before the repaint is requested, so the canvas is complete and no
    // longer being drawn on.
    p.end();
    Image_FmBG->update();
}

void TDialogRecShortMsg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    paintBackground();
}

// Tests for empty text, then banned words, then a chat ban. The first that applies shows its
// notice and returns, leaving the window open with the typed text intact.
void TDialogRecShortMsg::do_SendReply() {
    bool hastext = false;
    const QString reply = TKXGoUtils::get_MemoLinesString(Memo_SdMsg, hastext);
    if (!hastext) {
        Show_KXFMsgDlg(ctx_.text("MSG_REPMSGISEMP"));
        return;
    }
    if (host_->Is_InWordShield(reply)) {
        Show_KXFMsgDlg(ctx_.text("CAP_SYSWORDCIVILITYPLS"));
        return;
    }
    if (!host_->IS_CanChatAll()) {
        Show_KXFMsgDlg(platform::fillPlaceholders(ctx_.text("MSG_FBTMSG_SHOW"), {host_->get_FbtMsgTimeStr()}));
        return;
    }
    // The reply goes to sdus_id, while blocking reads the id from Edit_SdID, so the creator must
    // give both the same user.
    host_->dotrs_UserReqSendShortMsg(sdus_id, reply);
    do_CloseDlg();
}

void TDialogRecShortMsg::set_UsToPs() {
    if (!ChkBx_AddPs->isChecked()) return;
    const QString usid = Edit_SdID->text();
    // The id is empty until set_UsInfo has named a sender, and then there is nobody to block.
    if (usid.isEmpty()) return;
    if (host_->is_UserInFD(usid)) host_->dotrs_ReqDelUserToSAct(kListFriends, usid);
    host_->dotrs_ReqAddUserToSAct(kListBlocked, usid);
}

// The main window drops the dialog while it handles 2029 and frees it once
// control is back in the event loop, so the dialog outlives this handler.
void TDialogRecShortMsg::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // A further close event must not block the sender or notify the main window again. The flag is
    // set before either step, so a close that arrives while the message is being handled also
    // stops here.
    if (closed_) return;
    closed_ = true;
    set_UsToPs();
    platform::sendMessage(host_->ZKMForm(), WM_DROP_LISTDLG, dlg_id, dlg_id);
}

bool TDialogRecShortMsg::FormKeyDown(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape) {
        do_CloseDlg();
        return true;
    }
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    // Enter on the number pad carries KeypadModifier, which is masked out so that it counts like
    // the main key. Plain Enter and Ctrl+Shift+Enter fail the comparison and go on to the control,
    // where Enter can start a new line in the answer.
    if (!enter || (key.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) return false;
    // No answer goes to a sender the hall does not know, by key or by button.
    if (Btn_OK->isEnabled()) do_SendReply();
    // The key counts as taken even when replying is disabled, so Ctrl+Enter does not reach the
    // memo.
    return true;
}

bool TDialogRecShortMsg::eventFilter(QObject* watched, QEvent* event) {
    // The cast is valid because the type was tested first. Returning true stops the event before
    // the watched control sees it.
    if (event->type() == QEvent::KeyPress && FormKeyDown(static_cast<const QKeyEvent&>(*event))) return true;
    return QWidget::eventFilter(watched, event);
}
