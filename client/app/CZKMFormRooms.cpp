// Room tabs: finding a room by number, type and game, opening a room's tab
// when the server confirms the room, closing it, and the window messages by
// which rooms report back.

#include "CZKMFormIChsRecords.h"
#include "CZKMFormRooms.h"
#include "CZKMFormBets.h"

#include "CZKMForm.h"
#include "CZKMFormCChsGame.h"
#include "CZKMFormHall.h"
#include "CZKMFormGoContest.h"
#include "client/dlgfrms/DialogAccess.h"
#include "TZKMFormHosts.h"

#include "client/dlgfrms/TKXGmFullScrWnd.h"
#include "client/hall/CFrameHall.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoRoomInfo.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/go/CFramePlayGoRoom.h"
#include "client/cchess/school/CFrameCCHSSCLRm.h"
#include "client/cchess/school/CFrameCCHSSclLkOnRm.h"
#include "client/ichess/room/CFrameICHSSclLkOnRm.h"
#include "client/ichess/school/CFrameICHSSCLRm.h"
#include "CZKMFormIChsLessons.h"
#include "client/go/CFrameSchoolRoom.h"
#include "client/go/CFrameStudyLookOn.h"
#include "CZKMFormGoRecords.h"
#include "CZKMFormSchool.h"
#include "client/go/CKXGoLookOnStudyMng.h"
#include "GameFolderParts.h"
#include "AppGameRows.h"
#include "CZKMFormCChsBroadcast.h"
#include "CZKMFormIChsBroadcast.h"
#include "CZKMFormGoBroadcast.h"
#include "CZKMFormWebBroadcast.h"
#include "CZKMFormPDRecords.h"
#include "CZKMFormCChsContest.h"
#include "CZKMFormIChsContest.h"
#include "CZKMFormPDContest.h"
#include "client/room/TKXPlainRoomFrame.h"
#include "client/res/CKXGoResourceMIX.h"
#include "CZKMFormRewardRooms.h"
#include "CZKMFormEconomy.h"

#include <QIcon>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <vector>

