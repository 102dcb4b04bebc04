/*
 * Joins the general relay room to a Go board and the Go requests. A click on the board goes
 * through the board manager, which applies the move and then calls back into dts_NSdGoStone to
 * send it with the clocks; a pass starts here, is put on the board and then sent. The snd_ methods
 * turn the base frame's game-neutral data into Go requests, and ini_VRGmInfo does the reverse when
 * a stored room is restored. Side index 0 is Black and 1 is White throughout.
 */
#include "CFrameVitrualGMRoom.h"

#include "client/go/CKXGoSGFInfo.h"
#include "client/protocol/CKXGoTrsBean.h"

#include <QHBoxLayout>
#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/TKXUiContext.h"

namespace {

// Filled by position, so the entries must keep the field order of TKXRelayRoomLook. Black's row
// must stay ahead of White's, because the header binds the BK names to index 0 and the WT names to
// index 1.
const TKXRelayRoomLook kGoLook{
    {{{"SShp_BKInfo", "Edit_BKName", "Edit_BKFace", "Edit_BKLevel", "Label_BKUserName", "SShp_BKMTTime", "SShp_BKSecCT",
       "VRGM_BKBSINFO"},
      {"SShp_WTInfo", "Edit_WTName", "Edit_WTFace", "Edit_WTLevel", "Label_WTUserName", "SShp_WTMTTime", "SShp_WTSecCT",
       "VRGM_WTBSINFO"}}},
    {"VRGM_RESTBKWIN", "VRGM_RESTWTWIN", "VRGM_RESTSTDOFF", "VRGM_RESTNOUSE"},
    "ROOM_GOFMTVRGM",
    1,
    0,
    false,
    "VRGM_BKYETCT",
    "Edit_BKYet",
    "VRGM_GOBKYETDFT",
    {"480", "0", "60", "3"},
    boardedge::SmallSkin::A,
    boardedge::SmallLook::Plain,
    false,
};

}  // namespace

TFrameVitrualGMRoom::TFrameVitrualGMRoom(TKXGoFrameHost& host, TKXGoBocRoomHost& bocHost, QWidget* parent)
    : TKXRelayRoomFrame(host, bocHost, kGoLook, parent), bocHost_(bocHost) {
    setObjectName(QStringLiteral("TFrameVitrualGMRoom"));
    const TKXUiFonts& fonts = bocHost.uiFonts();
    Btn_PassOne = skinned_Button("Btn_PassOne", "CAP_PASSONE", &TKXGoDrawUtil::set_GdiBtnSkin_LightA, fonts.SFT_NORM);
    Row_Operations->addWidget(Btn_PassOne);
    Btn_ShowNum = skinned_Button("Btn_ShowNum", "CAP_SHOWNUM", &TKXGoDrawUtil::set_GdiBtnSkin_LightB, fonts.SFT_BIG);
    Row_Bottom->insertWidget(0, Btn_ShowNum);
    connect(Btn_PassOne, &TKXImgGdiBitBtn::OnClick, this, &TFrameVitrualGMRoom::dts_GoPassOne);
    connect(Btn_ShowNum, &TKXImgGdiBitBtn::OnClick, this, &TFrameVitrualGMRoom::Btn_ShowNumClick);
    connect(Btn_Study, &TKXImgGdiBitBtn::OnClick, this, &TFrameVitrualGMRoom::Btn_StudyClick);
    const TKXGoShowServices services{host.langTexts(), bocHost.queryBoxes(), bocHost.soundOutput()};
    // The callback captures this, which holds because the room owns the manager. It runs only for
    // moves the board has accepted.
    VirGm_Mng_ = std::make_unique<TKXGOVRGmMng>(Panel_LeftBase, bocHost.resourceMix(), services,
                                                [this](int x, int y, int c) { dts_NSdGoStone(x, y, c); });
    // Comes last because hooks such as upd_OwnCtrls and board_ShowCod dereference the buttons and
    // the board manager created above.
    ini_Ready();
}

TFrameVitrualGMRoom::~TFrameVitrualGMRoom() = default;

// The argument is const while the manager takes a mutable resource mix, so the host's own is
// passed instead.
void TFrameVitrualGMRoom::reset_GoImg(const TKXGoResourceMIX&) { VirGm_Mng_->reset_GoImg(bocHost_.resourceMix()); }

void TFrameVitrualGMRoom::set_RoomNum(qint32 roomnum) {
    TKXGoFrameInterface::set_RoomNum(roomnum);
    // The manager keeps its own copy of the number, which has to change together with the frame's.
    VirGm_Mng_->Room_ID = roomnum;
}

void TFrameVitrualGMRoom::set_StoneSoundAffect(bool issd) { VirGm_Mng_->Is_SoundPlay = issd; }

