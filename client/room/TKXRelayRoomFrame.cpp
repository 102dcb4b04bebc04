/*
 * Runs the room from which a user relays a game: the game's data is typed in, sent to the server,
 * and the game is then started, timed, ended and saved. Methods named dts_ mostly check the fields
 * and send a request, and the matching dts_NRv method changes the room once the server has
 * answered. GM_Mode_ goes from set-up to playing to over, and upd_OpeCtrlState derives the enabled
 * controls from it, so it must follow each change of mode. The clocks are arrays indexed by side,
 * with 0 the side that moves first; a one-second timer counts down the side the board names as
 * next. The look given to the constructor supplies what differs between games, such as captions,
 * result list and optional fields.
 */
#include "TKXRelayRoomFrame.h"

#include "CDlgEditGmTime.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/NamedChild.h"
#include "client/controls/TKXPlainTextLines.h"
#include "client/controls/TKXUiContext.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/model/CKXGoUtils.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>
#include "client/controls/CKXPlainLabel.h"

namespace {

constexpr int kRightWidth = 300;
constexpr int kTickMs = 1000;
constexpr int kMaxMemo = 300;
// The highest values accepted, themselves included. The largest base time becomes 6000 * 60 =
// 360000 seconds, which fits a qint32 easily.
constexpr int kMaxBaseMinutes = 6000;
constexpr int kMaxPeriodSeconds = 3600;
constexpr int kMaxPeriods = 1000;
// The result that means yes, both from the query boxes and from the time dialog.
constexpr int kOk = 1;
constexpr int kButtonHeight = 24;
const char* const kDefaultFace = "U10001";

// Clock label backgrounds: the dark red base time, the periods of the side
// to move, idle.
const QColor kTurnTime(159, 0, 0);
const QColor kTurnPeriods(7, 66, 124);
const QColor kIdle(128, 128, 128);

void paintLabel(QLabel* label, const QColor& back) {
    label->setStyleSheet(
        QStringLiteral("QLabel{background:%1;color:white;font-weight:bold;padding:2px;}").arg(back.name()));
}

// A whole number within lo..hi.
std::optional<int> wholeNumber(const QString& text, int lo, int hi) {
    bool ok = false;
    // Blanks around the number are allowed, but an empty field, a fraction or any other sign makes
    // toInt fail. With a range of 0 to 6000, "90" gives 90 and "6001" gives nothing.
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok || v < lo || v > hi) return std::nullopt;
    return v;
}

}  // namespace

TKXRelayRoomFrame::TKXRelayRoomFrame(TKXGoFrameHost& host, TKXRelayRoomHost& relayHost, const TKXRelayRoomLook& look,
                                     QWidget* parent)
    : TKXNoSchoolRoomFrame(host, parent), relayHost_(relayHost), look_(look) {
    setMinimumSize(640, 480);
    // The controls must exist before ini_FrameLook writes titles and default values into them. The
    // timer is created here but not started; that waits for a game in play.
    ini_AllCtrls();
    Timer_Gm = new QTimer(this);
    Timer_Gm->setInterval(kTickMs);
    connect(Timer_Gm, &QTimer::timeout, this, &TKXRelayRoomFrame::do_ClockTick);
    ini_FrameLook();
}

TKXRelayRoomFrame::~TKXRelayRoomFrame() = default;