namespace {

using Room = TKXGoFrameInterface;

// Client-local rooms with voice: the three recorded-lesson replays.
constexpr qint32 kLessonReplayRooms[] = {-100, -200, -300};
// This must stay equal to the first entry of kLessonReplayRooms and to the number
// dotrs_CrtRecoreViewRoom passes. get_RoomVdLkOn finds the Go replay by it.
constexpr qint32 kGoLessonReplayRoom = -100;

// Window messages of the rooms and their board managers.
constexpr quint32 kWmGoStone = 2025;
// Both board messages carry the room number in the low 16 bits of wparam and a packed point in
// lparam. For a stone the point's low byte is passed on as stcol, for a mark it becomes a
// character.
constexpr quint32 kWmGoMark = 2026;

// The room classes of the games, by game and room type, one row each:
// {game, room type, &makeRoom<class>} for rooms over the frame host alone,
// {game, room type, &makePlayRoom<class>} for play rooms. A kind of room
// without a row opens as a plain room; so does, until watching is built, a
// Go room the user watches (type 3).
using RoomMaker = std::unique_ptr<Room> (*)(TZKMForm& form);
// One row of the room table. make may return null, and crt_RoomFrameOfType then falls back to a
// plain room, so a maker can decline without further handling.
struct RoomClass {
    qint32 chessType;
    qint32 roomType;
    RoomMaker make;
};
template <class R>
std::unique_ptr<Room> makeRoom(TZKMForm& form) {
    return std::make_unique<R>(form.roomHost());
}
template <class R>
std::unique_ptr<Room> makePlayRoom(TZKMForm& form) {
    return std::make_unique<R>(form.roomHost(), form.playRoomHost());
}
std::unique_ptr<Room> makeCChsPlayRoom(TZKMForm& form) { return form.cchsGame().crt_PlayRoomFrame(); }
template <class R>
std::unique_ptr<Room> makeSchoolRoom(TZKMForm& form) {
    return std::make_unique<R>(form.roomHost(), form.playRoomHost(), form.school());
}
const std::vector<RoomClass>& roomClasses() {
    // Built once, on the first call, and searched from the top, so the first row with a matching
    // pair wins. Go play and Go watching share one frame class; the code that opens the tab sets
    // the role afterwards with set_RMType_GMPlay or set_RMType_GMLkOn. The lottery and reward
    // rooms are listed under Go, so asking for them with another game yields a plain room.
    static const std::vector<RoomClass> classes{
        {kChessTypeGo, Room::kRmGamePlay, &makePlayRoom<TFramePlayGoRoom>},
        {kChessTypeGo, Room::kRmGameLookOn, &makePlayRoom<TFramePlayGoRoom>},
        {kChessTypeGo, Room::kRmTeacherSchool, &makeSchoolRoom<TFrameSchoolRoom>},
        {kChessTypeGo, Room::kRmSchoolLookOn, &makeSchoolRoom<TFrameStudyLookOn>},
        {kChessTypeCChess, Room::kRmSchoolLookOn, &makeSchoolRoom<cchess::TFrameCCHSSclLkOnRm>},
        {kChessTypeCChess, Room::kRmTeacherSchool, &makeSchoolRoom<cchess::TFrameCCHSSCLRm>},
        {kChessTypeCChess, Room::kRmGamePlay, &makeCChsPlayRoom},
        {kChessTypeCChess, Room::kRmContestGame, &crt_CCContestRoom},
        {kChessTypeCChess, Room::kRmRecordView, [](TZKMForm& f) { return f.cchsGame().records().crt_QPPcRoom(); }},
        {kChessTypeCChess, Room::kRmCChsLessonReplay,
         [](TZKMForm& f) { return f.cchsGame().lessons().crt_RecdLkOnRoom(); }},
        {kChessTypeIChess, Room::kRmGamePlay, &makeIChsPlayRoom},
        {kChessTypeIChess, Room::kRmGameLookOn, &makeIChsPlayRoom},
        {kChessTypeIChess, Room::kRmContestGame, &crt_ICContestRoom},
        {kChessTypeIChess, Room::kRmSchoolLookOn, &makeSchoolRoom<ichess::TFrameICHSSclLkOnRm>},
        {kChessTypeIChess, Room::kRmTeacherSchool, &makeSchoolRoom<ichess::TFrameICHSSCLRm>},
        {kChessTypeIChess, Room::kRmRecordView, [](TZKMForm& f) { return f.ichsRecords().crt_QPPcRoom(); }},
        {kChessTypeIChess, Room::kRmIChsLessonReplay,
         [](TZKMForm& f) { return f.ichsRecords().lessons().crt_RecdLkOnRoom(); }},
        {kChessTypeDraughts, Room::kRmGamePlay, &crt_PDNormalRoom},
        {kChessTypeDraughts, Room::kRmRecordView, &crt_PDQPPcRoom},
        {kChessTypeDraughts, Room::kRmContestGame, &crt_PDContestRoom},
        {kChessTypeGomoku, Room::kRmGamePlay, &crt_WZQRoomFrame},
        {kChessTypeGo, Room::kRmRelay, &crt_GoRelayRoomFrame},
        {kChessTypeGo, Room::kRmBocCommentator, &crt_GoBocRoomFrame},
        {kChessTypeGo, Room::kRmBocLookOn, &crt_GoBocLkOnRoomFrame},
        {kChessTypeCChess, Room::kRmRelay, &crt_CChsRelayRoomFrame},
        {kChessTypeCChess, Room::kRmBocLookOn, &crt_CChsBocLkOnRoomFrame},
        {kChessTypeCChess, Room::kRmBocCommentator, &crt_CChsBocRoomFrame},
        {kChessTypeIChess, Room::kRmRelay, &crt_IChsRelayRoomFrame},
        {kChessTypeIChess, Room::kRmBocLookOn, &crt_IChsBocLkOnRoomFrame},
        {kChessTypeIChess, Room::kRmBocCommentator, &crt_IChsBocRoomFrame},
        {kChessTypeGo, Room::kRmWebBroadcast, &crt_NetBocRoomFrame},
        {kChessTypeGo, TFmGOZKCntGmRm::kRoomType,
         [](TZKMForm& f) -> std::unique_ptr<Room> { return f.goContest().crt_RoomFrame(); }},
        {kChessTypeGo, Room::kRmGoRecordMaker, [](TZKMForm& f) { return f.goRecords().crt_SGFMakerRoom(); }},
        {kChessTypeGo, Room::kRmRecordView, [](TZKMForm& f) { return f.goRecords().crt_QPPcRoom(); }},
        {kChessTypeGo, Room::kRmGoLessonReplay, [](TZKMForm& f) { return f.goRecords().crt_RecordLookOnRoom(); }},
        {kChessTypeGo, rewardroom::kLotteryRoom, [](TZKMForm& f) { return f.rewardRooms().crt_LotteryFrame(); }},
        {kChessTypeGo, rewardroom::kRewardRoom, [](TZKMForm& f) { return f.rewardRooms().crt_RewardFrame(); }},
    };
    return classes;
}

// Relies on crt_RoomTab making the frame a direct child of its sheet. Searching direct children
// only keeps a frame nested deeper in some other widget from being taken for the page's room. A
// null sheet gives null, which lets callers pass the result of widget() unchecked.
Room* frameOnSheet(QWidget* sheet) {
    return sheet ? sheet->findChild<Room*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The three bytes of a packed board point: x, y and the colour or mark code.
struct PackedPoint {
    qint32 x, y, code;
};
// Takes one byte each for x, y and code and ignores the bits above them. For example 0x030F01
// gives x 3, y 15 and code 1. Each value is therefore between 0 and 255, and whether the point
// lies on the board is not checked here.
PackedPoint unpackPoint(qintptr lparam) {
    const quint32 v = quint32(lparam);
    return {qint32((v >> 16) & 0xFF), qint32((v >> 8) & 0xFF), qint32(v & 0xFF)};
}

// The room number in the low 16 bits of a board message (client-local rooms
// are negative).
qint32 roomOfWParam(qintptr wparam) { return qint16(quint16(wparam & 0xFFFF)); }

}  // namespace

// Does not return null: a missing row and a maker that returns null both end in the plain frame.
// The caller receives ownership, has to give the frame a parent and must set its room number.
std::unique_ptr<TKXGoFrameInterface> crt_RoomFrameOfType(TZKMForm& form, qint32 chessType, qint32 roomType) {
    for (const RoomClass& c : roomClasses()) {
        if (c.chessType != chessType || c.roomType != roomType) continue;
        // A game's room needs its listed game; a plain frame stands in before that.
        if (std::unique_ptr<TKXGoFrameInterface> room = c.make(form)) return room;
        // The pair has been found and its maker gave nothing, so further rows are not tried and
        // the plain frame below is used.
        break;
    }
    // The plain frame is told the game and type that were asked for, so get_ChessType and
    // get_RoomType style look-ups need not treat it as a different kind of request.
    return std::make_unique<TKXPlainRoomFrame>(form.roomHost(), chessType, roomType);
}

// ---- The room frames' host

const platform::LanguageTexts& TZKMFormRoomHost::langTexts() const { return form_.langTexts(); }

const TKXWebMsgUtil& TZKMFormRoomHost::webMsgs() const { return form_.gnrlTarget().webMsgs().util(); }

// A borrowed pointer: the form keeps the record. It is null while the form holds no user record,
// so callers have to test it.
const TKXGoUserInfo* TZKMFormRoomHost::selfUser() const { return form_.USER_INFO.get(); }

const TKXGoUserInfo* TZKMFormRoomHost::get_UserInfo_InAll(const QString& usid) const {
    return form_.hallSide().get_UserInfo_InAll(usid);
}

// A negative index means no icon and is answered here without asking the hall side.
QIcon TZKMFormRoomHost::listIcon(qint32 index) const { return index < 0 ? QIcon() : form_.hallSide().listIcon(index); }

void TZKMFormRoomHost::Show_KXFMsgDlg(const QString& text) { form_.Show_KXFMsgDlg(text); }

TKXGmFullScrWnd* TZKMFormRoomHost::get_GmFullScrDlg(qint32 rmid) const {
    return form_.dialogs().get_GmFullScrDlg(rmid);
}

QString TZKMFormRoomHost::get_ErrorResultString(qint32 code) const { return form_.get_ErrorResultString(code); }

void TZKMFormRoomHost::dotrs_ReqUserInfo(const QString& usid, bool isusid) { form_.dotrs_ReqUserInfo(usid, isusid); }

QObject* TZKMFormRoomHost::messageTarget() { return &form_; }

void TZKMFormRoomHost::doSet_UsWebScrLvAndIcImgUrl(const QString& usid, qint32 chstype, QString& usscrlv,
                                                   QString& usimgstr) const {
    form_.chatLines().doSet_UsWebScrLvAndIcImgUrl(usid, chstype, usscrlv, usimgstr);
}

TKXRmBetOverview* TZKMFormRoomHost::crt_RmBetOvew(QWidget& panel) { return form_.bets().crt_RmBetOvew(panel); }

void TZKMFormRoomHost::dSnd_NwBet_BsClrIf(qint32 rmid, qint32 opemark) {
    form_.bets().dSnd_NwBet_BsClrIf(rmid, opemark);
}

void TZKMFormRoomHost::showDlg_RmBetIf(qint32 opemark, const TKXZKRmBetClrInfo& record) {
    form_.bets().showDlg_RmBetIf(opemark, record);
}

void TZKMFormRoomHost::closeDlg_RmBetIf(qint32 rmid) { form_.bets().closeDlg_RmBetIf(rmid); }

QString TZKMFormRoomHost::bet_area_maxct() const {
    // Without the contest rules loaded the result is an empty string rather than "0", so a caller
    // can tell a missing rule from a limit of zero.
    return form_.CNTRULE_DIC ? QString::number(form_.CNTRULE_DIC->bet_area_maxct) : QString();
}

// ---- The general handler's look-ups

TKXGoFrameTarget* TZKMFormGnrlTarget::get_RoomFrame(qint32 roomid, int& tbindex) {
    return form_.get_RoomFrame(roomid, tbindex);
}

TKXGoFrameTarget* TZKMFormGnrlTarget::get_NowOpenRoomFrame() { return form_.get_NowOpenRoomFrame(); }

// A list of Room pointers does not convert to a list of base-class pointers, although the single
// pointers do, hence the copy element by element. The list covers rooms on tabs, in tab order.
QList<TKXGoFrameTarget*> TZKMFormGnrlTarget::get_RoomTabFrames() {
    QList<TKXGoFrameTarget*> rooms;
    for (Room* room : form_.get_AllRoomFrame()) rooms.append(room);
    return rooms;
}

// ---- Looking rooms up

void TZKMFormRoomHost::dotrs_GoCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& ownid) {
    form_.dotrs_GoCrtLkOnGmRmRDY(roomid, uslist, ownid);
}

