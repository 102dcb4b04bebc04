/*
 * Plays a recorded lesson: a timer applies its board actions while a wave player sounds its voice,
 * and a bar shows and changes the position. Load_RecData hands the bytes to playback_,
 * play_FromStart resets the board and starts voice and timer, and Action_Play then advances one
 * step per timer tick. Dragging the bar leads to Rec_DoJump, which brings the board to the new
 * second and restarts the voice from there. Timer_Rec doubles as the playing state, and the player
 * is replaced at each start, stop or jump, so the voice has to be opened anew each time.
 */
#include "TKXLessonReplayFrame.h"

#include "client/controls/CPlayProgress.h"
#include "client/controls/WebPane.h"
#include "client/go/CKXGoRecdUtils.h"
#include "client/room/TKXGoRecordRoomParts.h"
#include "client/model/CKXGoUtils.h"
#include "client/res/ACMWaveOut.h"
#include "platform/LanguageTexts.h"

#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include "client/controls/CKXPlainLabel.h"

namespace {

using R = TKXGoRecdUtils;

// Bar positions that count as the start and the end.
constexpr int kBarStart = 1;
constexpr int kBarEnd = 99;

const QString kDataError = QStringLiteral("rec data error");

// Makes both ends of the bar easy to hit: 1 gives 0 and 99 gives 100, while 50 stays 50.
int clampBar(int p) { return p <= kBarStart ? 0 : (p >= kBarEnd ? 100 : p); }

// The bar's parts: the loaded track, the played part over it and the thumb.
constexpr int kBarHeight = 16;
constexpr int kTrackHeight = 6;
constexpr int kThumbWidth = 10;
constexpr int kTimeMargin = 4;

QImage replayBarPicture(int width, int height, const QColor& colour) {
    QImage pic(width, height, QImage::Format_ARGB32);
    pic.fill(colour);
    return pic;
}

// The thumb is drawn transparently: its corner colour frames it and is left out.
QImage replayThumbPicture(const QColor& colour) {
    QImage pic = replayBarPicture(kThumbWidth, kBarHeight, Qt::white);
    // Leaves a white border one pixel wide: the fill covers 8 by 14 of the 10 by 16 pixels.
    QPainter(&pic).fillRect(QRect(1, 1, kThumbWidth - 2, kBarHeight - 2), colour);
    return pic;
}

}  // namespace

