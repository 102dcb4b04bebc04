/*
 * Keeps an attendee's lesson board in step with the teacher's by handing relayed actions to the
 * board manager. ini_FromState rebuilds a whole room from one state: room number and owner first,
 * then users, then the position, and last the study stones laid over it. A snapshot state is
 * bracketed by begin_Entry and end_Entry, while a newly created room sets the owner directly.
 * Resetting the board or clearing the record also empties the record lines.
 */
#include "CFrameStudyLookOn.h"

#include "client/model/TKXGoUserInfo.h"
#include "client/room/TKXPlayRoomHost.h"

TFrameStudyLookOn::TFrameStudyLookOn(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXSchoolRoomHost& sclHost,
                                     QWidget* parent)
    : TKXSclStudentRoom(host, playHost, sclHost, parent) {
    setObjectName(QStringLiteral("TFrameStudyLookOn"));
    mng_ = std::make_unique<TKXGoStudyRMLookOnMng>(Panel_Board, sclHost.resourceMix(), 19, sclHost.showServices());
    Mng_LookOn = mng_.get();
    Is_recSound_Udp = true;
}

// The capture goes with the room (the base); leaving gave the microphone back.
TFrameStudyLookOn::~TFrameStudyLookOn() = default;

// ---- set-up

void TFrameStudyLookOn::addStones(const GoStoneList& list) {
    for (const GoPointTriple& s : list) net_AddStone(s.pos_x, s.pos_y, s.st_color);
}

void TFrameStudyLookOn::addMarks(const SclMarkList& list) {
    for (const SclMark& m : list) net_AddMark(m.x, m.y, m.adchr);
}

void TFrameStudyLookOn::set_RoomNum(qint32 roomnum) {
    TKXSclStudentRoom<TKXSchoolRoomFrame>::set_RoomNum(roomnum);
    set_CanChat(!playHost().is_InForbitChatRm(roomnum));
}

void TFrameStudyLookOn::ini_FromState(const TKXSclRoomState& s) {
    // kModRecordStudy sets both flags, so such a room loads the record, goes to its move and then
    // enters study play on top.
    const bool record =
        s.boardMode == TKXGoLessonBoardMng::kModRecord || s.boardMode == TKXGoLessonBoardMng::kModRecordStudy;
    const bool study =
        s.boardMode == TKXGoLessonBoardMng::kModRecordStudy || s.boardMode == TKXGoLessonBoardMng::kModFreeStudy;
    set_RoomNum(s.roomid);
    bool ownerOnline = false;
    if (s.snapshot) {
        // Whether the owner is online is learnt here but needed by end_Entry, once users and board
        // are in place.
        ownerOnline = begin_Entry(s.ownerId, s.ownerNick, s.micUserId, s.freeDgm, s.freeHnd);
    } else {
        if (!record) net_ResetBDSize(s.boardSize);
        set_UserRoomOwner(s.ownerId);
        set_UserPortRoomOwner(s.ownerUdpPort);
    }
    set_IsSound(s.voice);
    if (!s.snapshot) add_user(host().selfUser(), true);
    add_userList(s.users, s.handUsers);
    if (s.snapshot) net_ResetBDSize(s.boardSize);
    if (record) {
        net_LoadSGFString(s.sgf);
        // A negative index stands for the start of the record, before any move.
        if (s.moveIndex < 0)
            net_GoStart();
        else
            net_GoJump(s.moveIndex);
    } else {
        addStones(s.stones);
        addMarks(s.marks);
    }
    // The mode is switched before the study stones arrive, so they land on the finished position
    // as study moves.
    if (study) {
        net_SetStudyPlay();
        addStones(s.studyStones);
        addMarks(s.studyMarks);
    }
    if (s.snapshot) end_Entry(ownerOnline, s.waitSeconds);
}

void TFrameStudyLookOn::set_UserRoomOwner(const QString& usid) {
    UsId_Owner = usid;
    // If the owner is not found, the address and the owner's line stay as they were; the id alone
    // changes.
    if (const TKXGoUserInfo* owner = host().get_UserInfo_InAll(usid)) {
        USIP_RMOWNER = owner->user_ip;
        set_ShowUsRmOwnerInfo(owner);
    }
}

// ---- board

void TFrameStudyLookOn::net_ResetBDSize(qint32 bdsz) {
    Mng_LookOn->clear_RMBoard(false);
    Mng_LookOn->game_resetRoad(bdsz);
    clear_RecordLines();
}

void TFrameStudyLookOn::net_LoadSGFString(const QString& sgfstring) {
    Mng_LookOn->load_SGFString(sgfstring);
    show_SGFInfo();
}

// Unlike net_ResetBDSize, this makes no game_resetRoad call.
void TFrameStudyLookOn::net_ClrSGF() {
    Mng_LookOn->clear_RMBoard(false);
    clear_RecordLines();
}
