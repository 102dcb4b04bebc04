#include "CFrameStudyLookOn.h"

#include "TKXSchoolRoomHost.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/controls/WebPane.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/room/TKXPlayRoomHost.h"
#include "platform/LanguageTexts.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int kCountdownMs = 1000;
constexpr qint32 kOpeMicBack = 4;
}  // namespace

TFrameStudyLookOn::TFrameStudyLookOn(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXSchoolRoomHost& sclHost,
                                     QWidget* parent)
    : TKXSchoolRoomFrame(host, playHost, sclHost, parent) {
    setObjectName(QStringLiteral("TFrameStudyLookOn"));
    mng_ = std::make_unique<TKXGoStudyRMLookOnMng>(Panel_Board, sclHost.resourceMix(), 19, sclHost.showServices());
    Mng_LookOn = mng_.get();
    Is_recSound_Udp = true;
    Label_UsRmOwner->setText(text("MSG_USRMOWNEREXIT"));
    TabSht_Info->setObjectName(QStringLiteral("TbSht_RmInfo"));
    PageControl_Right->setTabText(0, text("CAP_RMINFOHINT"));
    TabSht_Record->setObjectName(QStringLiteral("TbSht_QPInfo"));
    crt_UserMenu(TKXSclUserMenu::Kind::Attendee);
    SBtn_SdSet_PHand = sclButton(Panel_SdSet, "SBtn_SdSet_PHand", text("SCM_PHAND"), false);
    SBtn_SdSet_PHand->setCheckable(true);
    SBtn_SdSet_Renp = sclButton(Panel_SdSet, "SBtn_SdSet_Renp", text("SCM_RTMIC"), false);
    add_SdSetButton(SBtn_SdSet_PHand);
    add_SdSetButton(SBtn_SdSet_Renp);
    connect(SBtn_SdSet_PHand, &QPushButton::clicked, this, [this] { dNet_Snd_ACHnd(!ownHand_); });
    connect(SBtn_SdSet_Renp, &QPushButton::clicked, this, [this] { SBtn_SdSet_RenpClick(); });
    STmS_OwDisNet = new QLabel(WB_RmOwnerMsg);
    STmS_OwDisNet->setObjectName(QStringLiteral("STmS_OwDisNet"));
    STmS_OwDisNet->setStyleSheet(QStringLiteral("QLabel { color: white; background: #9f0000; font-weight: bold;"
                                                " padding: 2px 6px; }"));
    STmS_OwDisNet->hide();
    Timer_OwDsNet = new QTimer(this);
    Timer_OwDsNet->setInterval(kCountdownMs);
    connect(Timer_OwDsNet, &QTimer::timeout, this, [this] { Timer_OwDsNetTimer(); });
}

// The capture goes with the room (the base); leaving gave the microphone back.
TFrameStudyLookOn::~TFrameStudyLookOn() = default;

// While holding the microphone, it goes back to the teacher.
void TFrameStudyLookOn::release_Mic() {
    if (!isSelf(Usid_Mic) || !is_Capturing()) return;
    sclHost().doSnd_Scl_UsrRtMic(get_RoomNum());
    Usid_Mic = UsId_Owner;
    close_Capture();
}

// ---- set-up

void TFrameStudyLookOn::addStones(const GoStoneList& list) {
    for (const GoPointTriple& s : list) net_AddStone(s.pos_x, s.pos_y, s.st_color);
}

void TFrameStudyLookOn::addMarks(const SclMarkList& list) {
    for (const SclMark& m : list) net_AddMark(m.x, m.y, m.adchr);
}

