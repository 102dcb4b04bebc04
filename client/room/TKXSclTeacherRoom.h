#pragma once

// The teacher's side of a school room of any game (room type 1), over the
// game's school room frame: the microphone (the teacher's by default, handed
// to a student who raised a hand and taken back), the permissions for free
// diagrams and raised hands, the teacher's voice sent while another user
// listens, the lesson recording with its buttons, timer and file, and
// leaving. The game's room adds its board, the board's snapshot and units,
// and calls begin_RoomState and end_RoomState around its board when the
// room comes back with its whole state.

#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/GameTypes.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/room/TKXPlayRoomHost.h"
#include "client/room/TKXSclLessonRecorder.h"
#include "client/room/TKXSclRoomFrame.h"
#include "client/room/TKXSclRoomHost.h"
#include "platform/Clock.h"
#include "platform/LanguageTexts.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <functional>
#include <memory>
#include <utility>
#include "client/controls/CKXPlainLabel.h"

template <class Room>
class TKXSclTeacherRoom : public Room {
public:
    static constexpr int kRecTickMs = 100;
    static constexpr int kStopAskSeconds = 30;
    static constexpr int kBoxSeconds = 20;
    // The operation mark of the microphone going back to the teacher.
    static constexpr qint32 kOpeMicBack = 4;

    template <class... Args>
    explicit TKXSclTeacherRoom(Args&&... args)
        : Room(std::forward<Args>(args)...),
          recorder_([this](const QByteArray& sound, const QByteArray& actions, qint32 seconds) {
              return pack_Lesson(sound, actions, seconds);
          }) {
        this->Usid_Mic = this->selfId();
        this->Is_SclPmHnd = true;
        const TKXGoUserInfo* self = this->host().selfUser();
        this->Label_UsRmOwner->setText(this->text("CAP_SCLUSER") + QStringLiteral(" :  ") +
                                       (self ? self->user_nickname : QString()));
        this->crt_UserMenu(TKXSclUserMenu::Kind::Teacher);
        this->userMenu().onSelPw = [this](const QString& usid) { this->dNet_SclRc_OwnDoSelMicPw(usid); };

        SBtn_SdSet_RcPw = Room::sclButton(this->Panel_SdSet, "SBtn_SdSet_RcPw", this->text("SCM_RCMPW"), false);
        this->add_SdSetButton(SBtn_SdSet_RcPw);
        QObject::connect(SBtn_SdSet_RcPw, &QPushButton::clicked, this, [this] { dNet_Snd_MicUser(this->selfId()); });
        ini_PmMenu();
        ini_RecCtrls();
    }

    qint32 get_RoomType() const override { return TKXGoFrameInterface::kRmTeacherSchool; }
    QString teacherId() const override { return this->selfId(); }
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void dNet_SclRc_OwnDoSelMicPw(const QString& usid) override { dNet_Snd_MicUser(usid); }
    void dNet_SclRc_OwDisnt(qint32) override {}
    void dNet_SclRc_OwDsOff() override {}

    // ---- users

    void add_user(const TKXGoUserInfo* usinfo, bool isroom_user) override {
        if (!usinfo) return;
        TKXGoFrameInterface::add_user(usinfo, isroom_user);
        this->list_User(*usinfo);
        if (this->userModel().rowCount() > 1) Is_OtherUser = true;
    }

    // The microphone of a leaving holder comes back to the teacher, locally.
    void del_user(const QString& userid) override {
        TKXGoFrameInterface::del_user(userid);
        this->unlist_User(userid);
        if (this->userModel().rowCount() < 2) Is_OtherUser = false;
        if (userid == this->Usid_Mic && !this->isSelf(userid)) dNet_SclRc_WhoMicPw(this->selfId(), kOpeMicBack);
    }

    // ---- voice and the microphone

    // Voice of the room, set once: the teacher's microphone is captured as
    // long as the room has voice.
    void set_IsSound(bool issound) {
        this->Rm_IsSound = issound;
        if (issound) this->open_Capture();
        this->show_SoundIcon(issound);
        update_RecButtons();
    }

    // Hands the microphone to a user (the own id takes it back).
    void dNet_Snd_MicUser(const QString& usid) {
        if (usid.isEmpty()) return;
        SBtn_SdSet_RcPw->setEnabled(!this->isSelf(usid) && this->Rm_IsSound);
        const QString old = this->Usid_Mic;
        this->Usid_Mic = usid;
        if (old != usid) this->refresh_RowImages();
        this->sclHost().doSnd_Scl_SelMicUser(this->get_RoomNum(), usid);
        this->sclHost().send_UdpSelfId();
    }

