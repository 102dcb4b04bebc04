#include "CFrameVitrualGMRoom.h"

#include "CDlgEditGmTime.h"

#include "client/controls/TKXUiContext.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/go/CKXGoSGFInfo.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/protocol/CKXGoTrsBean.h"
#include "platform/LanguageTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QAction>
#include <QGridLayout>

#include <optional>

namespace {

constexpr int kRightWidth = 300;
constexpr int kTickMs = 1000;
constexpr int kMaxMemo = 300;
constexpr int kMaxBaseMinutes = 6000;
constexpr int kMaxPeriodSeconds = 3600;
constexpr int kMaxPeriods = 1000;
constexpr int kOk = 1;
constexpr int kGoClocks = 1;
const char* const kDefaultFace = "U10001";

// Clock label backgrounds: black's turn, the periods of the side to move, idle.
const QColor kTurnTime(159, 0, 0);
const QColor kTurnPeriods(7, 65, 124);
const QColor kIdle(128, 128, 128);

template <typename W>
W* make(QWidget* parent, const char* name) {
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

void paintLabel(QLabel* label, const QColor& back) {
    label->setStyleSheet(QStringLiteral("QLabel{background:%1;color:white;font-weight:bold;padding:2px;}").arg(back.name()));
}

// A whole number within lo..hi.
std::optional<int> wholeNumber(const QString& text, int lo, int hi) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok || v < lo || v > hi) return std::nullopt;
    return v;
}

}  // namespace

TFrameVitrualGMRoom::TFrameVitrualGMRoom(TKXGoFrameHost& host, TKXGoBocRoomHost& bocHost, QWidget* parent)
    : TKXNoSchoolRoomFrame(host, parent), bocHost_(bocHost) {
    setObjectName(QStringLiteral("TFrameVitrualGMRoom"));
    setMinimumSize(640, 480);
    ini_AllCtrls();
    const TKXGoShowServices services{host.langTexts(), bocHost.queryBoxes(), bocHost.soundOutput()};
    VirGm_Mng_ = std::make_unique<TKXGOVRGmMng>(Panel_LeftBase, bocHost.resourceMix(), services,
                                                 [this](int x, int y, int c) { dts_NSdGoStone(x, y, c); });
    Timer_Gm = new QTimer(this);
    Timer_Gm->setInterval(kTickMs);
    connect(Timer_Gm, &QTimer::timeout, this, &TFrameVitrualGMRoom::do_ClockTick);
    ini_FrameLook();
    upd_OpeCtrlState();
    show_ClockInfo();
}

TFrameVitrualGMRoom::~TFrameVitrualGMRoom() = default;