void TFrameStudyLookOn::ini_FromState(const TKXSclRoomState& s) {
    const bool record = s.boardMode == TKXGoLessonBoardMng::kModRecord ||
                        s.boardMode == TKXGoLessonBoardMng::kModRecordStudy;
    const bool study = s.boardMode == TKXGoLessonBoardMng::kModRecordStudy ||
                       s.boardMode == TKXGoLessonBoardMng::kModFreeStudy;
    set_RoomNum(s.roomid);
    bool ownerOnline = false;
    if (s.snapshot) {
        UsId_Owner = s.ownerId;
        UsNick_Owner = s.ownerNick;
        Usid_Mic = s.micUserId;
        Is_SclPmDgm = s.freeDgm;
        Is_SclPmHnd = s.freeHnd;
        add_user(host().selfUser(), true);
        Is_SclWorking = !s.micUserId.isEmpty();
        if (Is_SclWorking) {
            const TKXGoUserInfo* owner = host().get_UserInfo_InAll(UsId_Owner);
            ownerOnline = owner != nullptr;
            if (owner) set_ShowUsRmOwnerInfo(owner);
        }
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
        if (s.moveIndex < 0)
            net_GoStart();
        else
            net_GoJump(s.moveIndex);
    } else {
        addStones(s.stones);
        addMarks(s.marks);
    }
    if (study) {
        net_SetStudyPlay();
        addStones(s.studyStones);
        addMarks(s.studyMarks);
    }
    if (!s.snapshot) return;
    SBtn_SdSet_Renp->setEnabled(false);
    if (Is_SclWorking && !ownerOnline) {
        dNet_SclRc_OwDisnt(s.waitSeconds);
    } else if (Is_SclWorking) {
        SBtn_SdSet_PHand->setEnabled(Is_SclPmHnd);
    } else {
        show_OwnerGone();
    }
}

void TFrameStudyLookOn::set_UserRoomOwner(const QString& usid) {
    UsId_Owner = usid;
    if (const TKXGoUserInfo* owner = host().get_UserInfo_InAll(usid)) {
        USIP_RMOWNER = owner->user_ip;
        set_ShowUsRmOwnerInfo(owner);
    }
}

void TFrameStudyLookOn::set_ShowUsRmOwnerInfo(const TKXGoUserInfo* user) {
    UsNick_Owner = user->user_nickname;
    Label_UsRmOwner->setText(text("CAP_SCLUSER") + QStringLiteral(" :  ") + user->user_nickname +
                             QStringLiteral(" ( ") + TKXGoUserInfo::getUserLevelString(user->user_level) + QStringLiteral(" )"));
}

// ---- voice and the microphone

void TFrameStudyLookOn::set_IsSound(bool issound) {
    close_Capture();
    Rm_IsSound = issound && Is_SclWorking;
    if (Rm_IsSound) {
        sclHost().open_VoiceOut();
        sclHost().send_UdpSelfId();
    } else {
        sclHost().close_VoiceOut();
    }
    show_SoundIcon(Rm_IsSound);
}

void TFrameStudyLookOn::ACMWaveIn1Data(const QByteArray& pcm) {
    if (!isSelf(Usid_Mic)) {
        close_Capture();
        return;
    }
    const QByteArray coded = sclHost().enc_Voice(pcm);
    if (!coded.isEmpty()) sclHost().doNt_Snd_SclRmSdSound(get_RoomNum(), coded);
}

void TFrameStudyLookOn::dNet_SclRc_WhoMicPw(const QString& usid, qint32 opmark) {
    const bool heldIt = isSelf(Usid_Mic);
    close_Capture();
    if (heldIt) sclHost().send_UdpSelfId();
    Usid_Mic = usid;
    if (isSelf(usid)) {
        ownHand_ = false;
        set_Hand(usid, false);
        SBtn_SdSet_PHand->setChecked(false);
        SBtn_SdSet_PHand->setEnabled(false);
        add_ChatMsg(roomNotice("SCM_PUNT9"));
        SBtn_SdSet_Renp->setEnabled(true);
        open_Capture();
        refresh_RowIcons();
        return;
    }
    if (Is_SclPmHnd) {
        SBtn_SdSet_PHand->setEnabled(true);
        SBtn_SdSet_PHand->setChecked(ownHand_);
    }
    SBtn_SdSet_Renp->setEnabled(false);
    if (const TKXGoUserInfo* user = host().get_UserInfo_InAll(usid)) {
        QString note;
        if (usid == UsId_Owner) {
            note = get_SdOpeNoteStr(opmark);
        } else {
            set_Hand(usid, false);
            note = get_SdOpeNoteStr(opmark, user->user_nickname);
        }
        if (!note.isEmpty()) add_ChatMsg(note);
    }
    refresh_RowIcons();
}