    void dNet_SclRc_WhoMicPw(const QString& usid, qint32 opmark) override {
        if (this->isSelf(this->Usid_Mic)) this->sclHost().send_UdpSelfId();
        this->Usid_Mic = usid;
        if (this->isSelf(usid)) {
            this->add_ChatMsg(this->roomNotice("SCM_PUNT10"));
            SBtn_SdSet_RcPw->setEnabled(false);
            this->refresh_RowIcons();
            this->sclHost().close_VoiceOut();
            return;
        }
        this->sclHost().open_VoiceOut();
        SBtn_SdSet_RcPw->setEnabled(true);
        if (const TKXGoUserInfo* user = this->host().get_UserInfo_InAll(usid)) {
            this->set_Hand(usid, false);
            const QString note = this->get_SdOpeNoteStr(opmark, user->user_nickname);
            if (!note.isEmpty()) this->add_ChatMsg(note);
        }
        this->refresh_RowIcons();
    }

    // ---- permissions

    // From the settings menu: nothing for the present setting.
    void set_PmFreeDgm(bool allowed) {
        if (allowed != this->Is_SclPmDgm) {
            this->Is_SclPmDgm = allowed;
            this->sclHost().doSnd_Scl_OnOffDgm(this->get_RoomNum(), allowed);
        }
        refresh_PmMenu();
    }

    void set_PmFreeHnd(bool allowed) {
        if (allowed != this->Is_SclPmHnd) {
            this->Is_SclPmHnd = allowed;
            this->clear_Hands();
            this->sclHost().doSnd_Scl_OnOffHnd(this->get_RoomNum(), allowed);
        }
        refresh_PmMenu();
    }

    void dNet_SclRc_PmFtDgm(bool ispms) override {
        this->Is_SclPmDgm = ispms;
        this->add_ChatMsg(this->roomNotice(ispms ? "SCM_PUNT5" : "SCM_PUNT4"));
        refresh_PmMenu();
    }

    void dNet_SclRc_PmFtHnd(bool ispms) override {
        this->Is_SclPmHnd = ispms;
        this->clear_Hands();
        this->add_ChatMsg(this->roomNotice(ispms ? "SCM_PUNT7" : "SCM_PUNT6"));
        refresh_PmMenu();
    }

    // The teacher's room shows a hand whatever the permission.
    void dNet_SclRc_UsACHnd(const QString& usid, bool isahd) override {
        if (this->host().get_UserInfo_InAll(usid)) this->set_Hand(usid, isahd);
    }

    // ---- lesson recording

    // Starts under a name (false when nothing started); an existing lesson
    // of the name is never replaced.
    bool do_StartRec(const QString& name) {
        if (recorder_.is_inrecing()) return false;
        const QString path = TKXSclLessonRecorder::lessonPath(this->sclHost().programFolder(), name, lessonExtension());
        if (path.isEmpty()) return false;
        if (QFileInfo::exists(path)) {
            notice_Folder(platform::fillPlaceholders(this->text("QP_VDSVMSG3"), {name.trimmed()}), path);
            return false;
        }
        str_sv_fname = path;
        recorder_.start(lessonSnapshot());
        ShpLabel_RecTime->setText(TKXGoUtils::get_TimeMidSecStringShow(0));
        Timer_Rec->start();
        update_RecButtons();
        return true;
    }

    // The box is modal: while it shows, neither ticks nor voice are recorded.
    void do_PauseRec() {
        if (!recorder_.is_inrecing()) return;
        recorder_.set_Pause(true);
        Timer_Rec->stop();
        {
            const typename Room::BusyScope busy(*this);
            TKXQueryRequest request;
            request.text = this->text("MSG_RECPAUSENOTE");
            request.onlyQuit = true;
            // Go's box has no countdown: the recording stays paused until the
            // teacher closes it; the chess games' box closes itself.
            request.showTime = this->get_ChessType() == kChessTypeGo ? -1 : kBoxSeconds;
            this->playHost().queryBoxes().ask(request);
        }
        recorder_.set_Pause(false);
        if (recorder_.is_inrecing()) Timer_Rec->start();
    }

    // Stopping early asks whether to drop the lesson; automatic: at the time
    // limit, kept without asking.
    void do_StopRec(bool automatic = false) {
        if (!recorder_.is_inrecing()) return;
        const bool tooShort = !automatic && recorder_.tm_mark() < TKXSclLessonRecorder::kShortTenths;
        if (tooShort && !ask(platform::fillPlaceholders(this->text("MSG_CTVCD_NT1"),
                                                        {QString::number(TKXSclLessonRecorder::kShortMinutes)}),
                             kStopAskSeconds))
            return;
        Timer_Rec->stop();
        if (tooShort) {
            recorder_.drop();
            update_RecButtons();
            return;
        }
        const QByteArray unit = recorder_.finish();
        update_RecButtons();
        save_Lesson(unit);
    }