TKXLessonReplayFrame::TKXLessonReplayFrame(TKXGoFrameHost& host, TKXLessonReplayHost& rphost, qint32 roomNumber,
                                           int gameType, const TKXRecordPane::Actions& paneActions, QWidget* parent)
    : TKXNoSchoolRoomFrame(host, parent), rphost_(rphost), gameType_(gameType) {
    set_RoomNum(roomNumber);
    Panel_LeftBase = new QWidget(this);
    Panel_LeftBase->setObjectName(QStringLiteral("Panel_LeftBase"));
    Panel_LeftBase->setMinimumSize(360, 360);

    Panel_Play = new QWidget(this);
    Panel_Play->setObjectName(QStringLiteral("Panel_Play"));
    SBtn_RePlay = recordroom::makeButton(Panel_Play, "SBtn_RePlay", QStringLiteral("|◀"));
    SBtn_RePlay->setToolTip(text("CAP_PLAYREREPLAY"));
    SBtn_Pause = recordroom::makeButton(Panel_Play, "SBtn_Pause", QStringLiteral("||"));
    SBtn_Pause->setToolTip(text("CAP_PLAYRECPAUSE"));
    SBtn_SdVolum = recordroom::makeButton(Panel_Play, "SBtn_SdVolum", QStringLiteral("♪"));
    SBtn_SdVolum->setToolTip(text("CAP_SOUNDVOLUME"));
    for (QPushButton* b : {SBtn_RePlay, SBtn_Pause, SBtn_SdVolum}) b->setFixedWidth(36);
    PlayPgs_Ctrl = new TPlayProgress(Panel_Play);
    PlayPgs_Ctrl->setObjectName(QStringLiteral("PlayPgs_Ctrl"));
    PlayPgs_Ctrl->setFixedHeight(kBarHeight);
    PlayPgs_Ctrl->setPictureLoad(replayBarPicture(1, kTrackHeight, QColor(0xc8, 0xc8, 0xc8)));
    PlayPgs_Ctrl->setPicturePlay(replayBarPicture(1, kTrackHeight, QColor(0x3c, 0x78, 0xc8)));
    PlayPgs_Ctrl->setPictureThumbNormal(replayThumbPicture(QColor(0x50, 0x50, 0x50)));
    PlayPgs_Ctrl->setPictureThumbHot(replayThumbPicture(QColor(0x20, 0x50, 0xa0)));
    PlayPgs_Ctrl->setMin(0);
    // The bar counts in percent; show_Clock and clampBar rely on the range 0 to 100.
    PlayPgs_Ctrl->setMax(100);
    // A lesson is loaded whole before it plays, so the loaded track stands full.
    PlayPgs_Ctrl->setPosLoad(100);
    Label_NowTm = new TKXPlainLabel(QStringLiteral("00:00:00"), Panel_Play);
    Label_RecTm = new TKXPlainLabel(QStringLiteral(" / 00:00:00"), Panel_Play);
    Lbl_ChgTm = new TKXPlainLabel(Panel_Play);
    QFont bold = Lbl_ChgTm->font();
    bold.setBold(true);
    Lbl_ChgTm->setFont(bold);
    Lbl_ChgTm->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    // Its place stays when it shows or hides, so the bar being dragged keeps its width.
    Lbl_ChgTm->setFixedWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("00:00:00")) + kTimeMargin);
    QSizePolicy keepPlace = Lbl_ChgTm->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    Lbl_ChgTm->setSizePolicy(keepPlace);
    Lbl_ChgTm->hide();
    auto* barRow = new QHBoxLayout(Panel_Play);
    barRow->setContentsMargins(4, 2, 4, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{SBtn_RePlay, SBtn_Pause, PlayPgs_Ctrl, Lbl_ChgTm, Label_NowTm,
                                                      Label_RecTm, SBtn_SdVolum})
        barRow->addWidget(w);
    barRow->setStretchFactor(PlayPgs_Ctrl, 1);

    Btn_LoadRec = recordroom::makeButton(this, "Btn_LoadRec", text("CAP_LOADREC"));
    WBS_ShTxt = new WebPane(this);
    WBS_ShTxt->setObjectName(QStringLiteral("WBS_ShTxt"));

    Timer_Rec = new QTimer(this);
    Timer_Rec->setInterval(kTickMs);
    connect(Timer_Rec, &QTimer::timeout, this, [this] { Action_Play(); });
    connect(Btn_LoadRec, &QPushButton::clicked, this, [this] { Btn_LoadRecClick(); });
    connect(SBtn_RePlay, &QPushButton::clicked, this, [this] { RecPlay_RePlay(); });
    connect(SBtn_Pause, &QPushButton::clicked, this, [this] { RecPlay_inChange(); });
    // The player is fetched at the click, not when connecting, because replace_Player exchanges
    // it.
    connect(SBtn_SdVolum, &QPushButton::clicked, this,
            [this] { rphost_.doSDlg_SdVolCtrl(SBtn_SdVolum, ACWave_Out.get()); });
    connect(PlayPgs_Ctrl, &TPlayProgress::OnThumbDraged, this,
            [this] { PlayPgs_CtrlThumbDraged(PlayPgs_Ctrl->ThumbPos); });
    connect(PlayPgs_Ctrl, &TPlayProgress::OnPlayPosChanged, this,
            [this] { PlayPgs_CtrlPlayPosChanged(PlayPgs_Ctrl->PosPlay()); });
    connect(PlayPgs_Ctrl, &TPlayProgress::OnSMouseUp, this, [this] { PlayPgs_CtrlSMouseUp(); });
    // The pane finds a diagram by its id in List_ShowDgm, the list that add_SmcDgm fills.
    pane_ = new TKXRecordPane(
        *WBS_ShTxt, host.langTexts(), [this](const QString& id) { return List_ShowDgm.get_SmcDgm(id); }, paneActions);
    // Nothing is loaded yet; play_FromStart enables these three once a lesson runs.
    PlayPgs_Ctrl->setEnabled(false);
    SBtn_RePlay->setEnabled(false);
    SBtn_Pause->setEnabled(false);
    ACWave_Out = rphost_.makeWaveOut();
    pane_->showBlank();
}