void TFrameVitrualGMRoom::ini_AllCtrls() {
    auto* whole = new QHBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    Panel_LeftBase = make<QWidget>(this, "Panel_LeftBase");
    Panel_RightBase = make<QWidget>(this, "Panel_RightBase");
    Panel_RightBase->setFixedWidth(kRightWidth);
    whole->addWidget(Panel_LeftBase, 1);
    whole->addWidget(Panel_RightBase);
    Btn_ShowCod = make<QPushButton>(Panel_LeftBase, "Btn_ShowCod");
    Btn_ShowCod->setFixedSize(22, 22);

    auto* right = new QVBoxLayout(Panel_RightBase);
    right->setContentsMargins(6, 4, 6, 4);
    right->setSpacing(4);
    const auto edit = [](QWidget* parent, const char* name) { return make<QLineEdit>(parent, name); };

    SShp_GmInfoHint = make<QGroupBox>(Panel_RightBase, "SShp_GmInfoHint");
    auto* info = new QFormLayout(SShp_GmInfoHint);
    info->setContentsMargins(6, 4, 6, 4);
    Edit_GMName = edit(SShp_GmInfoHint, "Edit_GMName");
    Edit_LmtTime = edit(SShp_GmInfoHint, "Edit_LmtTime");
    Edit_LmtSec = edit(SShp_GmInfoHint, "Edit_LmtSec");
    Edit_SecCt = edit(SShp_GmInfoHint, "Edit_SecCt");
    Edit_BKYet = edit(SShp_GmInfoHint, "Edit_BKYet");
    info->addRow(text("VRGM_NAME") + QStringLiteral(" : "), Edit_GMName);
    info->addRow(text("VRGM_LMTTIME"), Edit_LmtTime);
    info->addRow(text("VRGM_LMTSEC"), Edit_LmtSec);
    info->addRow(text("VRGM_LMTSECCT"), Edit_SecCt);
    info->addRow(text("VRGM_BKYETCT"), Edit_BKYet);
    right->addWidget(SShp_GmInfoHint);

    auto* players = new QHBoxLayout;
    const auto side = [&](QGroupBox*& box, const char* boxName, QLineEdit*& name, const char* nameName,
                          QLineEdit*& face, const char* faceName, QLineEdit*& level, const char* levelName) {
        box = make<QGroupBox>(Panel_RightBase, boxName);
        auto* form = new QFormLayout(box);
        form->setContentsMargins(4, 4, 4, 4);
        name = edit(box, nameName);
        face = edit(box, faceName);
        level = edit(box, levelName);
        form->addRow(text("VRGM_USNAME"), name);
        form->addRow(text("VRGM_USFACEID"), face);
        form->addRow(text("USER_LEVEL"), level);
        face->setText(QLatin1String(kDefaultFace));
        form->setRowVisible(face, false);
        players->addWidget(box);
    };
    side(SShp_BKInfo, "SShp_BKInfo", Edit_BKName, "Edit_BKName", Edit_BKFace, "Edit_BKFace", Edit_BKLevel, "Edit_BKLevel");
    side(SShp_WTInfo, "SShp_WTInfo", Edit_WTName, "Edit_WTName", Edit_WTFace, "Edit_WTFace", Edit_WTLevel, "Edit_WTLevel");
    right->addLayout(players);

    right->addWidget(new QLabel(text("VRGM_OTHERINFO"), Panel_RightBase));
    Memo_OtherInfo = make<QPlainTextEdit>(Panel_RightBase, "Memo_OtherInfo");
    Memo_OtherInfo->setFixedHeight(54);
    connect(Memo_OtherInfo, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = Memo_OtherInfo->toPlainText();
        if (t.size() > kMaxMemo) Memo_OtherInfo->setPlainText(t.left(kMaxMemo));
    });
    right->addWidget(Memo_OtherInfo);

    const auto button = [&](const char* name, const char* key) {
        auto* b = make<QPushButton>(Panel_RightBase, name);
        b->setText(text(key));
        return b;
    };
    const auto row = [&](std::initializer_list<QWidget*> widgets) {
        auto* r = new QHBoxLayout;
        for (QWidget* w : widgets) r->addWidget(w);
        right->addLayout(r);
    };
    Btn_SureGmInfo = button("Btn_SureGmInfo", "VRGM_SUREGMINFO");
    Btn_GmStart = button("Btn_GmStart", "VRGM_GMSTART");
    Btn_UpGmInfo = button("Btn_UpGmInfo", "VRGM_UPGMINFO");
    row({Btn_SureGmInfo, Btn_GmStart, Btn_UpGmInfo});
    ChxBox_GmResult = make<QCheckBox>(Panel_RightBase, "ChxBox_GmResult");
    ChxBox_GmResult->setText(text("VRGM_RESTCAP"));
    CBox_GmResult = make<QComboBox>(Panel_RightBase, "CBox_GmResult");
    for (const char* key : {"VRGM_RESTBKWIN", "VRGM_RESTWTWIN", "VRGM_RESTSTDOFF", "VRGM_RESTNOUSE"})
        CBox_GmResult->addItem(text(key));
    CBox_GmResult->setCurrentIndex(0);
    Btn_GmOver = button("Btn_GmOver", "VRGM_GMOVER");
    row({ChxBox_GmResult, CBox_GmResult, Btn_GmOver});
    connect(ChxBox_GmResult, &QCheckBox::toggled, CBox_GmResult, &QComboBox::setEnabled);

    SShp_GmOpeHint = make<QGroupBox>(Panel_RightBase, "SShp_GmOpeHint");
    auto* clocks = new QGridLayout(SShp_GmOpeHint);
    clocks->setContentsMargins(6, 4, 6, 4);
    Label_BKUserName = make<QLabel>(SShp_GmOpeHint, "Label_BKUserName");
    Label_WTUserName = make<QLabel>(SShp_GmOpeHint, "Label_WTUserName");
    SShp_BKMTTime = make<QLabel>(SShp_GmOpeHint, "SShp_BKMTTime");
    SShp_BKSecCT = make<QLabel>(SShp_GmOpeHint, "SShp_BKSecCT");
    SShp_WTMTTime = make<QLabel>(SShp_GmOpeHint, "SShp_WTMTTime");
    SShp_WTSecCT = make<QLabel>(SShp_GmOpeHint, "SShp_WTSecCT");
    for (QLabel* l : {Label_BKUserName, Label_WTUserName, SShp_BKMTTime, SShp_BKSecCT, SShp_WTMTTime, SShp_WTSecCT})
        l->setAlignment(Qt::AlignCenter);
    clocks->addWidget(new QLabel(text("VRGM_GMTIME"), SShp_GmOpeHint), 1, 0);
    clocks->addWidget(new QLabel(text("VRGM_LMTSECCT"), SShp_GmOpeHint), 2, 0);
    clocks->addWidget(Label_BKUserName, 0, 1);
    clocks->addWidget(Label_WTUserName, 0, 2);
    clocks->addWidget(SShp_BKMTTime, 1, 1);
    clocks->addWidget(SShp_WTMTTime, 1, 2);
    clocks->addWidget(SShp_BKSecCT, 2, 1);
    clocks->addWidget(SShp_WTSecCT, 2, 2);
    right->addWidget(SShp_GmOpeHint);
    Btn_EditTime = button("Btn_EditTime", "VRGM_NWTIMEOPE");
    Btn_Regret = button("Btn_Regret", "CAP_REGRET");
    Btn_PassOne = button("Btn_PassOne", "CAP_PASSONE");
    row({Btn_EditTime, Btn_Regret, Btn_PassOne});
    Label_AzUserid = make<QLabel>(Panel_RightBase, "Label_AzUserid");
    Label_AzUserid->setText(text("VRGM_CPAZUSID"));
    Edit_BCUserID = edit(Panel_RightBase, "Edit_BCUserID");
    Btn_AuZtn = button("Btn_AuZtn", "VRGM_CPAUZAN");
    row({Label_AzUserid, Edit_BCUserID, Btn_AuZtn});
    right->addStretch(1);
    Btn_ShowNum = button("Btn_ShowNum", "CAP_SHOWNUM");
    Btn_Study = button("Btn_Study", "VRGM_QPSTUDY");
    Btn_UpQP = button("Btn_UpQP", "VRGM_UPLDQP");
    Btn_ExitRoom = button("Btn_ExitRoom", "CAP_EXITROOM");
    row({Btn_ShowNum, Btn_Study, Btn_UpQP, Btn_ExitRoom});

    PMU_EditTime = new QMenu(this);
    Mnu_PauseTime = PMU_EditTime->addAction(text("VRGM_EDTMPAUSE"));
    Mnu_EditTime = PMU_EditTime->addAction(text("VRGM_EDITTIME"));
    Mnu_AuToCntn = PMU_EditTime->addAction(text("VRGM_EDTMCNTN"));
    PMU_ExtRm = new QMenu(this);
    Mnu_ExtMtnRm = PMU_ExtRm->addAction(text("VRGM_EXTMTRM"));
    Mnu_ExtDelRm = PMU_ExtRm->addAction(text("VRGM_EXTDSRM"));

    connect(Btn_SureGmInfo, &QPushButton::clicked, this, &TFrameVitrualGMRoom::dts_NSdGmInfo);
    connect(Btn_GmStart, &QPushButton::clicked, this, &TFrameVitrualGMRoom::dts_NsdGmStart);
    connect(Btn_UpGmInfo, &QPushButton::clicked, this, &TFrameVitrualGMRoom::dts_UpGmMidInfo);
    connect(Btn_GmOver, &QPushButton::clicked, this, &TFrameVitrualGMRoom::dts_NsdGmOver);
    connect(Btn_PassOne, &QPushButton::clicked, this, &TFrameVitrualGMRoom::dts_GoPassOne);
    connect(Btn_Regret, &QPushButton::clicked, this, &TFrameVitrualGMRoom::dts_GoRegretOne);
    connect(Btn_AuZtn, &QPushButton::clicked, this, &TFrameVitrualGMRoom::dts_NsdAuthBocUser);
    connect(Btn_UpQP, &QPushButton::clicked, this, &TFrameVitrualGMRoom::dts_NsdSvSaveQP);
    connect(Btn_ShowNum, &QPushButton::clicked, this, &TFrameVitrualGMRoom::Btn_ShowNumClick);
    connect(Btn_Study, &QPushButton::clicked, this, &TFrameVitrualGMRoom::Btn_StudyClick);
    connect(Btn_ShowCod, &QPushButton::clicked, this, [this] { VirGm_Mng_->draw_boardcod(); });
    connect(Btn_EditTime, &QPushButton::clicked, this, &TFrameVitrualGMRoom::Btn_EditTimeClick);
    connect(Btn_ExitRoom, &QPushButton::clicked, this, &TFrameVitrualGMRoom::Btn_ExitRoomClick);
    connect(Mnu_PauseTime, &QAction::triggered, this, &TFrameVitrualGMRoom::Mnu_PauseTimeClick);
    connect(Mnu_EditTime, &QAction::triggered, this, &TFrameVitrualGMRoom::Mnu_EditTimeClick);
    connect(Mnu_AuToCntn, &QAction::triggered, this, &TFrameVitrualGMRoom::Mnu_AuToCntnClick);
    connect(Mnu_ExtMtnRm, &QAction::triggered, this, &TFrameVitrualGMRoom::dts_NsdExtRmMTSVRM);
    connect(Mnu_ExtDelRm, &QAction::triggered, this, &TFrameVitrualGMRoom::dts_NsdExtRmDelSVRM);
}

