// The main window's services for the hall's chat and web panes, its
// prepared-phrase menu and its two web jumps.

#include "CZKMFormHallChat.h"

#include "CZKMForm.h"
#include "CZKMFormCChsGame.h"
#include "CZKMFormGoWatch.h"
#include "CZKMFormIChsGame.h"
#include "CZKMFormPDRecords.h"
#include "TFmZKArea.h"
#include "TFmZKAreaCsm.h"
#include "client/dlgfrms/DialogAccess.h"

#include "client/dlgfrms/CDialogFaceImgs.h"
#include "client/dlgfrms/CDlgToZKNet.h"
#include "client/hall/CFrameHall.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/res/CKXGOLangDic.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXLangUrlDic.h"
#include "client/res/CKXWordShield.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace {

const QLatin1String kPhrasePrefix("pcmsg_");

}  // namespace

TZKMFormHallChat::TZKMFormHallChat(TZKMForm& form) : form_(form) { ini_PreChatMsgMenu(); }

TZKMFormHallChat::~TZKMFormHallChat() {
    // The frame is a child widget of the main window and outlives its members.
    if (frame_) frame_->set_ChatHost(nullptr);
}

void TZKMFormHallChat::attach(TFrameHall& frame) {
    if (frame_ && frame_ != &frame) frame_->set_ChatHost(nullptr);
    frame_ = &frame;
    frame.set_ChatHost(this);
}

// ---- The prepared-phrase menu

// Eight groups of six phrases, each phrase item named after its number.
void TZKMFormHallChat::ini_PreChatMsgMenu() {
    PMnu_PreChatMsg = new QMenu(&form_);
    PMnu_PreChatMsg->setObjectName(QStringLiteral("PMnu_PreChatMsg"));
    const TKXGOLangDic* dic = form_.LANG_DIC.get();
    if (!dic) return;
    for (qint32 group = 1; group <= TKXGOLangDic::kChatGroups; ++group) {
        const auto& texts = dic->CHAT_PRMSG[size_t(group)];
        QMenu* sub = PMnu_PreChatMsg->addMenu(texts[0]);
        for (qint32 index = 1; index <= TKXGOLangDic::kChatPhrases; ++index) {
            QAction* item = sub->addAction(texts[size_t(index)]);
            item->setObjectName(kPhrasePrefix + QString::number(TZKMForm::preMsg_TrsToCmd(group, index)));
            QObject::connect(item, &QAction::triggered, PMnu_PreChatMsg, [this, item] { PMnu_PreChatMsgClick(*item); });
            if (index < TKXGOLangDic::kChatPhrases) sub->addSeparator();
        }
        if (group < TKXGOLangDic::kChatGroups) PMnu_PreChatMsg->addSeparator();
    }
}

// Every phrase item: the number its name carries.
void TZKMFormHallChat::PMnu_PreChatMsgClick(const QAction& item) {
    const QString name = item.objectName();
    if (!name.startsWith(kPhrasePrefix)) return;
    bool ok = false;
    const qint32 msgid = name.mid(kPhrasePrefix.size()).toInt(&ok);
    if (ok) form_.dotrs_SendPreChatMsg(msgid);
}

void TZKMFormHallChat::showPreChatMsgMenu(qint32 rmid, const QPoint& pos) {
    form_.preMsg_SetRmNum(rmid);
    PMnu_PreChatMsg->popup(pos);
}

// ---- Chat

bool TZKMFormHallChat::isInWordShield(const QString& text) const {
    return form_.WORDSHIELD_DIC && form_.WORDSHIELD_DIC->Is_InWordShield(text);
}

QString TZKMFormHallChat::get_SysTipsWordCivility() const { return form_.get_SysTipsWordCivility(); }

void TZKMFormHallChat::dotrs_SendChatTxtMsg(qint32 rmid, const QString& sdmsg) {
    form_.dotrs_SendChatTxtMsg(rmid, sdmsg);
}

QString TZKMFormHallChat::pickChatFace(QWidget* at) {
    if (!form_.RES_MIX || !at) return {};
    if (!DLG_IMGFACES) {
        const TKXGoResourceMIX& res = *form_.RES_MIX;
        DLG_IMGFACES = new TDialogFaceImgs(form_.RootPath_EXE, res.face_names, res.face_counts,
                                           form_.uiContext().fonts.SFT_NORM.font, &form_);
    }
    const QPointer<TDialogFaceImgs> picker = DLG_IMGFACES;
    picker->sel_img.clear();
    const int result = picker->to_Show(at);
    return picker && result == 1 ? picker->sel_img : QString();
}