// The player is closed, not replaced: the host may be going too.
TKXLessonReplayFrame::~TKXLessonReplayFrame() {
    Timer_Rec->stop();
    if (ACWave_Out) ACWave_Out->Close();
}

void TKXLessonReplayFrame::reset_WebFont() { WBS_ShTxt->setBodyFontFamily(rphost_.webFontFamily()); }

// Takes finished markup, unlike add_TextMsg, which has the host turn the text into its shown form
// first.
void TKXLessonReplayFrame::add_ChatMsg(const QString& html) {
    if (!html.isEmpty()) WBS_ShTxt->insertAdjacentHTML_BeforeEnd(html);
}

void TKXLessonReplayFrame::exit_Room() {
    Stop_rec();
    post_CloseRoom(false);
}

// The button stays disabled until toFree_VdListDlg, so the list dialog can't be asked for twice
// from here.
void TKXLessonReplayFrame::Btn_LoadRecClick() {
    rphost_.opendlg_VdList();
    Btn_LoadRec->setEnabled(false);
}

void TKXLessonReplayFrame::toFree_VdListDlg() { Btn_LoadRec->setEnabled(true); }

bool TKXLessonReplayFrame::isPlaying() const { return Timer_Rec->isActive(); }

QString TKXLessonReplayHost::chooseLessonFile(QWidget* parent, const QString& caption, const QString& folder,
                                              const QString& filter) {
    // A cancelled choice gives an empty string, which Load_LocalRecData takes as nothing to do.
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

// ---- loading and playing

QString TKXLessonReplayFrame::lessonFileExtension(int gameType) {
    switch (gameType) {
    case TKXGoRecdUtils::GameChineseChess: return QStringLiteral("cgd");
    case TKXGoRecdUtils::GameChess: return QStringLiteral("igd");
    default: return QStringLiteral("sgd");
    }
}

// The button is created hidden; whoever adds it has to show it.
QPushButton* TKXLessonReplayFrame::add_LocalRecButton(const char* name, const QString& caption) {
    QPushButton* button = recordroom::makeButton(this, name, caption);
    button->hide();
    connect(button, &QPushButton::clicked, this, [this] { Load_LocalRecData(); });
    return button;
}

void TKXLessonReplayFrame::Load_LocalRecData() {
    const QString extension = lessonFileExtension(gameType_);
    const QString path =
        rphost_.chooseLessonFile(window(), text("KXREC_FILESEL"), rphost_.programFolder() + QStringLiteral("/self"),
                                 QStringLiteral("rec file (*.%1)").arg(extension));
    // Checked before Stop_rec, so cancelling the choice leaves a running lesson untouched.
    if (path.isEmpty()) return;
    Stop_rec();
    QFile file(path);
    // A lesson unit holds at most half an hour of voice: a far bigger file is no lesson.
    constexpr qint64 kMaxLessonFile = 64 * 1024 * 1024;
    // The size is checked before readAll, so an oversized file is never read into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxLessonFile) {
        host().Show_KXFMsgDlg(text("ERR_VDDATA"));
        return;
    }
    Load_RecData(file.readAll());
}

// The old lesson is stopped before the new bytes are tried: when they can't be loaded, the message
// appears and nothing plays.
void TKXLessonReplayFrame::Load_RecData(const QByteArray& bytes) {
    Stop_rec();
    if (!playback_.load(bytes, gameType_)) {
        host().Show_KXFMsgDlg(text("ERR_VDDATA"));
        return;
    }
    play_FromStart();
}

