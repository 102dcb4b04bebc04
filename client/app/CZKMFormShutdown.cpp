// Closing the client: the close question, the log-out, the order in which
// the window frees what it owns, the immediate end and the exception handler.

#include "CZKMForm.h"
#include "CZKMFormBets.h"
#include "CZKMFormEconomy.h"
#include "CZKMFormRewardRooms.h"
#include "client/usercontest/dialogs/CDlgCsmCtRgsAtcIf.h"
#include "client/contest/TZKCtRgsAtIfDic.h"
#include "CZKMFormSchool.h"
#include "CZKMFormVoice.h"
#include "CZKMFormHallActions.h"
#include "CZKMFormGroups.h"
#include "CZKMFormMail.h"
#include "TZKMFormHosts.h"
#include "CZKMFormTools.h"
#include "CZKMFormHall.h"
#include "CZKMFormRooms.h"
#include "CZKMFormCChsGame.h"

#include <QKeyEvent>
#include "CZKMFormCChsBroadcast.h"
#include "CZKMFormGoBroadcast.h"
#include "CZKMFormGoRecords.h"
#include "CZKMFormPDRecords.h"
#include "CZKMFormCChsContest.h"
#include "CZKMFormIChsContest.h"
#include "CZKMFormPDContest.h"
#include "CZKMFormIChsRecords.h"

#include "CDialogWaitSvInfo.h"

#include "client/cchess/school/CFrameCCHSSCLRm.h"
#include "client/ichess/school/CFrameICHSSCLRm.h"
#include "client/go/CFrameSchoolRoom.h"
#include "client/hall/TUsActSetMng.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXGoUserLevDicMnger.h"
#include "client/res/CKXGOLangDic.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXLangUrlDic.h"
#include "client/res/CKXWordShield.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/res/CKXZKUSRgsIf.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTabWidget>
#include <QTimer>

#include <new>

namespace {

// Ends the message loop once control is back in the outermost loop, so that
// a box shown on the way out still waits for the user.
void quitWhenOutermost() {
    if (QThread::currentThread()->loopLevel() > 1) {
        QTimer::singleShot(50, QCoreApplication::instance(), quitWhenOutermost);
        return;
    }
    QCoreApplication::exit(0);
}

}  // namespace

bool TZKMForm::FormCloseQuery() {
    if (!Is_TerminaForm && (Is_StLdRes_A || Is_StLdRes_B || bPending_)) doWait_LdResOk_All(200);
    bool canClose = Is_TerminaForm;
    if (!canClose) {
        TKXQueryRequest question;
        question.title = text("APP_TITLE");
        question.text = text("MSG_SUREQUIT");
        // A question to confirm, not an offer to agree to: 确定/取消.
        question.okCaption = text("CAP_OK");
        question.cancelCaption = text("CAP_CANCEL");
        question.showTime = -1;
        canClose = boxes_->ask(question) == 1;
    }
    if (canClose && !Is_TerminaForm) canClose = connection_->to_LogOutForQuit(false);
    return canClose;
}

void TZKMForm::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    closeApproved_ = true;
    TXPanelSkinForm::closeEvent(event);
    closeApproved_ = false;
    if (event->isAccepted()) endNow();
}

void TZKMForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    TXPanelSkinForm::keyPressEvent(event);
}

void TZKMForm::reject() {
    if (closeApproved_)
        TXPanelSkinForm::reject();
    else
        close();
}

bool TZKMForm::is_SelfGmPlaying() const {
    if (UsIs_GmPlying) return true;
    return games_.anyPlaying();
}

// Leaves the rooms before a log-out; false when the user stays.
bool TZKMForm::to_QuitGmAndSclRooms(bool force) {
    if (!force && is_SelfGmPlaying()) {
        TKXQueryRequest question;
        question.title = text("APP_TITLE");
        question.text = text("MSG_QTRMINGMING") + QStringLiteral("  ") + text("MSG_ACQSURE");
        if (boxes_->ask(question) != 1) return false;
    }
    int tbindex = -1;
    const auto leave = [force](auto* school) {
        return force ? (school->exit_Room_Frc2(), true) : school->exit_Room_Qry2();
    };
    QWidget* teacher = get_RoomSchool_All(tbindex);
    if (auto* school = qobject_cast<TFrameSchoolRoom*>(teacher); school && !leave(school)) return false;
    if (auto* school = qobject_cast<cchess::TFrameCCHSSCLRm*>(teacher); school && !leave(school)) return false;
    if (auto* school = qobject_cast<ichess::TFrameICHSSCLRm*>(teacher); school && !leave(school)) return false;
    doFree_AllRoomPages();
    return true;
}

