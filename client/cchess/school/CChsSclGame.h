/*
 * Gathers what the shared teacher's room template needs to run on a Chinese chess board: type
 * aliases, constant tables and small static adapters. The template takes this struct as its
 * parameter and reaches the game through these names, so renaming one breaks its instantiation.
 * The tables drive the set-up menus and the recording, while the functions forward to the record
 * utilities, the board or the host. The struct has no data of its own beyond constants.
 */
#pragma once

// The Chinese chess side of the chess teacher's school room: its types,
// set-up pieces, recorded units and the host's record choices.

#include "CFrameCCHSSclLkOnRm.h"

#include "client/cchess/CKXCCMenuPieces.h"
#include "client/cchess/TKXCCSCLMng.h"
#include "client/go/CKXGoRecdUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/room/TKXChsSclTeacherRoom.h"

#include <QImage>

namespace cchess {

struct CChsSclGame {
    using Frame = TKXCCSclRoomFrame;
    using Host = TKXCCSclRoomHost;
    using Mng = TKXCCSCLMng;
    using Target = TKXCChsSclRoomTarget;
    using State = TKXCChsSclTeacherState;
    using Stone = CXCCStone;
    using R = TKXGoRecdUtils;

    static constexpr int kGameType = R::GameChineseChess;
    static constexpr qint32 kKing = KXCC_JIANG;
    // Each side carries its button, hint and menu names, its text colour and the board's colour
    // code; the code is what ties the menu to the pieces placed.
    static constexpr TKXChsSclSide kFirstSide{"Btn_AddRedStone", "HINT_ADDREDSTONE", "PPMenu_AddRdSt", "#b00000",
                                              KXCC_COL_RD};
    static constexpr TKXChsSclSide kBlackSide{"Btn_AddBlackStone", "HINT_ADDBKSTONE", "PPMenu_AddBkSt", "black",
                                              KXCC_COL_BK};
    // General to soldier.
    static constexpr TKXChsSclPiece kPieces[] = {
        {KXCC_JIANG, "MN_Rd_King", "MN_BK_King", "CAP_CCHSST_RWG", "CAP_CCHSST_WG"},
        {KXCC_SHI, "MN_Rd_Shi", "MN_BK_Shi", "CAP_CCHSST_SI", "CAP_CCHSST_SI"},
        {KXCC_XIANG, "MN_Rd_Xiang", "MN_BK_Xiang", "CAP_CCHSST_XG", "CAP_CCHSST_XG"},
        {KXCC_MA, "MN_Rd_Ma", "MN_BK_Ma", "CAP_CCHSST_MA", "CAP_CCHSST_MA"},
        {KXCC_CHE, "MN_Rd_Che", "MN_BK_Che", "CAP_CCHSST_CE", "CAP_CCHSST_CE"},
        {KXCC_PAO, "MN_Rd_Pao", "MN_BK_Pao", "CAP_CCHSST_PO", "CAP_CCHSST_PO"},
        {KXCC_BING, "MN_Rd_Bing", "MN_BK_Bing", "CAP_CCHSST_BG", "CAP_CCHSST_BG"},
    };
    // The entries are matched to the fields of TKXChsSclUnits by position alone. Functions with
    // the same signature can be swapped without a compile error, and lessons would then be
    // recorded with the wrong action.
    static constexpr TKXChsSclUnits kUnits{&R::crtMB_CC_CLRBOARD, &R::crtMB_CC_SETMDCBD,   &R::crtMB_CC_ADDSTONE,
                                           &R::crtMB_CC_ADDMARK,  &R::crtMB_CC_SETCBDPLAY, &R::crtMB_CC_SETNBDPLAY,
                                           &R::crtMB_CC_LOADQP,   &R::crtMB_CC_GONEXT,     &R::crtMB_CC_GONEXT5,
                                           &R::crtMB_CC_GOEND,    &R::crtMB_CC_GOBACK,     &R::crtMB_CC_GOBACK5,
                                           &R::crtMB_CC_GOSTART,  &R::crtMB_CC_CLRMARK,    &R::crtMB_CC_BGSTUDY,
                                           &R::crtMB_CC_OVSTUDY,  &R::crtMB_CC_SHOWTXT,    &R::crtMsgBts_CC_SmcDgm};

    // Picks the board class at compile time; the frame later calls the maker with its own panel
    // and hosts.
    static Frame::BoardMaker boardMaker() { return &makeBoard<Mng>; }
    // The piece's name where its picture is missing.
    static QString pieceLabel(bool red, qint32 kind) {
        // Both tables follow the order of the piece kinds, with kind - 1 as the index: kind 1
        // gives 帅 or 将, kind 7 gives 兵 or 卒. The range test comes first, so other kinds give an
        // empty string instead of reading past the table.
        static constexpr char16_t kRed[] = {u'帅', u'仕', u'相', u'马', u'车', u'炮', u'兵'};
        static constexpr char16_t kBlack[] = {u'将', u'士', u'象', u'马', u'车', u'炮', u'卒'};
        return kind >= KXCC_JIANG && kind <= KXCC_BING ? QString(QChar((red ? kRed : kBlack)[kind - 1])) : QString();
    }
    static QImage pieceImage(Host& host, bool red, qint32 kind) { return menuPieceImage(host.ccResMix(), red, kind); }
    // Returns a reference into the board, not a copy, so it must not be kept beyond the board's
    // life.
    static const QList<Stone>& setUpPieces(const Mng& m) { return m.the_board().addStones(); }
    template <class... A>
    static QByteArray snapshotUnit(const A&... a) {
        return R::crtMB_CC_INI(a...);
    }
    static QByteArray pyStepUnit(qint32 tm, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) {
        return R::crtMB_CC_PYSTEP(tm, srcx, srcy, dstx, dsty);
    }
    // A sent move [room, source x, y, target x, y] to the recording.
    template <class Room, class At>
    static void recordMove(Room& room, const At& at) {
        // Index 0 holds the room number, which the recording does not take, so reading starts at
        // 1.
        room.rmAct_PlayStep(at(1), at(2), at(3), at(4));
    }
    static bool canUpload(const TKXGoUserInfo& user) { return user.can_UpLoad_CC(); }
    static QString chooseRecordFile(Host& host) { return host.choose_CCRecordFile(); }
    static void openServerList(Host& host, qint32 rmid) { host.opendlg_CCServQP(rmid); }
};

}  // namespace cchess
