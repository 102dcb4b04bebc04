#pragma once

// The attendee's side of a school room of any game (room type 4), over the
// game's school room frame: the teacher's line and the countdown while the
// teacher is disconnected, the voice of the lesson, a raised hand and the
// microphone when the teacher grants it, the permissions, the teacher's
// return and the end of the lesson. The game's room adds its board and
// calls begin_Entry and end_Entry around the board of its entry state.

#include "client/controls/CKXWebMsgUtil.h"
#include "client/controls/WebPane.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/room/TKXSclRoomFrame.h"
#include "client/room/TKXSclRoomHost.h"
#include "platform/LanguageTexts.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <utility>
#include "client/controls/CKXPlainLabel.h"

template <class Room>
class TKXSclStudentRoom : public Room {
public:
    static constexpr int kCountdownMs = 1000;
    // The operation mark of the microphone going back to the teacher.
    static constexpr qint32 kOpeMicBack = 4;

    template <class... Args>
    explicit TKXSclStudentRoom(Args&&... args) : Room(std::forward<Args>(args)...) {
        this->Label_UsRmOwner->setText(this->text("MSG_USRMOWNEREXIT"));
        this->TabSht_Info->setObjectName(QStringLiteral("TbSht_RmInfo"));
        this->PageControl_Right->setTabText(0, this->text("CAP_RMINFOHINT"));
        this->TabSht_Record->setObjectName(QStringLiteral("TbSht_QPInfo"));
        this->crt_UserMenu(TKXSclUserMenu::Kind::Attendee);
        SBtn_SdSet_PHand = Room::sclButton(this->Panel_SdSet, "SBtn_SdSet_PHand", this->text("SCM_PHAND"), false);
        SBtn_SdSet_PHand->setCheckable(true);
        SBtn_SdSet_Renp = Room::sclButton(this->Panel_SdSet, "SBtn_SdSet_Renp", this->text("SCM_RTMIC"), false);
        this->add_SdSetButton(SBtn_SdSet_PHand);
        this->add_SdSetButton(SBtn_SdSet_Renp);
        QObject::connect(SBtn_SdSet_PHand, &QPushButton::clicked, this, [this] { dNet_Snd_ACHnd(!ownHand_); });
        QObject::connect(SBtn_SdSet_Renp, &QPushButton::clicked, this, [this] { SBtn_SdSet_RenpClick(); });
        STmS_OwDisNet = new TKXPlainLabel(this->WB_RmOwnerMsg);
        STmS_OwDisNet->setObjectName(QStringLiteral("STmS_OwDisNet"));
        STmS_OwDisNet->setStyleSheet(
            QStringLiteral("QLabel { color: white; background: #9f0000; font-weight: bold;"
                           " padding: 2px 6px; }"));
        STmS_OwDisNet->hide();
        Timer_OwDsNet = new QTimer(this);
        Timer_OwDsNet->setInterval(kCountdownMs);
        QObject::connect(Timer_OwDsNet, &QTimer::timeout, this, [this] { Timer_OwDsNetTimer(); });
    }

    // A room closed without leaving gives the microphone back first (the
    // main window frees its rooms before the hosts they reach).
    ~TKXSclStudentRoom() override { release_Mic(); }

