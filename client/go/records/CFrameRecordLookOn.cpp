#include "CFrameRecordLookOn.h"

#include "client/go/TKXGoRecordRoomParts.h"
#include "TKXPanelResizeWatch.h"

#include "client/controls/WebPane.h"
#include "client/go/CDialogOrbitJudgeShow.h"
#include "client/go/CKXGoRecdUtils.h"
#include "client/go/CKXGoSGFInfo.h"
#include "client/model/CKXGoUtils.h"
#include "client/res/ACMWaveOut.h"
#include "platform/LanguageTexts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

using R = TKXGoRecdUtils;

constexpr int kBoardLines = 19;
// Bar positions that count as the start and the end.
constexpr int kBarStart = 1;
constexpr int kBarEnd = 99;

const QString kDataError = QStringLiteral("rec data error");

int clampBar(int p) { return p <= kBarStart ? 0 : (p >= kBarEnd ? 100 : p); }

}  // namespace

TFrameRecordLookOn::TFrameRecordLookOn(TKXGoFrameHost& host, TKXGoLessonReplayHost& rphost, TKXGoResourceMIX& resmix,
                                       const TKXGoShowServices& services, QWidget* parent)
    : TKXNoSchoolRoomFrame(host, parent), rphost_(rphost), resmix_(resmix), services_(services) {
    set_RoomNum(kRoomNumber);
    ini_AllCtrls();
    reset_Board();
    new TKXPanelResizeWatch(*Panel_LeftBase, [this](QSize size) {
        Btn_FullScreenP->move(size.width() - 20, 3);
        Btn_ShowCodP->move(size.width() - 22, size.height() - 22);
        if (Mng_LookOn) Mng_LookOn->set_Resize();
    });
    dlg_orbit = new TDialogOrbitJudgeShow(rphost.uiContext(), *this, [this] { return Mng_LookOn.get(); });
    ACWave_Out = rphost_.makeWaveOut();
    pane_->showBlank();
}

// The player is closed, not replaced: the host may be going too.
TFrameRecordLookOn::~TFrameRecordLookOn() {
    Timer_Rec->stop();
    if (ACWave_Out) ACWave_Out->Close();
}

QLabel* TFrameRecordLookOn::infoRow(QGridLayout& grid, int row, const char* hint) {
    auto* caption = new QLabel(text(hint) + QStringLiteral(": "));
    auto* value = new QLabel;
    // Names and results come from the record: shown as they are.
    value->setTextFormat(Qt::PlainText);
    grid.addWidget(caption, row, 0);
    grid.addWidget(value, row, 1);
    return value;
}

