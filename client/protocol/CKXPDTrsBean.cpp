/*
 * Connects the server's draughts messages with the open room tabs and the hall. A receiver looks
 * up its room by number through the room host and passes the message on, so a message for a room
 * that is not open is dropped. A message that opens a room asks the host for a tab and then fills
 * it. Senders turn their arguments into a list of texts and hand it to sendTrs under a transaction
 * number. An application runs across several messages: the answer, then the game type, then the
 * room. Without a host the receivers do nothing, while the senders do not depend on it.
 */
#include "CKXPDTrsBean.h"
#include "MessageParams.h"

#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGOGameRuleInfo.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/model/GameTypes.h"

namespace {

// Transaction numbers passed to sendTrs. 40001 and 40018 belong to the same series but are public
// constants of the class, because senders defined inside the header use them.
constexpr qint32 kTrsApplyAnswer = 40002;
constexpr qint32 kTrsGameType = 40003;
constexpr qint32 kTrsConsult = 40004;
constexpr qint32 kTrsConsultAnswer = 40005;
constexpr qint32 kTrsFirstUser = 40006;
constexpr qint32 kTrsMove = 40007;
constexpr qint32 kTrsTakeBack = 40008;
constexpr qint32 kTrsTakeBackAnswer = 40009;
constexpr qint32 kTrsDraw = 40010;
constexpr qint32 kTrsDrawAnswer = 40011;
constexpr qint32 kTrsSurrender = 40012;
constexpr qint32 kTrsTimeOut = 40013;
constexpr qint32 kTrsOwnWin = 40014;
constexpr qint32 kTrsOwnLoss = 40015;
constexpr qint32 kTrsRuleDraw = 40016;
constexpr qint32 kTrsRematch = 40017;
// The contest game has its own numbers for move, draw, time, surrender and result, so a contest
// sender must not reuse the normal ones above. There is none here for a take-back, a consultation
// or a rematch.
constexpr qint32 kTrsCntMove = 40020;
constexpr qint32 kTrsCntDraw = 40021;
constexpr qint32 kTrsCntDrawAnswer = 40022;
constexpr qint32 kTrsCntTimeOut = 40023;
constexpr qint32 kTrsCntSurrender = 40024;
constexpr qint32 kTrsCntOwnLoss = 40025;
constexpr qint32 kTrsCntOwnWin = 40026;
constexpr qint32 kTrsCntRuleDraw = 40027;
constexpr qint32 kTrsAwayTimeOut = 2150;

// Types 2 and 3 are both normal rooms for isNormalRoom, but is_HaveGmRoomPlaying looks at 2 and
// 20, so a room of type 3 does not count as a game being played.
constexpr qint32 kRoomNormalPlay = 2;
constexpr qint32 kRoomNormalOther = 3;
constexpr qint32 kRoomContest = 20;
// Compared with gmstus of a contest room entry; any other status keeps the room from being opened
// in full screen.
constexpr qint32 kGameRunning = 3;

// Answers to an application.
constexpr qint32 kAnswerAccept = 0;
// These numbers are sent to the applicant and also index the text table in dRec_NGm_ApplyGmRst, so
// a changed or added value needs the matching place there.
constexpr qint32 kAnswerRefuse = 1;
constexpr qint32 kAnswerNone = 2;
constexpr qint32 kAnswerTooManyRooms = 3;
// 4 has no name here, and its place in the text table is null.
constexpr qint32 kAnswerBusy = 5;

constexpr char kColourNotice[] = "#b10006";
constexpr char kColourAccepted[] = "#165208";

// The room types are compared after the chess type, because the host's frames can belong to other
// games too.
bool isNormalRoom(const TKXGoFrameTarget& f) {
    return f.get_ChessType() == kChessTypeDraughts &&
           (f.get_RoomType() == kRoomNormalPlay || f.get_RoomType() == kRoomNormalOther);
}

bool isContestRoom(const TKXGoFrameTarget& f) {
    return f.get_ChessType() == kChessTypeDraughts && f.get_RoomType() == kRoomContest;
}

}  // namespace

// ---- rooms ----

