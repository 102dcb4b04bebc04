#include "CFmCCVRBocLKOnRm.h"

#include "client/cchess/TKXCCVRGmBocLkOnMng.h"
#include "client/controls/WebPane.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/protocol/CKXCChsTrsBean.h"
#include "client/protocol/GoBroadcastTargets.h"
#include "client/room/TKXPlayRoomHost.h"
#include "client/room/TKXResizeWatch.h"
#include "client/room/TKXRoomChatLine.h"
#include "platform/LanguageTexts.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

using cchess::TKXCCVRGmBocLkOnMng;

namespace {


template <class W>
W* named(QWidget* parent, const char* name) {
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

void setChecked(QAction* action, bool on) {
    action->setCheckable(true);
    action->setChecked(on);
}

}  // namespace

TFmCCVRBocLKOnRm::TFmCCVRBocLKOnRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                                   TKXCChsBocRoomHost& bocHost, QWidget* parent)
    : TKXCCBocRoomFrame(host, playHost, socialHost, bocHost, parent) {
    setObjectName(QStringLiteral("TFmCCVRBocLKOnRm"));
    Boc_BdMng_ = std::make_unique<TKXCCVRGmBocLkOnMng>(Panel_LeftBase, bocHost.resourceMix(), host.langTexts(),
                                                       bocHost.soundOutput(), bocHost.levelName());
    new TKXResizeWatch(Panel_LeftBase, [this] { Boc_BdMng_->to_ResizeBdSize(); });
    ini_Tools();
    if (const TKXGoUserInfo* self = host.selfUser()) add_user(self, false);
    set_CanChat(playHost.can_ChatAll());
    show_SmallBoard(false);
    upd_BocCtrlState();
}

TFmCCVRBocLKOnRm::~TFmCCVRBocLKOnRm() = default;

cchess::TKXCCShowManagerInterface& TFmCCVRBocLKOnRm::bigBoard() const { return *Boc_BdMng_; }

qint32 TFmCCVRBocLKOnRm::shown_StIdx() const { return Boc_BdMng_ ? Boc_BdMng_->get_IndexQPStep() : 0; }

// The watcher's own browsing steps.
qint32 TFmCCVRBocLKOnRm::do_Step(Step step) {
    static constexpr qint32 (TKXCCVRGmBocLkOnMng::*kSteps[kStepCount])() = {
        &TKXCCVRGmBocLkOnMng::cli_go_Start, &TKXCCVRGmBocLkOnMng::cli_go_Pres5, &TKXCCVRGmBocLkOnMng::cli_go_Pres,
        &TKXCCVRGmBocLkOnMng::cli_go_Next,  &TKXCCVRGmBocLkOnMng::cli_go_Next5, &TKXCCVRGmBocLkOnMng::cli_go_End,
    };
    return (Boc_BdMng_.get()->*kSteps[step])();
}

// The commentator state button with its menu.
void TFmCCVRBocLKOnRm::ini_Tools() {
    Btn_RefreshWithRmOwner = named<QPushButton>(Panel_LBTlsBase, "Btn_RefreshWithRmOwner");
    Btn_RefreshWithRmOwner->setText(text("BOC_LKONCAP"));
    static_cast<QHBoxLayout*>(toolRows().itemAt(0)->layout())->addWidget(Btn_RefreshWithRmOwner);
    connect(Btn_RefreshWithRmOwner, &QPushButton::clicked, this, [this] {
        PMnu_BocStatus->popup(Btn_RefreshWithRmOwner->mapToGlobal(QPoint(0, -68)));
    });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });

    PMnu_BocStatus = named<QMenu>(this, "PMnu_BocStatus");
    Mnu_SynVRGm = PMnu_BocStatus->addAction(text("BOC_SYNBOCSTDY"));
    Mnu_SynVRGm->setObjectName(QStringLiteral("Mnu_SynVRGm"));
    Mnu_QPStudy = PMnu_BocStatus->addAction(text("BOC_LKONBOCHIS"));
    Mnu_QPStudy->setObjectName(QStringLiteral("Mnu_QPStudy"));
    setChecked(Mnu_SynVRGm, true);
    setChecked(Mnu_QPStudy, false);
    connect(Mnu_SynVRGm, &QAction::triggered, this, [this] { leave_OwnBrowse(); });
    connect(Mnu_QPStudy, &QAction::triggered, this, [this] { enter_OwnBrowse(); });
}