void TFrameRecordLookOn::ini_AllCtrls() {
    setObjectName(QStringLiteral("TFrameRecordLookOn"));
    Panel_LeftBase = new QWidget(this);
    Panel_LeftBase->setObjectName(QStringLiteral("Panel_LeftBase"));
    Panel_LeftBase->setMinimumSize(360, 360);
    const platform::LanguageTexts& lang = host().langTexts();
    const recordroom::BoardButtons small = recordroom::makeBoardButtons(*Panel_LeftBase, lang);
    Btn_ShowCodP = small.showCod;
    Btn_FullScreenP = small.fullScreen;

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Panel_Play"));
    SBtn_RePlay = recordroom::makeButton(bar, "SBtn_RePlay", QStringLiteral("|◀"));
    SBtn_RePlay->setToolTip(text("CAP_PLAYREREPLAY"));
    SBtn_Pause = recordroom::makeButton(bar, "SBtn_Pause", QStringLiteral("||"));
    SBtn_Pause->setToolTip(text("CAP_PLAYRECPAUSE"));
    SBtn_SdVolum = recordroom::makeButton(bar, "SBtn_SdVolum", QStringLiteral("♪"));
    SBtn_SdVolum->setToolTip(text("CAP_SOUNDVOLUME"));
    for (QPushButton* b : {SBtn_RePlay, SBtn_Pause, SBtn_SdVolum}) b->setFixedWidth(36);
    PlayPgs_Ctrl = new QSlider(Qt::Horizontal, bar);
    PlayPgs_Ctrl->setObjectName(QStringLiteral("PlayPgs_Ctrl"));
    PlayPgs_Ctrl->setRange(0, 100);
    Label_NowTm = new QLabel(QStringLiteral("00:00:00"), bar);
    Label_RecTm = new QLabel(QStringLiteral(" / 00:00:00"), bar);
    Lbl_ChgTm = new QLabel(bar);
    Lbl_ChgTm->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
    Lbl_ChgTm->hide();
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(4, 2, 4, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{SBtn_RePlay, SBtn_Pause, PlayPgs_Ctrl, Lbl_ChgTm, Label_NowTm,
                                                      Label_RecTm, SBtn_SdVolum})
        barRow->addWidget(w);
    barRow->setStretchFactor(PlayPgs_Ctrl, 1);

    QWidget* column = recordroom::makeColumn(*this);
    Btn_LoadRec = recordroom::makeButton(column, "Btn_LoadRec", text("CAP_LOADREC"));
    auto* heading = new QLabel(text("CAP_SGFINFO"), column);
    auto* grid = new QGridLayout;
    Label_BKNick = infoRow(*grid, 0, "CAP_BLACK");
    Label_WTNick = infoRow(*grid, 1, "CAP_WHITE");
    Label_GmType = infoRow(*grid, 2, "CAP_SGFTYPE");
    Label_GmCount = infoRow(*grid, 3, "CAP_SGFCOUNT");
    Label_GMResult = infoRow(*grid, 4, "CAP_SGFRESULT");
    const recordroom::ColumnButtons buttons = recordroom::makeColumnButtons(*column, lang);
    buttons.assignTo(Btn_ROrbit, Btn_RStudy, Btn_RShowNum, Btn_RMenu, Btn_RExtRoom);
    WBS_ShTxt = new WebPane(column);
    WBS_ShTxt->setObjectName(QStringLiteral("WBS_ShTxt"));
    auto* right = new QVBoxLayout(column);
    right->setContentsMargins(4, 4, 4, 4);
    right->addWidget(Btn_LoadRec);
    right->addWidget(heading);
    right->addLayout(grid);
    right->addLayout(buttons.grid);
    right->addWidget(WBS_ShTxt, 1);

    recordroom::layOutRoom(*this, *Panel_LeftBase, *bar, *column);

    Timer_Rec = new QTimer(this);
    Timer_Rec->setInterval(kTickMs);
    connect(Timer_Rec, &QTimer::timeout, this, [this] { Action_Play(); });
    connect(Btn_LoadRec, &QPushButton::clicked, this, [this] { Btn_LoadRecClick(); });
    connect(SBtn_RePlay, &QPushButton::clicked, this, [this] { RecPlay_RePlay(); });
    connect(SBtn_Pause, &QPushButton::clicked, this, [this] { RecPlay_inChange(); });
    connect(SBtn_SdVolum, &QPushButton::clicked, this, [this] { rphost_.doSDlg_SdVolCtrl(SBtn_SdVolum, ACWave_Out.get()); });
    connect(Btn_ROrbit, &QPushButton::clicked, this, [this] { Btn_ROrbitClick(); });
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { Btn_RStudyClick(); });
    connect(Btn_RShowNum, &QPushButton::clicked, this, [this] { Mng_LookOn->to_paintNum(); });
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { Mng_LookOn->draw_boardcod(); });
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { rphost_.toggleFullScreen(); });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });
    connect(PlayPgs_Ctrl, &QSlider::sliderPressed, this, [this] { dragStart_ = PlayPgs_Ctrl->value(); });
    connect(PlayPgs_Ctrl, &QSlider::sliderMoved, this, [this](int p) { PlayPgs_CtrlThumbDraged(p); });
    connect(PlayPgs_Ctrl, &QSlider::sliderReleased, this, [this] {
        if (PlayPgs_Ctrl->value() != dragStart_)
            PlayPgs_CtrlPlayPosChanged(PlayPgs_Ctrl->value());
        else
            PlayPgs_CtrlSMouseUp();
    });
    pane_ = new TKXRecordPane(*WBS_ShTxt, host().langTexts(),
                              [this](const QString& id) { return List_ShowDgm.get_SmcDgm(id); },
                              goPaneActions(rphost_, kRoomNumber));
    PlayPgs_Ctrl->setEnabled(false);
    SBtn_RePlay->setEnabled(false);
    SBtn_Pause->setEnabled(false);
}

void TFrameRecordLookOn::reset_GoImg(const TKXGoResourceMIX& res) {
    Mng_LookOn->reset_GoImg(const_cast<TKXGoResourceMIX&>(res));
}

