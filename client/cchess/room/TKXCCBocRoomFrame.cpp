#include "TKXCCBocRoomFrame.h"

#include "client/cchess/CKXCCShowManagerInterface.h"
#include "client/cchess/TKXCCRecordSave.h"
#include "client/cchess/TKXCCSmallBDMng.h"
#include "client/controls/WebPane.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/room/TKXBocRoomMenus.h"
#include "client/room/TKXPlayRoomHost.h"
#include "client/room/TKXResizeWatch.h"
#include "client/room/TKXRoomChatLine.h"
#include "client/room/TKXRoomUserList.h"
#include "platform/LanguageTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr int kRightWidth = 322;
constexpr int kSmallBoardHeight = 260;
constexpr int kCallImpolite = 2;
constexpr int kManagerMenuRise = 102;
constexpr int kMenuRise = 68;
// The coordinates button stands this far above the board panel's bottom.
constexpr int kCodRise = 45;
const QString kFrameLine = QStringLiteral("============");

template <class W>
W* named(QWidget* parent, const char* name) {
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

bool hasResult(const cchess::KXCC_GAMEINFO& info) { return info.gm_result.size() > 1; }

}  // namespace

TKXCCBocRoomFrame::TKXCCBocRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost,
                                     TKXGoBocSocialHost& socialHost, TKXCChsBocRoomHost& bocHost, QWidget* parent)
    : TKXBocSocialRoomFrame(host, playHost, socialHost, cchess::kChessTypeCChs, parent), bocHost_(bocHost) {
    ini_AllCtrls();
    ini_SmallBoard();
    ini_RoomMenus();
}

TKXCCBocRoomFrame::~TKXCCBocRoomFrame() = default;

// ---- controls

void TKXCCBocRoomFrame::ini_AllCtrls() {
    Panel_LeftBase = named<QWidget>(this, "Panel_LeftBase");
    Panel_LeftBase->setMinimumSize(360, 400);
    Panel_RightBase = named<QWidget>(this, "Panel_RightBase");
    Panel_RightBase->setFixedWidth(kRightWidth);
    PageControl1 = named<QTabWidget>(Panel_RightBase, "PageControl1");
    PageControl1->addTab(ini_GameTab(), text("CAP_GMINFOHINT"));
    PageControl1->addTab(ini_InfoTab(), text("BOC_GMCLRINFO"));

    edgeButtons_ = boardedge::makeBoardButtons(*Panel_LeftBase, host().langTexts());
    Btn_ShowCodP = edgeButtons_.showCod;
    Btn_FullScreenP = edgeButtons_.fullScreen;
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { bigBoard().to_PaintBoardCod(); });
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { playHost().opt_FullScreen(); });
    new TKXResizeWatch(Panel_LeftBase, [this] { edgeButtons_.place(*Panel_LeftBase, kCodRise); });

    auto* tools = named<QWidget>(Panel_RightBase, "Panel_MenuBtns");
    Btn_RStudy = named<QPushButton>(tools, "Btn_RStudy");
    Btn_RStudy->setText(text("BOC_QPSTUDY"));
    Btn_RMenu = named<QPushButton>(tools, "Btn_RMenu");
    Btn_RMenu->setText(text("CAP_MENU"));
    Btn_RExtRoom = named<QPushButton>(tools, "Btn_RExtRoom");
    Btn_RExtRoom->setText(text("CAP_EXITROOM"));
    toolButtons_ = new QHBoxLayout(tools);
    toolButtons_->setContentsMargins(2, 2, 2, 2);
    toolButtons_->addStretch(1);
    for (QPushButton* b : {Btn_RStudy, Btn_RMenu, Btn_RExtRoom}) toolButtons_->addWidget(b);
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { Btn_RStudyClick(); });
    connect(Btn_RMenu, &QPushButton::clicked, this, [this] { Btn_RMenuClick(); });

    Panel_VRRmBase = named<QWidget>(Panel_RightBase, "Panel_VRRmBase");
    Panel_VRRmBase->setFixedHeight(kSmallBoardHeight);

    auto* right = new QVBoxLayout(Panel_RightBase);
    right->setContentsMargins(2, 2, 2, 2);
    right->setSpacing(2);
    right->addWidget(Panel_VRRmBase);
    right->addWidget(PageControl1, 1);
    right->addWidget(tools);
    auto* all = new QHBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(2);
    all->addWidget(Panel_LeftBase, 1);
    all->addWidget(Panel_RightBase);
}

// The small board follows the relayed game silently.
void TKXCCBocRoomFrame::ini_SmallBoard() {
    Mng_Small_ = std::make_unique<cchess::TKXCCSmallBDMng>(Panel_VRRmBase, bocHost_.resourceMix(), host().langTexts(),
                                                           bocHost_.soundOutput(), bocHost_.levelName());
    Mng_Small_->set_IsPlaySound(false);
    new TKXResizeWatch(Panel_VRRmBase, [this] { Mng_Small_->to_ResizeBdSize(); });
}