// ---- the frame

void TFmCCVRBocLKOnRm::exit_Room() {
    bocHost().leave_FullScreen();
    bocHost().cchsTrsBean().dts_CCBocNmUserAppExtRm(Relat_RMId, get_RoomNum());
    post_CloseRoom(false);
}

// ---- the relayed game

void TFmCCVRBocLKOnRm::ini_FstSetInfo(const cchess::TKXCCBocOpening& opening) {
    const bool started = ini_Opening(opening);
    if (showsCommentator())
        Boc_BdMng_->set_MngIniInfo(started, opening.bcmngmod, opening.bcmngstidx, opening.strec, opening.bcstlist,
                                   opening.mkrecd);
    else
        Boc_BdMng_->set_MngIniInfo(started, TKXCCVRGmBocLkOnMng::kModFollow, 0, opening.strec, {}, {});
    set_UserRoomOwner(opening.bcmngid);
    add_userList(opening.uslist);
    upd_BocCtrlState();
    // A pane that finished its first page before the set-up shows the
    // commentary now.
    if (!Is_FirstShow) chg_NowStIdx(shown_StIdx(), false);
}

void TFmCCVRBocLKOnRm::ntRc_GmStart() {
    set_GameMode(gobroadcast::kGameRunning);
    live_Start();
    Boc_BdMng_->net_RmGoStart();
    upd_BocCtrlState();
    add_GameStartLine();
}

void TFmCCVRBocLKOnRm::ntRc_GmGoSt(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32, qint32, qint32,
                                   qint32) {
    live_Move(srcx, srcy, dstx, dsty);
    Boc_BdMng_->net_RmGoStone(srcx, srcy, dstx, dsty);
    if (Boc_BdMng_->Mng_Mode == TKXCCVRGmBocLkOnMng::kModFollow) follow_Index(shown_StIdx());
}

void TFmCCVRBocLKOnRm::ntRc_GmRegretOne() {
    live_Regret();
    Boc_BdMng_->net_RmRegret();
    if (Boc_BdMng_->Mng_Mode == TKXCCVRGmBocLkOnMng::kModFollow) chg_NowStIdx(shown_StIdx(), true);
}

// ---- the commentator's board

void TFmCCVRBocLKOnRm::ntRc_BC_ChgMngMode(qint32 chgmode, qint32 stdidx) {
    if (!showsCommentator()) return;
    Boc_BdMng_->rmw_change_mode(chgmode, stdidx);
    if (Boc_BdMng_->Mng_Mode != TKXCCVRGmBocLkOnMng::kModOwn) follow_Index(stdidx);
}

void TFmCCVRBocLKOnRm::ntRc_BC_GoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) {
    if (showsCommentator()) Boc_BdMng_->rmw_sty_AddStone(srcx, srcy, dstx, dsty);
}

void TFmCCVRBocLKOnRm::ntRc_BC_AddMark(qint32 px, qint32 py, QChar addchr) {
    if (showsCommentator()) Boc_BdMng_->rmw_sty_AddMark(px, py, addchr);
}

void TFmCCVRBocLKOnRm::ntRc_BC_ClrMark() {
    if (showsCommentator()) Boc_BdMng_->rmw_sty_ClearMark();
}

void TFmCCVRBocLKOnRm::ntRc_BC_Pres(qint32 mngstidx) {
    if (showsCommentator()) follow_Index(Boc_BdMng_->rmw_go_Pres(mngstidx));
}

void TFmCCVRBocLKOnRm::ntRc_BC_Pres5(qint32 mngstidx) {
    if (showsCommentator()) follow_Index(Boc_BdMng_->rmw_go_Pres5(mngstidx));
}

void TFmCCVRBocLKOnRm::ntRc_BC_Start() {
    if (showsCommentator()) follow_Index(Boc_BdMng_->rmw_go_Start());
}

void TFmCCVRBocLKOnRm::ntRc_BC_Next(qint32 mngstidx) {
    if (showsCommentator()) follow_Index(Boc_BdMng_->rmw_go_Next(mngstidx));
}

void TFmCCVRBocLKOnRm::ntRc_BC_Next5(qint32 mngstidx) {
    if (showsCommentator()) follow_Index(Boc_BdMng_->rmw_go_Next5(mngstidx));
}