void TKXRelayRoomFrame::ini_AllCtrls() {
    auto* whole = new QHBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    Panel_LeftBase = named<QWidget>(this, "Panel_LeftBase");
    Panel_RightBase = named<QWidget>(this, "Panel_RightBase");
    Panel_RightBase->setFixedWidth(kRightWidth);
    whole->addWidget(Panel_LeftBase, 1);
    whole->addWidget(Panel_RightBase);
    const TKXSkinPictures& skin = relayHost_.skinPictures();
    const TKXUiFonts& fonts = relayHost_.uiFonts();
    Btn_ShowCod =
        boardedge::makeSkinnedButton(*Panel_LeftBase, "Btn_ShowCod", text("HINT_BOARDCOD"), skin, look_.codSkin,
                                     look_.codBigFont ? fonts.SFT_BIG : fonts.SFT_NORM, look_.codLook);
    // The sign is a fallback for a skin that has no coordinates picture, as showPicture tells
    // whether it could show one.
    if (!boardedge::showPicture(*Btn_ShowCod, skin.NormToolsBtnList, skin.NormToolsBtnAList,
                                boardedge::kCoordinatesPicture))
        Btn_ShowCod->setCaption(QStringLiteral("#"));

    auto* right = new QVBoxLayout(Panel_RightBase);
    right->setContentsMargins(6, 4, 6, 4);
    right->setSpacing(4);
    const auto edit = [](QWidget* parent, const char* name) { return named<QLineEdit>(parent, name); };

    SShp_GmInfoHint = named<QGroupBox>(Panel_RightBase, "SShp_GmInfoHint");
    auto* info = new QFormLayout(SShp_GmInfoHint);
    info->setContentsMargins(6, 4, 6, 4);
    Edit_GMName = edit(SShp_GmInfoHint, "Edit_GMName");
    Edit_LmtTime = edit(SShp_GmInfoHint, "Edit_LmtTime");
    Edit_LmtSec = edit(SShp_GmInfoHint, "Edit_LmtSec");
    Edit_SecCt = edit(SShp_GmInfoHint, "Edit_SecCt");
    info->addRow(text("VRGM_NAME") + QStringLiteral(" : "), Edit_GMName);
    info->addRow(text("VRGM_LMTTIME"), Edit_LmtTime);
    // The step time and the extra field exist only for games whose look asks for them. Elsewhere
    // their pointers are tested before use, and new code has to do the same.
    if (look_.hasStepTime) {
        Edit_LmtStpTM = edit(SShp_GmInfoHint, "Edit_LmtStpTM");
        info->addRow(text("VRGM_STPLMT"), Edit_LmtStpTM);
    }
    info->addRow(text("VRGM_LMTSEC"), Edit_LmtSec);
    info->addRow(text("VRGM_LMTSECCT"), Edit_SecCt);
    if (look_.extraKey) {
        Edit_Extra = edit(SShp_GmInfoHint, look_.extraName);
        info->addRow(text(look_.extraKey), Edit_Extra);
    }
    right->addWidget(SShp_GmInfoHint);

    auto* players = new QHBoxLayout;
    // The same index s is used for the fields, names, labels and clocks of a side, so the order of
    // look_.sides must agree with who moves first.
    for (int s = 0; s < 2; ++s) {
        const TKXRelaySideLook& names = look_.sides[size_t(s)];
        QGroupBox* box = named<QGroupBox>(Panel_RightBase, names.box);
        auto* form = new QFormLayout(box);
        form->setContentsMargins(4, 4, 4, 4);
        Edit_Name[s] = edit(box, names.name);
        Edit_Face[s] = edit(box, names.face);
        Edit_Level[s] = edit(box, names.level);
        form->addRow(text("VRGM_USNAME"), Edit_Name[s]);
        form->addRow(text("VRGM_USFACEID"), Edit_Face[s]);
        form->addRow(text("USER_LEVEL"), Edit_Level[s]);
        Edit_Face[s]->setText(QLatin1String(kDefaultFace));
        // The row is hidden, but the field still holds the face id: dts_NSdGmInfo reads it back
        // from here when it sends the data.
        form->setRowVisible(Edit_Face[s], false);
        SShp_Info[s] = box;
        players->addWidget(box);
    }
    right->addLayout(players);

    right->addWidget(new TKXPlainLabel(text("VRGM_OTHERINFO"), Panel_RightBase));
    Memo_OtherInfo = named<QPlainTextEdit>(Panel_RightBase, "Memo_OtherInfo");
    Memo_OtherInfo->setFixedHeight(54);
    connect(Memo_OtherInfo, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = Memo_OtherInfo->toPlainText();
        // setPlainText fires textChanged again. The second call finds exactly 300 characters, does
        // nothing and so ends the recursion. Text set by restore_Room passes through the same cut.
        if (t.size() > kMaxMemo) Memo_OtherInfo->setPlainText(t.left(kMaxMemo));
    });
    right->addWidget(Memo_OtherInfo);

    using Draw = TKXGoDrawUtil;
    const auto button = [&](const char* name, const char* key) {
        return skinned_Button(name, key, &Draw::set_GdiBtnSkin_LightA, fonts.SFT_NORM);
    };
    // Each call adds its row below the ones before, so the order of the calls is the order on
    // screen. The layout is returned for the two rows that are kept in members.
    const auto row = [&](std::initializer_list<QWidget*> widgets) {
        auto* r = new QHBoxLayout;
        for (QWidget* w : widgets) r->addWidget(w);
        right->addLayout(r);
        return r;
    };
    Btn_SureGmInfo = button("Btn_SureGmInfo", "VRGM_SUREGMINFO");
    Btn_GmStart = button("Btn_GmStart", "VRGM_GMSTART");
    Btn_UpGmInfo = button("Btn_UpGmInfo", "VRGM_UPGMINFO");
    row({Btn_SureGmInfo, Btn_GmStart, Btn_UpGmInfo});
    ChxBox_GmResult = named<QCheckBox>(Panel_RightBase, "ChxBox_GmResult");
    ChxBox_GmResult->setText(text("VRGM_RESTCAP"));
    CBox_GmResult = named<QComboBox>(Panel_RightBase, "CBox_GmResult");
    // The order of the keys is part of what the server gets: dts_NsdGmOver sends the position in
    // this list plus one.
    for (const char* key : look_.resultKeys) CBox_GmResult->addItem(text(key));
    CBox_GmResult->setCurrentIndex(0);
    Btn_GmOver = button("Btn_GmOver", "VRGM_GMOVER");
    row({ChxBox_GmResult, CBox_GmResult, Btn_GmOver});
    // The tick alone opens the list of results; upd_OpeCtrlState enables the box during play but
    // leaves the list off.
    connect(ChxBox_GmResult, &QCheckBox::toggled, CBox_GmResult, &QComboBox::setEnabled);

    SShp_GmOpeHint = named<QGroupBox>(Panel_RightBase, "SShp_GmOpeHint");
    auto* clocks = new QGridLayout(SShp_GmOpeHint);
    clocks->setContentsMargins(6, 4, 6, 4);
    clocks->addWidget(new TKXPlainLabel(text("VRGM_GMTIME"), SShp_GmOpeHint), 1, 0);
    clocks->addWidget(new TKXPlainLabel(text("VRGM_LMTSECCT"), SShp_GmOpeHint), 2, 0);
    for (int s = 0; s < 2; ++s) {
        const TKXRelaySideLook& names = look_.sides[size_t(s)];
        Label_UserName[s] = named<TKXPlainLabel>(SShp_GmOpeHint, names.userName);
        SShp_MTTime[s] = named<TKXPlainLabel>(SShp_GmOpeHint, names.time);
        SShp_SecCT[s] = named<TKXPlainLabel>(SShp_GmOpeHint, names.periods);
        for (QLabel* l : {Label_UserName[s], SShp_MTTime[s], SShp_SecCT[s]}) l->setAlignment(Qt::AlignCenter);
        // Column 0 holds the row captions, so side 0 stands in column 1 and side 1 in column 2.
        clocks->addWidget(Label_UserName[s], 0, s + 1);
        clocks->addWidget(SShp_MTTime[s], 1, s + 1);
        clocks->addWidget(SShp_SecCT[s], 2, s + 1);
    }
    right->addWidget(SShp_GmOpeHint);
    Btn_EditTime = button("Btn_EditTime", "VRGM_NWTIMEOPE");
    Btn_Regret = button("Btn_Regret", "CAP_REGRET");
    Row_Operations = row({Btn_EditTime, Btn_Regret});
    Label_AzUserid = named<TKXPlainLabel>(Panel_RightBase, "Label_AzUserid");
    Label_AzUserid->setText(text("VRGM_CPAZUSID"));
    Edit_BCUserID = edit(Panel_RightBase, "Edit_BCUserID");
    Btn_AuZtn = skinned_Button("Btn_AuZtn", "VRGM_CPAUZAN", &Draw::set_GdiBtnSkin_LightB, fonts.SFT_NORM);
    row({Label_AzUserid, Edit_BCUserID, Btn_AuZtn});
    right->addStretch(1);
    Btn_Study = skinned_Button("Btn_Study", "VRGM_QPSTUDY", &Draw::set_GdiBtnSkin_LightB, fonts.SFT_BIG);
    Btn_UpQP = skinned_Button("Btn_UpQP", "VRGM_UPLDQP", &Draw::set_GdiBtnSkin_LightB, fonts.SFT_BIG);
    Btn_ExitRoom = skinned_Button("Btn_ExitRoom", "CAP_EXITROOM", &Draw::set_GdiBtnSkin_Dark, fonts.SFT_BIG);
    Row_Bottom = row({Btn_Study, Btn_UpQP, Btn_ExitRoom});

    PMU_EditTime = new QMenu(this);
    Mnu_PauseTime = PMU_EditTime->addAction(text("VRGM_EDTMPAUSE"));
    Mnu_EditTime = PMU_EditTime->addAction(text("VRGM_EDITTIME"));
    Mnu_AuToCntn = PMU_EditTime->addAction(text("VRGM_EDTMCNTN"));
    PMU_ExtRm = new QMenu(this);
    Mnu_ExtMtnRm = PMU_ExtRm->addAction(text("VRGM_EXTMTRM"));
    Mnu_ExtDelRm = PMU_ExtRm->addAction(text("VRGM_EXTDSRM"));
    Mnu_ExtMtnRm->setObjectName(QStringLiteral("Mnu_ExtMtnRm"));
    Mnu_ExtDelRm->setObjectName(QStringLiteral("Mnu_ExtDelRm"));

    connect(Btn_SureGmInfo, &TKXImgGdiBitBtn::OnClick, this, &TKXRelayRoomFrame::dts_NSdGmInfo);
    connect(Btn_GmStart, &TKXImgGdiBitBtn::OnClick, this, &TKXRelayRoomFrame::dts_NsdGmStart);
    connect(Btn_UpGmInfo, &TKXImgGdiBitBtn::OnClick, this, &TKXRelayRoomFrame::dts_UpGmMidInfo);
    connect(Btn_GmOver, &TKXImgGdiBitBtn::OnClick, this, &TKXRelayRoomFrame::dts_NsdGmOver);
    connect(Btn_Regret, &TKXImgGdiBitBtn::OnClick, this, &TKXRelayRoomFrame::dts_GoRegretOne);
    connect(Btn_AuZtn, &TKXImgGdiBitBtn::OnClick, this, &TKXRelayRoomFrame::dts_NsdAuthBocUser);
    connect(Btn_UpQP, &TKXImgGdiBitBtn::OnClick, this, &TKXRelayRoomFrame::dts_NsdSvSaveQP);
    connect(Btn_ShowCod, &TKXImgGdiBitBtn::OnClick, this, [this] { board_ShowCod(); });
    connect(Btn_EditTime, &TKXImgGdiBitBtn::OnClick, this, &TKXRelayRoomFrame::Btn_EditTimeClick);
    connect(Btn_ExitRoom, &TKXImgGdiBitBtn::OnClick, this, &TKXRelayRoomFrame::Btn_ExitRoomClick);
    connect(Mnu_PauseTime, &QAction::triggered, this, &TKXRelayRoomFrame::Mnu_PauseTimeClick);
    connect(Mnu_EditTime, &QAction::triggered, this, &TKXRelayRoomFrame::Mnu_EditTimeClick);
    connect(Mnu_AuToCntn, &QAction::triggered, this, &TKXRelayRoomFrame::Mnu_AuToCntnClick);
    connect(Mnu_ExtMtnRm, &QAction::triggered, this, &TKXRelayRoomFrame::dts_NsdExtRmMTSVRM);
    connect(Mnu_ExtDelRm, &QAction::triggered, this, &TKXRelayRoomFrame::dts_NsdExtRmDelSVRM);
}

