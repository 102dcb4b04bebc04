#pragma once

// The chess broadcast rooms' game: its types and what differs from Chinese
// chess (white first and at the bottom, five-number moves with the
// promotion code last, the record's PGN text, saved as PGN or in the own
// format).

#include "CFrameICHSVRGMRm.h"

#include "client/ichess/CKXICQiPu.h"
#include "client/ichess/TKXICVRGmBocMng.h"
#include "client/protocol/CKXIChsTrsBean.h"
#include "client/protocol/IChsBroadcastTargets.h"
#include "client/room/TKXChsBocRoomFrame.h"
#include "client/model/GameTypes.h"

#include <array>
#include <memory>

class QLabel;
class TKXGoUserInfo;

namespace ichess {
class TKXICShowManagerInterface;
class TKXICSmallBDMng;
class TKXICVRGmBocLkOnMng;
}  // namespace ichess

namespace platform {
class LanguageTexts;
}

// What a chess broadcast room reaches of the main window beyond the relay
// room's services.
class TKXIChsBocRoomHost : public TKXIChsRelayRoomHost {
public:
    // The rule parameter pmt_boc_sstdy: the commentator's board actions are shown.
    virtual bool pmt_boc_sstdy() const = 0;
    // The study window on a broadcast's record at a move index (at its end
    // for a negative index); candgm: diagrams may be sent from it.
    virtual void toShowStudyDlgBoc_IC(const ichess::TKXICQiPu& record, qint32 rmid, qint32 jumpstidx, bool candgm) = 0;
    // A manager withdraws the recommendation of a broadcast of a relay room.
    virtual void dts_NtMngRevkBCRM(qint32 vrrmid, qint32 bcrmid) = 0;
    // The file the user chooses to save a record in (empty: none).
    virtual QString chooseRecordFile(const QString& proposedName) = 0;
};

struct IChsBocGame {
    using Move = ichess::KXIC_MOVPOS;
    using GameInfo = ichess::KXIC_GAMEINFO;
    using Opening = ichess::TKXICBocOpening;
    using Record = ichess::TKXICQiPu;
    using Board = ichess::TKXICShowManagerInterface;
    using SmallBoard = ichess::TKXICSmallBDMng;
    using LkOnBoard = ichess::TKXICVRGmBocLkOnMng;
    using CommentBoard = ichess::TKXICVRGmBocMng;
    using MngSender = ichess::TKXICBocMngSender;
    using Host = TKXIChsBocRoomHost;
    using Bean = TKXIChsTrsBean;
    using FrameTarget = ichess::TKXICBocFrame;
    using GameTarget = ichess::TKXICBocGameTarget;
    using LkOnTarget = ichess::TFmICVRBocLKOnRmTarget;
    using CommentTarget = ichess::TFmICVRBocRmTarget;

    static constexpr qint32 kChessType = kChessTypeIChess;
    static constexpr const char* kRoomCaption = "ROOM_ICBDRM";
    // The skin of the buttons on the big board's panel.
    static constexpr boardedge::SmallSkin kBoardButtonSkin = boardedge::SmallSkin::B;

    // The handler's senders the rooms use.
    static constexpr auto kSndLeaveLkOn = &Bean::dts_ICBocNmUserAppExtRm;
    static constexpr auto kSndDiagram = &Bean::dts_ICAppBOCMngScmDgm;
    static constexpr auto kSndPause = &Bean::dts_ICAppBOCMngMtExtRm;
    static constexpr auto kSndOver = &Bean::dts_ICAppBOCMngDelExtRm;
    static constexpr auto kSndChgSts = &Bean::dts_ICAppBOCMngChgSts;
    static constexpr auto kSndAddMark = &Bean::dts_ICAppBOCMngAddMark;
    static constexpr auto kSndClrMark = &Bean::dts_ICAppBOCMngClrMark;
    static constexpr auto kSndBkOne = &Bean::dts_ICAppBOCMngBkOne;
    static constexpr auto kSndBk5 = &Bean::dts_ICAppBOCMngBk5;
    static constexpr auto kSndBkSt = &Bean::dts_ICAppBOCMngBkSt;
    static constexpr auto kSndGNOne = &Bean::dts_ICAppBOCMngGNOne;
    static constexpr auto kSndGN5 = &Bean::dts_ICAppBOCMngGN5;

    static Bean& bean(Host& host) { return host.ichsTrsBean(); }
    static std::unique_ptr<SmallBoard> makeSmallBoard(QWidget* parent, Host& host,
                                                      const platform::LanguageTexts& texts);
    static std::unique_ptr<LkOnBoard> makeLkOnBoard(QWidget* parent, Host& host, const platform::LanguageTexts& texts);
    static std::unique_ptr<CommentBoard> makeCommentBoard(QWidget* parent, Host& host,
                                                          const platform::LanguageTexts& texts, MngSender& sender);
    static void setSound(Board& board, bool on);
    static void playLive(SmallBoard& board, const Move& move);
    // White first, then black.
    static std::array<TKXChsBocSide, 2> sides(const GameInfo& info);
    // Black first in the title.
    static QString titlePlayers(const GameInfo& info, const platform::LanguageTexts& texts);
    static void showNames(const GameInfo& info, QLabel& blackLabel, QLabel& whiteLabel);
    static void fillRecordHead(Record& record, const GameInfo& info);
    // The live game's PGN text from the small board's moves.
    static void finishLiveRecord(const SmallBoard& board, Record& record, bool gameOver);
    static void openStudy(Host& host, const Record& record, qint32 rmid, qint32 jumpstidx, bool candgm) {
        host.toShowStudyDlgBoc_IC(record, rmid, jumpstidx, candgm);
    }
    // The notice after saving: empty when saved or when no file was chosen.
    static QString saveRecord(Host& host, const Record& record, const platform::LanguageTexts& texts);
    static QString levelText(const TKXGoUserInfo& user);
};