QString TZKMFormHallChat::webFontFamily() const {
    const bool followProgram = form_.SETTING_DIC && form_.SETTING_DIC->INFO_USER_IsWebFontEqPrgFont;
    return followProgram ? form_.uiContext().fonts.SFT_NORM.font.family() : QString();
}

// ---- Web addresses

QString TZKMFormHallChat::getNtAddr_HallBoc() const {
    return form_.LGURL_DIC ? form_.LGURL_DIC->NTURL_WBBOC : QString();
}

void TZKMFormHallChat::doNet_LogAndJump(const QString& url) { form_.doNet_LogAndJump(url); }

void TZKMFormHallChat::doNet_ZKHomeQPNetPage() { form_.doNet_ZKHomeQPNetPage(); }

// ---- Links of the chat pane

// The hall frame's own user menu; the frame has set USID_SHOW already.
void TZKMFormHallChat::showHallUserMenu(const QString& userid) {
    if (!frame_ || !frame_->PopMenu_User || userid.isEmpty()) return;
    frame_->USID_SHOW = userid;
    frame_->set_UsMenuState();
    frame_->PopMenu_User->popup(QCursor::pos());
}

// A contest link asks for the user-created contest's details, which open
// its information dialog.
void TZKMFormHallChat::showCsmContest(const QString& cntid) { form_.zkArea().csmEvents().doLstVw_ReqCsmClrInfo(cntid); }

QStringList TZKMFormHallChat::get_AllSelfPlgNtInfo() const { return form_.zkArea().get_AllSelfPlgNtInfo(); }

// A diagram posted in the hall opens in its game's study dialog, which
// belongs to no room and may send diagrams on.
void TZKMFormHallChat::toShowStudyDlg(qint32 chstp, const TKXOrvanSmcDgm& dgm) {
    constexpr qint32 kHall = -1;
    form_.toShowStudyDlg_Dgm(chstp, dgm, kHall);
}

// ---- The main window's study dialogs

void TZKMForm::toShowStudyDlg_Dgm(qint32 chstp, const TKXOrvanSmcDgm& dgm, qint32 rmid) {
    switch (chstp) {
    case kChessTypeGo: goWatch().toShowStudyDlg_Dgm(dgm, rmid, true); break;
    case kChessTypeCChess: cchsGame().toShowStudyDlgDgm_CC(dgm, rmid, true); break;
    case kChessTypeIChess: ichsGame().toShowStudyDlgDgm_IC(dgm, rmid, true); break;
    case kChessTypeDraughts: pdRecords().showStudyDlg(dgm, rmid, true); break;
    default: break;
    }
}

// ---- The main window's web jumps

// The wait box opens the address in the system's browser; only web
// addresses are taken, and no password goes into any page.
void TZKMForm::doNet_LogAndJump(const QString& dircturl) {
    QUrl unopened;
    const auto open = [this, &unopened](const QUrl& url) {
        const bool opened = env_.plainBoxes.openUrl(url);
        if (!opened) unopened = url;
        return opened;
    };
    TDlgToZKNet jump(uiContext(), open, this);
    if (!jump.iniJmpUrl(dircturl)) return;
    dialogs().showModelDlg_InCenter(jump, true);
    if (!unopened.isEmpty()) tell_NoBrowser(unopened);
}

// Without a browser the user learns where to go: the address on a line of
// its own, so that the box's wrap does not cut it.
void TZKMForm::tell_NoBrowser(const QUrl& url) {
    Show_KXFMsgDlg(platform::fillPlaceholders(text("MSG_NOBROWSER"), {u'\n' + url.toString()}));
}

void TZKMForm::doNet_ZKHomeQPNetPage() {
    if (!LGURL_DIC) return;
    const QUrl url = TDlgToZKNet::webUrl(LGURL_DIC->NTURL_HOMEQP);
    if (!url.isEmpty() && !env_.plainBoxes.openUrl(url)) tell_NoBrowser(url);
}

void TZKMForm::ini_HallChat(TFrameHall& frame) {
    if (!hallChat_) hallChat_ = std::make_unique<TZKMFormHallChat>(*this);
    hallChat_->attach(frame);
}