    qint32 get_RoomType() const override { return TKXGoFrameInterface::kRmSchoolLookOn; }
    QString teacherId() const override { return UsId_Owner; }
    bool lessonRuns() const override { return Is_SclWorking; }
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}

    // Leaving gives the microphone back, closes the voice and leaves full screen.
    void exit_Room() override {
        release_Mic();
        this->close_Capture();
        this->sclHost().close_VoiceOut();
        this->sclHost().leave_FullScreen();
        this->post_CloseRoom(true);
    }

    // ---- users and the teacher

    // The teacher coming back ends the countdown before the row is added.
    void add_user(const TKXGoUserInfo* usinfo, bool isroom_user) override {
        if (!usinfo) return;
        if (!UsId_Owner.isEmpty() && usinfo->user_id == UsId_Owner &&
            (Is_SclWorking || Timer_OwDsNet->isActive() || STmS_OwDisNet->isVisible()))
            owner_CameBack();
        TKXGoFrameInterface::add_user(usinfo, isroom_user);
        this->list_User(*usinfo);
    }

    // The teacher leaving ends the lesson; the microphone holder leaving
    // gives it back to the teacher.
    void del_user(const QString& userid) override {
        TKXGoFrameInterface::del_user(userid);
        this->unlist_User(userid);
        if (!UsId_Owner.isEmpty() && userid == UsId_Owner) {
            this->add_ChatMsg(this->roomNotice("MSG_USRMOWNEREXIT"));
            show_OwnerGone();
        } else if (!userid.isEmpty() && userid == this->Usid_Mic) {
            dNet_SclRc_WhoMicPw(UsId_Owner, kOpeMicBack);
        }
    }

    // ---- the school notices

    void dNet_SclRc_OwnDoSelMicPw(const QString&) override {}

    void dNet_SclRc_WhoMicPw(const QString& usid, qint32 opmark) override {
        const bool heldIt = this->isSelf(this->Usid_Mic);
        this->close_Capture();
        if (heldIt) this->sclHost().send_UdpSelfId();
        this->Usid_Mic = usid;
        if (this->isSelf(usid)) {
            ownHand_ = false;
            this->set_Hand(usid, false);
            SBtn_SdSet_PHand->setChecked(false);
            SBtn_SdSet_PHand->setEnabled(false);
            this->add_ChatMsg(this->roomNotice("SCM_PUNT9"));
            SBtn_SdSet_Renp->setEnabled(true);
            this->open_Capture();
            this->refresh_RowIcons();
            return;
        }
        if (this->Is_SclPmHnd) {
            SBtn_SdSet_PHand->setEnabled(true);
            SBtn_SdSet_PHand->setChecked(ownHand_);
        }
        SBtn_SdSet_Renp->setEnabled(false);
        if (const TKXGoUserInfo* user = this->host().get_UserInfo_InAll(usid)) {
            QString note;
            if (usid == UsId_Owner) {
                note = this->get_SdOpeNoteStr(opmark);
            } else {
                this->set_Hand(usid, false);
                note = this->get_SdOpeNoteStr(opmark, user->user_nickname);
            }
            if (!note.isEmpty()) this->add_ChatMsg(note);
        }
        this->refresh_RowIcons();
    }

    void dNet_SclRc_PmFtDgm(bool ispms) override {
        this->Is_SclPmDgm = ispms;
        this->add_ChatMsg(this->roomNotice(ispms ? "SCM_PUNT5" : "SCM_PUNT4"));
        this->sclHost().set_StudyDlgCanDgm(this->get_RoomNum(), ispms);
    }

    void dNet_SclRc_PmFtHnd(bool ispms) override {
        this->Is_SclPmHnd = ispms;
        ownHand_ = false;
        this->clear_Hands();
        this->add_ChatMsg(this->roomNotice(ispms ? "SCM_PUNT7" : "SCM_PUNT6"));
        SBtn_SdSet_PHand->setChecked(false);
        SBtn_SdSet_PHand->setEnabled(ispms);
    }

    void dNet_SclRc_UsACHnd(const QString& usid, bool isahd) override {
        if (!this->isSelf(usid) && !this->host().get_UserInfo_InAll(usid)) return;
        if (this->isSelf(usid)) ownHand_ = isahd;
        this->set_Hand(usid, isahd);
    }

    // The teacher disconnected: the countdown of the wait runs.
    void dNet_SclRc_OwDisnt(qint32 wtsnd) override {
        this->unlist_User(UsId_Owner);
        const QString note = platform::fillPlaceholders(this->text("SCM_PUNT11"), {UsNick_Owner});
        this->Label_UsRmOwner->setText(note);
        this->add_ChatMsg(this->host().webMsgs().get_RmNtWebMsg(note));
        this->close_Capture();
        SBtn_SdSet_Renp->setEnabled(false);
        SBtn_SdSet_PHand->setEnabled(false);
        this->Usid_Mic = UsId_Owner;
        ownerWait_ = std::max(0, wtsnd);
        STmS_OwDisNet->setText(countdownText(ownerWait_));
        STmS_OwDisNet->adjustSize();
        STmS_OwDisNet->show();
        Timer_OwDsNet->start();
        Is_SclWorking = true;
    }

    // The lesson ended: the teacher's row goes, and the lesson with it.
    void dNet_SclRc_OwDsOff() override {
        if (!UsId_Owner.isEmpty()) this->unlist_User(UsId_Owner);
        this->add_ChatMsg(this->roomNotice("MSG_USRMOWNEREXIT"));
        show_OwnerGone();
    }

    // ---- voice, the microphone and the hand

    // The room's voice; only a running lesson has it.
    void set_IsSound(bool issound) {
        this->close_Capture();
        this->Rm_IsSound = issound && Is_SclWorking;
        if (this->Rm_IsSound) {
            this->sclHost().open_VoiceOut();
            this->sclHost().send_UdpSelfId();
        } else {
            this->sclHost().close_VoiceOut();
        }
        this->show_SoundIcon(this->Rm_IsSound);
    }

    // The own hand, raised or lowered (only while hands are allowed).
    void dNet_Snd_ACHnd(bool raised) {
        if (!this->Is_SclPmHnd) {
            SBtn_SdSet_PHand->setChecked(false);
            SBtn_SdSet_PHand->setEnabled(false);
            return;
        }
        SBtn_SdSet_PHand->setChecked(raised);
        if (raised == ownHand_) return;
        ownHand_ = raised;
        this->sclHost().doSnd_Scl_UsDoHnd(this->get_RoomNum(), raised);
    }

    // Gives the microphone back to the teacher.
    void SBtn_SdSet_RenpClick() {
        SBtn_SdSet_Renp->setEnabled(false);
        this->Usid_Mic = UsId_Owner;
        this->refresh_RowImages();
        this->sclHost().doSnd_Scl_UsrRtMic(this->get_RoomNum());
        this->close_Capture();
    }

    qint32 ownerWaitSeconds() const { return ownerWait_; }

    bool Is_SclWorking = false;
    QString UsId_Owner;
    QString UsNick_Owner;
    QPushButton* SBtn_SdSet_PHand;
    QPushButton* SBtn_SdSet_Renp;
    QLabel* STmS_OwDisNet;