void TKXCCBocRoomFrame::ini_RoomMenus() {
    roomMenus_ = new TKXBocRoomMenus(
        *this, host().langTexts(),
        {[this](bool show) { show_SmallBoard(show); },
         [this] { bocHost_.dts_NtMngRevkBCRM(Relat_RMId, get_RoomNum()); },
         [this] { playHost().dotrs_USCallNTMNG(get_RoomNum(), kCallImpolite); }, [this] { Menu_SaveSGFClick(); }});
}

// The commentator's line, the commentary with the tool strip, the users
// and the chat.
QWidget* TKXCCBocRoomFrame::ini_GameTab() {
    QWidget* tab = named<QWidget>(PageControl1, "TbSht_GM");
    Label_BocMngUserInfo = named<QLabel>(tab, "Label_BocMngUserInfo");
    Label_BocMngUserInfo->setTextFormat(Qt::PlainText);
    Label_BocMngUserInfo->setStyleSheet(QStringLiteral("QLabel { color: #800000; font-weight: bold; }"));

    Panel_LBTlsBase = named<QWidget>(tab, "Panel_LBTlsBase");
    toolRows_ = new QVBoxLayout(Panel_LBTlsBase);
    toolRows_->setContentsMargins(0, 0, 0, 0);
    toolRows_->setSpacing(1);
    auto* row = new QHBoxLayout;
    row->setSpacing(1);
    toolRows_->addLayout(row);
    const std::pair<QPushButton**, const char*> steps[kStepCount] = {
        {&Btn_goStart, "|<"}, {&Btn_goPres5, "<<"}, {&Btn_goPres, "<"},
        {&Btn_goNext, ">"},   {&Btn_goNext5, ">>"}, {&Btn_goEnd, ">|"},
    };
    const char* const names[kStepCount] = {"Btn_goStart", "Btn_goPres5", "Btn_goPres",
                                           "Btn_goNext",  "Btn_goNext5", "Btn_goEnd"};
    for (int i = 0; i < kStepCount; ++i) {
        auto* b = named<QPushButton>(Panel_LBTlsBase, names[i]);
        b->setText(QLatin1String(steps[i].second));
        b->setFixedSize(28, 22);
        connect(b, &QPushButton::clicked, this, [this, i] { follow_Index(do_Step(static_cast<Step>(i))); });
        row->addWidget(b);
        *steps[i].first = b;
    }
    row->addStretch(1);

    auto* commentary = new QWidget(tab);
    auto* commentaryColumn = new QVBoxLayout(commentary);
    commentaryColumn->setContentsMargins(0, 0, 0, 0);
    commentaryColumn->setSpacing(1);
    commentaryColumn->addWidget(WB_GMVaryMsg, 1);
    commentaryColumn->addWidget(Panel_LBTlsBase);

    auto* users = new QSplitter(Qt::Vertical, tab);
    users->addWidget(ListView_RoomUser);
    users->addWidget(WB_ChatInfo);
    users->setSizes({120, 150});
    auto* outer = new QSplitter(Qt::Vertical, tab);
    outer->addWidget(commentary);
    outer->addWidget(users);
    outer->setSizes({200, 270});
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(1);
    column->addWidget(Label_BocMngUserInfo);
    column->addWidget(outer, 1);
    column->addWidget(Panel_RmInfoBottom);
    const int nameWidth = (kRightWidth - 3) * 2 / 5;
    ListView_RoomUser->setColumnWidth(TKXRoomUserModel::NickColumn, nameWidth);
    ListView_RoomUser->setColumnWidth(TKXRoomUserModel::LevelColumn, 70);
    return tab;
}

// Red's and black's names over the game's information.
QWidget* TKXCCBocRoomFrame::ini_InfoTab() {
    QWidget* tab = named<QWidget>(PageControl1, "TbSht_GmInfo");
    auto* names = new QHBoxLayout;
    names->addWidget(Label_BlackName);
    names->addWidget(Label_WhiteName);
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(1, 1, 1, 1);
    column->addLayout(names);
    column->addWidget(Memo_GmInfo, 1);
    return tab;
}

// ---- the frame

void TKXCCBocRoomFrame::set_RoomNum(qint32 roomnum) {
    TKXBocSocialRoomFrame::set_RoomNum(roomnum);
    bigBoard().Room_ID = roomnum;
    set_CanChat(!playHost().is_InForbitChatRm(roomnum));
}

void TKXCCBocRoomFrame::reset_GoImg(const TKXGoResourceMIX&) {
    bigBoard().to_ResizeBdSize();
    Mng_Small_->to_ResizeBdSize();
}

void TKXCCBocRoomFrame::set_StoneSoundAffect(bool issd) { bigBoard().set_IsPlaySound(issd); }

QString TKXCCBocRoomFrame::get_FrameTitleInfo() const {
    QString title = platform::fillPlaceholders(text("ROOM_CCBDRM"), {QString::number(get_RoomNum())});
    if (!gmInfo_.gm_name.isEmpty()) title += QStringLiteral("  ") + gmInfo_.gm_name + QStringLiteral("  ");
    if (!gmInfo_.rd_name.isEmpty() && !gmInfo_.bk_name.isEmpty())
        title += gmInfo_.rd_name + QStringLiteral("【") + text("GAME_RED") + QStringLiteral("】 VS  ") +
                 gmInfo_.bk_name + QStringLiteral("【") + text("GAME_BLACK") + QStringLiteral("】   ");
    if (hasResult(gmInfo_)) title += gmInfo_.gm_result;
    return title;
}