// ---- The Go handler's host

TKXGoFrameTarget* TZKMFormRoomHost::get_RoomFrame(qint32 roomid) {
    int tbindex = -1;
    // The tab index is needed by the form's look-up but dropped here, so the caller cannot tell a
    // room on a tab from one in a full-screen window.
    return form_.get_RoomFrame(roomid, tbindex);
}

QList<TKXGoFrameTarget*> TZKMFormRoomHost::get_RoomTabFrames() {
    QList<TKXGoFrameTarget*> rooms;
    for (Room* room : form_.get_AllRoomFrame()) rooms.append(room);
    return rooms;
}

TKXGoPlayRoomTarget* TZKMFormRoomHost::crt_GoPlayRoomTab(qint32 roomid) {
    Room* room = form_.crt_RoomTab(kChessTypeGo, Room::kRmGamePlay, roomid, form_.roomTabCaption(roomid, "USPOS_RMGM"));
    // The cast gives null when the tab limit refused the room, and also when the number belongs to
    // an open room of another class, because crt_RoomTab reuses an open room whatever its type.
    // Callers have to handle null.
    return qobject_cast<TFramePlayGoRoom*>(room);
}

void TZKMFormRoomHost::show_LastRoomTab() { form_.show_LastRoomTab(); }

void TZKMFormRoomHost::update_FormCaption() { form_.update_FormCaption(); }