TKXPDRoomFrameTarget* TKXPDTrsBean::draughtsFrame(qint32 roomid) const {
    // Finds a draughts room of either kind, normal or contest. The result is null without a host,
    // for an unknown number, for a room of another game or for a frame that is no draughts room,
    // so callers need a single null test.
    if (!host_) return nullptr;
    TKXGoFrameTarget* f = host_->get_RoomFrame(roomid);
    if (!f || !(isNormalRoom(*f) || isContestRoom(*f))) return nullptr;
    return dynamic_cast<TKXPDRoomFrameTarget*>(f);
}

// Walks through the tabs instead of asking for the number directly, so a frame with the same
// number but of another kind is passed over. The first frame that fits decides: if the cast fails,
// the result is null and the search ends.
TKXPDNmGmRoomTarget* TKXPDTrsBean::get_PDNmGmPlayRm(qint32 roomid) {
    if (!host_) return nullptr;
    for (TKXGoFrameTarget* f : host_->get_RoomTabFrames())
        if (f && f->get_RoomNum() == roomid && isNormalRoom(*f)) return dynamic_cast<TKXPDNmGmRoomTarget*>(f);
    return nullptr;
}

// Asks the host for the number and then checks the kind. A normal room with this number gives
// null, which keeps contest messages out of normal rooms.
TKXPDCntGmRoomTarget* TKXPDTrsBean::get_PDZKCntGmRm(qint32 roomid) {
    if (!host_) return nullptr;
    TKXGoFrameTarget* f = host_->get_RoomFrame(roomid);
    return f && isContestRoom(*f) ? dynamic_cast<TKXPDCntGmRoomTarget*>(f) : nullptr;
}

// True as soon as one draughts room of type 2 or 20 reports that the user plays in it; rooms where
// the user just watches do not count.
bool TKXPDTrsBean::is_HaveGmRoomPlaying() const {
    if (!host_) return false;
    for (TKXGoFrameTarget* f : host_->get_RoomTabFrames()) {
        if (!f || f->get_ChessType() != kChessTypeDraughts) continue;
        if (f->get_RoomType() != kRoomNormalPlay && f->get_RoomType() != kRoomContest) continue;
        const auto* room = dynamic_cast<const TKXPDRoomFrameTarget*>(f);
        if (room && room->is_SelfPlayGming()) return true;
    }
    return false;
}

// Without a host this is false for every id. The receivers that use it as a filter still do
// nothing then, because their room lookup gives null as well.
bool TKXPDTrsBean::isSelf(const QString& usid) const { return host_ && usid == host_->selfUserId(); }

// Needs a host; the callers test for it. Null means that the tab was open already and has been
// activated, or that the host opened none. Callers must stop on null, so a room that is already
// open is not set up a second time.
TKXPDNmGmRoomTarget* TKXPDTrsBean::newRoomTab(qint32 rmid) {
    // The lookup is not narrowed to draughts: whichever frame has this number is activated, and no
    // second tab is opened for it.
    if (TKXGoFrameTarget* f = host_->get_RoomFrame(rmid)) {
        host_->activateRoomTab(f);
        return nullptr;
    }
    return host_->openNormalRoomTab(rmid);
}

// Uses host_ without a test, so callers check it first.
void TKXPDTrsBean::hallNotice(const QString& text, const char* colour) {
    host_->add_HallInfo(TKXGoUtils::get_HtmlSystemInfoString(text, QLatin1String(colour)), true);
}

// ---- applications ----