void TFrameVitrualGMRoom::ini_FrameLook() {
    SShp_GmInfoHint->setTitle(text("VRGM_INFOHINT"));
    SShp_BKInfo->setTitle(text("VRGM_BKBSINFO"));
    SShp_WTInfo->setTitle(text("VRGM_WTBSINFO"));
    SShp_GmOpeHint->setTitle(text("VRGM_GMOPEHINT"));
    Panel_RightBase->setAutoFillBackground(true);
    QPalette p = Panel_RightBase->palette();
    p.setColor(QPalette::Window, QColor(221, 221, 221));
    Panel_RightBase->setPalette(p);
    for (QGroupBox* g : {SShp_GmInfoHint, SShp_BKInfo, SShp_WTInfo, SShp_GmOpeHint})
        g->setStyleSheet(QStringLiteral("QGroupBox{font-weight:bold;color:#800000;}"));
    for (QLabel* l : {Label_BKUserName, Label_WTUserName})
        l->setStyleSheet(QStringLiteral("QLabel{color:blue;font-weight:bold;}"));
    Btn_ShowCod->setToolTip(text("HINT_BOARDCOD"));
    Btn_ShowCod->setText(QStringLiteral("#"));
    Edit_LmtTime->setText(QStringLiteral("480"));
    Edit_LmtSec->setText(QStringLiteral("60"));
    Edit_SecCt->setText(QStringLiteral("3"));
    Edit_BKYet->setText(text("VRGM_GOBKYETDFT"));
    for (QLineEdit* e : {Edit_LmtTime, Edit_LmtSec, Edit_SecCt}) e->setMaxLength(6);
}