void TFrameRecordLookOn::reset_WebFont() { WBS_ShTxt->setBodyFontFamily(rphost_.webFontFamily()); }

void TFrameRecordLookOn::add_ChatMsg(const QString& html) {
    if (!html.isEmpty()) WBS_ShTxt->insertAdjacentHTML_BeforeEnd(html);
}

void TFrameRecordLookOn::append_Pane(const QString& html) { WBS_ShTxt->appendLine(html); }

void TFrameRecordLookOn::exit_Room() {
    Stop_rec();
    post_CloseRoom(false);
}

void TFrameRecordLookOn::Btn_LoadRecClick() {
    rphost_.opendlg_VdList();
    Btn_LoadRec->setEnabled(false);
}

void TFrameRecordLookOn::toFree_VdListDlg() { Btn_LoadRec->setEnabled(true); }

bool TFrameRecordLookOn::isPlaying() const { return Timer_Rec->isActive(); }

// ---- loading and playing

void TFrameRecordLookOn::Load_RecData(const QByteArray& bytes) {
    Stop_rec();
    if (!playback_.load(bytes)) {
        host().Show_KXFMsgDlg(text("ERR_VDDATA"));
        return;
    }
    play_FromStart();
}

void TFrameRecordLookOn::Stop_rec() {
    PlayPgs_Ctrl->setEnabled(false);
    SBtn_Pause->setEnabled(false);
    Timer_Rec->stop();
    replace_Player();
}

void TFrameRecordLookOn::replace_Player() {
    if (ACWave_Out) ACWave_Out->Close();
    ACWave_Out = rphost_.makeWaveOut();
}

void TFrameRecordLookOn::reset_Board() {
    Mng_LookOn.reset();
    Mng_LookOn = std::make_unique<TKXGoStudyRMLookOnMng>(Panel_LeftBase, resmix_, kBoardLines, services_);
    Mng_LookOn->Room_ID = kRoomNumber;
}

void TFrameRecordLookOn::play_FromStart() {
    Timer_Rec->stop();
    pane_->showBlank();
    if (!playback_.hasActions()) {
        host().Show_KXFMsgDlg(kDataError);
        return;
    }
    List_ShowDgm.del_AllDgm();
    reset_Board();
    playback_.restart([this](const TKXGONETSERMessage& m) { apply(m); });
    Label_RecTm->setText(QStringLiteral(" / ") + TKXGoUtils::get_TimeStringShow(playback_.totalSeconds()));
    show_Clock(0);
    if (!start_Voice(0)) return;
    PlayPgs_Ctrl->setEnabled(true);
    PlayPgs_Ctrl->setValue(0);
    set_PauseLook(true);
    SBtn_RePlay->setEnabled(true);
    SBtn_Pause->setEnabled(true);
    Timer_Rec->start();
}