void TKXPDTrsBean::dRec_NGm_ApplyGm(const QString& userid) {
    // Decides on an application in a fixed order: invitations switched off gives 1, a user for
    // whom user_IsInPS holds gives 2, a running game gives 5. The user is asked after these tests,
    // so none of the three cases opens a box.
    if (!host_) return;
    if (!host_->acceptsInvitations()) {
        dSnd_NGm_ApplyGmRst(kAnswerRefuse, userid);
        return;
    }
    if (host_->user_IsInPS(userid)) {
        // The applicant gets the same answer as for an unanswered box, followed by the command
        // ps_04.
        dSnd_NGm_ApplyGmRst(kAnswerNone, userid);
        host_->do_SendUsCmd(userid, QStringLiteral("ps_04"));
        return;
    }
    if (host_->isBusyWithGame()) {
        dSnd_NGm_ApplyGmRst(kAnswerBusy, userid);
        return;
    }
    const TKXGoUserInfo* user = host_->get_UserInfo_InAll(userid);
    // An applicant the host does not know gets no answer. This return comes before
    // setApplying(true), so there is no flag to take back.
    if (!user) return;
    // Only copies are kept: the hall may drop the user while the box is open.
    const QString nick = user->user_nickname;
    // Marks that an application is being handled until the last line of the method. There is no
    // return in between; a new early exit has to clear the flag, or it stays set.
    host_->setApplying(true);
    // Builds nickname, opening bracket, level, wins, losses, closing bracket and request. With 12
    // wins and 3 losses the bracket holds the level, a space, 12 and the word for wins, a space, 3
    // and the word for losses.
    const QString description = nick + QStringLiteral("（") + TKXGoUserInfo::getUserPDLevelString(user->us_pd_level) +
                                QStringLiteral(" ") + num(user->us_pd_wins) +
                                texts_.text(QStringLiteral("USER_WINCT")) + QStringLiteral(" ") +
                                num(user->us_pd_fails) + texts_.text(QStringLiteral("USER_FAILCT")) +
                                QStringLiteral("）") + texts_.text(QStringLiteral("MSG_GAMEAPPLY"));
    hallNotice(platform::fillPlaceholders(texts_.text(QStringLiteral("GAME_APPGMALL")),
                                          {nick, texts_.text(QStringLiteral("CAP_CPPD"))}),
               kColourNotice);
    // Stays at 2 when the main window is not visible: no box is shown, but the applicant still
    // gets an answer.
    qint32 answer = kAnswerNone;
    if (host_->isMainWindowVisible()) {
        const qint32 choice = host_->showInvitation({userid, description});
        // Choice 1 becomes answer 0 and choice 2 becomes answer 1. Any other result, such as 0,
        // becomes 2.
        answer = choice == 1 ? kAnswerAccept : choice == 2 ? kAnswerRefuse : kAnswerNone;
    }
    if (answer == kAnswerAccept) {
        // Acceptance is taken back when no further room can be created, so the applicant reads 3
        // instead of 0. The automatic applications are stopped in both cases, since the user did
        // accept.
        if (!host_->can_CrtPlayRoom()) answer = kAnswerTooManyRooms;
        host_->auto_AppGmStop();
    }
    dSnd_NGm_ApplyGmRst(answer, userid);
    host_->setApplying(false);
}

// Second step on the applicant's side. A refusal of whatever kind shows a notice and lets the
// automatic applications go on; an acceptance stops them, settles the game type and sends it to
// the other user.
void TKXPDTrsBean::dRec_NGm_ApplyGmRst(qint32 rst, const QString& usid, bool candblv) {
    if (!host_) return;
    const TKXGoUserInfo* user = host_->get_UserInfo_InAll(usid);
    if (!user) return;
    // Nickname and score are taken out here, so the user object is no longer needed when
    // chooseGameType runs.
    const QString nick = user->user_nickname;
    const qint32 score = user->usScore_PD;
    // The place in the table is the answer number: 3 gives MSG_OTHERROOMOVERFLOW, 4 gives null and
    // 5 gives MSG_USERBEENAPPING.
    static const char* const keys[] = {
        "MSG_GAMEAPPLYOK", "MSG_GAMEAPPLYREFUSE", "MSG_GAMEAPPLYOVERTIME", "MSG_OTHERROOMOVERFLOW",
        nullptr,           "MSG_USERBEENAPPING"};
    // The table has six places, so 0 to 5 are looked up, while -1 or 6 gives null. For a null key
    // the notice is the nickname and a space.
    const char* key = rst >= 0 && rst < qint32(std::size(keys)) ? keys[rst] : nullptr;
    const QString notice = nick + QStringLiteral(" ") + (key ? texts_.text(QLatin1String(key)) : QString());
    if (rst != kAnswerAccept) {
        hallNotice(notice, kColourNotice);
        host_->auto_AppGmContinue();
        return;
    }
    host_->auto_AppGmStop();
    hallNotice(notice, kColourAccepted);
    // The user is asked for the game type if candblv is set; otherwise the game is friendly
    // without a question.
    const qint32 gmtype = candblv ? host_->chooseGameType(nick, score) : kGameKindFriendly;
    dSnd_NGm_GmTypeRst(gmtype, usid);
}

// ---- normal game rooms ----