void TFrameVitrualGMRoom::resizeEvent(QResizeEvent* event) {
    TKXGoFrameInterface::resizeEvent(event);
    Btn_ShowCod->move(Panel_LeftBase->width() - Btn_ShowCod->width() - 1,
                      Panel_LeftBase->height() - Btn_ShowCod->height() - 9);
    Btn_ShowCod->raise();
}

// ---- the frame

void TFrameVitrualGMRoom::reset_GoImg(const TKXGoResourceMIX&) { VirGm_Mng_->reset_GoImg(bocHost_.resourceMix()); }

void TFrameVitrualGMRoom::set_RoomNum(qint32 roomnum) {
    TKXGoFrameInterface::set_RoomNum(roomnum);
    VirGm_Mng_->Room_ID = roomnum;
}

void TFrameVitrualGMRoom::set_StoneSoundAffect(bool issd) { VirGm_Mng_->Is_SoundPlay = issd; }

QString TFrameVitrualGMRoom::get_FrameTitleInfo() const {
    QString title = text("ROOM_GOFMTVRGM");
    title.replace(QStringLiteral("%1%"), QString::number(get_RoomNum()));
    return title + QStringLiteral("    ") + Edit_GMName->text() + QStringLiteral("   ") + Edit_WTName->text() +
           QStringLiteral(" VS ") + Edit_BKName->text();
}

// ---- set-up from the handler

void TFrameVitrualGMRoom::ini_VRGmInfo(const QString& rmdsc) {
    Edit_GMName->setText(rmdsc);
    Edit_BKFace->setText(QLatin1String(kDefaultFace));
    Edit_WTFace->setText(QLatin1String(kDefaultFace));
    AuthBoc_UserID_ = bocHost_.selfNick();
    Edit_BCUserID->setText(AuthBoc_UserID_);
}