// Ends playing but leaves SBtn_RePlay as it is, so a lesson that is still loaded can be started
// again from the beginning.
void TKXLessonReplayFrame::Stop_rec() {
    PlayPgs_Ctrl->setEnabled(false);
    SBtn_Pause->setEnabled(false);
    Timer_Rec->stop();
    replace_Player();
    playback_Stopped();
}

// The new player is not opened here; start_Voice does that with the lesson's sound type.
void TKXLessonReplayFrame::replace_Player() {
    if (ACWave_Out) ACWave_Out->Close();
    ACWave_Out = rphost_.makeWaveOut();
}

// Starts the loaded lesson over, both for a fresh load and for a replay. The timer is stopped
// first and started last, after the board, clock and voice are all at zero.
void TKXLessonReplayFrame::play_FromStart() {
    Timer_Rec->stop();
    pane_->showBlank();
    if (!playback_.hasActions()) {
        host().Show_KXFMsgDlg(kDataError);
        return;
    }
    // Diagrams and board are cleared before restart, which already receives the callback that
    // applies messages to them.
    List_ShowDgm.del_AllDgm();
    reset_Board();
    playback_.restart([this](const TKXGONETSERMessage& m) { apply(m); });
    Label_RecTm->setText(QStringLiteral(" / ") + TKXGoUtils::get_TimeStringShow(playback_.totalSeconds()));
    show_Clock(0);
    // When the player can't be opened, the method ends before the timer starts, so the board
    // doesn't run on without its voice.
    if (!start_Voice(0)) return;
    PlayPgs_Ctrl->setEnabled(true);
    PlayPgs_Ctrl->setPosPlay(0);
    set_PauseLook(true);
    SBtn_RePlay->setEnabled(true);
    SBtn_Pause->setEnabled(true);
    Timer_Rec->start();
}

// Opens a new player and gives it the voice from offset on. False means that the player couldn't
// be opened; a lesson with no voice at that place still returns true and runs silently.
bool TKXLessonReplayFrame::start_Voice(qint64 offset) {
    replace_Player();
    if (!R::SdOpen_WiSTp(ACWave_Out.get(), playback_.soundType())) {
        host().Show_KXFMsgDlg(kDataError);
        return false;
    }
    const QByteArray voice =
        playback_.playerVoice(offset, [this](const QByteArray& frames) { return rphost_.decodeIlbc(frames); });
    if (!voice.isEmpty()) ACWave_Out->PlayBack(voice);
    return true;
}

void TKXLessonReplayFrame::RecPlay_RePlay() {
    if (playback_.isLoaded()) play_FromStart();
}

// Switches between pause and play. Voice and timer are halted and continued together, as either
// one alone would drift from the other.
void TKXLessonReplayFrame::RecPlay_inChange() {
    if (!ACWave_Out || !playback_.isLoaded()) return;
    if (Timer_Rec->isActive()) {
        ACWave_Out->PlayPause();
        Timer_Rec->stop();
        set_PauseLook(false);
    } else if (SBtn_Pause->isEnabled()) {
        // Reached only while the pause button is enabled. Stop_rec disables it, so a stopped
        // lesson isn't continued on the unopened player it leaves behind.
        ACWave_Out->PlayContinue();
        Timer_Rec->start();
        set_PauseLook(true);
    }
}

// The button shows what the next click does, not the present state: "||" while playing.
void TKXLessonReplayFrame::set_PauseLook(bool playing) {
    SBtn_Pause->setText(playing ? QStringLiteral("||") : QStringLiteral("▶"));
    SBtn_Pause->setToolTip(text(playing ? "CAP_PLAYRECPAUSE" : "CAP_PLAYRECCONTINUE"));
}

void TKXLessonReplayFrame::show_Clock(qint32 seconds) {
    Label_NowTm->setText(TKXGoUtils::get_TimeStringShow(seconds));
    const qint32 total = playback_.totalSeconds();
    // Percent of the total, with 0 for a lesson of no length to avoid dividing by zero. 45 of 180
    // seconds gives 25; in the default rounding mode halves go to the even number, so 1 of 8
    // seconds, 12.5, gives 12.
    PlayPgs_Ctrl->setPosPlay(total > 0 ? int(std::nearbyint(double(seconds) / double(total) * 100.0)) : 0);
}