protected:
    // The teacher's wait shows an empty display once it has run out (else "0").
    bool countdownEmptyAtEnd = false;

    // The entry's teacher, microphone and permissions, the own row, and
    // whether a lesson runs; gives whether the teacher is online.
    bool begin_Entry(const QString& ownerId, const QString& ownerNick, const QString& micId, bool freeDgm,
                     bool freeHnd) {
        UsId_Owner = ownerId;
        UsNick_Owner = ownerNick;
        this->Usid_Mic = micId;
        this->Is_SclPmDgm = freeDgm;
        this->Is_SclPmHnd = freeHnd;
        add_user(this->host().selfUser(), true);
        Is_SclWorking = !micId.isEmpty();
        if (!Is_SclWorking) return false;
        const TKXGoUserInfo* owner = this->host().get_UserInfo_InAll(UsId_Owner);
        if (owner) set_ShowUsRmOwnerInfo(owner);
        return owner != nullptr;
    }

    // After the board: the teacher counts as disconnected, or the lesson
    // runs, or there is none.
    void end_Entry(bool ownerOnline, qint32 waitSeconds) {
        SBtn_SdSet_Renp->setEnabled(false);
        if (Is_SclWorking && !ownerOnline)
            dNet_SclRc_OwDisnt(waitSeconds);
        else if (Is_SclWorking)
            SBtn_SdSet_PHand->setEnabled(this->Is_SclPmHnd);
        else {
            // No lesson yet: the teacher's id stays, so his lines go to his pane.
            const QString teacher = UsId_Owner;
            show_OwnerGone();
            UsId_Owner = teacher;
            this->refresh_RowIcons();
        }
    }

    // The chess games' lesson rooms: the room's whole state for a student
    // entering it (teacher, permissions, voice, users, the lesson board and
    // its record tab), the board cleared or new, and a record loaded (the
    // record tab follows it, also when the text did not load).
    template <class State>
    void enter_Lesson(const State& s) {
        this->set_RoomNum(s.roomid);
        const bool ownerOnline = begin_Entry(s.ownerId, s.ownerNick, s.micUserId, s.freeDgm, s.freeHnd);
        set_IsSound(s.voice);
        this->add_userList(s.users, s.handUsers);
        this->board().NtIniMng_ALL(s.board);
        if (this->in_RecordMode()) this->show_QPInfoLines(this->board().Manul_Chs().get_QPInfoShowStrList());
        end_Entry(ownerOnline, s.waitSeconds);
    }
    void clear_LessonBoard() {
        this->board().set_ClrBoardAll();
        this->clear_RecordLines();
    }
    void new_LessonBoard() {
        this->board().set_NewBoardAll();
        this->clear_RecordLines();
    }
    void load_LessonRecord(const QString& qpstr) {
        this->board().doqp_LoadFromString(qpstr);
        this->show_QPInfoLines(this->board().Manul_Chs().get_QPInfoShowStrList());
    }

    void set_ShowUsRmOwnerInfo(const TKXGoUserInfo* user) {
        UsNick_Owner = user->user_nickname;
        this->Label_UsRmOwner->setText(this->text("CAP_SCLUSER") + QStringLiteral(" :  ") + user->user_nickname +
                                       QStringLiteral(" ( ") + this->levelText(*user) + QStringLiteral(" )"));
    }

    void ACMWaveIn1Data(const QByteArray& pcm) override {
        if (!this->isSelf(this->Usid_Mic)) {
            this->close_Capture();
            return;
        }
        const QByteArray coded = this->sclHost().enc_Voice(pcm);
        if (!coded.isEmpty()) this->sclHost().doNt_Snd_SclRmSdSound(this->get_RoomNum(), coded);
    }

    qint32 rowStateIcon(const QString& usid) const override {
        if (!UsId_Owner.isEmpty() && usid == UsId_Owner) return TKXSclRoomFrame::kIconTeacher;
        return Room::rowStateIcon(usid);
    }

    void on_StudyDlgShown() override { this->sclHost().set_StudyDlgCanDgm(this->get_RoomNum(), this->Is_SclPmDgm); }

    // A normal manager calls no manager.
    void set_UserOptMenu() override {
        Room::set_UserOptMenu();
        const TKXGoUserInfo* self = this->host().selfUser();
        this->Menu_CallMng->menuAction()->setEnabled(!self || !self->ustype_IsNormMng());
    }