void TFrameVitrualGMRoom::ini_VRGmInfo(const GoRelayRestore& room) {
    Edit_GMName->setText(room.gmname);
    Edit_BKName->setText(room.bkname);
    Edit_BKFace->setText(room.bkfcid);
    Edit_BKLevel->setText(room.bklevel);
    Edit_WTName->setText(room.wtname);
    Edit_WTFace->setText(room.wtfcid);
    Edit_WTLevel->setText(room.wtlevel);
    UserNm_BK = room.bkname;
    UserNm_WT = room.wtname;
    Is_SDGMInfo_ = !room.gmname.isEmpty() && !room.bkname.isEmpty() && !room.bklevel.isEmpty() &&
                   !room.wtname.isEmpty() && !room.wtlevel.isEmpty();
    if (Is_SDGMInfo_) Btn_SureGmInfo->setText(text("VRGM_EDITGMINFO"));
    Edit_LmtTime->setText(QString::number(room.lmtm / 60));
    Edit_LmtSec->setText(QString::number(room.lmsec));
    Edit_SecCt->setText(QString::number(room.secct));
    Edit_BKYet->setText(room.bkyet);
    LmtTm_Rule = room.lmtm;
    LmtSec_Rule = room.lmsec;
    LmtSct_Rule = room.secct;
    Memo_OtherInfo->setPlainText(room.gmresult.isEmpty() ? room.gmotherinfo
                                                         : room.gmotherinfo + QLatin1Char('\n') + room.gmresult);
    GM_Mode_ = room.gmstmod;
    Is_QPSaved_ = room.qpsvd;
    AuthBoc_UserID_ = room.aubocusid.isEmpty() ? bocHost_.selfNick() : room.aubocusid;
    Edit_BCUserID->setText(AuthBoc_UserID_);
    LmtTm_WT = room.wt.lftm;
    LmtSct_WT = room.wt.sct;
    LmtTm_BK = room.bk.lftm;
    LmtSct_BK = room.bk.sct;
    LmtSec_BK = LmtSec_WT = 0;
    upd_OpeCtrlState();
    if (GM_Mode_ == kModeSetUp) return;
    QList<TKXGoStone> stones;
    for (const GoPointTriple& p : room.strec) stones.append(TKXGoStone(p.pos_x, p.pos_y, p.st_color));
    VirGm_Mng_->ini_StonesInfo(stones);
    Label_BKUserName->setText(UserNm_BK);
    Label_WTUserName->setText(UserNm_WT);
    if (GM_Mode_ == kModePlaying) {
        show_ClockInfo();
        OPTM_AutoGo_ = true;
        Timer_Gm->start();
    } else {
        VirGm_Mng_->set_GmOver();
    }
}

// ---- answers

void TFrameVitrualGMRoom::dts_NRvGmInfo(bool isok) {
    notice(isok ? "MSG_VRGMINFOUPOK" : "MSG_VRGMINFOUPFAIL");
    if (!isok) return;
    Is_SDGMInfo_ = true;
    Btn_SureGmInfo->setText(text("VRGM_EDITGMINFO"));
    if (GM_Mode_ != kModePlaying && GM_Mode_ != kModeOver) GM_Mode_ = kModeSetUp;
    upd_OpeCtrlState();
    bocHost_.update_FormCaption();
}

void TFrameVitrualGMRoom::dts_NRvGmStart(bool isok) {
    if (!isok) {
        notice("MSG_VRGMINFOUPFAIL");
        return;
    }
    GM_Mode_ = kModePlaying;
    upd_OpeCtrlState();
    Label_BKUserName->setText(UserNm_BK);
    Label_WTUserName->setText(UserNm_WT);
    VirGm_Mng_->set_GmStart();
    LmtTm_BK = LmtTm_WT = LmtTm_Rule;
    LmtSec_BK = LmtSec_WT = LmtSec_Rule;
    LmtSct_BK = LmtSct_WT = LmtSct_Rule;
    show_ClockInfo();
    OPTM_AutoGo_ = true;
    Timer_Gm->start();
    notice("MSG_VRGMINFOUPOK");
}

void TFrameVitrualGMRoom::dts_NRvGmOver(bool isok) {
    notice(isok ? "MSG_VRGMINFOUPOK" : "MSG_VRGMINFOUPFAIL");
    if (!isok) return;
    Timer_Gm->stop();
    VirGm_Mng_->set_GmOver();
    GM_Mode_ = kModeOver;
    upd_OpeCtrlState();
}

void TFrameVitrualGMRoom::dts_NRvSvSaveQP(bool isok) {
    notice(isok ? "MSG_VRGMINFOUPOK" : "MSG_VRGMINFOUPFAIL");
    if (!isok) return;
    Is_QPSaved_ = true;
    Btn_UpQP->setEnabled(false);
}