QString TZKMFormRoomHost::get_ShowChatMsg_New(const QString& userid, const QString& msg) const {
    return form_.chatLines().get_ShowChatMsg_New(userid, msg, 0);
}

QString TZKMFormRoomHost::get_ShowChatMsg_New(const QString& userid, qint32 msgid) const {
    return form_.chatLines().get_ShowChatMsg_New(userid, msgid, 0);
}

// Created on first use and then kept, as are the other parts below. The member is assigned only
// after the constructor returns, so a constructor that called this accessor on the form would
// recurse without end.
TZKMFormGoGame& TZKMForm::goGame() {
    if (!goGame_) goGame_ = std::make_unique<TZKMFormGoGame>(*this);
    return *goGame_;
}

TZKMFormCChsGame& TZKMForm::cchsGame() {
    if (!cchsGame_) cchsGame_ = std::make_unique<TZKMFormCChsGame>(*this);
    return *cchsGame_;
}

TZKMFormPlayRoomHost& TZKMForm::playRoomHost() {
    if (!playRoomHost_) playRoomHost_ = std::make_unique<TZKMFormPlayRoomHost>(*this);
    return *playRoomHost_;
}

TZKMFormSchool& TZKMForm::school() {
    if (!school_) school_ = std::make_unique<TZKMFormSchool>(*this);
    return *school_;
}

TZKMFormGoWatch& TZKMForm::goWatch() {
    if (!goWatch_) goWatch_ = std::make_unique<TZKMFormGoWatch>(*this);
    return *goWatch_;
}

TZKMFormPDGame& TZKMForm::pdGame() {
    if (!pdGame_) pdGame_ = std::make_unique<TZKMFormPDGame>(*this);
    return *pdGame_;
}

// crt_RoomFrameOfType hands this one host to the frames it makes, so all rooms share it rather
// than having a host each.
TZKMFormRoomHost& TZKMForm::roomHost() {
    if (!roomHost_) roomHost_ = std::make_unique<TZKMFormRoomHost>(*this);
    return *roomHost_;
}

// Pages below kFixedPageCount are the permanent ones and never count as rooms. An index past the
// end makes widget() return null, and -1, meaning no current page, fails the comparison, so both
// give null.
TKXGoFrameInterface* TZKMForm::get_RoomFrameOnPage(int page) const {
    return page >= kFixedPageCount ? frameOnSheet(PageControl_Main->widget(page)) : nullptr;
}

// Looks in the full-screen windows first, then through the tabs. tbindex is written only when the
// room is found on a tab; for a full-screen room, or none, it keeps the caller's value. Callers
// therefore start it at -1 and test it against kFixedPageCount before using it as a page.
TKXGoFrameInterface* TZKMForm::get_RoomFrame(qint32 roomid, int& tbindex) {
    Room* shown = nullptr;
    guardedDialogStep([&] {
        if (TKXGmFullScrWnd* window = dialogs().get_GmFullScrDlg(roomid)) shown = window->get_GmRmFrame();
    });
    if (shown) return shown;
    for (int page = kFixedPageCount; page < PageControl_Main->count(); ++page) {
        Room* room = get_RoomFrameOnPage(page);
        if (room && room->get_RoomNum() == roomid) {
            tbindex = page;
            return room;
        }
    }
    return nullptr;
}

// Matches number, type and game together, so a Go school room or a room of another game with this
// number is passed over. It walks the tabs only and does not ask the full-screen windows as
// get_RoomFrame does.
TKXGoFrameInterface* TZKMForm::get_GamePlayRoom(qint32 roomid) {
    for (Room* room : get_AllRoomFrame()) {
        const qint32 type = room->get_RoomType();
        if (room->get_RoomNum() == roomid && (type == Room::kRmGamePlay || type == Room::kRmGameLookOn) &&
            room->get_ChessType() == kChessTypeGo)
            return room;
    }
    return nullptr;
}

// Rooms come in tab order, and pages without a room frame are skipped, so a position in this list
// is not a page index.
QList<TKXGoFrameInterface*> TZKMForm::get_AllRoomFrame() const {
    QList<Room*> rooms;
    for (int page = kFixedPageCount; page < PageControl_Main->count(); ++page)
        if (Room* room = get_RoomFrameOnPage(page)) rooms.append(room);
    return rooms;
}