void TKXPDTrsBean::doTs_NGm_CrtNewRm(qint32 rmid, qint32 gmtype, const QString& rmownusid, const QString& rmchgusid) {
    if (!host_) return;
    // Null leaves the open tab as it is: ini_RmInfo runs for a new tab and not for one that
    // already holds a room.
    if (TKXPDNmGmRoomTarget* room = newRoomTab(rmid)) {
        host_->activateRoomTab(room);
        room->ini_RmInfo(rmid, gmtype, rmownusid, rmchgusid);
    }
}

void TKXPDTrsBean::dRec_NGm_GmTypeRst(qint32 rmid, qint32 gmtype, const QString& rmownusid, const QString& rmchgusid) {
    if (!host_) return;
    doTs_NGm_CrtNewRm(rmid, gmtype, rmownusid, rmchgusid);
    // Runs after the room call whether or not a new tab was opened, with the same arguments as at
    // the start of an own game in dRec_NGm_GmStart.
    host_->dts_NmGmRdyOrCnl(kChessTypeDraughts, false, true);
}

void TKXPDTrsBean::dRec_NGm_CrtNRm(qint32 rnum) {
    if (!host_) return;
    // An open room is looked for before the room limit is tested, so it can still be brought to
    // the front when no new room may be opened.
    if (TKXGoFrameTarget* f = host_->get_RoomFrame(rnum)) {
        host_->activateRoomTab(f);
        return;
    }
    if (!host_->can_OpenNewRoom()) return;
    TKXPDNmGmRoomTarget* room = host_->openNormalRoomTab(rnum);
    if (!room) return;
    // Later messages find the room by comparing get_RoomNum, so the number has to be set before
    // any of them arrives.
    room->set_RoomNum(rnum);
    room->set_RdyBtns(true, true, true);
    host_->activateRoomTab(room);
}

void TKXPDTrsBean::dRec_NGm_CToRm(qint32 rmid, qint32 rmstus, const QString& ownusid, const QString& chgusid,
                                  const QString& adusid, const QString& fstusnk, qint32 fstuslev,
                                  const QString& sctusnk, qint32 sctuslev, bool ownisfst, qint32 fstuslftm,
                                  qint32 sctuslftm, qint32 stdyidx, const QString& ovrst,
                                  const draughts::TKXPDGmRuleIf& gmruif, const QStringList& rmuslist,
                                  const QStringList& gmstrec, const QStringList& studyrec) {
    if (!host_) return;
    TKXPDNmGmRoomTarget* room = newRoomTab(rmid);
    if (!room) return;
    // The room gets its whole state, with players, clocks, result, rules and move record, before
    // the tab is activated.
    room->ini_RmInfo_InGmOrNt(rmid, rmstus, ownusid, chgusid, adusid, fstusnk, fstuslev, sctusnk, sctuslev, ownisfst,
                              fstuslftm, sctuslftm, stdyidx, ovrst, gmruif, rmuslist, gmstrec, studyrec);
    host_->activateRoomTab(room);
}

void TKXPDTrsBean::dRec_NGm_BkToGmSelf(qint32 rmid, qint32 wtlftm, qint32 bklftm, const QString& ownerid,
                                       const QString& rivalid, bool owniswt, qint32 regrmct, qint32 stdcut,
                                       const draughts::TKXPDGmRuleIf& gmruif, const QStringList& strec,
                                       const QStringList& uslist) {
    if (!host_) return;
    TKXPDNmGmRoomTarget* room = newRoomTab(rmid);
    if (!room) return;
    // The variant for the user's own return to a game: it carries both clocks and the record. The
    // return of somebody else arrives in dRec_NGm_BkToGmOther and changes a room that is already
    // open.
    room->ini_RmInfo_DsNtBack(rmid, wtlftm, bklftm, ownerid, rivalid, owniswt, regrmct, stdcut, gmruif, strec, uslist);
    host_->activateRoomTab(room);
}

void TKXPDTrsBean::dRec_NGm_Consult(const TKXZKNGmConsule& ngmcsobj) {
    // Uses draughtsFrame and so reaches contest rooms too, unlike the game messages below, which
    // accept normal rooms.
    if (TKXPDRoomFrameTarget* room = draughtsFrame(ngmcsobj.rmid)) room->dNtRec_NGm_Consult(ngmcsobj);
}