void TFrameVitrualGMRoom::dts_NRvAuthBocUser(const QString& bcusid, qint32 retid) {
    bocHost_.show_WaitNotice(QString());
    if (retid != 0) {
        notice(text("ERR_USNKNOEXT").replace(QStringLiteral("%1%"), bcusid));
    } else {
        AuthBoc_UserID_ = bcusid;
        notice("MSG_VRGMINFOUPOK");
    }
    Btn_AuZtn->setEnabled(true);
    Edit_BCUserID->setEnabled(true);
}

// ---- requests

void TFrameVitrualGMRoom::dts_NSdGoStone(int srcx, int srcy, int stcol) {
    Timer_Gm->stop();
    bocHost_.goTrsBean().dts_GOAppVRGmGoSt(get_RoomNum(), stcol, srcx, srcy, LmtTm_BK, LmtSct_BK, LmtTm_WT, LmtSct_WT);
    if (OPTM_AutoGo_) Timer_Gm->start();
}

void TFrameVitrualGMRoom::dts_NSdGmInfo() {
    const struct {
        QLineEdit* edit;
        const char* label;
        int most;
    } numbers[] = {{Edit_LmtTime, "VRGM_LMTTIME", kMaxBaseMinutes},
                   {Edit_LmtSec, "VRGM_LMTSEC", kMaxPeriodSeconds},
                   {Edit_SecCt, "VRGM_LMTSECCT", kMaxPeriods}};
    int values[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const auto v = wholeNumber(numbers[i].edit->text(), 0, numbers[i].most);
        if (!v) {
            notice(text("MSG_INPUT_ERROR") + QStringLiteral(" \" ") + text(numbers[i].label) + QStringLiteral(" \" "));
            return;
        }
        values[i] = *v;
    }
    GoBocGameHeader info;
    info.gmname = Edit_GMName->text().trimmed();
    info.bknick = Edit_BKName->text().trimmed();
    info.bkfaceid = Edit_BKFace->text().trimmed();
    info.bklevel = Edit_BKLevel->text().trimmed();
    info.wtnick = Edit_WTName->text().trimmed();
    info.wtfaceid = Edit_WTFace->text().trimmed();
    info.wtlevel = Edit_WTLevel->text().trimmed();
    info.bkyet = Edit_BKYet->text().trimmed();
    if (info.gmname.isEmpty() || info.bknick.isEmpty() || info.bklevel.isEmpty() || info.wtnick.isEmpty() ||
        info.wtlevel.isEmpty()) {
        notice("ERR_VRGMUPINFO");
        return;
    }
    info.gmotherinfo = Memo_OtherInfo->toPlainText();
    info.gmlmtm = values[0] * 60;
    info.gmlmsec = values[1];
    info.gmsecct = values[2];
    bocHost_.goTrsBean().dts_GOAppUPVRGmInfo(get_RoomNum(), info);
    wait("MSG_UPVRGMWTSRV");
    LmtTm_Rule = info.gmlmtm;
    LmtSec_Rule = info.gmlmsec;
    LmtSct_Rule = info.gmsecct;
    UserNm_BK = info.bknick;
    UserNm_WT = info.wtnick;
}

void TFrameVitrualGMRoom::dts_NsdGmStart() {
    bocHost_.goTrsBean().dts_GOAppVRGmStart(get_RoomNum());
    wait("MSG_UPVRGMWTSRV");
}

void TFrameVitrualGMRoom::dts_GoPassOne() {
    if (!VirGm_Mng_->is_InGaming()) return;
    VirGm_Mng_->go_PassOne();
    bocHost_.goTrsBean().dts_GOAppVRGmPst(get_RoomNum());
}

void TFrameVitrualGMRoom::dts_GoRegretOne() {
    if (VirGm_Mng_->game_Regret() >= 0) bocHost_.goTrsBean().dts_GOAppVRGmRegOne(get_RoomNum());
}

void TFrameVitrualGMRoom::dts_UpGmMidInfo() {
    const QString memo = Memo_OtherInfo->toPlainText();
    if (memo.isEmpty()) {
        notice("MSG_CANTUPVRGMINFOBYEMPTY");
        return;
    }
    bocHost_.goTrsBean().dts_GOAppVRGmMidInfo(get_RoomNum(), VirGm_Mng_->get_NowStoneIndex(), memo);
    notice("MSG_UPVRGMNTWTSRV");
}