TKXImgGdiBitBtn* TKXRelayRoomFrame::skinned_Button(const char* name, const char* key, Skin skin, const KXFont& font) {
    auto* b = new TKXImgGdiBitBtn(Panel_RightBase);
    b->setObjectName(QLatin1String(name));
    skin(b, relayHost_.skinPictures(), font, false);
    b->setCaption(text(key));
    b->setFixedHeight(kButtonHeight);
    // The least width follows the caption, so translated texts are not cut and the buttons of a
    // row share the rest.
    b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return b;
}

void TKXRelayRoomFrame::ini_FrameLook() {
    SShp_GmInfoHint->setTitle(text("VRGM_INFOHINT"));
    for (int s = 0; s < 2; ++s) SShp_Info[s]->setTitle(text(look_.sides[size_t(s)].titleKey));
    SShp_GmOpeHint->setTitle(text("VRGM_GMOPEHINT"));
    Panel_RightBase->setAutoFillBackground(true);
    QPalette p = Panel_RightBase->palette();
    p.setColor(QPalette::Window, QColor(221, 221, 221));
    Panel_RightBase->setPalette(p);
    for (QGroupBox* g : {SShp_GmInfoHint, SShp_Info[0], SShp_Info[1], SShp_GmOpeHint})
        g->setStyleSheet(QStringLiteral("QGroupBox{font-weight:bold;color:#800000;}"));
    for (QLabel* l : Label_UserName) l->setStyleSheet(QStringLiteral("QLabel{color:blue;font-weight:bold;}"));
    // The defaults come in a fixed order: base minutes, step time, period seconds, number of
    // periods. The second is skipped when the game has no step time field.
    Edit_LmtTime->setText(QLatin1String(look_.timeDefaults[0]));
    if (Edit_LmtStpTM) Edit_LmtStpTM->setText(QLatin1String(look_.timeDefaults[1]));
    Edit_LmtSec->setText(QLatin1String(look_.timeDefaults[2]));
    Edit_SecCt->setText(QLatin1String(look_.timeDefaults[3]));
    if (Edit_Extra) Edit_Extra->setText(text(look_.extraDefaultKey));
    for (QLineEdit* e : {Edit_LmtTime, Edit_LmtStpTM, Edit_LmtSec, Edit_SecCt})
        if (e) e->setMaxLength(6);
}