void TKXPDTrsBean::dRec_NGm_ConsultRst(qint32 ctrst, qint32 rmid) {
    if (TKXPDRoomFrameTarget* room = draughtsFrame(rmid)) room->dNtRec_NGm_ConsultRst(ctrst);
}

void TKXPDTrsBean::dRec_NGm_GmStart(qint32 rmid, const QString& fstusid, const QString& sctusid,
                                    const TKXZKNGmConsule& ngmcsobj) {
    TKXPDNmGmRoomTarget* room = get_PDNmGmPlayRm(rmid);
    if (!room) return;
    room->doGm_Start(fstusid, sctusid, ngmcsobj);
    // The host is told when the user is one of the two players; for a watched game the room alone
    // is started. A room was found above, so host_ is not null here.
    if (isSelf(fstusid) || isSelf(sctusid)) host_->dts_NmGmRdyOrCnl(kChessTypeDraughts, false, true);
}

void TKXPDTrsBean::dRec_NGm_GmMvStn(qint32 rmid, const QString& usid, qint32 rmtm, const QString& mvpdnstr) {
    // Moves under the own user id are dropped, because doGm_GoStn_Other is meant for the moves of
    // others. Note that the room takes the move text first and the remaining time second.
    if (isSelf(usid)) return;
    if (TKXPDNmGmRoomTarget* room = get_PDNmGmPlayRm(rmid)) room->doGm_GoStn_Other(mvpdnstr, rmtm);
}

void TKXPDTrsBean::dRec_NGm_RBackApplay(qint32 rmid, const QString& appusid) {
    if (isSelf(appusid)) return;
    if (TKXPDNmGmRoomTarget* room = get_PDNmGmPlayRm(rmid)) room->doGm_RegSt_RecAp(appusid);
}

void TKXPDTrsBean::dRec_NGm_RBackRst(qint32 rmid, const QString& usid, bool isagree) {
    // An answer given by the user is skipped here, whereas dRec_NGm_EquRst passes on the draw
    // answer of either side.
    if (isSelf(usid)) return;
    if (TKXPDNmGmRoomTarget* room = get_PDNmGmPlayRm(rmid)) room->doGm_RegSt_RecRst(usid, isagree);
}

void TKXPDTrsBean::dRec_NGm_EquApplay(qint32 rmid, const QString& appusid) {
    if (isSelf(appusid)) return;
    if (TKXPDNmGmRoomTarget* room = get_PDNmGmPlayRm(rmid)) room->doGm_GmToEq_RecAp(appusid);
}

void TKXPDTrsBean::dRec_NGm_EquRst(qint32 rmid, const QString& usid, bool isagree) {
    if (TKXPDNmGmRoomTarget* room = get_PDNmGmPlayRm(rmid)) room->doGm_GmToEq_RecRst(usid, isagree);
}

void TKXPDTrsBean::dRec_NGm_GmOver(qint32 rmid, const QString& requsid, const QString& ovrst) {
    if (TKXPDNmGmRoomTarget* room = get_PDNmGmPlayRm(rmid)) room->doGm_Over(requsid, ovrst);
}

void TKXPDTrsBean::dRec_NGm_ReGmNo(qint32 rmid, const QString& usid, bool isagree) {
    // An agreement needs no action in the room, so just the refusal is passed on.
    if (isagree) return;
    if (TKXPDNmGmRoomTarget* room = get_PDNmGmPlayRm(rmid)) room->doNt_Rec_ReGmNo(usid);
}

void TKXPDTrsBean::dRec_NGm_BkToGmOther(qint32 rmid, const QString& usid, bool us1isdcnet, bool us2isdcnet,
                                        qint32 us1lftm, qint32 us2lftm, qint32 us1dsct, qint32 us2dsct, qint32 actvus) {
    if (TKXPDNmGmRoomTarget* room = get_PDNmGmPlayRm(rmid))
        room->dts_GmUsComBack(usid, us1isdcnet, us2isdcnet, us1lftm, us2lftm, us1dsct, us2dsct, actvus);
}