void TFrameStudyLookOn::SBtn_SdSet_RenpClick() {
    SBtn_SdSet_Renp->setEnabled(false);
    Usid_Mic = UsId_Owner;
    refresh_RowIcons();
    sclHost().doSnd_Scl_UsrRtMic(get_RoomNum());
    close_Capture();
}

// ---- hands and permissions

void TFrameStudyLookOn::dNet_Snd_ACHnd(bool raised) {
    if (!Is_SclPmHnd) {
        SBtn_SdSet_PHand->setChecked(false);
        SBtn_SdSet_PHand->setEnabled(false);
        return;
    }
    SBtn_SdSet_PHand->setChecked(raised);
    if (raised == ownHand_) return;
    ownHand_ = raised;
    sclHost().doSnd_Scl_UsDoHnd(get_RoomNum(), raised);
}

void TFrameStudyLookOn::dNet_SclRc_UsACHnd(const QString& usid, bool isahd) {
    if (!isSelf(usid) && !host().get_UserInfo_InAll(usid)) return;
    if (isSelf(usid)) ownHand_ = isahd;
    set_Hand(usid, isahd);
}

void TFrameStudyLookOn::dNet_SclRc_PmFtHnd(bool ispms) {
    Is_SclPmHnd = ispms;
    ownHand_ = false;
    clear_Hands();
    add_ChatMsg(roomNotice(ispms ? "SCM_PUNT7" : "SCM_PUNT6"));
    SBtn_SdSet_PHand->setChecked(false);
    SBtn_SdSet_PHand->setEnabled(ispms);
}

void TFrameStudyLookOn::dNet_SclRc_PmFtDgm(bool ispms) {
    Is_SclPmDgm = ispms;
    add_ChatMsg(roomNotice(ispms ? "SCM_PUNT5" : "SCM_PUNT4"));
    sclHost().set_StudyDlgCanDgm(get_RoomNum(), ispms);
}

void TFrameStudyLookOn::on_StudyDlgShown() { sclHost().set_StudyDlgCanDgm(get_RoomNum(), Is_SclPmDgm); }

// A normal manager calls no manager.
void TFrameStudyLookOn::set_UserOptMenu() {
    const TKXGoUserInfo* self = host().selfUser();
    Menu_CallMng->menuAction()->setEnabled(!self || !self->ustype_IsNormMng());
}

// ---- users and the teacher

qint32 TFrameStudyLookOn::rowStateIcon(const QString& usid) const {
    if (!UsId_Owner.isEmpty() && usid == UsId_Owner) return kIconTeacher;
    return TKXSchoolRoomFrame::rowStateIcon(usid);
}

void TFrameStudyLookOn::add_user(const TKXGoUserInfo* usinfo, bool isroom_user) {
    if (!usinfo) return;
    if (!UsId_Owner.isEmpty() && usinfo->user_id == UsId_Owner &&
        (Is_SclWorking || Timer_OwDsNet->isActive() || STmS_OwDisNet->isVisible()))
        owner_CameBack();
    TKXGoFrameInterface::add_user(usinfo, isroom_user);
    list_User(*usinfo);
}

void TFrameStudyLookOn::owner_CameBack() {
    sclHost().send_UdpSelfId();
    stop_Countdown();
    SBtn_SdSet_PHand->setEnabled(Is_SclPmHnd);
    SBtn_SdSet_PHand->setChecked(ownHand_);
    Usid_Mic = UsId_Owner;
    if (const TKXGoUserInfo* owner = host().get_UserInfo_InAll(UsId_Owner)) set_ShowUsRmOwnerInfo(owner);
}

