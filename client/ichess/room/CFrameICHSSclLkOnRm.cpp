/*
 * Joins a lesson board to the school room's frame. The maker function passed to the constructor
 * decides the board class, and the student's room hands in the one for TKXICSclLkOnMng. The
 * board's mode is asked afresh on each call, so the title and the save entry follow it with no
 * copy kept here.
 */
#include "CFrameICHSSclLkOnRm.h"

#include "client/controls/TKXPanelResizeWatch.h"
#include "client/protocol/CKXIChsTrsBean.h"
#include "client/model/GameTypes.h"

#include <QAction>

namespace ichess {

// The base class must come first, since the board is built on its Panel_Board.
TKXICSclRoomFrame::TKXICSclRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXICSclRoomHost& icHost,
                                     const BoardMaker& makeBoard, QWidget* parent)
    : TKXChsSclRoomFrame(host, playHost, icHost, kChessTypeIChess, parent),
      icHost_(icHost),
      Mng_Scl(makeBoard(Panel_Board, icHost)) {
    new TKXPanelResizeWatch(*Panel_Board, [this](QSize) { Mng_Scl->to_ResizeBdSize(); });
}

TKXICSclRoomFrame::~TKXICSclRoomFrame() = default;

// The board holds its own room number, so both are set together, or the two would differ.
void TKXICSclRoomFrame::set_RoomNum(qint32 roomnum) {
    TKXSclRoomFrame::set_RoomNum(roomnum);
    Mng_Scl->Room_ID = roomnum;
}

bool TKXICSclRoomFrame::in_RecordMode() const { return lessonboard::isRecordMode(Mng_Scl->Mng_Mode); }

void TKXICSclRoomFrame::open_StudyDlg() {
    icHost_.toShowStudyDlg_IC(Mng_Scl->get_NowStdyDlgQPString(), get_RoomNum(), is_CanDgmMsg);
}

void TKXICSclRoomFrame::set_UserOptMenu() { Menu_SaveSGF->setEnabled(in_RecordMode()); }

QString TKXICSclRoomFrame::get_FrameTitleInfo() const {
    if (!in_RecordMode()) return roomTitle("CAP_CPICHS_AB");
    const QStringList lines = Mng_Scl->Manul_Chs().get_QPInfoShowStrListSimple();
    // The result is the last line: index 3 of four. With no lines the index is -1, for which
    // value() gives an empty string where at() would assert.
    return recordTitle("CAP_CPICHS_AB", lines, "CAP_WHITE", lines.value(lines.size() - 1));
}

// ---- the student's room

TFrameICHSSclLkOnRm::TFrameICHSSclLkOnRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXICSclRoomHost& icHost,
                                         QWidget* parent)
    : TKXICSclLkOnRoom(host, playHost, icHost, &makeLessonBoard<TKXICSclLkOnMng>, parent) {
    setObjectName(QStringLiteral("TFrameICHSSclLkOnRm"));
    Is_recSound_Udp = true;
    countdownEmptyAtEnd = true;
}

// Leaving gave the microphone back; the capture goes with the room.
TFrameICHSSclLkOnRm::~TFrameICHSSclLkOnRm() = default;

}  // namespace ichess