TKXGoFrameInterface* TZKMForm::get_NowOpenRoomFrame() const {
    return get_RoomFrameOnPage(PageControl_Main->currentIndex());
}

// The first two fixed pages answer with the pseudo numbers -1 and -2. These do not collide with
// the client-local rooms, whose numbers here start at -100 and go down. A page without a room
// frame also gives -1, the same answer as the first page.
qint32 TZKMForm::get_NowPageRmNum() const {
    switch (PageControl_Main->currentIndex()) {
    case 0: return -1;
    case 1: return -2;
    default: {
        const Room* room = get_NowOpenRoomFrame();
        return room ? room->get_RoomNum() : -1;
    }
    }
}

// Go is the answer both for a Go room and for a room the hall does not know, or when there is no
// hall, so the result does not prove that the room exists.
qint32 TZKMForm::get_RoomChessType(qint32 rmnum) const {
    const TFrameHall* hall = hallFrame();
    const TKXGoRoomInfo* room = hall ? hall->get_RoomInfo_InAll(rmnum) : nullptr;
    return room ? room->chess_type : kChessTypeGo;
}

// Returns the leftmost tab of that type, whatever its game: a school room of any game satisfies
// get_RoomSchool. tbindex stays unchanged when nothing matches.
TKXGoFrameInterface* TZKMForm::roomOfType(qint32 roomType, int& tbindex) const {
    for (int page = kFixedPageCount; page < PageControl_Main->count(); ++page) {
        Room* room = get_RoomFrameOnPage(page);
        if (room && room->get_RoomType() == roomType) {
            tbindex = page;
            return room;
        }
    }
    return nullptr;
}

TKXGoFrameInterface* TZKMForm::get_RoomSchool(int& tbindex) const {
    return roomOfType(Room::kRmTeacherSchool, tbindex);
}

TKXGoFrameInterface* TZKMForm::get_RoomSchoolLookOn(int& tbindex) const {
    return roomOfType(Room::kRmSchoolLookOn, tbindex);
}

// The number alone is not enough: the room has to be on a tab and be of the replay type. A replay
// in a full-screen window leaves tbindex at -1 and so gives null.
TKXGoFrameInterface* TZKMForm::get_RoomVdLkOn() {
    int tbindex = -1;
    Room* room = get_RoomFrame(kGoLessonReplayRoom, tbindex);
    return room && tbindex >= kFixedPageCount && room->get_RoomType() == Room::kRmGoLessonReplay ? room : nullptr;
}

// A school room (teacher or student) or a recorded-lesson replay carries voice.
bool TZKMForm::Is_HaveVoiceRm() const {
    for (const Room* room : get_AllRoomFrame()) {
        const qint32 type = room->get_RoomType();
        // School rooms are recognised by type, since their numbers vary, while the replays below
        // are recognised by their fixed numbers. A new kind of replay with voice therefore has to
        // be added to kLessonReplayRooms as well.
        if (type == Room::kRmTeacherSchool || type == Room::kRmSchoolLookOn) return true;
        if (std::find(std::begin(kLessonReplayRooms), std::end(kLessonReplayRooms), room->get_RoomNum()) !=
            std::end(kLessonReplayRooms))
            return true;
    }
    return false;
}

// The count includes the fixed pages, so they are added to the limit; otherwise they would use up
// room tabs.
bool TZKMForm::can_OpenNewRoom_BeAcceptIvt() const {
    return PageControl_Main->count() < kRoomTabLimit + kFixedPageCount;
}

// ---- Opening room tabs

// Every room opens here: a room of that number already open is reused (its
// tab moved to the end, where the callers show it), a new one only within
// the tab limit.
TKXGoFrameInterface* TZKMForm::crt_RoomTab(qint32 chessType, qint32 roomType, qint32 roomid, const QString& caption) {
    int tbindex = -1;
    if (Room* open = get_RoomFrame(roomid, tbindex)) {
        // A room in a full-screen window leaves tbindex at -1 and has no tab to move. The move
        // matters because callers follow with show_LastRoomTab, which shows whatever page is last.
        if (tbindex >= kFixedPageCount) PageControl_Main->tabBar()->moveTab(tbindex, PageControl_Main->count() - 1);
        return open;
    }
    // Checked before any widget is created, so a refusal leaves nothing to clean up. Reusing an
    // open room above is not subject to the limit. The null result has to be tolerated by callers.
    if (!can_OpenNewRoom()) return nullptr;
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("TabSheet_Room%1").arg(roomid));
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    std::unique_ptr<Room> made = crt_RoomFrameOfType(*this, chessType, roomType);
    // Ownership passes from the smart pointer to Qt: the sheet becomes the frame's parent, and
    // addTab puts the sheet under the page control. Nothing may throw or return between the
    // release and setParent, or the frame would be left without an owner.
    Room* room = made.release();
    room->setParent(sheet);
    layout->addWidget(room);
    // The number is set before the page joins the control, because get_RoomFrame compares this
    // number for every room page it meets.
    room->set_RoomNum(roomid);
    const int index = PageControl_Main->addTab(sheet, caption);
    set_RoomTabImage(index, roomTabImage(chessType, roomType));
    return room;
}

