/*
 * Connects a school room's frame to its lesson board, then builds the student's room on top. The
 * frame owns the board, which the given maker creates, and passes room number, resizing, study and
 * title requests to it. The board's mode decides whether the title and the save menu treat the
 * content as a record.
 */
#include "CFrameCCHSSclLkOnRm.h"

#include "client/controls/TKXPanelResizeWatch.h"
#include "client/room/TKXPlayRoomHost.h"
#include "platform/LanguageTexts.h"

#include <QAction>
#include <QPushButton>

namespace cchess {

namespace {
// The lines of a record's short information: red, black, kind, date,
// total time (only when a number), step time, result.
constexpr int kResultLine = 6;
}  // namespace

TKXCCSclRoomFrame::TKXCCSclRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXCCSclRoomHost& ccHost,
                                     const BoardMaker& makeBoard, QWidget* parent)
    : TKXChsSclRoomFrame(host, playHost, ccHost, kChessTypeCChess, parent),
      ccHost_(ccHost),
      Mng_Scl(makeBoard(Panel_Board, ccHost, host)) {
    // Installed in the constructor body because the callback uses Mng_Scl, which the initializer
    // list has made by then.
    new TKXPanelResizeWatch(*Panel_Board, [this](QSize) { Mng_Scl->to_ResizeBdSize(); });
}

TKXCCSclRoomFrame::~TKXCCSclRoomFrame() = default;

void TKXCCSclRoomFrame::set_RoomNum(qint32 roomnum) {
    TKXSclRoomFrame::set_RoomNum(roomnum);
    // The board holds its own copy of the room number, so both must change together.
    Mng_Scl->Room_ID = roomnum;
}

bool TKXCCSclRoomFrame::in_RecordMode() const { return lessonboard::isRecordMode(Mng_Scl->Mng_Mode); }

void TKXCCSclRoomFrame::open_StudyDlg() {
    ccHost_.toShowStudyDlg_CC(Mng_Scl->get_NowStdyDlgQPString(), get_RoomNum(), is_CanDgmMsg);
}

// The menu entry is set from the mode at the time of the call, so a mode change needs another call
// to show.
void TKXCCSclRoomFrame::set_UserOptMenu() { Menu_SaveSGF->setEnabled(in_RecordMode()); }

QString TKXCCSclRoomFrame::get_FrameTitleInfo() const {
    // Outside the record modes there are no players to name, so the plain room title is used.
    if (!in_RecordMode()) return roomTitle("CAP_CPCCHS_AB");
    const QStringList lines = Mng_Scl->Manul_Chs().get_QPInfoShowStrListSimple();
    return recordTitle("CAP_CPCCHS_AB", lines, "CAP_RED", lines.value(kResultLine));
}

// ---- the student's room

TFrameCCHSSclLkOnRm::TFrameCCHSSclLkOnRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXCCSclRoomHost& ccHost,
                                         QWidget* parent)
    : TKXCCSclLkOnRoom(host, playHost, ccHost, &makeBoard<TKXCCSclLkOnMng>, parent) {
    setObjectName(QStringLiteral("TFrameCCHSSclLkOnRm"));
    Is_recSound_Udp = true;
}

// Leaving gave the microphone back; the capture goes with the room.
TFrameCCHSSclLkOnRm::~TFrameCCHSSclLkOnRm() = default;

}  // namespace cchess