void TKXRelayRoomFrame::resizeEvent(QResizeEvent* event) {
    TKXGoFrameInterface::resizeEvent(event);
    // The button has no layout and is placed by hand, 1 pixel from the right edge and 9 above the
    // bottom. In a panel of 800 by 600 a button of 18 by 18 goes to (781, 573).
    Btn_ShowCod->move(Panel_LeftBase->width() - Btn_ShowCod->width() - 1,
                      Panel_LeftBase->height() - Btn_ShowCod->height() - 9);
    // The button has to stay above whatever else lies in the left panel.
    Btn_ShowCod->raise();
}

QString TKXRelayRoomFrame::get_FrameTitleInfo() const {
    QString title = text(look_.titleKey);
    title.replace(QStringLiteral("%1%"), QString::number(get_RoomNum()));
    // Side 1 is named before side 0, the reverse of the order used elsewhere. The names come from
    // the fields as they stand, even if not yet sent.
    return title + QStringLiteral("    ") + Edit_GMName->text() + QStringLiteral("   ") + Edit_Name[1]->text() +
           QStringLiteral(" VS ") + Edit_Name[0]->text();
}

// ---- set-up

void TKXRelayRoomFrame::ini_VRGmInfo(const QString& rmdsc) {
    Edit_GMName->setText(rmdsc);
    for (QLineEdit* face : Edit_Face) face->setText(QLatin1String(kDefaultFace));
    // In a new room the user's own name is the one entered for commentary until the server accepts
    // another.
    AuthBoc_UserID_ = relayHost_.selfNick();
    Edit_BCUserID->setText(AuthBoc_UserID_);
}

void TKXRelayRoomFrame::ini_Ready() {
    upd_OpeCtrlState();
    // Painting the clocks asks the board who is to move, so the board has to be there before this
    // method is called.
    show_ClockInfo();
}