void TKXCCBocRoomFrame::show_GmInfoLines() {
    Label_BlackName->setText(gmInfo_.rd_name);
    Label_WhiteName->setText(gmInfo_.bk_name);
    const auto side = [this](const char* key, const QString& name, const QString& level) {
        return text(key) + QStringLiteral(" : ") + name + QStringLiteral(" , ") + level;
    };
    QStringList lines{kFrameLine, gmInfo_.gm_name, side("GAME_RED", gmInfo_.rd_name, gmInfo_.rd_level),
                      side("GAME_BLACK", gmInfo_.bk_name, gmInfo_.bk_level), gmInfo_.gm_otherinfo};
    if (hasResult(gmInfo_)) lines << gmInfo_.gm_result;
    lines << kFrameLine;
    Memo_GmInfo->setPlainText(lines.join(u'\n'));
}

// ---- the relayed game

bool TKXCCBocRoomFrame::ini_Opening(const cchess::TKXCCBocOpening& opening) {
    gmMode_ = opening.gmnowstatus;
    Relat_RMId = opening.rlyrmid;
    set_RoomNum(opening.rmid);
    gmInfo_ = opening.gminfo;
    show_GmInfoLines();
    ini_BocDgms(opening.bcsdgmlist);
    Mng_Small_->set_MngIniInfo(opening.gmnowstatus, opening.strec);
    Now_StIdx = -1;
    return opening.gmnowstatus != gobroadcast::kGameNotStarted;
}

void TKXCCBocRoomFrame::ntRc_GmInfoChg(const cchess::KXCC_GAMEINFO& gminfo) {
    gmInfo_ = gminfo;
    show_GmInfoLines();
    bocHost_.update_FormCaption();
}

void TKXCCBocRoomFrame::ntRc_GmOver(const QString& gmrst, const QString& gmotherinfo) {
    gmMode_ = gobroadcast::kGameOver;
    Mng_Small_->game_Over();
    gmInfo_.gm_result = gmrst;
    show_GmInfoLines();
    add_GameOverLine(gmrst, gmotherinfo);
    bocHost_.update_FormCaption();
}

void TKXCCBocRoomFrame::follow_Index(qint32 stidx) {
    if (stidx >= 0) chg_NowStIdx(stidx, false);
}

// ---- the small board, the record and the menus

void TKXCCBocRoomFrame::live_Start() { Mng_Small_->game_Start(); }

void TKXCCBocRoomFrame::live_Move(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) {
    Mng_Small_->rec_GoStone(QPoint(srcx, srcy), QPoint(dstx, dsty));
}

void TKXCCBocRoomFrame::live_Regret() { Mng_Small_->goBack_OneStepBase(); }

void TKXCCBocRoomFrame::show_SmallBoard(bool show) {
    Panel_VRRmBase->setVisible(show);
    roomMenus_->mark_SmallBoard(show);
    if (show) Mng_Small_->to_ResizeBdSize();
}

std::unique_ptr<cchess::TKXCCQiPu> TKXCCBocRoomFrame::live_Record() const {
    std::unique_ptr<cchess::TKXCCQiPu> record = Mng_Small_->get_NowStdyDlgQPString();
    if (!record) return record;
    record->game_red = gmInfo_.rd_name;
    record->game_redlevel = gmInfo_.rd_level;
    record->game_black = gmInfo_.bk_name;
    record->game_blacklevel = gmInfo_.bk_level;
    record->game_name = gmInfo_.gm_name;
    record->game_result = gmInfo_.gm_result;
    // The record's time field holds seconds.
    record->game_alltime = QString::number(gmInfo_.gm_lmttm);
    return record;
}

void TKXCCBocRoomFrame::Btn_RStudyClick() {
    if (const std::unique_ptr<cchess::TKXCCQiPu> record = live_Record())
        bocHost_.toShowStudyDlgBoc_CC(*record, get_RoomNum(), study_JumpIndex(), is_CanDgmMsg);
}

void TKXCCBocRoomFrame::Btn_RMenuClick() {
    const TKXGoUserInfo* self = host().selfUser();
    roomMenus_->popup(self && self->ustype_CanMnyZKCntRm(), *Btn_RMenu, kManagerMenuRise, kMenuRise);
}

void TKXCCBocRoomFrame::Menu_SaveSGFClick() {
    const std::unique_ptr<cchess::TKXCCQiPu> record = live_Record();
    const QString notice =
        record ? cchess::saveRecordAs(*record, bocHost_.recordsFolder(),
                                      [this](const QString& proposed, const QString& filter) {
                                          return bocHost_.chooseSaveFile(proposed, filter);
                                      },
                                      host().langTexts())
               : text("ERR_NOSGFINFOTOSAVE");
    if (!notice.isEmpty()) host().Show_KXFMsgDlg(notice);
}