void TFmCCVRBocLKOnRm::ntRc_BC_End(qint32 mngstidx) {
    if (showsCommentator()) follow_Index(Boc_BdMng_->rmw_go_End(mngstidx));
}

// A jump is the commentator's browsing at that index.
void TFmCCVRBocLKOnRm::ntRc_BC_ToNum(qint32 num) {
    if (!showsCommentator()) return;
    Boc_BdMng_->rmw_change_mode(TKXCCVRGmBocLkOnMng::kModBrowse, num);
    if (Boc_BdMng_->Mng_Mode != TKXCCVRGmBocLkOnMng::kModOwn) follow_Index(num);
}

// Unless the watcher browses alone, the board goes back to following the game.
void TFmCCVRBocLKOnRm::ntRc_BC_extRmBocPause() {
    if (Boc_BdMng_->Mng_Mode != TKXCCVRGmBocLkOnMng::kModNone &&
        Boc_BdMng_->Mng_Mode != TKXCCVRGmBocLkOnMng::kModOwn)
        Boc_BdMng_->rmw_change_mode(TKXCCVRGmBocLkOnMng::kModFollow, 0);
    Boc_BdMng_->RMW_MODE = TKXCCVRGmBocLkOnMng::kModFollow;
    leave_Commentator();
}

void TFmCCVRBocLKOnRm::ntRc_BC_extRmBocOver() {
    broadcastOver_ = true;
    leave_Commentator();
}

// The commentator's row goes; the commentator line shows the pause or the end.
void TFmCCVRBocLKOnRm::leave_Commentator() {
    const QString owner = Usid_RmOwner;
    if (owner.isEmpty())
        set_RmOwnerUser(nullptr);
    else
        del_user(owner);
}

void TFmCCVRBocLKOnRm::ntRc_BC_UsCminCtnMng(const QString& usid) {
    broadcastOver_ = false;
    if (const TKXGoUserInfo* user = host().get_UserInfo_InAll(usid)) add_user(user, true);
}

void TFmCCVRBocLKOnRm::set_ShowUsRmOwnerInfo(const TKXGoUserInfo* usinfo) {
    if (usinfo) {
        Label_BocMngUserInfo->setText(text("CAP_SCLUSER") + QStringLiteral(" :  ") + usinfo->user_nickname +
                                      QStringLiteral(" ( ") +
                                      TKXGoUserInfo::getUserCCHSLevelString(usinfo->us_cchs_level) +
                                      QStringLiteral(" )"));
        return;
    }
    Label_BocMngUserInfo->setText(text(broadcastOver_ ? "BOC_MODEOVER" : "BOC_MODEPAUSE"));
}

// ---- switching the big board

void TFmCCVRBocLKOnRm::enter_OwnBrowse() {
    if (!Boc_BdMng_->to_LkOnGmQPMode()) return;
    setChecked(Mnu_SynVRGm, false);
    setChecked(Mnu_QPStudy, true);
    upd_BocCtrlState();
    chg_NowStIdx(shown_StIdx(), false);
}

void TFmCCVRBocLKOnRm::leave_OwnBrowse() {
    if (!Boc_BdMng_->to_RefreshWithTeacher()) return;
    setChecked(Mnu_SynVRGm, true);
    setChecked(Mnu_QPStudy, false);
    upd_BocCtrlState();
    chg_NowStIdx(shown_StIdx(), false);
}

void TFmCCVRBocLKOnRm::upd_BocCtrlState() {
    const qint32 mode = Boc_BdMng_ ? Boc_BdMng_->Mng_Mode : TKXCCVRGmBocLkOnMng::kModNone;
    const bool own = mode == TKXCCVRGmBocLkOnMng::kModOwn;
    for (QPushButton* b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd})
        b->setEnabled(own);
    const bool ready = mode != TKXCCVRGmBocLkOnMng::kModNone;
    Btn_RefreshWithRmOwner->setEnabled(ready);
    Btn_RStudy->setEnabled(ready);
}

qint32 TFmCCVRBocLKOnRm::study_JumpIndex() const {
    return Boc_BdMng_->Mng_Mode == TKXCCVRGmBocLkOnMng::kModOwn ? Boc_BdMng_->get_IndexQPStep() : -1;
}
