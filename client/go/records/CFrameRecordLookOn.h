#pragma once

// The lesson replay room: a client-local room (number -100) that plays a
// recorded Go lesson back: the teacher's board actions, texts and diagrams
// at their recorded moments while the recorded voice plays, with pause,
// replay from the start and a seek bar.

#include "TKXGoLessonActions.h"
#include "TKXGoLessonPlayback.h"
#include "TKXGoRecordRoomHost.h"

#include "client/go/CKXGoStudyRMLookOnMng.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/room/TKXNoSchoolRoomFrame.h"

#include <memory>

class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class TACMWaveOut;
class TDialogOrbitJudgeShow;
class TKXRecordPane;
class WebPane;

// What the replay room reaches of the main window beyond the frame host.
class TKXGoLessonReplayHost : public TKXGoRecordRoomHost {
public:
    // A fresh, closed voice player.
    virtual std::unique_ptr<TACMWaveOut> makeWaveOut() = 0;
    // PCM of whole iLBC frames.
    virtual QByteArray decodeIlbc(const QByteArray& frames) = 0;
    // A lesson's chat text as an HTML fragment.
    virtual QString get_ShowChatMsg(const QString& text) = 0;
    // The recorded-lesson list.
    virtual void opendlg_VdList() = 0;
    // The volume pop-up beside the button, for the room's player.
    virtual void doSDlg_SdVolCtrl(QWidget* button, TACMWaveOut* player) = 0;
};

class TFrameRecordLookOn final : public TKXNoSchoolRoomFrame, private TKXGoLessonReplayTarget {
    Q_OBJECT
public:
    static constexpr qint32 kRoomNumber = -100;
    static constexpr int kTickMs = 100;

    TFrameRecordLookOn(TKXGoFrameHost& host, TKXGoLessonReplayHost& rphost, TKXGoResourceMIX& resmix,
                       const TKXGoShowServices& services, QWidget* parent = nullptr);
    ~TFrameRecordLookOn() override;

    // ---- the frame
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    void reset_WebFont() override;
    qint32 get_RoomType() const override { return kRmGoLessonReplay; }
    qint32 get_ChessType() const override { return 0; }
    void update_user(const TKXGoUserInfo&) override {}
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void add_ChatMsg(const QString& html) override;
    void exit_Room() override;
    void set_CanChat(bool) override {}
    void set_StoneSoundAffect(bool) override {}
    QString get_FrameTitleInfo() const override { return text("USPOS_RMVDLK"); }

    // ---- loading and playing
    // A compressed lesson; one that fails its checks is refused with
    // ERR_VDDATA and the room stays empty.
    void Load_RecData(const QByteArray& bytes);
    void Stop_rec();
    void RecPlay_RePlay();
    void RecPlay_inChange();
    // One tick of the playback clock (the timer's; tests call it directly).
    void Action_Play();
    // A jump to a position of the bar, in per cent.
    void Rec_DoJump(int percent);
    void PlayPgs_CtrlThumbDraged(int percent);
    void PlayPgs_CtrlPlayPosChanged(int percent);
    void PlayPgs_CtrlSMouseUp();

    // The lesson list is shown; the button waits until it closes.
    void Btn_LoadRecClick();
    void toFree_VdListDlg();
    void Btn_ROrbitClick();
    void Btn_RStudyClick();

    TKXGoStudyRMLookOnMng& board() { return *Mng_LookOn; }
    const TKXGoLessonPlayback& playback() const { return playback_; }
    bool isPlaying() const;
    TACMWaveOut* player() { return ACWave_Out.get(); }
    const TXSmcDgmListMng& diagrams() const { return List_ShowDgm; }
    TDialogOrbitJudgeShow* orbitDialog() const { return dlg_orbit; }

    QWidget* Panel_LeftBase;
    QPushButton* Btn_LoadRec;
    QPushButton* SBtn_RePlay;
    QPushButton* SBtn_Pause;
    QPushButton* SBtn_SdVolum;
    QSlider* PlayPgs_Ctrl;
    QLabel* Label_NowTm;
    QLabel* Label_RecTm;
    QLabel* Lbl_ChgTm;
    QLabel* Label_BKNick;
    QLabel* Label_WTNick;
    QLabel* Label_GmType;
    QLabel* Label_GmCount;
    QLabel* Label_GMResult;
    QPushButton* Btn_ROrbit;
    QPushButton* Btn_RStudy;
    QPushButton* Btn_RShowNum;
    QPushButton* Btn_RMenu;
    QPushButton* Btn_RExtRoom;
    QPushButton* Btn_ShowCodP;
    QPushButton* Btn_FullScreenP;
    WebPane* WBS_ShTxt;
    QTimer* Timer_Rec;

private:
    void ini_AllCtrls();
    QLabel* infoRow(class QGridLayout& grid, int row, const char* hint);
    // Starts the lesson over: snapshot, clock, a fresh player with the whole voice.
    void play_FromStart();
    // A fresh player playing the voice from offset; false when it did not open.
    bool start_Voice(qint64 offset);
    void replace_Player();
    // A fresh board before the lesson is applied from its start again.
    void reset_Board();
    void apply(const TKXGONETSERMessage& action) { DoAction_ByMsg(action, *this); }
    void show_Clock(qint32 seconds);
    void set_PauseLook(bool playing);
    void fill_RecordLabels();
    void clear_RecordLabels();
    void append_Pane(const QString& html);

    // ---- recorded board actions
    void net_ResetBDSize(qint32 bdsz) override;
    void net_LoadSGFString(const QString& sgfstring) override;
    void net_GoJump(qint32 stnum) override { Mng_LookOn->go_ToNum(stnum); }
    void net_SetStudyPlay() override { Mng_LookOn->set_ToStudyPlay(false); }
    void net_SetStudyOnly() override { Mng_LookOn->set_ToStudyOnly(false); }
    void net_AddStone(qint32 x, qint32 y, qint32 col) override { Mng_LookOn->add_Stone(x, y, col, true); }
    void net_AddMark(qint32 x, qint32 y, QChar chr) override { Mng_LookOn->add_CNMark(x, y, chr); }
    void net_ClrMarks() override { Mng_LookOn->clear_Marks(false); }
    void net_GoPres() override { Mng_LookOn->go_Pres(false); }
    void net_GoPres5() override { Mng_LookOn->go_Pres5(); }
    void net_GoStart() override { Mng_LookOn->go_Start(false); }
    void net_GoNext() override { Mng_LookOn->go_Next(false); }
    void net_GoNext5() override { Mng_LookOn->go_Next5(); }
    void net_ClrSGF() override;
    void add_TextMsg(const QString& text) override;
    void add_SmcDgm(const TKXOrvanSmcDgm& dgm) override;

    TKXGoLessonReplayHost& rphost_;
    TKXGoResourceMIX& resmix_;
    const TKXGoShowServices services_;
    std::unique_ptr<TKXGoStudyRMLookOnMng> Mng_LookOn;
    std::unique_ptr<TACMWaveOut> ACWave_Out;
    TKXGoLessonPlayback playback_;
    TXSmcDgmListMng List_ShowDgm;
    TKXRecordPane* pane_;
    TDialogOrbitJudgeShow* dlg_orbit;
    int dragStart_ = -1;
};