void TKXPDTrsBean::dRec_NGm_ReGmQry(qint32 rmid, const QString& fstusid, qint32) {
    // Asks whether to play again and sends the answer back. A found room implies a host, and the
    // room is not used again after the box, just its number.
    TKXPDNmGmRoomTarget* room = get_PDNmGmPlayRm(rmid);
    if (!room) return;
    // For room 12 the caption is the text of MSG_REGM, then an opening bracket, 12, the text of
    // USPOS_GMRMNMICHS and a closing bracket.
    const QString caption = texts_.text(QStringLiteral("MSG_REGM")) + QStringLiteral("( ") + num(rmid) +
                            QStringLiteral(" ") + texts_.text(QStringLiteral("USPOS_GMRMNMICHS")) +
                            QStringLiteral(" )");
    // Compares the proposed first player with the present one, so the question tells whether the
    // sides stay the same or are exchanged.
    const QString text = texts_.text(fstusid == room->firstUserId() ? QStringLiteral("MSG_REGM_BWSAME")
                                                                    : QStringLiteral("MSG_REGM_BWTRS"));
    // Result 1 counts as agreement; closing the box in another way sends a refusal.
    dSnd_NGm_ReGmQry(rmid, host_->askQuestion(caption, text) == 1);
}

void TKXPDTrsBean::dts_PDGMRMNtMngResult(qint32 rmid, qint32 resid) {
    TKXPDNmGmRoomTarget* room = get_PDNmGmPlayRm(rmid);
    if (!room) return;
    // Ends the game with an empty user id. Number 3 gives SJT and 1 gives WJ+; every other number,
    // also an unexpected one, gives WJ-.
    room->doGm_Over(QString(), resid == 3   ? QStringLiteral("SJT")
                               : resid == 1 ? QStringLiteral("WJ+")
                                            : QStringLiteral("WJ-"));
}

// ---- contest game rooms ----

TKXPDCntGmRoomTarget* TKXPDTrsBean::contestRoom(qint32 rmid, const QString& cntid, const QString& gmid,
                                                const QString& us1id, const QString& us2id, bool running, bool showNow,
                                                bool& fullscreen) {
    // Needs a host. The order of the tests matters: contestWantsFullScreen is asked just for a
    // running game in which the user plays, so a watched room stays out of full screen.
    fullscreen = (isSelf(us1id) || isSelf(us2id)) && running && host_->contestWantsFullScreen(cntid, gmid);
    return host_->openContestRoom(rmid, gmid, fullscreen, showNow);
}

void TKXPDTrsBean::dRec_ZKPDGm_CmStRm(const TKXPDCntGmRoomEntry& entry) {
    if (!host_) return;
    bool fullscreen = false;
    // The status decides whether the game counts as running. The room is filled from the entry
    // before showContestRoom, so it is not shown there without its data.
    TKXPDCntGmRoomTarget* room = contestRoom(entry.rmid, entry.cntid, entry.gmid, entry.us1id, entry.us2id,
                                             entry.gmstus == kGameRunning, false, fullscreen);
    if (!room) return;
    room->dts_RecIniGmPlayRm(entry);
    host_->showContestRoom(room);
}

void TKXPDTrsBean::dRec_ZKPDGm_GmRmNotSt(const TKXPDCntGmRoomNotStarted& entry) {
    if (!host_) return;
    bool fullscreen = false;
    TKXPDCntGmRoomTarget* room =
        contestRoom(entry.rmid, entry.cntid, entry.gmid, entry.us1id, entry.us2id, true, entry.isneedag, fullscreen);
    if (!room) return;
    room->dts_RecIniGmNotRm(entry);
    host_->showContestRoom(room);
}

void TKXPDTrsBean::dRec_ZKPDGm_GmMvStn(qint32 rmid, const QString& usid, qint32 rmtm, const QString& mvpdnstr) {
    if (isSelf(usid)) return;
    if (TKXPDCntGmRoomTarget* room = get_PDZKCntGmRm(rmid)) room->doGm_GoStn_Other(mvpdnstr, rmtm);
}

void TKXPDTrsBean::dRec_ZKPDGm_EquApplay(qint32 rmid, const QString& appusid) {
    if (isSelf(appusid)) return;
    if (TKXPDCntGmRoomTarget* room = get_PDZKCntGmRm(rmid)) room->doGm_GmToEq_RecAp(appusid);
}

