#pragma once

// The Chinese chess broadcast rooms' game: its types and what differs from
// chess (red first and at the bottom, four-number moves, the record saved
// in the own format).

#include "CFrameCCHSVRGMRm.h"

#include "client/cchess/CKXCCQiPu.h"
#include "client/cchess/TKXCCVRGmBocMng.h"
#include "client/protocol/CChsBroadcastTargets.h"
#include "client/protocol/CKXCChsTrsBean.h"
#include "client/room/TKXChsBocRoomFrame.h"

#include <array>
#include <memory>

class QLabel;
class TKXGoUserInfo;

namespace cchess {
class TKXCCShowManagerInterface;
class TKXCCSmallBDMng;
class TKXCCVRGmBocLkOnMng;
}  // namespace cchess

namespace platform {
class LanguageTexts;
}

// What a Chinese chess broadcast room reaches of the main window beyond the
// relay room's services.
class TKXCChsBocRoomHost : public TKXCChsRelayRoomHost {
public:
    // The rule parameter pmt_boc_sstdy: the commentator's board actions are shown.
    virtual bool pmt_boc_sstdy() const = 0;
    // The study window on a broadcast's record at a move index (at its end
    // for a negative index); candgm: diagrams may be sent from it.
    virtual void toShowStudyDlgBoc_CC(const cchess::TKXCCQiPu& record, qint32 rmid, qint32 jumpstidx, bool candgm) = 0;
    // A manager withdraws the recommendation of a broadcast of a relay room.
    virtual void dts_NtMngRevkBCRM(qint32 vrrmid, qint32 bcrmid) = 0;
    // Where records are saved, and the file name the user chooses (empty: none).
    virtual QString recordsFolder() const = 0;
    virtual QString chooseSaveFile(const QString& proposedPath, const QString& filter) = 0;
};

struct CChsBocGame {
    using Move = cchess::CXCCMovPs;
    using GameInfo = cchess::KXCC_GAMEINFO;
    using Opening = cchess::TKXCCBocOpening;
    using Record = cchess::TKXCCQiPu;
    using Board = cchess::TKXCCShowManagerInterface;
    using SmallBoard = cchess::TKXCCSmallBDMng;
    using LkOnBoard = cchess::TKXCCVRGmBocLkOnMng;
    using CommentBoard = cchess::TKXCCVRGmBocMng;
    using MngSender = cchess::TKXCCBocMngSender;
    using Host = TKXCChsBocRoomHost;
    using Bean = TKXCChsTrsBean;
    using FrameTarget = cchess::TKXCChsFrameTarget;
    using GameTarget = cchess::TKXCCBocGameTarget;
    using LkOnTarget = cchess::TFmCCVRBocLKOnRmTarget;
    using CommentTarget = cchess::TFmCCVRBocRmTarget;

    static constexpr qint32 kChessType = kChessTypeCChess;
    static constexpr const char* kRoomCaption = "ROOM_CCBDRM";
    // The skin of the buttons on the big board's panel.
    static constexpr boardedge::SmallSkin kBoardButtonSkin = boardedge::SmallSkin::A;

    // The handler's senders the rooms use.
    static constexpr auto kSndLeaveLkOn = &Bean::dts_CCBocNmUserAppExtRm;
    static constexpr auto kSndDiagram = &Bean::dts_CCAppBOCMngScmDgm;
    static constexpr auto kSndPause = &Bean::dts_CCAppBOCMngMtExtRm;
    static constexpr auto kSndOver = &Bean::dts_CCAppBOCMngDelExtRm;
    static constexpr auto kSndChgSts = &Bean::dts_CCAppBOCMngChgSts;
    static constexpr auto kSndAddMark = &Bean::dts_CCAppBOCMngAddMark;
    static constexpr auto kSndClrMark = &Bean::dts_CCAppBOCMngClrMark;
    static constexpr auto kSndBkOne = &Bean::dts_CCAppBOCMngBkOne;
    static constexpr auto kSndBk5 = &Bean::dts_CCAppBOCMngBk5;
    static constexpr auto kSndBkSt = &Bean::dts_CCAppBOCMngBkSt;
    static constexpr auto kSndGNOne = &Bean::dts_CCAppBOCMngGNOne;
    static constexpr auto kSndGN5 = &Bean::dts_CCAppBOCMngGN5;

    static Bean& bean(Host& host) { return host.cchsTrsBean(); }
    static std::unique_ptr<SmallBoard> makeSmallBoard(QWidget* parent, Host& host,
                                                      const platform::LanguageTexts& texts);
    static std::unique_ptr<LkOnBoard> makeLkOnBoard(QWidget* parent, Host& host, const platform::LanguageTexts& texts);
    static std::unique_ptr<CommentBoard> makeCommentBoard(QWidget* parent, Host& host,
                                                          const platform::LanguageTexts& texts, MngSender& sender);
    static void setSound(Board& board, bool on);
    static void playLive(SmallBoard& board, const Move& move);
    // Red first, then black.
    static std::array<TKXChsBocSide, 2> sides(const GameInfo& info);
    static QString titlePlayers(const GameInfo& info, const platform::LanguageTexts& texts);
    // Each nick beside its side's face and piece icon.
    static void showNames(const GameInfo& info, QLabel& blackLabel, QLabel& redLabel);
    static void fillRecordHead(Record& record, const GameInfo& info);
    static void finishLiveRecord(const SmallBoard&, Record&, bool) {}
    static void openStudy(Host& host, const Record& record, qint32 rmid, qint32 jumpstidx, bool candgm) {
        host.toShowStudyDlgBoc_CC(record, rmid, jumpstidx, candgm);
    }
    // The notice after saving (empty when the user chose no file).
    static QString saveRecord(Host& host, const Record& record, const platform::LanguageTexts& texts);
    static QString levelText(const TKXGoUserInfo& user);
};
