#include "TKXGoBocRoomFrame.h"

#include "CKXGoBocSmallBdMng.h"
#include "TKXGoBocGameText.h"
#include "TKXGoBocRecordMng.h"
#include "TKXGoBocRoomHost.h"

#include "client/go/CDialogOrbitJudgeShow.h"
#include "client/go/CKXGoSGFInfo.h"
#include "platform/LanguageTexts.h"
#include "client/model/GameTypes.h"

#include <QLabel>
#include <QPlainTextEdit>

TKXGoBocRoomFrame::TKXGoBocRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                                     TKXGoBocRoomHost& bocHost, QWidget* parent)
    : TKXBocSocialRoomFrame(host, playHost, socialHost, kChessTypeGo, parent), bocHost_(bocHost) {
    dlg_orbit = new TDialogOrbitJudgeShow(bocHost.uiContext(), *this, [this] { return &bigBoard(); });
}

TKXGoBocRoomFrame::~TKXGoBocRoomFrame() = default;

qint32 TKXGoBocRoomFrame::shown_StIdx() const { return bigBoard().St_Index; }

void TKXGoBocRoomFrame::crt_SmallBoard(QWidget* panel, const TKXGoShowServices& services) {
    Boc_SmallBdMng_ = std::make_unique<TKXGoBocSmallBdMng>(panel, bocHost_.resourceMix(), kBoardLines, services);
    Boc_SmallBdMng_->Is_SoundPlay = false;
}

// ---- the boards

void TKXGoBocRoomFrame::reset_GoImg(const TKXGoResourceMIX&) {
    for (TKXGoShowManager* board :
         {static_cast<TKXGoShowManager*>(&bigBoard()), static_cast<TKXGoShowManager*>(Boc_SmallBdMng_.get())}) {
        board->reset_GoImg(bocHost_.resourceMix());
        board->to_Repaint();
    }
}

void TKXGoBocRoomFrame::set_RoomNum(qint32 roomnum) {
    TKXNoSchoolRoomFrame::set_RoomNum(roomnum);
    bigBoard().Room_ID = roomnum;
}

void TKXGoBocRoomFrame::set_StoneSoundAffect(bool issd) { bigBoard().Is_SoundPlay = issd; }

// ---- the relayed game

QList<TKXGoStone> TKXGoBocRoomFrame::ini_Opening(const GoBocOpening& opening) {
    gm_now_mode_ = opening.gmnowstatus;
    Relat_RMId = opening.rlyrmid;
    set_RoomNum(opening.rmid);
    Boc_GmInfo = gobroadcast::gameInfoOf(opening.header);
    show_GmInfoLines();
    ini_BocDgms(opening.bcsdgmlist);
    const QList<TKXGoStone> moves = gobroadcast::stonesOf(opening.strec);
    Boc_SmallBdMng_->ini_StonesInfo(kBoardLines, 0, moves);
    return moves;
}

void TKXGoBocRoomFrame::show_GmInfoLines() {
    bigBoard().set_GameInfo(Boc_GmInfo);
    Label_BlackName->setText(Boc_GmInfo.bk_name);
    Label_WhiteName->setText(Boc_GmInfo.wt_name);
    Memo_GmInfo->setPlainText(gobroadcast::gameInfoLines(Boc_GmInfo, host().langTexts()).join(u'\n'));
}

void TKXGoBocRoomFrame::ntRc_GmInfoChg(const GoBocGameHeader& gminfo) {
    Boc_GmInfo = gobroadcast::gameInfoOf(gminfo);
    show_GmInfoLines();
    bocHost_.update_FormCaption();
}

void TKXGoBocRoomFrame::ntRc_GmStart() {
    gm_now_mode_ = gobroadcast::kGameRunning;
    Boc_SmallBdMng_->game_Start(kBoardLines, 0);
    bigBoard().net_RmGoStart(kBoardLines, 0);
    bigBoard().set_GameInfo(Boc_GmInfo);
    upd_BocCtrlState();
    add_GameStartLine();
}

void TKXGoBocRoomFrame::ntRc_GmGoSt(qint32 scx, qint32 scy, qint32 stcol, qint32, qint32, qint32, qint32) {
    Boc_SmallBdMng_->game_NetGoStone(scx, scy, stcol);
    bigBoard().net_RmGoStone(scx, scy, stcol);
    follow_Page(false);
}

void TKXGoBocRoomFrame::ntRc_GmPassOne() {
    Boc_SmallBdMng_->game_PassOne();
    bigBoard().net_RmGoPass();
    follow_Page(false);
}

void TKXGoBocRoomFrame::ntRc_GmRegretOne() {
    Boc_SmallBdMng_->game_Regret();
    bigBoard().net_RmRegret();
    follow_Page(true);
}

void TKXGoBocRoomFrame::ntRc_GmOver(const QString& ovinfo, const QString& otherinfo) {
    gm_now_mode_ = gobroadcast::kGameOver;
    Boc_GmInfo.gm_result = ovinfo;
    show_GmInfoLines();
    Boc_SmallBdMng_->game_Over();
    add_GameOverLine(ovinfo, otherinfo);
    upd_BocCtrlState();
    bocHost_.update_FormCaption();
}

// ---- the commentary

void TKXGoBocRoomFrame::follow_Page(bool isregt) {
    if (bigBoard().Now_Mod == TKXGoBocFollowMng::kModFollow) chg_NowStIdx(bigBoard().St_Index, isregt);
}

// ---- tools

void TKXGoBocRoomFrame::toshow_OrbitJudge() { dlg_orbit->toggle_Estimate(); }

std::unique_ptr<TKXGoSGFInfo> TKXGoBocRoomFrame::relayed_Record() const {
    std::unique_ptr<TKXGoSGFInfo> record = Boc_SmallBdMng_->get_NowStudyDlgSgfObj();
    if (record) gobroadcast::fillRecordHeader(*record, Boc_GmInfo, host().langTexts());
    return record;
}

void TKXGoBocRoomFrame::Menu_SaveSGFClick() {
    const BusyScope busy(*this);
    if (const std::unique_ptr<TKXGoSGFInfo> record = relayed_Record())
        bocHost_.save_Sgf(*record);
    else
        host().Show_KXFMsgDlg(text("ERR_NOSGFINFOTOSAVE"));
}