// Brings a room back from the state the server kept. Fields and rules come first, then the mode
// and the controls, then the moves through replay, and the clock last.
void TKXRelayRoomFrame::restore_Room(const TKXRelayRoomState& room, const std::function<void()>& replay) {
    const TKXRelayGameInfo& info = room.info;
    Edit_GMName->setText(info.gmname);
    bool described = !info.gmname.isEmpty();
    for (int s = 0; s < 2; ++s) {
        Edit_Name[s]->setText(info.name[s]);
        Edit_Face[s]->setText(info.face[s]);
        Edit_Level[s]->setText(info.level[s]);
        UserNm[s] = info.name[s];
        // The same condition as for sending: a game name plus both players' names and levels. Face
        // ids do not count. When something is missing, upd_OpeCtrlState keeps the game's buttons
        // off.
        described = described && !info.name[s].isEmpty() && !info.level[s].isEmpty();
    }
    Is_SDGMInfo_ = described;
    if (Is_SDGMInfo_) Btn_SureGmInfo->setCaption(text("VRGM_EDITGMINFO"));
    // The server counts the base time in seconds and the field shows minutes: 5400 is shown as 90,
    // and dts_NSdGmInfo multiplies by 60 again.
    Edit_LmtTime->setText(QString::number(info.lmtm / 60));
    if (Edit_LmtStpTM) Edit_LmtStpTM->setText(QString::number(info.lmstptm));
    Edit_LmtSec->setText(QString::number(info.lmsec));
    Edit_SecCt->setText(QString::number(info.secct));
    if (Edit_Extra) Edit_Extra->setText(info.extra);
    LmtTm_Rule = info.lmtm;
    LmtStpTm_Rule = info.lmstptm;
    LmtSec_Rule = info.lmsec;
    LmtSct_Rule = info.secct;
    Memo_OtherInfo->setPlainText(room.gmresult.isEmpty() ? info.gmotherinfo
                                                         : info.gmotherinfo + QLatin1Char('\n') + room.gmresult);
    GM_Mode_ = room.gmstmod;
    Is_QPSaved_ = room.qpsvd;
    AuthBoc_UserID_ = room.aubocusid.isEmpty() ? relayHost_.selfNick() : room.aubocusid;
    Edit_BCUserID->setText(AuthBoc_UserID_);
    LmtTm = room.lftm;
    LmtSct = room.sct;
    // The running period's seconds are not kept by the server: a side in
    // byo-yomi starts a full period, as its label shows.
    LmtSec = {LmtSec_Rule, LmtSec_Rule};
    upd_OpeCtrlState();
    // Before the start there are no moves to replay and no clock to run.
    if (GM_Mode_ == kModeSetUp) return;
    // Must come before show_ClockInfo, which colours the side to move and therefore needs the
    // board at its latest position.
    replay();
    for (int s = 0; s < 2; ++s) Label_UserName[s]->setText(UserNm[s]);
    if (GM_Mode_ == kModePlaying) {
        show_ClockInfo();
        // A game in play resumes with its clock running; a pause made before leaving is not
        // restored.
        OPTM_AutoGo_ = true;
        Timer_Gm->start();
    } else {
        board_Over();
    }
}

// ---- answers

void TKXRelayRoomFrame::dts_NRvGmInfo(bool isok) {
    notice(isok ? "MSG_VRGMINFOUPOK" : "MSG_VRGMINFOUPFAIL");
    // A refusal changes neither the mode nor the controls, so the user can correct the fields and
    // send again.
    if (!isok) return;
    Is_SDGMInfo_ = true;
    Btn_SureGmInfo->setCaption(text("VRGM_EDITGMINFO"));
    // Corrected data must not throw a running or finished game back to set-up.
    if (GM_Mode_ != kModePlaying && GM_Mode_ != kModeOver) GM_Mode_ = kModeSetUp;
    upd_OpeCtrlState();
    relayHost_.update_FormCaption();
}

void TKXRelayRoomFrame::dts_NRvGmStart(bool isok) {
    if (!isok) {
        notice("MSG_VRGMINFOUPFAIL");
        return;
    }
    GM_Mode_ = kModePlaying;
    upd_OpeCtrlState();
    for (int s = 0; s < 2; ++s) Label_UserName[s]->setText(UserNm[s]);
    // The board is started before show_ClockInfo asks it whose turn it is.
    board_Start();
    // Both sides start from the same rule, as remembered when the game's data was last sent or
    // restored.
    LmtTm = {LmtTm_Rule, LmtTm_Rule};
    LmtSec = {LmtSec_Rule, LmtSec_Rule};
    LmtSct = {LmtSct_Rule, LmtSct_Rule};
    show_ClockInfo();
    OPTM_AutoGo_ = true;
    Timer_Gm->start();
    // The message comes last, so the board is set and the timer started by the time it is put up.
    notice("MSG_VRGMINFOUPOK");
}

void TKXRelayRoomFrame::dts_NRvGmOver(bool isok) {
    notice(isok ? "MSG_VRGMINFOUPOK" : "MSG_VRGMINFOUPFAIL");
    if (!isok) return;
    Timer_Gm->stop();
    board_Over();
    // The mode has to change before upd_OpeCtrlState, which then offers study and upload in place
    // of the game's buttons.
    GM_Mode_ = kModeOver;
    upd_OpeCtrlState();
}

