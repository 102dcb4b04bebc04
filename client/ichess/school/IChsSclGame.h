/*
 * Lets the shared teacher room template work with the chess board without knowing the game.
 * Constant tables describe the sides, the set-up pieces and the builders of recorded units, while
 * static functions pass requests on to the host, the board manager or the recording code. It holds
 * no state of its own, so what a call does depends on the objects handed to it.
 */
#pragma once

// The international chess side of the chess teacher's school room: its
// types, set-up pieces, recorded units and the host's record choices.

#include "client/go/CKXGoRecdUtils.h"
#include "client/ichess/TKXICSCLMng.h"
#include "client/ichess/room/CFrameICHSSclLkOnRm.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/room/TKXChsSclTeacherRoom.h"

#include <QImage>

namespace ichess {

struct IChsSclGame {
    using Frame = TKXICSclRoomFrame;
    using Host = TKXICSclRoomHost;
    using Mng = TKXICSCLMng;
    using Target = TKXIChsSclRoomTarget;
    using State = TKXIChsSclTeacherState;
    using Stone = KXIC_Stone;
    using R = TKXGoRecdUtils;

    static constexpr int kGameType = R::GameChess;
    static constexpr qint32 kKing = KXIC_KING;
    // White is the first side here, as it moves first in chess.
    static constexpr TKXChsSclSide kFirstSide{"Btn_AddWhiteStone", "HINT_ADDWTSTONE", "PPMenu_AddWtSt", "black",
                                              KXIC_COL_WHITE};
    static constexpr TKXChsSclSide kBlackSide{"Btn_AddBlackStone", "HINT_ADDBKSTONE", "PPMenu_AddBkSt", "black",
                                              KXIC_COL_BLACK};
    // King, queen, bishop, knight, rook, pawn.
    static constexpr TKXChsSclPiece kPieces[] = {
        {KXIC_KING, "MN_WT_King", "MN_BK_King", "CAP_ICHSST_WG", "CAP_ICHSST_WG"},
        {KXIC_QUEEN, "MN_WT_Hou", "MN_BK_Hou", "CAP_ICHSST_WH", "CAP_ICHSST_WH"},
        {KXIC_BISHOP, "MN_WT_Xiang", "MN_BK_Xiang", "CAP_ICHSST_XG", "CAP_ICHSST_XG"},
        {KXIC_KNIGHT, "MN_WT_Ma", "MN_BK_Ma", "CAP_ICHSST_MA", "CAP_ICHSST_MA"},
        {KXIC_ROOK, "MN_WT_Che", "MN_BK_Che", "CAP_ICHSST_CE", "CAP_ICHSST_CE"},
        {KXIC_PAWN, "MN_WT_Bing", "MN_BK_Bing", "CAP_ICHSST_BG", "CAP_ICHSST_BG"},
    };
    // The builders are matched to the fields of TKXChsSclUnits by position alone. Swapping two
    // with the same signature would still compile, but the recording would then hold the wrong
    // action.
    static constexpr TKXChsSclUnits kUnits{&R::crtMB_IC_CLRBOARD, &R::crtMB_IC_SETMDCBD,   &R::crtMB_IC_ADDSTONE,
                                           &R::crtMB_IC_ADDMARK,  &R::crtMB_IC_SETCBDPLAY, &R::crtMB_IC_SETNBDPLAY,
                                           &R::crtMB_IC_LOADQP,   &R::crtMB_IC_GONEXT,     &R::crtMB_IC_GONEXT5,
                                           &R::crtMB_IC_GOEND,    &R::crtMB_IC_GOBACK,     &R::crtMB_IC_GOBACK5,
                                           &R::crtMB_IC_GOSTART,  &R::crtMB_IC_CLRMARK,    &R::crtMB_IC_BGSTUDY,
                                           &R::crtMB_IC_OVSTUDY,  &R::crtMB_IC_SHOWTXT,    &R::crtMsgBts_IC_SmcDgm};

    static Frame::BoardMaker boardMaker() { return &makeLessonBoard<Mng>; }
    // The pieces are shown by their pictures.
    static QString pieceLabel(bool, qint32) { return {}; }
    static QImage pieceImage(Host& host, bool white, qint32 kind) {
        // Expects kinds 1 to 6, with the white pictures at 0 to 5 and the black ones at 6 to 11.
        // Kind 3 gives index 2 for white and 8 for black. A kind of 7 for white would land on 6,
        // the first black picture.
        return host.icResMix().IC_MenuStoneList.value((white ? 0 : 6) + kind - 1);
    }
    static const QList<Stone>& setUpPieces(const Mng& m) { return m.board().addStones(); }
    template <class... A>
    static QByteArray snapshotUnit(const A&... a) {
        // Forwards whatever it is given, so the argument list of a snapshot is fixed by
        // crtMB_IC_INI and checked when the template is used.
        return R::crtMB_IC_INI(a...);
    }
    static QByteArray pyStepUnit(qint32 tm, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 bgchg) {
        return R::crtMB_IC_PYSTEP(tm, srcx, srcy, dstx, dsty, bgchg);
    }
    // A sent move [room, source x, y, target x, y, promotion] to the recording.
    template <class Room, class At>
    static void recordMove(Room& room, const At& at) {
        // Reading starts at 1 because item 0, the room number, is not part of the recorded step.
        room.rmAct_PlayStep(at(1), at(2), at(3), at(4), at(5));
    }
    static bool canUpload(const TKXGoUserInfo& user) { return user.can_UpLoad_IC(); }
    static QString chooseRecordFile(Host& host) { return host.choose_ICRecordFile(); }
    static void openServerList(Host& host, qint32 rmid) { host.opendlg_ICServQP(rmid); }
};

}  // namespace ichess
