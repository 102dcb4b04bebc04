#pragma once

// The base of the lesson replay rooms: a recorded lesson played back, the
// teacher's voice on a player while the recorded actions are applied on a
// clock of tenths of a second, with pause, replay from the start, a seek
// bar, the volume pop-up and the lesson list button. A game's room gives
// the board, applies one action and lays the controls out.

#include "TKXGoLessonPlayback.h"

#include "client/controls/TKXRecordPane.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/room/TKXNoSchoolRoomFrame.h"

#include <memory>

class QLabel;
class QPushButton;
class TPlayProgress;
class QTimer;
class TACMWaveOut;
class WebPane;

// What a replay room reaches of the main window for the voice, the pane
// and the lesson list.
class TKXLessonReplayHost {
public:
    virtual ~TKXLessonReplayHost() = default;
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
    // The program font when pages are to use it, else empty.
    virtual QString webFontFamily() const = 0;
    // The program folder: recorded lessons lie in its "self" folder.
    virtual QString programFolder() const = 0;
    // The file the user picks in folder under filter, or empty: the open-file
    // dialog above parent.
    virtual QString chooseLessonFile(QWidget* parent, const QString& caption, const QString& folder,
                                     const QString& filter);
};

class TKXLessonReplayFrame : public TKXNoSchoolRoomFrame {
    Q_OBJECT
public:
    static constexpr int kTickMs = 100;

    // gameType: the lessons this room takes (the unit's game byte).
    TKXLessonReplayFrame(TKXGoFrameHost& host, TKXLessonReplayHost& rphost, qint32 roomNumber, int gameType,
                         const TKXRecordPane::Actions& paneActions, QWidget* parent = nullptr);
    ~TKXLessonReplayFrame() override;

    // ---- the frame
    void reset_WebFont() override;
    void update_user(const TKXGoUserInfo&) override {}
    void add_ChatMsg(const QString& html) override;
    void exit_Room() override;
    void set_CanChat(bool) override {}
    QString get_FrameTitleInfo() const override { return text("USPOS_RMVDLK"); }

    // ---- loading and playing
    // A compressed lesson; one that fails its checks is refused with
    // ERR_VDDATA and the room stays empty.
    void Load_RecData(const QByteArray& bytes);
    // A lesson file the user picks in the program's "self" folder, played as
    // a lesson from the server; a file that cannot be read is refused alike.
    void Load_LocalRecData();
    // The local lesson files' extension for a lesson game byte.
    static QString lessonFileExtension(int gameType);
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

    const TKXGoLessonPlayback& playback() const { return playback_; }
    bool isPlaying() const;
    TACMWaveOut* player() { return ACWave_Out.get(); }
    const TXSmcDgmListMng& diagrams() const { return List_ShowDgm; }

    QWidget* Panel_LeftBase;
    QWidget* Panel_Play;
    QPushButton* Btn_LoadRec;
    QPushButton* SBtn_RePlay;
    QPushButton* SBtn_Pause;
    QPushButton* SBtn_SdVolum;
    TPlayProgress* PlayPgs_Ctrl;
    QLabel* Label_NowTm;
    QLabel* Label_RecTm;
    QLabel* Lbl_ChgTm;
    WebPane* WBS_ShTxt;
    QTimer* Timer_Rec;

protected:
    // A fresh board before the lesson is applied from its start again (the
    // opening snapshot then sets it up; a fresh board keeps no mark, study or
    // estimate of the old one that a snapshot would not reset).
    virtual void reset_Board() = 0;
    virtual void apply(const TKXGONETSERMessage& action) = 0;
    // The board hidden while a jump catches up.
    virtual void set_BoardVisible(bool visible) = 0;
    // After the playback stopped: the Go room keeps its buttons as they are.
    virtual void playback_Stopped() {}
    // A hidden button that opens a local lesson file.
    QPushButton* add_LocalRecButton(const char* name, const QString& caption);
    // A lesson text line and a posted diagram, appended to the pane.
    void add_TextMsg(const QString& text);
    void add_SmcDgm(const TKXOrvanSmcDgm& dgm);
    TKXLessonReplayHost& rphost() { return rphost_; }

private:
    // Starts the lesson over: snapshot, clock, a fresh player with the whole voice.
    void play_FromStart();
    // A fresh player playing the voice from offset; false when it did not open.
    bool start_Voice(qint64 offset);
    void replace_Player();
    void show_Clock(qint32 seconds);
    void set_PauseLook(bool playing);

    TKXLessonReplayHost& rphost_;
    const int gameType_;
    std::unique_ptr<TACMWaveOut> ACWave_Out;
    TKXGoLessonPlayback playback_;
    TXSmcDgmListMng List_ShowDgm;
    TKXRecordPane* pane_;
};