    void Timer_RecTimer() {
        const bool due = recorder_.tick();
        ShpLabel_RecTime->setText(
            TKXGoUtils::get_TimeMidSecStringShow(recorder_.tm_mark() / TKXSclLessonRecorder::kTicksPerSecond));
        if (due) do_StopRec(true);
    }

    const TKXSclLessonRecorder& recorder() const { return recorder_; }

    // ---- leaving

    void exit_Room() override {
        if (!ask_Leave()) return;
        leave_Lesson();
        this->post_CloseRoom(true);
    }

    // The program closes: the teacher is asked first (false: stay), or not
    // asked when it is terminated. Neither closes the tab.
    bool exit_Room_Qry2() {
        if (!ask_Leave()) return false;
        leave_Lesson();
        return true;
    }
    void exit_Room_Frc2() { leave_Lesson(); }

    QString str_sv_fname;
    bool Is_OtherUser = false;
    QPushButton* SBtn_SdSet_RcPw;
    QPushButton* Btn_StartRec;
    QPushButton* Btn_PauseRec;
    QPushButton* Btn_StopRec;
    QLabel* ShpLabel_RecTime;
    std::unique_ptr<platform::Timer> Timer_Rec;
    QAction* Menu_Set_PDgm;
    QAction* Menu_Set_FDgm;
    QAction* Menu_Set_PHnd;
    QAction* Menu_Set_FHnd;

protected:
    // ---- what the game's room gives
    // The unit of the board's whole state that starts a recording.
    virtual QByteArray lessonSnapshot() const = 0;
    // The lesson file of the game: its unit and its extension.
    virtual QByteArray pack_Lesson(const QByteArray& sound, const QByteArray& actions, qint32 seconds) const = 0;
    virtual QString lessonExtension() const = 0;
    // Whether the own user may record lessons of the game.
    virtual bool can_RecLesson() const = 0;

    // Appends an action unit stamped with the recording's time, while recording.
    void rec_Action(const std::function<QByteArray(qint32)>& unit) {
        if (recorder_.is_inrecing()) recorder_.append_Action(unit(recorder_.tm_mark()));
    }

    // The teacher's voice: recorded whoever holds the microphone, sent only
    // while another user listens and the teacher holds it.
    void ACMWaveIn1Data(const QByteArray& pcm) override {
        const QByteArray coded = this->sclHost().enc_Voice(pcm);
        if (coded.isEmpty()) return;
        recorder_.append_Voice(coded);
        if (Is_OtherUser && this->isSelf(this->Usid_Mic))
            this->sclHost().doNt_Snd_SclRmSdSound(this->get_RoomNum(), coded);
    }

    // The whole state on coming back: the room, the voice, the own row, the
    // microphone, the permissions and the users; then the game's board.
    void begin_RoomState(qint32 roomid, bool voice, bool freeDgm, bool freeHnd, const QStringList& users,
                         const QStringList& hands) {
        this->set_RoomNum(roomid);
        set_IsSound(voice);
        add_user(this->host().selfUser(), true);
        this->Usid_Mic = this->selfId();
        this->Is_SclPmDgm = freeDgm;
        this->Is_SclPmHnd = freeHnd;
        this->add_userList(users, hands);
    }
    void end_RoomState() {
        refresh_PmMenu();
        this->sclHost().close_VoiceOut();
    }

    void update_RecButtons() {
        const bool recording = recorder_.is_inrecing();
        Btn_StartRec->setEnabled(!recording && this->Rm_IsSound && can_RecLesson());
        Btn_PauseRec->setEnabled(recording);
        Btn_StopRec->setEnabled(recording);
        ShpLabel_RecTime->setVisible(recording);
    }

private:
    void ini_PmMenu() {
        this->PMnu_SclSet->addSeparator();
        Menu_Set_PDgm = this->PMnu_SclSet->addAction(this->text("SCM_PMS_DGM"));
        Menu_Set_FDgm = this->PMnu_SclSet->addAction(this->text("SCM_FBT_DGM"));
        this->PMnu_SclSet->addSeparator();
        Menu_Set_PHnd = this->PMnu_SclSet->addAction(this->text("SCM_PMS_HND"));
        Menu_Set_FHnd = this->PMnu_SclSet->addAction(this->text("SCM_FBT_HND"));
        const std::pair<QAction*, const char*> names[] = {{Menu_Set_PDgm, "Menu_Set_PDgm"},
                                                          {Menu_Set_FDgm, "Menu_Set_FDgm"},
                                                          {Menu_Set_PHnd, "Menu_Set_PHnd"},
                                                          {Menu_Set_FHnd, "Menu_Set_FHnd"}};
        for (const auto& [item, name] : names) {
            item->setObjectName(QLatin1String(name));
            item->setCheckable(true);
        }
        QObject::connect(Menu_Set_PDgm, &QAction::triggered, this, [this] { set_PmFreeDgm(true); });
        QObject::connect(Menu_Set_FDgm, &QAction::triggered, this, [this] { set_PmFreeDgm(false); });
        QObject::connect(Menu_Set_PHnd, &QAction::triggered, this, [this] { set_PmFreeHnd(true); });
        QObject::connect(Menu_Set_FHnd, &QAction::triggered, this, [this] { set_PmFreeHnd(false); });
        refresh_PmMenu();
    }

