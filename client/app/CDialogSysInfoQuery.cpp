#include "CDialogSysInfoQuery.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>

#include <algorithm>

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXWrdLabel.h"
#include "client/controls/CKXPlainLabel.h"

TDialogSysInfoQuery::TDialogSysInfoQuery(const TKXUiContext& ctx, QWidget* parent) : TDialogSysInfoQuery2(ctx, parent) {
    Label_Info->setFont(ctx.fonts.SFT_XBIG);
}

TDialogSysInfoQuery3::TDialogSysInfoQuery3(const TKXUiContext& ctx, QWidget* parent)
    : TDialogSysInfoQuery2(ctx, parent),
      ChkBox_NotRmd(new QCheckBox(Panel_SPF_ContBase)),
      Lbl_NotRmd(new TKXPlainLabel(Panel_SPF_ContBase)) {
    ChkBox_NotRmd->setObjectName(QStringLiteral("ChkBox_NotRmd"));
    Lbl_NotRmd->setObjectName(QStringLiteral("Lbl_NotRmd"));
    ChkBox_NotRmd->setGeometry(20, 128, 13, 13);
    QFont bold = ctx.fonts.SFT_BIG.font;
    bold.setBold(true);
    Lbl_NotRmd->setFont(bold);
    Lbl_NotRmd->move(38, 129);
    Lbl_NotRmd->installEventFilter(this);
    set_NotNtChkStr(ctx.text("USGP_MSG_URNTNT"));
}

void TDialogSysInfoQuery3::set_NotNtChkStr(const QString& chkstr) {
    Lbl_NotRmd->setText(chkstr);
    Lbl_NotRmd->adjustSize();
}

bool TDialogSysInfoQuery3::isNotRemindChecked() const { return ChkBox_NotRmd->isChecked(); }

void TDialogSysInfoQuery3::layoutBelowInfo(int labelHeight) {
    resize(width(), labelHeight + 166);
    to_ReAlign();
    Btn_OK->move(Btn_OK->x(), labelHeight + 76);
    Lbl_NotRmd->move(Lbl_NotRmd->x(), labelHeight + 36);
    ChkBox_NotRmd->move(ChkBox_NotRmd->x(), Lbl_NotRmd->y() + (Lbl_NotRmd->height() - ChkBox_NotRmd->height()) / 2);
}

// A click on the caption toggles the check box.
bool TDialogSysInfoQuery3::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Lbl_NotRmd && event->type() == QEvent::MouseButtonRelease) {
        ChkBox_NotRmd->toggle();
        return true;
    }
    return TDialogSysInfoQuery2::eventFilter(watched, event);
}

namespace {

bool queryBoxOwnerOnTop(const QWidget& w) { return w.windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

// A shown window that stays on top covers every plain window opened after
// it, whichever window the window manager holds active just then.
bool stayOnTopWindowShownOverBoxes() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [](const QWidget* w) { return w->isVisible() && queryBoxOwnerOnTop(*w); });
}

}  // namespace

QWidget* TZKMQueryBoxes::owner() const {
    for (QWidget* w : {QApplication::activeModalWidget(), QApplication::activeWindow()}) {
        if (w && w->isVisible()) return w->window();
    }
    return main_;
}

int TZKMQueryBoxes::ask(const TKXQueryRequest& request) {
    QWidget* const parent = owner();
    std::unique_ptr<TDialogSysInfoQuery2> box;
    TDialogSysInfoQuery3* remind = nullptr;
    if (request.notRemind) {
        auto own = std::make_unique<TDialogSysInfoQuery3>(ctx_, parent);
        remind = own.get();
        if (!request.notRemindCaption.isEmpty()) remind->set_NotNtChkStr(request.notRemindCaption);
        own->setWindowFlag(Qt::WindowStaysOnTopHint);
        box = std::move(own);
    } else if (parent && !request.fromDialog) {
        box = std::make_unique<TDialogSysInfoQuery>(ctx_, parent);
        // a box under a stay-on-top window would open beneath it
        if (queryBoxOwnerOnTop(*parent) || stayOnTopWindowShownOverBoxes())
            box->setWindowFlag(Qt::WindowStaysOnTopHint);
    } else {
        box = std::make_unique<TDialogSysInfoQuery2>(ctx_, parent);
        box->setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    box->setS_Title(request.title);
    if (!request.windowText.isEmpty()) box->setWindowTitle(request.windowText);
    box->set_ShowInfo(request.text);
    if (request.onlyQuit) box->set_OnlyShowQuitBtn(true);
    if (!request.okCaption.isEmpty()) box->set_OkBtnCaption(request.okCaption);
    if (!request.cancelCaption.isEmpty()) box->set_CancelBtnCaption(request.cancelCaption);
    box->set_ShowTime(request.showTime);
    if (centre_) centre_(*box, parent && parent->isVisible() ? parent->frameGeometry() : QRect());
    const int answer = box->exec() == 1 ? 1 : 2;
    if (remind) *request.notRemind = remind->isNotRemindChecked();
    return answer;
}