void TKXPDTrsBean::dRec_ZKPDGm_EquRst(qint32 rmid, const QString& usid, bool isagree) {
    if (TKXPDCntGmRoomTarget* room = get_PDZKCntGmRm(rmid)) room->doGm_GmToEq_RecRst(usid, isagree);
}

void TKXPDTrsBean::dRec_ZKPDGm_GmOver(qint32 rmid, qint32 winner, const QString& ovrst) {
    // The winner comes as a number here, while the normal game passes a user id to doGm_Over.
    if (TKXPDCntGmRoomTarget* room = get_PDZKCntGmRm(rmid)) room->doGm_Over(winner, ovrst);
}

void TKXPDTrsBean::dRec_ZKPDGm_GmUsCmBk(qint32 rmid, const QString& usid, bool us1isdcnet, bool us2isdcnet,
                                        qint32 us1lftm, qint32 us2lftm, qint32 us1dsct, qint32 us2dsct, qint32 actvus) {
    if (TKXPDCntGmRoomTarget* room = get_PDZKCntGmRm(rmid))
        room->dts_GmUsComBack(usid, us1isdcnet, us2isdcnet, us1lftm, us2lftm, us1dsct, us2dsct, actvus);
}

// ---- from the main window ----

void TKXPDTrsBean::dotrs_ShowChatMsg(qint32 roomid, const QString& userid, const QString& msg) {
    // Negative numbers stand for chats outside the rooms, such as the hall chat, so they never
    // reach a room lookup.
    if (roomid < 0 || !host_) return;
    TKXPDRoomFrameTarget* room = draughtsFrame(roomid);
    if (!room) return;
    // A contest room gets the raw user id and text; any other draughts room gets a line already
    // put together by the host.
    if (auto* contest = dynamic_cast<TKXPDCntGmRoomTarget*>(room))
        contest->dts_RecChatMsg(userid, msg);
    else
        room->add_ChatMsg(host_->get_ShowChatMsg_New(userid, msg, kChessTypeDraughts));
}

void TKXPDTrsBean::dts_RecSmcDgm(qint32 rmid, const TKXOrvanSmcDgm& sminfo) {
    if (rmid < 0) return;
    if (TKXPDRoomFrameTarget* room = draughtsFrame(rmid)) room->rec_UsScmDgm(sminfo);
}

void TKXPDTrsBean::dRec_PDGm_NDisConnect(qint32 rmid, const QString& usid, const QString& usnick) {
    // Holds back exceptions derived from std::exception, so a failing room does not disturb the
    // caller; others pass through.
    try {
        if (TKXPDRoomFrameTarget* room = draughtsFrame(rmid)) room->dts_SOneDisConnect(usid, usnick);
    } catch (const std::exception&) {
        // A room that fails here keeps its state; the next message updates it.
    }
}

// ---- senders ----

void TKXPDTrsBean::sendRoom(qint32 trsid, qint32 rmid) { sendTrs(trsid, {num(rmid)}); }

void TKXPDTrsBean::sendRoomFlag(qint32 trsid, qint32 rmid, bool value) { sendTrs(trsid, {num(rmid), flag(value)}); }

void TKXPDTrsBean::sendMove(qint32 trsid, qint32 rmid, const QString& usid, qint32 rmtm, const QString& mvpdnstr) {
    // The order is room, user, remaining time, move, for the normal and the contest game alike.
    sendTrs(trsid, {num(rmid), usid, num(rmtm), mvpdnstr});
}

// The answer comes before the user id; dSnd_NGm_ConsultRst likewise puts it before the room,
// whereas sendRoomFlag puts the room first.
void TKXPDTrsBean::dSnd_NGm_ApplyGmRst(qint32 rst, const QString& usid) { sendTrs(kTrsApplyAnswer, {num(rst), usid}); }

void TKXPDTrsBean::dSnd_NGm_GmTypeRst(qint32 gmtype, const QString& usid) {
    sendTrs(kTrsGameType, {num(gmtype), usid});
}

void TKXPDTrsBean::dSnd_NGm_Consult(const TKXZKNGmConsule& c) {
    // Fourteen values whose meaning lies in their position alone, so a reordered or inserted one
    // shifts those behind it.
    sendTrs(kTrsConsult, {num(c.rmid), num(c.gmtype), num(c.reg_count), num(c.stone_col), num(c.chs_go_rutype),
                          num(c.chs_go_bdsize), num(c.chs_go_komi), num(c.chpst_count), flag(c.is_sysjudge),
                          flag(c.is_fullscreen), num(c.tm_all), num(c.tm_step), num(c.tm_sec), num(c.tm_sct)});
}