    void refresh_PmMenu() {
        Menu_Set_PDgm->setChecked(this->Is_SclPmDgm);
        Menu_Set_FDgm->setChecked(!this->Is_SclPmDgm);
        Menu_Set_PHnd->setChecked(this->Is_SclPmHnd);
        Menu_Set_FHnd->setChecked(!this->Is_SclPmHnd);
    }

    // The recording buttons and time label, placed by the game's room.
    void ini_RecCtrls() {
        Btn_StartRec = Room::sclButton(this->Panel_Left, "Btn_StartRec", this->text("CAP_STARTREC"), false);
        Btn_PauseRec = Room::sclButton(this->Panel_Left, "Btn_PauseRec", this->text("CAP_PAUSEREC"), false);
        Btn_StopRec = Room::sclButton(this->Panel_Left, "Btn_StopRec", this->text("CAP_STOPREC"), false);
        ShpLabel_RecTime = new TKXPlainLabel(this->Panel_Left);
        ShpLabel_RecTime->setObjectName(QStringLiteral("ShpLabel_RecTime"));
        ShpLabel_RecTime->setStyleSheet(
            QStringLiteral("QLabel { color: white; background: #a00000; font-weight: bold;"
                           " padding: 1px 6px; }"));
        ShpLabel_RecTime->hide();
        Timer_Rec = this->playHost().clock().createTimer();
        Timer_Rec->setInterval(kRecTickMs);
        Timer_Rec->setCallback([this] { Timer_RecTimer(); });
        QObject::connect(Btn_StartRec, &QPushButton::clicked, this, [this] {
            const QString name = this->sclHost().ask_LessonName();
            if (!name.trimmed().isEmpty()) do_StartRec(name);
        });
        QObject::connect(Btn_PauseRec, &QPushButton::clicked, this, [this] { do_PauseRec(); });
        QObject::connect(Btn_StopRec, &QPushButton::clicked, this, [this] { do_StopRec(); });
    }

    bool ask(const QString& question, int seconds, const char* yes = "CAP_STPUS_YES", const char* no = "CAP_STPUS_NO") {
        const typename Room::BusyScope busy(*this);
        TKXQueryRequest request;
        request.text = question;
        request.okCaption = this->text(yes);
        request.cancelCaption = this->text(no);
        request.showTime = seconds;
        return this->playHost().queryBoxes().ask(request) == 1;
    }

    // The leaving question: a running recording would be dropped.
    bool ask_Leave() {
        return ask(this->text(recorder_.is_inrecing() ? "MSG_CTVCD_NT2" : "MSG_CTVCD_NT3"), kBoxSeconds);
    }

    // The voice devices closed, a recording dropped, full screen left.
    void leave_Lesson() {
        Timer_Rec->stop();
        recorder_.drop();
        update_RecButtons();
        this->close_Capture();
        this->sclHost().close_VoiceOut();
        this->sclHost().leave_FullScreen();
    }

    // A finished lesson written; while a write fails the user may choose
    // another name or folder, so the lesson is not lost.
    void save_Lesson(const QByteArray& unit) {
        QString path = str_sv_fname;
        while (!TKXSclLessonRecorder::writeLesson(path, unit)) {
            const QString failed =
                platform::fillPlaceholders(this->text("MSG_RECSAVEFAIL"), {QDir::toNativeSeparators(path)});
            if (!ask(failed, -1, "CAP_SAVEAS", "CAP_CLOSE")) return;
            path = this->sclHost().choose_LessonFile(path, lessonExtension());
            if (path.isEmpty()) return;
        }
        str_sv_fname = path;
        notice_Folder(platform::fillPlaceholders(this->text("QP_VDSVMSG2"), {QDir::toNativeSeparators(path)}), path);
    }

    // A notice about a lesson's file that offers to open its folder.
    void notice_Folder(const QString& notice, const QString& path) {
        if (ask(notice, kBoxSeconds, "QP_OPDIR", "CAP_CLOSE"))
            this->sclHost().open_Folder(QFileInfo(path).absolutePath());
    }

    TKXSclLessonRecorder recorder_;
};