// An image of -1, an index beyond the list or resources not yet loaded clears the icon, so a
// reused tab does not keep an old one. An invalid tab index is ignored.
void TZKMForm::set_RoomTabImage(int tbindex, int image) {
    if (tbindex < 0 || tbindex >= PageControl_Main->count()) return;
    if (RES_MIX && image >= 0 && image < RES_MIX->HallRmTabList.size())
        PageControl_Main->setTabIcon(tbindex, QIcon(QPixmap::fromImage(RES_MIX->HallRmTabList.at(image))));
    else
        PageControl_Main->setTabIcon(tbindex, QIcon());
}

// The tab image of a room: its game's, the lottery's 8 and the reward
// room's 9; a relay room has its game's relay image.
int TZKMForm::roomTabImage(qint32 chessType, qint32 roomType) {
    constexpr int kLotteryImage = 8, kRewardImage = 9;
    // These two are tested before the game's row is looked up, since both rooms are opened under
    // Go and would otherwise get Go's image.
    if (roomType == TKXGoFrameInterface::kRmLottery) return kLotteryImage;
    if (roomType == TKXGoFrameInterface::kRmReward) return kRewardImage;
    const AppGameRow* row = appGameRow(chessType);
    // An unknown game gives -1, which set_RoomTabImage turns into an empty icon.
    if (!row) return -1;
    return roomType == TKXGoFrameInterface::kRmRelay ? row->relayTabImage : row->tabImage;
}

// This shows the newly opened room because crt_RoomTab appends new tabs and moves reused ones to
// the end. Another tab added between the two calls would be shown instead.
void TZKMForm::show_LastRoomTab() {
    PageControl_Main->setCurrentIndex(PageControl_Main->count() - 1);
    doUpdate_PageChged();
}

// For room 12 the caption is "12" followed by the room word and then the word for the kind, both
// in the current language.
QString TZKMForm::roomTabCaption(qint32 roomid, const char* kindKey) const {
    return QString::number(roomid) + text("USPOS_ROOMHD") + text(kindKey);
}

// The tab of a room the own user just created.
void TZKMForm::dotrs_CrtGameRoom(qint32 roomid) {
    // The result may be null or a frame of either class. qobject_cast accepts null and gives null,
    // so both blocks below are simply skipped when no room was opened.
    Room* room = crt_RoomTab(kChessTypeGo, Room::kRmGamePlay, roomid, roomTabCaption(roomid, "USPOS_RMGM"));
    if (auto* plain = qobject_cast<TKXPlainRoomFrame*>(room)) plain->set_RMUserOwner(USER_INFO.get());
    if (auto* go = qobject_cast<TFramePlayGoRoom*>(room)) {
        go->set_GameReady();
        go->set_RMUserOwner(USER_INFO.get());
        go->doRec_UsOwnerId(USER_INFO ? USER_INFO->user_id : QString());
        go->set_RdyBtns(true, true, true);
    }
    show_LastRoomTab();
}

// The server paired the own user with another in a new Go room.
void TZKMForm::dotrs_CrtGameRoom(qint32 roomid, qint32 gametype, const QString& user_room,
                                 const QString& user_challenger) {
    USIs_GmRsting = true;
    if (TFrameHall* hall = hallFrame()) hall->dts_NmGmRdyOrCnl(kChessTypeGo, false, true);
    // Tested here, ahead of crt_RoomTab, because the server has already put the user in the room:
    // when no tab can be opened, it has to be told that he leaves. The call is the one
    // dotrs_CloseCurRoom uses.
    if (!can_OpenNewRoom()) {
        dts_SndExtRmMsg(roomid);
        return;
    }
    // The own record comes from USER_INFO and the other player's from the hall. If user_room is
    // the own id, the own user is owner and user_challenger is looked up; otherwise the own user
    // is taken as challenger without comparing user_challenger. A player the hall does not know
    // comes out null, hence the test on owner further down.
    const bool ownerIsSelf = USER_INFO && user_room == USER_INFO->user_id;
    const TKXGoUserInfo* owner = ownerIsSelf ? USER_INFO.get() : hall_->get_UserInfo_InAll(user_room);
    const TKXGoUserInfo* challenger = ownerIsSelf ? hall_->get_UserInfo_InAll(user_challenger) : USER_INFO.get();
    Room* room = crt_RoomTab(kChessTypeGo, Room::kRmGamePlay, roomid, roomTabCaption(roomid, "USPOS_RMGM"));
    if (auto* plain = qobject_cast<TKXPlainRoomFrame*>(room)) {
        plain->set_RMUserOwner(owner);
        plain->add_user(challenger, false);
    }
    if (auto* go = qobject_cast<TFramePlayGoRoom*>(room)) {
        go->add_Mainuser(owner, challenger);
        if (owner) go->doRec_UsOwnerId(owner->user_id);
        go->set_GameReady();
        go->set_GameArrange();
        go->set_RMType_GMPlay();
        go->doGm_HeartBeat(true);
    }
    show_LastRoomTab();
    // The owner proposes the conditions of the first game.
    if (ownerIsSelf && room) dotrs_FirstShowGmReqDlg(roomid, gametype, user_challenger);
}

// The teacher's new school room.
void TZKMForm::dotrs_CrtSchoolRoom(qint32 roomid, bool issound) { school().crt_TeacherRoom(roomid, issound); }