void TFrameVitrualGMRoom::dts_NsdGmOver() {
    const QString memo = Memo_OtherInfo->toPlainText();
    if (memo.isEmpty()) {
        notice("MSG_GMOVINFOEMPTY");
        return;
    }
    if (memo.size() > kMaxOverInfo) {
        notice(text("MSG_GMOVINFOOVFSZ").replace(QStringLiteral("%1%"), QString::number(kMaxOverInfo)));
        return;
    }
    if (!ChxBox_GmResult->isChecked()) {
        notice("VRGM_RESTCHEERR");
        return;
    }
    bocHost_.goTrsBean().dts_GOAppVRGmOver(get_RoomNum(), memo, QString(), CBox_GmResult->currentIndex() + 1);
    wait("MSG_UPVRGMWTSRV");
}

void TFrameVitrualGMRoom::dts_NsdSvSaveQP() {
    bocHost_.goTrsBean().dts_GOAppVRGmSvQP(get_RoomNum());
    wait("MSG_UPVRGMWTSRV");
}

void TFrameVitrualGMRoom::dts_NsdAuthBocUser() {
    const QString usid = Edit_BCUserID->text().trimmed();
    if (usid.isEmpty()) {
        notice("MSG_CANTUPVRGMINFOBYEMPTY");
        return;
    }
    Btn_AuZtn->setEnabled(false);
    Edit_BCUserID->setEnabled(false);
    bocHost_.goTrsBean().dts_GOAppVRGmAuzhBocUsid(get_RoomNum(), usid);
}

void TFrameVitrualGMRoom::dts_NsdExtRmMTSVRM() {
    bocHost_.goTrsBean().dts_GOAppVRGmExtRmMtRm(get_RoomNum());
    close_Tab();
}

void TFrameVitrualGMRoom::dts_NsdExtRmDelSVRM() {
    BusyScope busy(*this);
    const auto confirmed = [this](const char* key) {
        TKXQueryRequest request;
        request.title = text("CAP_EXITROOM");
        request.text = text(key);
        request.showTime = -1;
        return bocHost_.queryBoxes().ask(request) == kOk;
    };
    if (GM_Mode_ == kModePlaying && !confirmed("MSG_GMNOTOVERSRUDELRM")) return;
    if (!Is_QPSaved_ && !confirmed("MSG_VRGM_NOTSVQP")) return;
    bocHost_.goTrsBean().dts_GOAppVRGmExtRmDelRm(get_RoomNum());
    close_Tab();
}

void TFrameVitrualGMRoom::close_Tab() {
    Timer_Gm->stop();
    bocHost_.leave_FullScreen();
    post_CloseRoom(false);
}

void TFrameVitrualGMRoom::Btn_ExitRoomClick() {
    Mnu_ExtMtnRm->setEnabled(GM_Mode_ == kModeSetUp || GM_Mode_ == kModePlaying);
    Mnu_ExtDelRm->setEnabled(GM_Mode_ == kModeSetUp || GM_Mode_ == kModeOver);
    PMU_ExtRm->popup(Btn_ExitRoom->mapToGlobal(QPoint(0, -68)));
}

// ---- clocks

void TFrameVitrualGMRoom::Btn_EditTimeClick() { PMU_EditTime->popup(Btn_EditTime->mapToGlobal(QPoint(0, -102))); }

void TFrameVitrualGMRoom::Mnu_PauseTimeClick() {
    Timer_Gm->stop();
    OPTM_AutoGo_ = false;
}

void TFrameVitrualGMRoom::Mnu_AuToCntnClick() {
    OPTM_AutoGo_ = true;
    Timer_Gm->start();
}

void TFrameVitrualGMRoom::Mnu_EditTimeClick() {
    BusyScope busy(*this);
    Timer_Gm->stop();
    const TKXUiContext ctx{host().langTexts(), {}, {}, {}, {}, spfdws_stretch, {}, 0};
    TDlgEditGmTime dlg(ctx, bocHost_.queryBoxes(), this);
    dlg.ini_TmShowInfo(kGoClocks, LmtTm_BK, LmtSct_BK, LmtTm_WT, LmtSct_WT);
    if (dlg.exec() == kOk) {
        LmtTm_BK = dlg.Fst_Time;
        LmtSct_BK = dlg.Fst_SecCt;
        LmtTm_WT = dlg.Sct_Time;
        LmtSct_WT = dlg.Sct_SecCt;
    }
    show_ClockInfo();
    if (OPTM_AutoGo_) Timer_Gm->start();
}

bool TFrameVitrualGMRoom::timerRunning() const { return Timer_Gm->isActive(); }