void TFrameStudyLookOn::del_user(const QString& userid) {
    TKXGoFrameInterface::del_user(userid);
    unlist_User(userid);
    if (!UsId_Owner.isEmpty() && userid == UsId_Owner) {
        add_ChatMsg(roomNotice("MSG_USRMOWNEREXIT"));
        show_OwnerGone();
    } else if (userid == Usid_Mic) {
        dNet_SclRc_WhoMicPw(UsId_Owner, kOpeMicBack);
    }
}

// No lesson: no teacher, no voice, no hands, diagrams allowed.
void TFrameStudyLookOn::show_OwnerGone() {
    Label_UsRmOwner->setText(text("MSG_USRMOWNEREXIT"));
    UsId_Owner.clear();
    Is_SclWorking = false;
    set_IsSound(false);
    SBtn_SdSet_Renp->setEnabled(false);
    SBtn_SdSet_PHand->setEnabled(false);
    SBtn_SdSet_PHand->setChecked(false);
    Usid_Mic.clear();
    stop_Countdown();
    ownHand_ = false;
    clear_Hands();
    Is_SclPmHnd = false;
    dNet_SclRc_PmFtDgm(true);
}

void TFrameStudyLookOn::dNet_SclRc_OwDsOff() {
    if (!UsId_Owner.isEmpty()) unlist_User(UsId_Owner);
    add_ChatMsg(roomNotice("MSG_USRMOWNEREXIT"));
    show_OwnerGone();
}

void TFrameStudyLookOn::dNet_SclRc_OwDisnt(qint32 wtsnd) {
    unlist_User(UsId_Owner);
    const QString note = platform::fillPlaceholders(text("SCM_PUNT11"), {UsNick_Owner});
    Label_UsRmOwner->setText(note);
    add_ChatMsg(host().webMsgs().get_RmNtWebMsg(note));
    close_Capture();
    SBtn_SdSet_Renp->setEnabled(false);
    SBtn_SdSet_PHand->setEnabled(false);
    Usid_Mic = UsId_Owner;
    ownerWait_ = std::max(0, wtsnd);
    STmS_OwDisNet->setText(QString::number(ownerWait_));
    STmS_OwDisNet->adjustSize();
    STmS_OwDisNet->show();
    Timer_OwDsNet->start();
    Is_SclWorking = true;
}

void TFrameStudyLookOn::Timer_OwDsNetTimer() {
    if (ownerWait_ > 0) --ownerWait_;
    STmS_OwDisNet->setText(QString::number(ownerWait_));
    if (ownerWait_ == 0) Timer_OwDsNet->stop();
}

void TFrameStudyLookOn::stop_Countdown() {
    Timer_OwDsNet->stop();
    ownerWait_ = 0;
    STmS_OwDisNet->hide();
}

// ---- board

void TFrameStudyLookOn::net_ResetBDSize(qint32 bdsz) {
    Mng_LookOn->clear_RMBoard(false);
    Mng_LookOn->game_resetRoad(bdsz);
    clear_SGFInfo();
}

void TFrameStudyLookOn::net_LoadSGFString(const QString& sgfstring) {
    Mng_LookOn->load_SGFString(sgfstring);
    show_SGFInfo();
}

void TFrameStudyLookOn::net_ClrSGF() {
    Mng_LookOn->clear_RMBoard(false);
    clear_SGFInfo();
}

void TFrameStudyLookOn::clear_SGFInfo() {
    Memo_SGFInfo->clear();
    playHost().update_FormCaption();
}

void TFrameStudyLookOn::exit_Room() {
    release_Mic();
    close_Capture();
    sclHost().close_VoiceOut();
    post_CloseRoom(true);
}