void TFrameVitrualGMRoom::ini_VRGmInfo(const GoRelayRestore& room) {
    TKXRelayRoomState state;
    state.info.name = {room.bkname, room.wtname};
    state.info.face = {room.bkfcid, room.wtfcid};
    state.info.level = {room.bklevel, room.wtlevel};
    state.info.gmname = room.gmname;
    state.info.lmtm = room.lmtm;
    state.info.lmsec = room.lmsec;
    state.info.secct = room.secct;
    state.info.extra = room.bkyet;
    state.info.gmotherinfo = room.gmotherinfo;
    state.gmstmod = room.gmstmod;
    state.qpsvd = room.qpsvd;
    state.gmresult = room.gmresult;
    state.aubocusid = room.aubocusid;
    state.lftm = {room.bk.lftm, room.wt.lftm};
    state.sct = {room.bk.sct, room.wt.sct};
    // The lambda holds room by reference, so it must run while the caller's object is still alive.
    // It replays the stored stones in their order, as the manager takes the side to move from the
    // last one.
    restore_Room(state, [this, &room] {
        QList<TKXGoStone> stones;
        for (const GoPointTriple& p : room.strec) stones.append(TKXGoStone(p.pos_x, p.pos_y, p.st_color));
        VirGm_Mng_->ini_StonesInfo(stones);
    });
}

// Both buttons need the game information to be set. Passing is limited to a running game, while
// move numbers stay available once it is over.
void TFrameVitrualGMRoom::upd_OwnCtrls() {
    const bool playing = Is_SDGMInfo() && GM_Mode() == kModePlaying;
    Btn_PassOne->setEnabled(playing);
    Btn_ShowNum->setEnabled(playing || (Is_SDGMInfo() && GM_Mode() == kModeOver));
}

// ---- requests

void TFrameVitrualGMRoom::dts_NSdGoStone(int srcx, int srcy, int stcol) {
    // The clocks are read inside the lambda, so the request carries their values at the moment it
    // runs. The colour goes before the coordinates here: a call with (3, 15, colour) is sent as
    // colour, 3, 15.
    send_HoldingClocks([&] {
        bocHost_.goTrsBean().dts_GOAppVRGmGoSt(get_RoomNum(), stcol, srcx, srcy, LmtTm_BK, LmtSct_BK, LmtTm_WT,
                                               LmtSct_WT);
    });
}

void TFrameVitrualGMRoom::dts_GoPassOne() {
    // Checked before anything is sent, so a click outside a game neither changes the turn nor
    // reaches the server. The request names no colour, unlike the one for a stone.
    if (!VirGm_Mng_->is_InGaming()) return;
    VirGm_Mng_->go_PassOne();
    bocHost_.goTrsBean().dts_GOAppVRGmPst(get_RoomNum());
}

void TFrameVitrualGMRoom::snd_GmInfo(const TKXRelayGameInfo& info) {
    GoBocGameHeader header;
    header.gmname = info.gmname;
    header.bknick = info.name[0];
    header.bkfaceid = info.face[0];
    header.bklevel = info.level[0];
    header.wtnick = info.name[1];
    header.wtfaceid = info.face[1];
    header.wtlevel = info.level[1];
    header.bkyet = info.extra;
    header.gmotherinfo = info.gmotherinfo;
    header.gmlmtm = info.lmtm;
    header.gmlmsec = info.lmsec;
    header.gmsecct = info.secct;
    bocHost_.goTrsBean().dts_GOAppUPVRGmInfo(get_RoomNum(), header);
}

void TFrameVitrualGMRoom::snd_GmStart() { bocHost_.goTrsBean().dts_GOAppVRGmStart(get_RoomNum()); }

void TFrameVitrualGMRoom::snd_Regret() { bocHost_.goTrsBean().dts_GOAppVRGmRegOne(get_RoomNum()); }

void TFrameVitrualGMRoom::snd_MidInfo(qint32 stidx, const QString& midinfo) {
    bocHost_.goTrsBean().dts_GOAppVRGmMidInfo(get_RoomNum(), stidx, midinfo);
}

void TFrameVitrualGMRoom::snd_GmOver(const QString& overinfo, qint32 rstmark) {
    bocHost_.goTrsBean().dts_GOAppVRGmOver(get_RoomNum(), overinfo, QString(), rstmark);
}

void TFrameVitrualGMRoom::snd_SaveQP() { bocHost_.goTrsBean().dts_GOAppVRGmSvQP(get_RoomNum()); }

void TFrameVitrualGMRoom::snd_KeepLeave() { bocHost_.goTrsBean().dts_GOAppVRGmExtRmMtRm(get_RoomNum()); }

void TFrameVitrualGMRoom::snd_DeleteLeave() { bocHost_.goTrsBean().dts_GOAppVRGmExtRmDelRm(get_RoomNum()); }

void TFrameVitrualGMRoom::snd_AuthBoc(const QString& usid) {
    bocHost_.goTrsBean().dts_GOAppVRGmAuzhBocUsid(get_RoomNum(), usid);
}

// ---- other buttons

void TFrameVitrualGMRoom::Btn_ShowNumClick() {
    if (!VirGm_Mng_->is_InGaming()) return;
    VirGm_Mng_->to_paintNum();
}

void TFrameVitrualGMRoom::Btn_StudyClick() {
    // The record is built anew for this click, so the names set on it go into the SGF text only.
    const auto record = VirGm_Mng_->get_NowQPObj();
    record->game_black = UserNm_BK;
    record->game_white = UserNm_WT;
    bocHost_.toShowRelayStudy_Go(record->create_SgfString(), get_RoomNum());
}