// The user entered a Go room whose game has not started: he watches it.
void TZKMForm::dotrs_GoCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& ownid) {
    // A room the hall does not list opens no tab at all, since the message then refers to a room
    // the client knows nothing about.
    const TFrameHall* hall = hallFrame();
    if (!hall || !hall->get_RoomInfo_InAll(roomid)) return;
    Room* room = crt_RoomTab(kChessTypeGo, Room::kRmGameLookOn, roomid, roomTabCaption(roomid, "USPOS_RMGM"));
    if (auto* plain = qobject_cast<TKXPlainRoomFrame*>(room)) {
        plain->set_RMUserOwner(hall_->get_UserInfo_InAll(ownid));
        plain->add_userList(uslist);
    }
    if (auto* go = qobject_cast<TFramePlayGoRoom*>(room)) {
        go->set_RMType_GMLkOn();
        go->add_userList(uslist);
        go->doRec_UsOwnerId(ownid);
        go->set_GameReady();
        go->set_RdyBtns(true, true, true);
    }
    show_LastRoomTab();
}

void TZKMForm::dotrs_UserEnterRoom(qint32 roomid, const QString& usid) {
    int tbindex = -1;
    Room* room = get_RoomFrame(roomid, tbindex);
    const TKXGoUserInfo* user = hall_->get_UserInfo_InAll(usid);
    // Needs both an open room and a user the hall knows; if either is missing the message is
    // dropped. Rooms in a full-screen window are reached too, because get_RoomFrame looks there
    // first.
    if (room && user) guardedDialogStep([&] { room->add_user(user, false); });
}

// Works by id alone and asks the hall for nothing, so a user can be removed from the room even
// after the hall has dropped his record.
void TZKMForm::dotrs_UserExitRoom(qint32 roomid, const QString& usid) {
    int tbindex = -1;
    if (Room* room = get_RoomFrame(roomid, tbindex)) guardedDialogStep([&] { room->del_user(usid); });
}

// ---- Rooms of the client alone

// A client-local room: its fixed number, game, room type, tab caption, and
// whether it carries voice; the draughts record room looks for an open tab
// before the tab limit.
struct TZKMForm::LocalRoom {
    // Negative, so that dotrs_CloseCurRoom does not report the closing to the server. In the calls
    // below the hundreds separate the games: -1xx Go, -2xx and -3xx the two chess games, -4xx
    // draughts.
    qint32 roomid;
    qint32 chessType;
    qint32 roomType;
    const char* captionKey;
    bool voice;
    // Matters only when all room tabs are in use. If set, a room already open is still brought to
    // the front; if not, the limit ends the request first and the current page stays.
    bool openTabFirst;
};

void TZKMForm::crt_LocalRoom(const LocalRoom& kind) {
    int tbindex = -1;
    const auto activateOpen = [&] {
        // True only when the room was found on a tab and shown. A room in a full-screen window
        // leaves tbindex at -1 and counts as not activated.
        if (!get_RoomFrame(kind.roomid, tbindex) || tbindex < kFixedPageCount) return false;
        PageControl_Main->setCurrentIndex(tbindex);
        doUpdate_PageChged();
        return true;
    };
    if (kind.openTabFirst && activateOpen()) return;
    if (!can_OpenNewRoom()) return;
    if (!kind.openTabFirst && activateOpen()) return;
    // This has to follow the search for an open tab. A replay that is already open carries voice
    // itself, so testing earlier would show the message instead of bringing that replay to the
    // front.
    if (kind.voice && Is_HaveVoiceRm()) {
        Show_KXFMsgDlg(text("MSG_VOICERM"));
        return;
    }
    crt_RoomTab(kind.chessType, kind.roomType, kind.roomid, text(kind.captionKey));
    show_LastRoomTab();
}

void TZKMForm::dotrs_CrtRecoreViewRoom() {
    crt_LocalRoom({-100, kChessTypeGo, Room::kRmGoLessonReplay, "USPOS_RMVDLK", true, false});
}

void TZKMForm::dotrs_CrtCChsRecoreViewRoom() {
    crt_LocalRoom({-200, kChessTypeCChess, Room::kRmCChsLessonReplay, "USPOS_RMVDLK", true, false});
}

void TZKMForm::dotrs_CrtIChsRecoreViewRoom() {
    crt_LocalRoom({-300, kChessTypeIChess, Room::kRmIChsLessonReplay, "USPOS_RMVDLK", true, false});
}

void TZKMForm::dotrs_CrtQPPcRm_GO() {
    crt_LocalRoom({-102, kChessTypeGo, Room::kRmRecordView, "QP_QPAPPC", false, false});
}

void TZKMForm::dotrs_CrtQPPcRm_CC() {
    crt_LocalRoom({-202, kChessTypeCChess, Room::kRmRecordView, "QP_QPAPPC", false, false});
}

void TZKMForm::dotrs_CrtQPPcRm_IC() {
    crt_LocalRoom({-302, kChessTypeIChess, Room::kRmRecordView, "QP_QPAPPC", false, false});
}

// The one local room that sets openTabFirst, so its open tab can be reached even at the tab limit.
void TZKMForm::dotrs_CrtQPPcRm_PD() {
    crt_LocalRoom({-402, kChessTypeDraughts, Room::kRmRecordView, "QP_QPAPPC", false, true});
}