void TZKMForm::doFree_AllRoomPages() {
    setDrawingFrozen(true);
    for (int page = PageControl_Main->count() - 1; page >= kFixedPageCount; --page) free_RoomPage(page);
    setDrawingFrozen(false);
}

// The connection goes before anything else: no message is handled while
// the program ends, nor while a fatal path's last box is open.
void TZKMForm::closeConnectionAtEnd() {
    if (connection_ && connection_->isConnected()) connection_->closeSocketsAtEnd();
}

void TZKMForm::to_TerminateApp() {
    if (Is_TerminaForm && endRequested_) return;
    Is_StLdRes_A = false;
    Is_StLdRes_B = false;
    bPending_ = false;
    closeConnectionAtEnd();
    setDrawingFrozen(true);
    Is_TerminaForm = true;
    endNow();
}

void TZKMForm::endNow() {
    endRequested_ = true;
    if (env_.quitApplication) {
        env_.quitApplication();
        return;
    }
    QTimer::singleShot(0, QCoreApplication::instance(), quitWhenOutermost);
}

void TZKMForm::KXGlobExceptionHandler(const std::exception& error) { endOnExhaustedMemory(error, std::nullopt); }

// Handling a received message: its head operation (-1 for an empty head) goes with the notice.
void TZKMForm::KXGlobExceptionHandler(const std::exception& error, qint32 msghd) { endOnExhaustedMemory(error, msghd); }

// Only exhausted memory ends the program, with a message; any other
// exception is dropped and the program goes on.
void TZKMForm::endOnExhaustedMemory(const std::exception& error, std::optional<qint32> msghd) {
    if (!dynamic_cast<const std::bad_alloc*>(&error)) return;
    QString message;
    const QString what = QString::fromLocal8Bit(error.what());
    if (LANG_DIC)
        message = text("ERR_OUTOFMEMORY") + QStringLiteral(" ；( errmsg=") + what + QStringLiteral(" ) ");
    else
        message = what;
    if (msghd) {
        message +=
            LANG_DIC ? QStringLiteral(" 【 errhdid= %1】").arg(*msghd) : QStringLiteral(" ( errhdid= %1)").arg(*msghd);
    }
    closeConnectionAtEnd();
    ::show_AppWarnMsgBox(env_.plainBoxes, message);
    to_TerminateApp();
}

// FormDestroy. The loader threads are joined before anything they use is
// freed; then the objects go in the order of their dependencies.
TZKMForm::~TZKMForm() {
    // Hidden while everything the rooms' views read still exists: the base
    // would hide them only after the hosts below are freed.
    hide();
    for (QThread* thread : {static_cast<QThread*>(thdres_a.get()), static_cast<QThread*>(thdres_b.get())})
        if (thread) thread->wait();
    thdres_a.reset();
    thdres_b.reset();
    // The hall and the rooms before the hosts they read: the group page's
    // tree, for one, lets go of the group the groups host owns.
    PageControl_Main->disconnect(this);
    delete PageControl_Main;
    PageControl_Main = nullptr;
    dialogs_.reset();
    Dlg_CtRgsAtIf.reset();
    // The draughts record windows and contest host before what they reach.
    pdRecords_.reset();
    pdContest_.reset();
    cchsContest_.reset();
    ichsContest_.reset();
    if (KXHotKey_Obj) {
        KXHotKey_Obj->do_UnRgsHotKey();
        KXHotKey_Obj->do_DelHtkeyAtom();
        KXHotKey_Obj.reset();
    }
    trsdlgshowhd_list.clear();
    doDelFm_Login();
    DftTmMng_ZKCsmCnt.reset();
    UsLevDic_LstMng.reset();
    WORDSHIELD_DIC.reset();
    SW_DLG.reset();
    // The connection closes its sockets without taking it for a lost one.
    connection_.reset();
    trsRoot_.reset();
    SETTING_DIC.reset();
    RES_MIX.reset();
    LGURL_DIC.reset();
    CNTRULE_DIC.reset();
    USRGSIF_DIC.reset();
    USActSet_Mng.reset();
    SERVLIST_DIC.reset();
    USER_INFO.reset();
    ownBoxes_.reset();
    if (mainInstance() == this) setMainInstance(nullptr);
    // The language dictionary goes last but one: the widgets freed after
    // this body read no texts.
    LANG_DIC.reset();
}