void TKXRelayRoomFrame::dts_NRvSvSaveQP(bool isok) {
    notice(isok ? "MSG_VRGMINFOUPOK" : "MSG_VRGMINFOUPFAIL");
    if (!isok) return;
    // Remembered so that upd_OpeCtrlState keeps the upload button off and leaving with deletion no
    // longer asks about an unsaved record.
    Is_QPSaved_ = true;
    Btn_UpQP->setEnabled(false);
}

void TKXRelayRoomFrame::dts_NRvAuthBocUser(const QString& bcusid, qint32 retid) {
    relayHost_.show_WaitNotice(QString());
    // Zero means accepted. With any other value the name in use stays as it was and the message
    // shows the refused one.
    if (retid != 0) {
        notice(text("ERR_USNKNOEXT").replace(QStringLiteral("%1%"), bcusid));
    } else {
        AuthBoc_UserID_ = bcusid;
        notice("MSG_VRGMINFOUPOK");
    }
    // Undoes the lock set by dts_NsdAuthBocUser, on success and refusal alike, so another name can
    // be tried.
    Btn_AuZtn->setEnabled(true);
    Edit_BCUserID->setEnabled(true);
}

// ---- requests

void TKXRelayRoomFrame::send_HoldingClocks(const std::function<void()>& send) {
    // No tick can fall between sending and repainting. Restarting the timer begins a whole new
    // second, so the part already gone is not charged. A clock the user has paused stays paused.
    Timer_Gm->stop();
    send();
    paint_Turn();
    if (OPTM_AutoGo_) Timer_Gm->start();
}

void TKXRelayRoomFrame::dts_NSdGmInfo() {
    struct Number {
        QLineEdit* edit;
        const char* label;
        int most;
        qint32* value;
    };
    qint32 minutes = 0, step = 0, seconds = 0, periods = 0;
    const Number numbers[] = {{Edit_LmtTime, "VRGM_LMTTIME", kMaxBaseMinutes, &minutes},
                              {Edit_LmtStpTM, "VRGM_STPLMT", kMaxPeriodSeconds, &step},
                              {Edit_LmtSec, "VRGM_LMTSEC", kMaxPeriodSeconds, &seconds},
                              {Edit_SecCt, "VRGM_LMTSECCT", kMaxPeriods, &periods}};
    // All numbers are checked before anything is sent or remembered. The first bad one is named in
    // the message and ends the attempt.
    for (const Number& n : numbers) {
        // A game without a step time has no such field, and its value stays 0.
        if (!n.edit) continue;
        const auto v = wholeNumber(n.edit->text(), 0, n.most);
        if (!v) {
            notice(text("MSG_INPUT_ERROR") + QStringLiteral(" \" ") + text(n.label) + QStringLiteral(" \" "));
            return;
        }
        *n.value = *v;
    }
    TKXRelayGameInfo info;
    info.gmname = Edit_GMName->text().trimmed();
    bool complete = !info.gmname.isEmpty();
    for (int s = 0; s < 2; ++s) {
        info.name[s] = Edit_Name[s]->text().trimmed();
        info.face[s] = Edit_Face[s]->text().trimmed();
        info.level[s] = Edit_Level[s]->text().trimmed();
        complete = complete && !info.name[s].isEmpty() && !info.level[s].isEmpty();
    }
    if (!complete) {
        notice("ERR_VRGMUPINFO");
        return;
    }
    if (Edit_Extra) info.extra = Edit_Extra->text().trimmed();
    info.gmotherinfo = TKXPlainTextLines::text(*Memo_OtherInfo);
    info.lmtm = minutes * 60;
    info.lmstptm = step;
    info.lmsec = seconds;
    info.secct = periods;
    snd_GmInfo(info);
    wait("MSG_UPVRGMWTSRV");
    // The rules and names are taken over on sending, without waiting for the answer.
    // dts_NRvGmStart later sets both clocks and the name labels from them.
    LmtTm_Rule = info.lmtm;
    LmtStpTm_Rule = info.lmstptm;
    LmtSec_Rule = info.lmsec;
    LmtSct_Rule = info.secct;
    UserNm = info.name;
}

void TKXRelayRoomFrame::dts_NsdGmStart() {
    // Neither the board nor the clock starts here; both wait for a positive answer in
    // dts_NRvGmStart.
    snd_GmStart();
    wait("MSG_UPVRGMWTSRV");
}

void TKXRelayRoomFrame::dts_GoRegretOne() {
    // The move is taken back on the local board first. If there is none to take back, the server
    // hears nothing.
    if (!board_TakeBack()) return;
    snd_Regret();
    // Taking back a move changes whose turn it is, so the clock colours have to follow.
    paint_Turn();
}

void TKXRelayRoomFrame::dts_UpGmMidInfo() {
    const QString memo = TKXPlainTextLines::text(*Memo_OtherInfo);
    if (memo.isEmpty()) {
        notice("MSG_CANTUPVRGMINFOBYEMPTY");
        return;
    }
    // The move count goes with the text, tying the remark to the position on the board. No wait
    // notice is put up for this request.
    snd_MidInfo(board_MoveCount(), memo);
    notice("MSG_UPVRGMNTWTSRV");
}