void TZKMForm::dotrs_CrtSGFMakerRoom() {
    crt_LocalRoom({-101, kChessTypeGo, Room::kRmGoRecordMaker, "USPOS_RMSGFMK", false, false});
}

// ---- Closing room tabs

void TZKMForm::dotrs_CloseCurRoom(qint32 roomid, bool ntsd) {
    guardedDialogStep([&] {
        // Only server rooms have positive numbers. Closing room -102, for example, sends nothing
        // even when ntsd is true.
        if (ntsd && roomid > 0) dts_SndExtRmMsg(roomid);
        DialogAccess& access = dialogs();
        // A full-screen room is closed by deleting its window, and the tab pages are left as they
        // are. Without the return the code would go on to look for a tab of the same number.
        if (access.get_GmFullScrDlg(roomid)) {
            access.CtGmDlg_List.del_Dlg(roomid);
            return;
        }
        int tbindex = -1;
        if (!get_RoomFrame(roomid, tbindex) || tbindex < kFixedPageCount) return;
        // Freezing hides the neighbouring tab that the control would briefly select when the page
        // is removed. Each path from here reaches the matching call that thaws the drawing, so no
        // early return may be added in between.
        setDrawingFrozen(true);
        free_RoomPage(tbindex);
        PageControl_Main->setCurrentIndex(USBE_PAGE_DFTIDX);
        doUpdate_PageChged();
        setDrawingFrozen(false);
        // The hall page has no full-screen button to come back with.
        if (Is_FullScreen) opt_FullScreen();
    });
}

// The page leaves the page control at once; it is freed with its frame once
// no box of the room is open.
void TZKMForm::free_RoomPage(int page) {
    QWidget* sheet = PageControl_Main->widget(page);
    if (!sheet) return;
    // The frame has to be looked up before the page is handed over for release, since it decides
    // below who frees the sheet.
    Room* room = frameOnSheet(sheet);
    // removeTab takes the page out of the control but does not delete it, so the sheet must be
    // freed separately.
    PageControl_Main->removeTab(page);
    sheet->hide();
    // With a frame, the sheet is handed to it and freed together with it. Without one, deleteLater
    // waits for the event loop, so that handlers still running in the sheet's widgets can finish.
    if (room)
        room->release_WithContainer(sheet);
    else
        sheet->deleteLater();
}

// ---- Moves and marks from the rooms' boards

void TZKMForm::game_goStone(qint32 px, qint32 py, qint32 stcol, qint32 roomid) {
    // A stone for a room that is no longer open is dropped silently, which can happen when the
    // message was still queued as the room closed.
    int tbindex = -1;
    if (Room* room = get_RoomFrame(roomid, tbindex)) guardedDialogStep([&] { room->game_goStone(px, py, stcol); });
}

void TZKMForm::game_goMark(qint32 px, qint32 py, qint32 roomid, QChar addmark) {
    int tbindex = -1;
    if (Room* room = get_RoomFrame(roomid, tbindex)) guardedDialogStep([&] { room->game_goMark(px, py, addmark); });
}

// Returns true for a message handled here and false for others, so that the caller can pass those
// on. Leaving and closing carry the room number in lparam at full width, while the board messages
// have it in wparam.
bool TZKMForm::roomWindowMessage(quint32 msg, qintptr wparam, qintptr lparam) {
    switch (msg) {
    // Leaving and closing differ only in the flag: leaving also tells the server, closing does
    // not.
    case Room::kWmLeaveRoom: dotrs_CloseCurRoom(qint32(lparam), true); return true;
    case Room::kWmCloseRoom: dotrs_CloseCurRoom(qint32(lparam), false); return true;
    case kWmGoStone: {
        const PackedPoint p = unpackPoint(lparam);
        // The room number is read as signed 16 bits: a low word of 0xFF9C is room -100. Board
        // messages can therefore address rooms from -32768 to 32767 only.
        game_goStone(p.x, p.y, p.code, roomOfWParam(wparam));
        return true;
    }
    case kWmGoMark: {
        const PackedPoint p = unpackPoint(lparam);
        // Here the low byte is a character code: 0x41 arrives as the mark "A".
        game_goMark(p.x, p.y, roomOfWParam(wparam), QChar(p.code));
        return true;
    }
    // The parameters go on undecoded, because this message does not use the packing of the two
    // above.
    case TKXGoLookOnStudyMng::kWmStudyMark: goWatch().go_MarkDead(wparam, lparam); return true;
    default: return false;
    }
}

// ---- Bet items

void TZKMFormRoomHost::dNet_StsUs_Bet(qint32 toolid) { form_.economy().props().dNet_StsUs_Bet(toolid); }

QString TZKMFormRoomHost::get_PropsName(qint32 toolid) const { return form_.economy().props().get_PropsName(toolid); }

QString TZKMFormRoomHost::get_PropsCountStr(const QString& name, qint64 count, bool ismoney) const {
    // The props side takes the count as text, so the number is turned into plain decimal digits
    // first, without grouping.
    return form_.economy().props().get_PropsCountStr(name, QString::number(count), ismoney);
}