private:
    // While holding the microphone, it goes back to the teacher.
    void release_Mic() {
        if (!this->isSelf(this->Usid_Mic) || !this->is_Capturing()) return;
        this->sclHost().doSnd_Scl_UsrRtMic(this->get_RoomNum());
        this->Usid_Mic = UsId_Owner;
        this->close_Capture();
    }

    void owner_CameBack() {
        this->sclHost().send_UdpSelfId();
        stop_Countdown();
        SBtn_SdSet_PHand->setEnabled(this->Is_SclPmHnd);
        SBtn_SdSet_PHand->setChecked(ownHand_);
        this->Usid_Mic = UsId_Owner;
        if (const TKXGoUserInfo* owner = this->host().get_UserInfo_InAll(UsId_Owner)) set_ShowUsRmOwnerInfo(owner);
    }

    // No lesson: no teacher, no voice, no hands, diagrams allowed.
    void show_OwnerGone() {
        this->Label_UsRmOwner->setText(this->text("MSG_USRMOWNEREXIT"));
        UsId_Owner.clear();
        Is_SclWorking = false;
        set_IsSound(false);
        SBtn_SdSet_Renp->setEnabled(false);
        SBtn_SdSet_PHand->setEnabled(false);
        SBtn_SdSet_PHand->setChecked(false);
        this->Usid_Mic.clear();
        stop_Countdown();
        ownHand_ = false;
        this->clear_Hands();
        this->Is_SclPmHnd = false;
        dNet_SclRc_PmFtDgm(true);
    }

    void Timer_OwDsNetTimer() {
        if (ownerWait_ > 0) --ownerWait_;
        STmS_OwDisNet->setText(countdownText(ownerWait_));
        if (ownerWait_ == 0) Timer_OwDsNet->stop();
    }

    // Minutes and seconds (03:00); "0" or nothing once it has run out.
    QString countdownText(qint32 seconds) const {
        if (seconds <= 0) return countdownEmptyAtEnd ? QString() : QStringLiteral("0");
        return QStringLiteral("%1:%2")
            .arg(seconds / 60, 2, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    }
    void stop_Countdown() {
        Timer_OwDsNet->stop();
        ownerWait_ = 0;
        STmS_OwDisNet->hide();
    }

    QTimer* Timer_OwDsNet;
    qint32 ownerWait_ = 0;
    bool ownHand_ = false;
};