void TKXLessonReplayFrame::Action_Play() {
    const bool stop = playback_.tick([this](const TKXGONETSERMessage& m) { apply(m); });
    // tm_idx counts tenths of a second, so 125 shows as 12 seconds; a negative count shows as 0.
    show_Clock(qMax(0, playback_.tm_idx / 10));
    if (stop) Timer_Rec->stop();
}

// While the thumb moves, only the time of the new place is previewed. The timer is halted so that
// show_Clock doesn't move the bar meanwhile; the jump itself waits for PlayPgs_CtrlPlayPosChanged.
void TKXLessonReplayFrame::PlayPgs_CtrlThumbDraged(int percent) {
    Timer_Rec->stop();
    const int p = clampBar(percent);
    Lbl_ChgTm->setText(p == 0 ? QStringLiteral("00:00:00") : TKXGoUtils::get_TimeStringShow(playback_.targetSecond(p)));
    Lbl_ChgTm->show();
}

void TKXLessonReplayFrame::PlayPgs_CtrlPlayPosChanged(int percent) {
    Lbl_ChgTm->hide();
    Rec_DoJump(clampBar(percent));
}

void TKXLessonReplayFrame::PlayPgs_CtrlSMouseUp() {
    Lbl_ChgTm->hide();
    // Restarts the timer that dragging stopped, unless the bar stands at 99 or beyond, which
    // counts as the end.
    if (PlayPgs_Ctrl->PosPlay() < kBarEnd && playback_.isLoaded()) Timer_Rec->start();
}

void TKXLessonReplayFrame::Rec_DoJump(int percent) {
    if (!playback_.isLoaded()) return;
    if (percent <= 0) {
        // The start needs no catching up: everything is reset and played as on loading, including
        // the blank pane.
        play_FromStart();
        return;
    }
    // The timer stays off during the jump and is started again here only after start_Voice has
    // succeeded.
    Timer_Rec->stop();
    PlayPgs_Ctrl->setEnabled(false);
    replace_Player();
    const qint32 second = playback_.targetSecond(percent);
    const qint64 offset = playback_.soundOffset(percent);
    // Backwards the lesson is applied again from its start on a fresh board;
    // the board view is hidden while many actions catch up.
    if (second * 10 < playback_.tm_idx) {
        // The comparison is in tenths: second 30 is 300, so with tm_idx at 450 the jump goes back
        // and the board is cleared, while at 200 it only plays the missing actions.
        List_ShowDgm.del_AllDgm();
        reset_Board();
    }
    set_BoardVisible(false);
    const bool end = playback_.jumpTo(second, [this](const TKXGONETSERMessage& m) { apply(m); });
    set_BoardVisible(true);
    // The bar follows the whole second reached, so it can settle slightly beside the percent that
    // was chosen.
    show_Clock(second);
    // At the end, or with a voice offset of 0, no voice is started and the timer stays off; the
    // bar is enabled again so that another place can be chosen.
    if (end || offset == 0) {
        PlayPgs_Ctrl->setEnabled(true);
        return;
    }
    if (!start_Voice(offset)) return;
    PlayPgs_Ctrl->setEnabled(true);
    Timer_Rec->start();
}

// ---- the pane

void TKXLessonReplayFrame::add_TextMsg(const QString& text) { WBS_ShTxt->appendLine(rphost_.get_ShowChatMsg(text)); }

void TKXLessonReplayFrame::add_SmcDgm(const TKXOrvanSmcDgm& dgm) {
    // Listed before its link appears in the pane, so that the lookup by id finds it.
    List_ShowDgm.add_SmcDgm(&dgm);
    // The chess lessons show the teacher's form: the note, then the link.
    const bool teachers = gameType_ != TKXGoRecdUtils::GameGo;
    WBS_ShTxt->appendLine(TKXGoUtils::get_HtmlUsScmDgmMsgString(
        host().langTexts(), dgm.sdgm_id, dgm.sdgm_usid, dgm.sdgm_usnick, dgm.sdgm_uslvstr, dgm.sdgm_note, teachers));
}