void TKXPDTrsBean::dSnd_NGm_ConsultRst(qint32 ctrst, qint32 rmid) {
    sendTrs(kTrsConsultAnswer, {num(ctrst), num(rmid)});
}
void TKXPDTrsBean::dSnd_NGm_FstUser(qint32 rmid, const QString& fstusid) {
    sendTrs(kTrsFirstUser, {num(rmid), fstusid});
}
void TKXPDTrsBean::dSnd_NGm_GmMvStn(qint32 rmid, const QString& usid, qint32 rmtm, const QString& mvpdnstr) {
    sendMove(kTrsMove, rmid, usid, rmtm, mvpdnstr);
}
void TKXPDTrsBean::dSnd_NGm_RBackApplay(qint32 rmid) { sendRoom(kTrsTakeBack, rmid); }
void TKXPDTrsBean::dSnd_NGm_RBackRst(qint32 rmid, bool isagree) { sendRoomFlag(kTrsTakeBackAnswer, rmid, isagree); }
void TKXPDTrsBean::dSnd_NGm_EquApplay(qint32 rmid) { sendRoom(kTrsDraw, rmid); }
void TKXPDTrsBean::dSnd_NGm_EquRst(qint32 rmid, bool isagree) { sendRoomFlag(kTrsDrawAnswer, rmid, isagree); }
void TKXPDTrsBean::dSnd_NGm_Surnd(qint32 rmid) { sendRoom(kTrsSurrender, rmid); }
void TKXPDTrsBean::dSnd_NGm_TmOVF(qint32 rmid) { sendRoom(kTrsTimeOut, rmid); }
void TKXPDTrsBean::dSnd_NGm_SfWin(qint32 rmid) { sendRoom(kTrsOwnWin, rmid); }
// Goes out as the own loss, the counterpart of dSnd_NGm_SfWin; a draw by the rules has its own
// number in dSnd_NGm_SysRuEql.
void TKXPDTrsBean::dSnd_NGm_RuleOVF(qint32 rmid) { sendRoom(kTrsOwnLoss, rmid); }
void TKXPDTrsBean::dSnd_NGm_SysRuEql(qint32 rmid) { sendRoom(kTrsRuleDraw, rmid); }
void TKXPDTrsBean::dSnd_NGm_ReGmQry(qint32 rmid, bool isagree) { sendRoomFlag(kTrsRematch, rmid, isagree); }
void TKXPDTrsBean::dSnd_NGm_AppUsDisconTmFlow(qint32 roomid) { sendRoom(kTrsAwayTimeOut, roomid); }
void TKXPDTrsBean::dSnd_ZKPDGm_GmMvStn(qint32 rmid, const QString& usid, qint32 rmtm, const QString& mvpdnstr) {
    sendMove(kTrsCntMove, rmid, usid, rmtm, mvpdnstr);
}
void TKXPDTrsBean::dSnd_ZKPDGm_EquApplay(qint32 rmid) { sendRoom(kTrsCntDraw, rmid); }
void TKXPDTrsBean::dSnd_ZKPDGm_EquRst(qint32 rmid, bool isagree) { sendRoomFlag(kTrsCntDrawAnswer, rmid, isagree); }
void TKXPDTrsBean::dSnd_ZKPDGm_TmOVF(qint32 rmid) { sendRoom(kTrsCntTimeOut, rmid); }
void TKXPDTrsBean::dSnd_ZKPDGm_Surnd(qint32 rmid) { sendRoom(kTrsCntSurrender, rmid); }
void TKXPDTrsBean::dSnd_ZKPDGm_RuleOVF(qint32 rmid) { sendRoom(kTrsCntOwnLoss, rmid); }
void TKXPDTrsBean::dSnd_ZKPDGm_SfWin(qint32 rmid) { sendRoom(kTrsCntOwnWin, rmid); }
void TKXPDTrsBean::dSnd_ZKPDGm_SysRuEql(qint32 rmid) { sendRoom(kTrsCntRuleDraw, rmid); }
