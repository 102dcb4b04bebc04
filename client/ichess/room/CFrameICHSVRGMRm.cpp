#include "CFrameICHSVRGMRm.h"

#include "client/controls/TKXUiContext.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/room/TKXBoardEdgeButtons.h"

#include "client/protocol/CKXIChsTrsBean.h"
#include "client/room/TKXChsRelayInfo.h"
#include "client/room/TKXResizeWatch.h"

#include <QLineEdit>

using namespace ichess;

namespace {

const TKXRelayRoomLook kIChsLook{
    {{{"SShp_WTInfo", "Edit_WTName", "Edit_WTFace", "Edit_WTLevel", "Label_WTUserName", "SShp_WTMTTime", "SShp_WTSecCT",
       "VRGM_WTBSINFO"},
      {"SShp_BKInfo", "Edit_BkName", "Edit_BKFace", "Edit_BKLevel", "Label_BKUserName", "SShp_BKMTTime", "SShp_BKSecCT",
       "VRGM_BKBSINFO"}}},
    {"VRGM_RESTWTWIN", "VRGM_RESTBKWIN", "VRGM_RESTSTDOFF", "VRGM_RESTNOUSE"},
    "ROOM_ICVGMRM",
    // Kind 3 labels the clock dialog white, then black: kind 2 would name
    // red for the white mover of chess.
    3,
    1,
    true,
    nullptr,
    nullptr,
    nullptr,
    {"0", "0", "0", "0"},
    // The coordinates button in the small B skin and the big font, its
    // border only while hot and transparent then.
    boardedge::SmallSkin::B,
    boardedge::SmallLook::BorderWhenHot,
    true,
};

const TKXChsFirstSide<KXIC_GAMEINFO> kWhiteSide = {&KXIC_GAMEINFO::wt_name, &KXIC_GAMEINFO::wt_faceid,
                                                   &KXIC_GAMEINFO::wt_level};

const TKXChsRelaySenders<TKXIChsTrsBean, KXIC_GAMEINFO> kSenders{
    &TKXIChsTrsBean::dts_ICAppUPVRGmInfo,     &TKXIChsTrsBean::dts_ICAppVRGmStart,
    &TKXIChsTrsBean::dts_ICAppVRGmPst,        &TKXIChsTrsBean::dts_ICAppVRGmMidInfo,
    &TKXIChsTrsBean::dts_ICAppVRGmOver,       &TKXIChsTrsBean::dts_ICAppVRGmSvQP,
    &TKXIChsTrsBean::dts_ICAppVRGmExtRmMtRm,  &TKXIChsTrsBean::dts_ICAppVRGmExtRmDelRm,
    &TKXIChsTrsBean::dts_ICAppVRGmAuzhBocUsid};

}  // namespace

TFrameICHSVRGMRm::TFrameICHSVRGMRm(TKXGoFrameHost& host, TKXIChsRelayRoomHost& relayHost, QWidget* parent)
    : TKXChsRelayRoomFrame(host, relayHost, kIChsLook, kWhiteSide, kSenders, parent),
      relayHost_(relayHost),
      services_(relayHost.boardServices()) {
    setObjectName(QStringLiteral("TFrameICHSVRGMRm"));
    connect(Btn_Study, &TKXImgGdiBitBtn::OnClick, this, &TFrameICHSVRGMRm::Btn_StudyClick);
    Mng_VirGm_ = std::make_unique<TKXICVRGmMng>(
        Panel_LeftBase, relayHost.resourceMix(), services_, [this](const KXIC_MOVPOS& mv) {
            dts_NSdGoStone(mv.src_pos.x(), mv.src_pos.y(), mv.dst_pos.x(), mv.dst_pos.y(), mv.pwn_chg);
        });
    // The board fits its panel after every resize.
    new TKXResizeWatch(Panel_LeftBase, [this] { Mng_VirGm_->to_ResizeBdSize(); });
    // The operation buttons of this room read in the big font.
    set_ButtonFonts(relayHost.uiFonts(), true);
    ini_Ready();
}

TFrameICHSVRGMRm::~TFrameICHSVRGMRm() = default;

void TFrameICHSVRGMRm::reset_GoImg(const TKXGoResourceMIX&) { Mng_VirGm_->to_ResizeBdSize(); }

void TFrameICHSVRGMRm::set_RoomNum(qint32 roomnum) {
    TKXGoFrameInterface::set_RoomNum(roomnum);
    Mng_VirGm_->Room_ID = roomnum;
}

void TFrameICHSVRGMRm::set_StoneSoundAffect(bool issd) { Mng_VirGm_->set_StoneSoundAffect(issd); }

void TFrameICHSVRGMRm::ini_VRGmInfo(const TKXICRelayRestore& room) {
    restore_Room(relayStateOf(room, kWhiteSide, &TKXICRelayRestore::wt),
                 [this, &room] { Mng_VirGm_->set_MngIniInfo(true, room.strec); });
}

// ---- requests

void TFrameICHSVRGMRm::dts_NSdGoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 pwchg) {
    send_HoldingClocks([&] {
        relayHost_.ichsTrsBean().dts_ICAppVRGmGoSt(get_RoomNum(), srcx, srcy, dstx, dsty, pwchg, LmtTm_WT, LmtSct_WT,
                                                   LmtTm_BK, LmtSct_BK);
    });
}

TKXIChsTrsBean& TFrameICHSVRGMRm::relayBean() { return relayHost_.ichsTrsBean(); }

// ---- the study window

// A study window on show keeps what the user does in it.
void TFrameICHSVRGMRm::Btn_StudyClick() {
    if (relayHost_.studyWindowShown()) return;
    TKXICQiPu record(&host().langTexts());
    fill_StudyRecord(record, Mng_VirGm_->board().playHistory().stone_movs);
    relayHost_.toShowStudyDlg_IC(record, get_RoomNum());
}