// The students' room of a chess game: the teacher's board actions, relayed
// by the server, on the room's lesson board. Target is the game handler's
// interface of the room, State its entry state; the game's room adds the
// move, whose fields differ.
template <class Room, class Target, class State>
class TKXChsSclLkOnRoom : public TKXSclStudentRoom<Room>, public Target {
public:
    using TKXSclStudentRoom<Room>::TKXSclStudentRoom;

    qint32 get_RoomType() const override { return TKXSclStudentRoom<Room>::get_RoomType(); }
    void NtRec_IniRmInfo(const State& state) override { this->enter_Lesson(state); }
    void NtRec_CLBD() override { this->clear_LessonBoard(); }
    void NtRec_CBADMD() override { this->board().set_MngModeToAddStart(); }
    void NtRec_CBADST(qint32 posx, qint32 posy, qint32 stcol, qint32 sttype) override {
        this->board().NtRec_CBADST(posx, posy, stcol, sttype);
    }
    void NtRec_AdMark(qint32 posx, qint32 posy, const QString& admk) override {
        this->board().NtRec_AdMark(posx, posy, admk);
    }
    void NtRec_CBPYMD() override { this->board().set_MngModeToCBPlay(); }
    void NtRec_NBPYMD() override { this->new_LessonBoard(); }
    void NtRec_LDQP(const QString& qpstr) override { this->load_LessonRecord(qpstr); }
    // The step index is the teacher's; the board steps from its own position.
    void NtRec_GONEXT(qint32) override { this->board().doqp_goNext(); }
    void NtRec_GONEXT5(qint32) override { this->board().doqp_goNext5(); }
    void NtRec_GOEND(qint32) override { this->board().doqp_goEnd(); }
    void NtRec_GOPRES(qint32) override { this->board().doqp_goPres(); }
    void NtRec_GOPRES5(qint32) override { this->board().doqp_goPres5(); }
    void NtRec_GOSTART(qint32) override { this->board().doqp_goStart(); }
    void NtRec_CLMK() override { this->board().clear_AddMark(); }
    void NtRec_STDBG() override { this->board().set_ToStudy(true); }
    void NtRec_STDED() override { this->board().set_ToStudy(false); }
};