void TFrameVitrualGMRoom::do_ClockTick() {
    if (GM_Mode_ != kModePlaying) return;
    const bool black = VirGm_Mng_->Is_BlackTurn;
    qint32& base = black ? LmtTm_BK : LmtTm_WT;
    qint32& secs = black ? LmtSec_BK : LmtSec_WT;
    qint32& periods = black ? LmtSct_BK : LmtSct_WT;
    QLabel* timeLabel = black ? SShp_BKMTTime : SShp_WTMTTime;
    QLabel* periodsLabel = black ? SShp_BKSecCT : SShp_WTSecCT;
    if (base >= 0) {
        --base;
        timeLabel->setText(TKXGoUtils::get_TimeStringShow(base));
        return;
    }
    if (periods <= 0) return;  // the last period is used up: the clock stands
    if (--secs >= 0) {
        timeLabel->setText(QString::number(secs));
        return;
    }
    if (--periods <= 0) {
        periodsLabel->setText(QStringLiteral("0"));
        return;
    }
    secs = LmtSec_Rule;
    periodsLabel->setText(QString::number(periods));
    timeLabel->setText(QString::number(secs));
}

void TFrameVitrualGMRoom::show_ClockInfo() {
    const auto showSide = [this](qint32 base, qint32 periods, QLabel* timeLabel, QLabel* periodsLabel) {
        if (base >= 0) {
            timeLabel->setText(TKXGoUtils::get_TimeStringShow(base));
            periodsLabel->setText(QString::number(periods));
        } else if (periods <= 0) {
            timeLabel->setText(QStringLiteral("0"));
            periodsLabel->setText(QStringLiteral("0"));
        } else {
            timeLabel->setText(QString::number(LmtSec_Rule));
            periodsLabel->setText(QString::number(periods));
        }
    };
    showSide(LmtTm_BK, LmtSct_BK, SShp_BKMTTime, SShp_BKSecCT);
    showSide(LmtTm_WT, LmtSct_WT, SShp_WTMTTime, SShp_WTSecCT);
    const bool black = VirGm_Mng_->Is_BlackTurn;
    paintLabel(SShp_BKMTTime, black ? kTurnTime : kIdle);
    paintLabel(SShp_BKSecCT, black ? kTurnPeriods : kIdle);
    paintLabel(SShp_WTMTTime, black ? kIdle : kTurnPeriods);
    paintLabel(SShp_WTSecCT, black ? kIdle : kTurnPeriods);
}

// ---- other buttons

void TFrameVitrualGMRoom::Btn_ShowNumClick() {
    if (!VirGm_Mng_->is_InGaming()) return;
    VirGm_Mng_->to_paintNum();
}

void TFrameVitrualGMRoom::Btn_StudyClick() {
    const auto record = VirGm_Mng_->get_NowQPObj();
    record->game_black = UserNm_BK;
    record->game_white = UserNm_WT;
    bocHost_.toShowStudyDlg_Go(record->create_SgfString(), get_RoomNum(), false);
}

// ---- controls

void TFrameVitrualGMRoom::upd_OpeCtrlState() {
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_GmStart, Btn_UpGmInfo, Btn_GmOver, Btn_EditTime, Btn_Regret,
                                                      Btn_PassOne, Btn_UpQP, Btn_ShowNum, Btn_Study, Btn_AuZtn,
                                                      Edit_BCUserID, CBox_GmResult, ChxBox_GmResult})
        w->setEnabled(false);
    ChxBox_GmResult->setChecked(false);
    if (!Is_SDGMInfo_) return;
    switch (GM_Mode_) {
        case kModeSetUp: Btn_GmStart->setEnabled(true); break;
        case kModePlaying:
            for (QWidget* w : std::initializer_list<QWidget*>{Btn_AuZtn, Edit_BCUserID, Btn_UpGmInfo, Btn_GmOver,
                                                              ChxBox_GmResult, Btn_EditTime, Btn_Regret, Btn_PassOne,
                                                              Btn_ShowNum, Btn_Study})
                w->setEnabled(true);
            Btn_SureGmInfo->setEnabled(false);
            break;
        case kModeOver:
            Btn_ShowNum->setEnabled(true);
            Btn_Study->setEnabled(true);
            Btn_UpQP->setEnabled(!Is_QPSaved_);
            Btn_SureGmInfo->setEnabled(false);
            break;
        default: break;
    }
}

void TFrameVitrualGMRoom::notice(const char* key) { notice(text(key)); }

void TFrameVitrualGMRoom::notice(const QString& message) {
    BusyScope busy(*this);
    bocHost_.show_WaitNotice(QString());
    host().Show_KXFMsgDlg(message);
}

void TFrameVitrualGMRoom::wait(const char* key) { bocHost_.show_WaitNotice(text(key)); }
