/*
 * Runs a room from which a Chinese chess game is relayed move by move. The shared base frame does
 * the general work and is driven by three tables: where red's data lies, which requests to send,
 * and which controls and texts to use. The board manager shows the position and hands each move
 * entered to dts_NSdGoStone, which sends it with both clocks. A restored room passes its moves
 * back to the board, and the board's history feeds the study window.
 */
#include "CFrameCCHSVRGMRm.h"

#include "client/protocol/CKXCChsTrsBean.h"
#include "client/room/TKXChsRelayInfo.h"
#include "client/room/TKXResizeWatch.h"

#include <QLineEdit>

using namespace cchess;

namespace {

const TKXChsFirstSide<KXCC_GAMEINFO> kRedSide = {&KXCC_GAMEINFO::rd_name, &KXCC_GAMEINFO::rd_faceid,
                                                 &KXCC_GAMEINFO::rd_level};

// The senders are filled in by position, so their order must match the fields of
// TKXChsRelaySenders.
const TKXChsRelaySenders<TKXCChsTrsBean, KXCC_GAMEINFO> kSenders{
    &TKXCChsTrsBean::dts_CCAppUPVRGmInfo,     &TKXCChsTrsBean::dts_CCAppVRGmStart,
    &TKXCChsTrsBean::dts_CCAppVRGmPst,        &TKXCChsTrsBean::dts_CCAppVRGmMidInfo,
    &TKXCChsTrsBean::dts_CCAppVRGmOver,       &TKXCChsTrsBean::dts_CCAppVRGmSvQP,
    &TKXCChsTrsBean::dts_CCAppVRGmExtRmMtRm,  &TKXCChsTrsBean::dts_CCAppVRGmExtRmDelRm,
    &TKXCChsTrsBean::dts_CCAppVRGmAuzhBocUsid};

// Red comes first and black second, in the controls as in the result texts.
const TKXRelayRoomLook kCChsLook{
    {{{"SShp_RDInfo", "Edit_RDName", "Edit_RDFace", "Edit_RDLevel", "Label_RDUserName", "SShp_RDMTTime", "SShp_RDSecCT",
       "VRGM_RDBSINFO"},
      {"SShp_BKInfo", "Edit_BkName", "Edit_BKFace", "Edit_BKLevel", "Label_BKUserName", "SShp_BKMTTime", "SShp_BKSecCT",
       "VRGM_BKBSINFO"}}},
    {"VRGM_RESTRDWIN", "VRGM_RESTBKWIN", "VRGM_RESTSTDOFF", "VRGM_RESTNOUSE"},
    "ROOM_CCFMTVRGM",
    2,
    1,
    true,
    nullptr,
    nullptr,
    nullptr,
    {"0", "0", "0", "0"},
    boardedge::SmallSkin::A,
    boardedge::SmallLook::Plain,
    false,
};

}  // namespace

TFrameCCHSVRGMRm::TFrameCCHSVRGMRm(TKXGoFrameHost& host, TKXCChsRelayRoomHost& relayHost, QWidget* parent)
    : TKXChsRelayRoomFrame(host, relayHost, kCChsLook, kRedSide, kSenders, parent), relayHost_(relayHost) {
    setObjectName(QStringLiteral("TFrameCCHSVRGMRm"));
    connect(Btn_Study, &TKXImgGdiBitBtn::OnClick, this, &TFrameCCHSVRGMRm::Btn_StudyClick);
    // The board manager must exist before the resize handler and ini_Ready are set up, because the
    // handler uses it without a check.
    Mng_VirGm_ = std::make_unique<TKXCCVRGmMng>(
        Panel_LeftBase, relayHost.resourceMix(), host.langTexts(), relayHost.soundOutput(), relayHost.levelName(),
        [this](const CXCCMovPs& mv) {
            dts_NSdGoStone(mv.src_pos.x(), mv.src_pos.y(), mv.dst_pos.x(), mv.dst_pos.y());
        });
    // The board fits its panel after every resize.
    new TKXResizeWatch(Panel_LeftBase, [this] { Mng_VirGm_->to_ResizeBdSize(); });
    set_ButtonFonts(relayHost.uiFonts(), false);
    ini_Ready();
}

TFrameCCHSVRGMRm::~TFrameCCHSVRGMRm() = default;

void TFrameCCHSVRGMRm::reset_GoImg(const TKXGoResourceMIX&) { Mng_VirGm_->to_ResizeBdSize(); }

void TFrameCCHSVRGMRm::set_RoomNum(qint32 roomnum) {
    TKXGoFrameInterface::set_RoomNum(roomnum);
    // The board manager keeps its own copy of the room number, so both have to change together.
    Mng_VirGm_->Room_ID = roomnum;
}

void TFrameCCHSVRGMRm::set_StoneSoundAffect(bool issd) { Mng_VirGm_->set_IsPlaySound(issd); }

// The moves are loaded through a callback that refers to room directly, so it may only be called
// while this method is running.
void TFrameCCHSVRGMRm::ini_VRGmInfo(const TKXCCRelayRestore& room) {
    restore_Room(relayStateOf(room, kRedSide, &TKXCCRelayRestore::rd),
                 [this, &room] { Mng_VirGm_->set_MngIniInfo(true, room.strec); });
}

// ---- requests

void TFrameCCHSVRGMRm::dts_NSdGoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) {
    // The clock values are read inside the callback, so what is sent is their state at the moment
    // send_HoldingClocks runs it.
    send_HoldingClocks([&] {
        relayHost_.cchsTrsBean().dts_CCAppVRGmGoSt(get_RoomNum(), srcx, srcy, dstx, dsty, LmtTm_RD, LmtSct_RD, LmtTm_BK,
                                                   LmtSct_BK);
    });
}

// Supplies the object on which the member pointers in kSenders can be called.
TKXCChsTrsBean& TFrameCCHSVRGMRm::relayBean() { return relayHost_.cchsTrsBean(); }

// ---- the study window

// A study window on show keeps what the user does in it.
void TFrameCCHSVRGMRm::Btn_StudyClick() {
    if (relayHost_.studyWindowShown()) return;
    TKXCCQiPu record(host().langTexts(), relayHost_.levelName());
    fill_StudyRecord(record, Mng_VirGm_->the_board().history().stone_movs);
    relayHost_.toShowStudyDlg_CC(record, get_RoomNum());
}