bool TFrameRecordLookOn::start_Voice(qint64 offset) {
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

void TFrameRecordLookOn::RecPlay_RePlay() {
    if (playback_.isLoaded()) play_FromStart();
}

void TFrameRecordLookOn::RecPlay_inChange() {
    if (!ACWave_Out || !playback_.isLoaded()) return;
    if (Timer_Rec->isActive()) {
        ACWave_Out->PlayPause();
        Timer_Rec->stop();
        set_PauseLook(false);
    } else if (SBtn_Pause->isEnabled()) {
        ACWave_Out->PlayContinue();
        Timer_Rec->start();
        set_PauseLook(true);
    }
}

void TFrameRecordLookOn::set_PauseLook(bool playing) {
    SBtn_Pause->setText(playing ? QStringLiteral("||") : QStringLiteral("▶"));
    SBtn_Pause->setToolTip(text(playing ? "CAP_PLAYRECPAUSE" : "CAP_PLAYRECCONTINUE"));
}

void TFrameRecordLookOn::show_Clock(qint32 seconds) {
    Label_NowTm->setText(TKXGoUtils::get_TimeStringShow(seconds));
    const qint32 total = playback_.totalSeconds();
    PlayPgs_Ctrl->setValue(total > 0 ? int(std::lround(double(seconds) / double(total) * 100.0)) : 0);
}

void TFrameRecordLookOn::Action_Play() {
    const bool stop = playback_.tick([this](const TKXGONETSERMessage& m) { apply(m); });
    show_Clock(qMax(0, playback_.tm_idx / 10));
    if (stop) Timer_Rec->stop();
}

void TFrameRecordLookOn::PlayPgs_CtrlThumbDraged(int percent) {
    Timer_Rec->stop();
    const int p = clampBar(percent);
    Lbl_ChgTm->setText(p == 0 ? QStringLiteral("00:00:00")
                              : TKXGoUtils::get_TimeStringShow(playback_.targetSecond(p)));
    Lbl_ChgTm->show();
}

void TFrameRecordLookOn::PlayPgs_CtrlPlayPosChanged(int percent) {
    Lbl_ChgTm->hide();
    Rec_DoJump(clampBar(percent));
}

void TFrameRecordLookOn::PlayPgs_CtrlSMouseUp() {
    Lbl_ChgTm->hide();
    if (PlayPgs_Ctrl->value() < kBarEnd && playback_.isLoaded()) Timer_Rec->start();
}

void TFrameRecordLookOn::Rec_DoJump(int percent) {
    if (!playback_.isLoaded()) return;
    if (percent <= 0) {
        play_FromStart();
        return;
    }
    Timer_Rec->stop();
    PlayPgs_Ctrl->setEnabled(false);
    replace_Player();
    const qint32 second = playback_.targetSecond(percent);
    const qint64 offset = playback_.soundOffset(percent);
    // Backwards the lesson is applied again from its start on a fresh board;
    // the board view is hidden while many actions catch up.
    if (second * 10 < playback_.tm_idx) {
        List_ShowDgm.del_AllDgm();
        reset_Board();
    }
    Mng_LookOn->set_Visible(false);
    const bool end = playback_.jumpTo(second, [this](const TKXGONETSERMessage& m) { apply(m); });
    Mng_LookOn->set_Visible(true);
    show_Clock(second);
    if (end || offset == 0) {
        PlayPgs_Ctrl->setEnabled(true);
        return;
    }
    if (!start_Voice(offset)) return;
    PlayPgs_Ctrl->setEnabled(true);
    Timer_Rec->start();
}

// ---- other controls

void TFrameRecordLookOn::Btn_ROrbitClick() { dlg_orbit->toggle_Estimate(); }

void TFrameRecordLookOn::Btn_RStudyClick() {
    const std::unique_ptr<TKXGoSGFInfo> sgf = Mng_LookOn->get_NowStudyDlgSgfObj();
    if (sgf) rphost_.toShowStudyDlg_Go(sgf->create_SgfString(), kRoomNumber, true, qint32(sgf->stone_id.size()));
}

// ---- recorded board actions

void TFrameRecordLookOn::net_ResetBDSize(qint32 bdsz) {
    net_ClrSGF();
    Mng_LookOn->game_resetRoad(bdsz);
}

void TFrameRecordLookOn::net_LoadSGFString(const QString& sgfstring) {
    Mng_LookOn->load_SGFString(sgfstring);
    fill_RecordLabels();
}

void TFrameRecordLookOn::net_ClrSGF() {
    Mng_LookOn->clear_RMBoard(false);
    clear_RecordLabels();
}

void TFrameRecordLookOn::add_TextMsg(const QString& text) { append_Pane(rphost_.get_ShowChatMsg(text)); }

void TFrameRecordLookOn::add_SmcDgm(const TKXOrvanSmcDgm& dgm) {
    List_ShowDgm.add_SmcDgm(&dgm);
    append_Pane(TKXGoUtils::get_HtmlUsScmDgmMsgString(host().langTexts(), dgm.sdgm_id, dgm.sdgm_usid, dgm.sdgm_usnick,
                                                      dgm.sdgm_uslvstr, dgm.sdgm_note, false));
}

void TFrameRecordLookOn::fill_RecordLabels() {
    const TKXGoSGFInfo& sgf = Mng_LookOn->SGF_Info();
    const platform::LanguageTexts& lang = host().langTexts();
    Label_BKNick->setText(sgf.game_black);
    Label_WTNick->setText(sgf.game_white);
    Label_GmType->setText(sgf.get_SGFInfoLine(TKXGoSGFInfo::InfoLine::Handicap, lang));
    Label_GmCount->setText(QString::number(sgf.stone_id.size()));
    Label_GMResult->setText(sgf.get_ResultString(lang));
}

void TFrameRecordLookOn::clear_RecordLabels() {
    for (QLabel* l : {Label_BKNick, Label_WTNick, Label_GmType, Label_GmCount, Label_GMResult}) l->clear();
}