void TKXRelayRoomFrame::dts_NsdGmOver() {
    const QString memo = TKXPlainTextLines::text(*Memo_OtherInfo);
    if (memo.isEmpty()) {
        notice("MSG_GMOVINFOEMPTY");
        return;
    }
    if (memo.size() > kMaxOverInfo) {
        notice(text("MSG_GMOVINFOOVFSZ").replace(QStringLiteral("%1%"), QString::number(kMaxOverInfo)));
        return;
    }
    // The list has its first entry chosen from the start, so without this tick a result nobody
    // picked could be sent.
    if (!ChxBox_GmResult->isChecked()) {
        notice("VRGM_RESTCHEERR");
        return;
    }
    // The list counts from 0 but the results sent start at 1: the first entry goes out as 1.
    snd_GmOver(memo, CBox_GmResult->currentIndex() + 1);
    wait("MSG_UPVRGMWTSRV");
}

void TKXRelayRoomFrame::dts_NsdSvSaveQP() {
    snd_SaveQP();
    wait("MSG_UPVRGMWTSRV");
}

void TKXRelayRoomFrame::dts_NsdAuthBocUser() {
    const QString usid = Edit_BCUserID->text().trimmed();
    if (usid.isEmpty()) {
        notice("MSG_CANTUPVRGMINFOBYEMPTY");
        return;
    }
    // Both stay locked until dts_NRvAuthBocUser arrives, so a second name cannot be sent while the
    // first is open.
    Btn_AuZtn->setEnabled(false);
    Edit_BCUserID->setEnabled(false);
    snd_AuthBoc(usid);
}

void TKXRelayRoomFrame::dts_NsdExtRmMTSVRM() {
    // The message has to go out before the tab is closed.
    snd_KeepLeave();
    close_Tab();
}

void TKXRelayRoomFrame::dts_NsdExtRmDelSVRM() {
    BusyScope busy(*this);
    const auto confirmed = [this](const char* key) {
        TKXQueryRequest request;
        request.title = text("CAP_EXITROOM");
        request.text = text(key);
        request.showTime = -1;
        return relayHost_.queryBoxes().ask(request) == kOk;
    };
    // The menu offers deletion only during set-up or after the end, so this question covers calls
    // made in play by another route.
    if (GM_Mode_ == kModePlaying && !confirmed("MSG_GMNOTOVERSRUDELRM")) return;
    // Either refusal returns before anything is sent, and the room stays open. An unsaved game in
    // play brings both questions, one after the other.
    if (!Is_QPSaved_ && !confirmed("MSG_VRGM_NOTSVQP")) return;
    snd_DeleteLeave();
    close_Tab();
}

void TKXRelayRoomFrame::close_Tab() {
    // The timer is stopped first so that no further tick works on a room that is closing.
    Timer_Gm->stop();
    relayHost_.leave_FullScreen();
    post_CloseRoom(false);
}

void TKXRelayRoomFrame::Btn_ExitRoomClick() {
    // In set-up both ways out are open. A game in play can only be left with the room kept, and a
    // finished one only with the room deleted.
    Mnu_ExtMtnRm->setEnabled(GM_Mode_ == kModeSetUp || GM_Mode_ == kModePlaying);
    Mnu_ExtDelRm->setEnabled(GM_Mode_ == kModeSetUp || GM_Mode_ == kModeOver);
    PMU_ExtRm->popup(Btn_ExitRoom->mapToGlobal(QPoint(0, -68)));
}

// ---- clocks

void TKXRelayRoomFrame::Btn_EditTimeClick() { PMU_EditTime->popup(Btn_EditTime->mapToGlobal(QPoint(0, -102))); }

void TKXRelayRoomFrame::Mnu_PauseTimeClick() {
    Timer_Gm->stop();
    // The flag holds the user's wish apart from the timer's state: send_HoldingClocks and the time
    // dialog stop the timer for a while and restart it only if this is true.
    OPTM_AutoGo_ = false;
}

void TKXRelayRoomFrame::Mnu_AuToCntnClick() {
    OPTM_AutoGo_ = true;
    Timer_Gm->start();
}

void TKXRelayRoomFrame::Mnu_EditTimeClick() {
    BusyScope busy(*this);
    // The dialog runs its own event loop, in which the timer would go on ticking; its seconds
    // would then be overwritten by the times the dialog returns.
    Timer_Gm->stop();
    const TKXUiContext ctx{host().langTexts(), {}, {}, {}, {}, spfdws_stretch, {}, 0};
    TDlgEditGmTime dlg(ctx, relayHost_.queryBoxes(), this);
    dlg.ini_TmShowInfo(look_.clockKind, LmtTm[0], LmtSct[0], LmtTm[1], LmtSct[1]);
    // When cancelled the times stay as they were, and the labels and the timer are still brought
    // back below.
    if (dlg.exec() == kOk) {
        LmtTm = {dlg.Fst_Time, dlg.Sct_Time};
        LmtSct = {dlg.Fst_SecCt, dlg.Sct_SecCt};
    }
    show_ClockInfo();
    if (OPTM_AutoGo_) Timer_Gm->start();
}

bool TKXRelayRoomFrame::timerRunning() const { return Timer_Gm->isActive(); }

void TKXRelayRoomFrame::do_ClockTick() {
    // The timer may still be active outside play, and its ticks must not use up any time then.
    if (GM_Mode_ != kModePlaying) return;
    const int side = board_FirstToMove() ? 0 : 1;
    qint32& base = LmtTm[side];
    qint32& secs = LmtSec[side];
    qint32& periods = LmtSct[side];
    // A base time of -1 marks it as used up. The tick at 0 takes it to -1, and the next one starts
    // on the periods. show_ClockInfo uses the same test.
    if (base >= 0) {
        --base;
        SShp_MTTime[side]->setText(TKXGoUtils::get_TimeStringShow(base));
        return;
    }
    // Running out of time does not end the game here; that takes dts_NsdGmOver and the server's
    // answer.
    if (periods <= 0) return;  // the last period is used up: the clock stands
    // With a period of 30 seconds the ticks show 29 down to 0, and the 31st takes the count below
    // zero and uses up the period.
    if (--secs >= 0) {
        SShp_MTTime[side]->setText(QString::number(secs));
        return;
    }
    // From 3 periods this leaves 2 and a full new period begins. From 1 it leaves 0, and the clock
    // stops counting for this side.
    if (--periods <= 0) {
        SShp_SecCT[side]->setText(QStringLiteral("0"));
        return;
    }
    secs = LmtSec_Rule;
    SShp_SecCT[side]->setText(QString::number(periods));
    SShp_MTTime[side]->setText(QString::number(secs));
}

void TKXRelayRoomFrame::show_ClockInfo() {
    for (int s = 0; s < 2; ++s) {
        if (LmtTm[s] >= 0) {
            SShp_MTTime[s]->setText(TKXGoUtils::get_TimeStringShow(LmtTm[s]));
            SShp_SecCT[s]->setText(QString::number(LmtSct[s]));
        } else if (LmtSct[s] <= 0) {
            SShp_MTTime[s]->setText(QStringLiteral("0"));
            SShp_SecCT[s]->setText(QStringLiteral("0"));
        } else {
            // A side already in its periods is shown with a full period, not with the seconds left
            // in the running one; the next tick writes the real count.
            SShp_MTTime[s]->setText(QString::number(LmtSec_Rule));
            SShp_SecCT[s]->setText(QString::number(LmtSct[s]));
        }
    }
    paint_Turn();
}

void TKXRelayRoomFrame::paint_Turn() {
    const int moving = board_FirstToMove() ? 0 : 1;
    for (int s = 0; s < 2; ++s) {
        const bool turn = s == moving;
        // On the time label only the side named by look_.darkRedSide turns dark red when it is to
        // move; the other side gets the blue of the periods. Whoever is not to move is grey.
        paintLabel(SShp_MTTime[s], !turn ? kIdle : s == look_.darkRedSide ? kTurnTime : kTurnPeriods);
        paintLabel(SShp_SecCT[s], turn ? kTurnPeriods : kIdle);
    }
}

// ---- controls

void TKXRelayRoomFrame::upd_OpeCtrlState() {
    // Everything listed is switched off and then opened by mode. Btn_SureGmInfo is not in the
    // list: it stays usable through set-up, so the data can still be corrected, and is closed once
    // play starts.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Btn_GmStart, Btn_UpGmInfo, Btn_GmOver, Btn_EditTime, Btn_Regret, Btn_UpQP,
                                         Btn_Study, Btn_AuZtn, Edit_BCUserID, CBox_GmResult, ChxBox_GmResult})
        w->setEnabled(false);
    // Clearing the tick means a result has to be confirmed anew after each change of state.
    ChxBox_GmResult->setChecked(false);
    if (Is_SDGMInfo_) {
        switch (GM_Mode_) {
        case kModeSetUp: Btn_GmStart->setEnabled(true); break;
        case kModePlaying:
            for (QWidget* w : std::initializer_list<QWidget*>{Btn_AuZtn, Edit_BCUserID, Btn_UpGmInfo, Btn_GmOver,
                                                              ChxBox_GmResult, Btn_EditTime, Btn_Regret, Btn_Study})
                w->setEnabled(true);
            Btn_SureGmInfo->setEnabled(false);
            break;
        case kModeOver:
            Btn_Study->setEnabled(true);
            Btn_UpQP->setEnabled(!Is_QPSaved_);
            Btn_SureGmInfo->setEnabled(false);
            break;
        default: break;
        }
    }
    // Called last, so the states it sets are not undone by the ones above.
    upd_OwnCtrls();
}

void TKXRelayRoomFrame::notice(const char* key) { notice(text(key)); }

void TKXRelayRoomFrame::notice(const QString& message) {
    BusyScope busy(*this);
    // The wait text is replaced before the message appears, so an answer does not stand beside a
    // notice that still asks for patience.
    relayHost_.show_WaitNotice(QString());
    host().Show_KXFMsgDlg(message);
}

// Only puts up a text and returns at once. The answer arrives later in a dts_NRv method, whose
// notice takes the text away.
void TKXRelayRoomFrame::wait(const char* key) { relayHost_.show_WaitNotice(text(key)); }
