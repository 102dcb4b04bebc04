// The hall frame's shell: its controls, the image buttons in place of the
// page tabs, the layout and the host page of the group frame.

#include "CFrameHall.h"

#include "THallHost.h"
#include "THallListView.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXTxtHoriScrollCtrl.h"
#include "client/controls/ImageControl.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoRoomInfo.h"
#include "client/model/TKXGoUserInfo.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace {

constexpr int kTopHeight = 32;
constexpr int kBottomBarHeight = 30;
// Width of the right-hand side; doSkin_ReTypeSetting gives the rest of the frame to the rooms.
constexpr int kRightWidth = 307;
constexpr int kBottomHeight = 302;
// Tool bar: the search row, then a row of buttons with icons above their captions.
constexpr int kToolRowHeight = 26;
constexpr int kToolIconRowHeight = 52;
constexpr int kToolGap = 4;
// Adds up to 3 + 26 + 4 + 52 + 3 = 88 pixels; layoutToolBar places both rows with the same
// constants, so a change to one of them moves both.
constexpr int kToolBarHeight = 3 + kToolRowHeight + kToolGap + kToolIconRowHeight + 3;
// The narrowest a button of the hall is made.
constexpr int kMinButtonWidth = 56;
constexpr int kSearchMinWidth = 100;

// Calls a function whenever a widget changes its size.
class ResizeWatcher : public QObject {
public:
    // The watched widget becomes the parent and deletes the watcher with itself, so callers can
    // create one with new and keep no pointer.
    ResizeWatcher(QWidget* watched, std::function<void()> onResize) : QObject(watched), onResize_(std::move(onResize)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The widget already reports its new size here, though its own resize handler has yet to
        // run. The event is passed on afterwards, so watching doesn't take it away from the
        // widget.
        if (event->type() == QEvent::Resize) onResize_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onResize_;
};

QWidget* newPanel(QWidget* parent, const char* name) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    return panel;
}

// Installs the layout on the host, which then owns it. A widget holds one layout, so call this
// once per host and reach the layout later through layout().
QVBoxLayout* stack(QWidget* host) {
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QSplitter* newSplitter(Qt::Orientation orientation, QWidget* parent, const char* name) {
    auto* splitter = new QSplitter(orientation, parent);
    splitter->setObjectName(QLatin1String(name));
    splitter->setHandleWidth(3);
    // Keeps a pane from being dragged down to nothing. The handle width set above is part of the
    // sums in doSkin_ReTypeSetting.
    splitter->setChildrenCollapsible(false);
    return splitter;
}

// A page control whose tabs the frame's image buttons replace.
QTabWidget* newPageControl(QWidget* parent, const char* name, const QFont& font) {
    auto* pages = new QTabWidget(parent);
    pages->setObjectName(QLatin1String(name));
    pages->setFont(font);
    pages->tabBar()->hide();
    pages->setDocumentMode(true);
    return pages;
}

// Pages get their index from the order of these calls. The tab button lists and the calls that
// name a tab by number depend on that order.
QWidget* addPage(QTabWidget* pages, const char* name, const QString& caption = QString()) {
    auto* page = new QWidget(pages);
    page->setObjectName(QLatin1String(name));
    pages->addTab(page, caption);
    return page;
}

// Works on a copy, so the shared font in the context keeps its weight.
KXFont boldCopy(const KXFont& font) {
    KXFont bold = font;
    bold.font.setBold(true);
    return bold;
}

// An entry of an icon list, or a null picture when the list is shorter.
QImage iconAt(const QList<QImage>& list, int index) {
    return index >= 0 && index < list.size() ? list[index] : QImage();
}

// A line picture of a control's size with the parts under the pressed
// buttons in another colour.
void drawLine(ImageControl* line, const QColor& colour, const QColor& under, const QList<TKXImgGdiBitBtn*>& buttons) {
    QImage& img = line->resizedPicture(colour);
    if (img.isNull()) return;
    QPainter g(&img);
    for (const TKXImgGdiBitBtn* btn : buttons) {
        // isVisible is also false while a parent is hidden, so a call made before the window is on
        // screen draws a plain line without gaps.
        if (!btn->isVisible() || !btn->Down()) continue;
        // Button and line share a parent, so the difference of their x values is the place within
        // the picture. One pixel of line remains at both edges: a button at 60 with width 80, over
        // a line at 0, colours columns 61 to 138.
        const int left = btn->x() - line->x() + 1;
        g.fillRect(QRect(left, 0, btn->width() - 2, img.height()), under);
    }
    g.end();
    line->update();
}

}  // namespace

// The order of the steps matters. buildForm creates the widgets that the button lists and
// buildLists refer to, and ini_HallCtrls styles the buttons through those lists. The scroll
// control needs the panel and timer from buildForm. The presses come after styling, when the
// buttons have their final widths.
TFrameHall::TFrameHall(THallHost& host, const TKXUiContext& ctx, QWidget* parent)
    : QWidget(parent),
      ListMng_User_All(std::make_unique<TKXGoUserListManager>()),
      ListMng_User_PS(std::make_unique<TKXGoUserListManager>()),
      ListMng_User_FD(std::make_unique<TKXGoUserListManager>()),
      ListMng_Room_All(std::make_unique<TKXGoRoomListManager>()),
      ListMng_Room_VR(std::make_unique<TKXGoRoomListManager>()),
      host_(host),
      ctx_(ctx) {
    setObjectName(QStringLiteral("frame_hall"));
    setFont(ctx_.fonts.SFT_NORM.font);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(true);
    buildForm();
    // This list and tablist_rm run in parallel: the button at an index opens the page at the same
    // index, which SBtn_HallRm_AllClick relies on.
    btnlist_toprm = {SBtn_HallRm_All, SBtn_HallRm_Cnt, SBtn_HallRm_VR};
    tablist_rm = {TabSht_RmAll, TabSht_RmCnt, TabSht_VRRm};
    // Joins the room and user tabs for the work they share: styling, redrawing and the gaps in the
    // line below them.
    btnlist_topall =
        btnlist_toprm + QList<TKXImgGdiBitBtn*>{SBtn_HallUs_All, SBtn_HallUs_Fd, SBtn_HallUs_Ps, SBtn_HallUs_Grp};
    buildLists();
    PgCtrl_User->setCurrentWidget(TabSht_UserAll);
    SBtn_HallRm_VR->hide();
    PgCtrl_Room->setCurrentWidget(TabSht_RmAll);
    ini_HallCtrls();
    UsCt_ScrollCtrl = std::make_unique<TKXTxtHoriScrollCtrl>(Pnl_ScrTxt, Tm_Scroll_All, ctx_);
    set_GpPageVisible(false);
    reSet_TabBtnDown(1);
    // Rooms and users are separate groups with a pressed button of their own, so both have to be
    // pressed once at the start.
    pressTopButton(SBtn_HallUs_All, {SBtn_HallUs_All, SBtn_HallUs_Fd, SBtn_HallUs_Ps, SBtn_HallUs_Grp});
    pressTopButton(SBtn_HallRm_All, btnlist_toprm);
    ini_ChatPanes();
}

TFrameHall::~TFrameHall() {
    // Views and models go before the objects their rows show.
    UsCt_ScrollCtrl.reset();
    clear_AllList();
}

TKXImgGdiBitBtn* TFrameHall::newButton(QWidget* parent, const char* name, const char* captionKey) {
    auto* btn = new TKXImgGdiBitBtn(parent);
    btn->setObjectName(QLatin1String(name));
    btn->setCaption(text(captionKey));
    // A first size from the caption in the normal font: a text 30 pixels wide gives 58 and is
    // raised to 64, one of 50 gives 78. Several buttons are fitted again in ini_HallCtrls, once
    // they have their bold font and icon.
    const int width = QFontMetrics(ctx_.fonts.SFT_NORM.font).horizontalAdvance(btn->Caption()) + 28;
    btn->resize(qMax(64, width), 26);
    return btn;
}

// Gives the page its layout through stack, so a page takes one list. The result is handed out as a
// plain QTreeView; buildLists casts it back where it needs the column limits of THallListView.
QTreeView* TFrameHall::newListView(QWidget* page, const char* name) {
    auto* view = new THallListView(page);
    view->setObjectName(QLatin1String(name));
    stack(page)->addWidget(view);
    return view;
}

// Builds the widget tree from the outside in, then the timers, and installs the resize watchers
// near the end because their callbacks reach into widgets from the whole form. Children of layouts
// size themselves; those of the bars are placed by the reAlign methods and layoutToolBar.
void TFrameHall::buildForm() {
    const QFont& normal = ctx_.fonts.SFT_NORM.font;
    QVBoxLayout* frameLayout = stack(this);

    // Top bar: background, logo, tab buttons, pairing and create buttons.
    Panel_TopBase = newPanel(this, "Panel_TopBase");
    Panel_TopBase->setFixedHeight(kTopHeight);
    frameLayout->addWidget(Panel_TopBase);
    Image_TopBase = new ImageControl(Panel_TopBase);
    Image_TopBase->setObjectName(QStringLiteral("Image_TopBase"));
    Img_OrgTxt = new ImageControl(Panel_TopBase);
    Img_OrgTxt->setObjectName(QStringLiteral("Img_OrgTxt"));
    // The tabs of both sides sit on one bar, while their pages lie in different panes below. No
    // layout can line them up, so reAlign_HallPnlBtns_Rm and reAlign_HallPnlBtns_Us compute their
    // places.
    SBtn_HallRm_All = newButton(Panel_TopBase, "SBtn_HallRm_All", "CAP_ROOMALL");
    SBtn_HallRm_Cnt = newButton(Panel_TopBase, "SBtn_HallRm_Cnt", "ZKCNT_TBCAP_GMALL");
    SBtn_HallRm_VR = newButton(Panel_TopBase, "SBtn_HallRm_VR", "CAP_RMBOCGM");
    SBtn_HallUs_All = newButton(Panel_TopBase, "SBtn_HallUs_All", "CAP_ROOMALL");
    SBtn_HallUs_Fd = newButton(Panel_TopBase, "SBtn_HallUs_Fd", "CAP_USERFRID");
    SBtn_HallUs_Ps = newButton(Panel_TopBase, "SBtn_HallUs_Ps", "CAP_USERPRIS");
    SBtn_HallUs_Grp = newButton(Panel_TopBase, "SBtn_HallUs_Grp", "USGP_CAP");
    Btn_AutoReq = newButton(Panel_TopBase, "Btn_AutoReq", "CAP_SHALLPAIR");
    Btn_CreateRoom = newButton(Panel_TopBase, "Btn_CreateRoom", "CAP_CREATEROOM");
    // Created after the buttons, so it lies above them and can draw its line across their lower
    // ends.
    Img_TopAll_Line = new ImageControl(Panel_TopBase);
    Img_TopAll_Line->setObjectName(QStringLiteral("Img_TopAll_Line"));

    // Below: rooms and information on the left, users on the right.
    Panel_BottomBase = newPanel(this, "Panel_BottomBase");
    frameLayout->addWidget(Panel_BottomBase, 1);
    Splitter1 = newSplitter(Qt::Horizontal, Panel_BottomBase, "Splitter1");
    stack(Panel_BottomBase)->addWidget(Splitter1);
    Panel_LeftBase = newPanel(Splitter1, "Panel_LeftBase");
    Pnl_RgtBs_All = newPanel(Splitter1, "Pnl_RgtBs_All");
    Splitter1->addWidget(Panel_LeftBase);
    Splitter1->addWidget(Pnl_RgtBs_All);
    // Extra width goes to the left pane, and the users' side keeps its own; Splitter2 below shares
    // out height in the same way.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);

    Splitter2 = newSplitter(Qt::Vertical, Panel_LeftBase, "Splitter2");
    stack(Panel_LeftBase)->addWidget(Splitter2);
    Panel_LeftTop = newPanel(Splitter2, "Panel_LeftTop");
    Panel_HallBoc = newPanel(Splitter2, "Panel_HallBoc");
    Splitter2->addWidget(Panel_LeftTop);
    Splitter2->addWidget(Panel_HallBoc);
    Splitter2->setStretchFactor(0, 1);
    Splitter2->setStretchFactor(1, 0);

    PgCtrl_Room = newPageControl(Panel_LeftTop, "PgCtrl_Room", normal);
    stack(Panel_LeftTop)->addWidget(PgCtrl_Room);
    TabSht_RmAll = addPage(PgCtrl_Room, "TabSht_RmAll");
    TabSht_RmCnt = addPage(PgCtrl_Room, "TabSht_RmCnt");
    TabSht_VRRm = addPage(PgCtrl_Room, "TabSht_VRRm");
    ListView_RmInfo_All = newListView(TabSht_RmAll, "ListView_RmInfo_All");
    LstVw_GmInfoList_All = newListView(TabSht_RmCnt, "LstVw_GmInfoList_All");
    ListView_VRRm_ALL = newListView(TabSht_VRRm, "ListView_VRRm_ALL");

    QVBoxLayout* bocLayout = stack(Panel_HallBoc);
    Pnl_GmBtnsBs = newPanel(Panel_HallBoc, "Pnl_GmBtnsBs");
    Pnl_ScrTxtBase = newPanel(Panel_HallBoc, "Pnl_ScrTxtBase");
    Pnl_ScrTxtBase->setFixedHeight(26);
    Pnl_ScrTxt = newPanel(Pnl_ScrTxtBase, "Pnl_ScrTxt");
    Pnl_ScrTxt->setGeometry(3, 0, 100, 26);
    Panel_RBBase = newPanel(Panel_HallBoc, "Panel_RBBase");
    bocLayout->addWidget(Pnl_GmBtnsBs);
    bocLayout->addWidget(Pnl_ScrTxtBase);
    bocLayout->addWidget(Panel_RBBase, 1);

    Pnl_HIfToolBase = newPanel(Panel_RBBase, "Pnl_HIfToolBase");
    // A provisional size; reAlign_HallIfPage sets the real one whenever Panel_RBBase changes its
    // size.
    Pnl_HIfToolBase->setGeometry(0, 0, 100, kBottomBarHeight);
    ImgBk_HallBtmBtns = new ImageControl(Pnl_HIfToolBase);
    ImgBk_HallBtmBtns->setObjectName(QStringLiteral("ImgBk_HallBtmBtns"));
    static const char* const kTabButtons[] = {"SBtn_TBSht_1", "SBtn_TBSht_2", "SBtn_TBSht_3", "SBtn_TBSht_4",
                                              "SBtn_TBSht_5"};
    static const char* const kTabCaptions[] = {"CAP_HALLCHATMSGWINDOW", "ZKCNT_LVCLM_RGSSTSIFCAP", "CAP_GRPCHAT",
                                               "ZKCSMCT_CAP_N", "ZKCNT_TBCAP_POST"};
    // Position i in this list belongs to position i in TbSht_HallIf. reSet_TabBtnDown counts the
    // same tabs from 1.
    for (int i = 0; i < 5; ++i) SBtn_TBSht << newButton(Pnl_HIfToolBase, kTabButtons[i], kTabCaptions[i]);
    Img_TbBtnLine = new ImageControl(Pnl_HIfToolBase);
    Img_TbBtnLine->setObjectName(QStringLiteral("Img_TbBtnLine"));
    PgCtrl_HallIf = newPageControl(Panel_RBBase, "PgCtrl_HallIf", normal);
    static const char* const kInfoPages[] = {"TbSht_HallIf_1", "TbSht_HallIf_2", "TbSht_HallIf_3", "TbSht_HallIf_4",
                                             "TbSht_HallIf_5"};
    for (const char* name : kInfoPages) TbSht_HallIf << addPage(PgCtrl_HallIf, name);
    // Positions 1 and 3 are tabs 2 and 4 in the count of reSet_TabBtnDown.
    LstVw_RgsIf_All = newListView(TbSht_HallIf[1], "LstVw_RgsIf_All");
    LstVw_CsmCnt_All = newListView(TbSht_HallIf[3], "LstVw_CsmCnt_All");

    // Right-hand side: tool bar and user lists over the broadcast page.
    stack(Pnl_RgtBs_All);
    Panel_RightBase = newPanel(Pnl_RgtBs_All, "Panel_RightBase");
    Pnl_RgtBs_All->layout()->addWidget(Panel_RightBase);
    Splitter3 = newSplitter(Qt::Vertical, Panel_RightBase, "Splitter3");
    stack(Panel_RightBase)->addWidget(Splitter3);
    Panel_RightTop = newPanel(Splitter3, "Panel_RightTop");
    Panel_RightBottom = newPanel(Splitter3, "Panel_RightBottom");
    Splitter3->addWidget(Panel_RightTop);
    Splitter3->addWidget(Panel_RightBottom);
    QVBoxLayout* rightTop = stack(Panel_RightTop);
    Panel_RTBase = newPanel(Panel_RightTop, "Panel_RTBase");
    Panel_RTBase->setFixedHeight(kToolBarHeight);
    rightTop->addWidget(Panel_RTBase);
    SBtn_ToSrUser = newButton(Panel_RTBase, "SBtn_ToSrUser", "CAP_SEARCHBYNAME");
    SBtn_SelfMny = newButton(Panel_RTBase, "SBtn_SelfMny", "MNY_BOXCAP");
    SBtn_CrtCnt = newButton(Panel_RTBase, "SBtn_CrtCnt", "ZKCNT_PSOPE_APPCRTCT");
    SBtn_GmRdy_All = newButton(Panel_RTBase, "SBtn_GmRdy_All", "GAME_NMGMCAP");
    SBtn_AppPSCt = newButton(Panel_RTBase, "SBtn_AppPSCt", "USGP_CNT_JNSCRCT");
    Edt_SrchUser = new QLineEdit(Panel_RTBase);
    Edt_SrchUser->setObjectName(QStringLiteral("Edt_SrchUser"));
    PgCtrl_User = newPageControl(Panel_RightTop, "PgCtrl_User", normal);
    rightTop->addWidget(PgCtrl_User, 1);
    TabSht_UserAll = addPage(PgCtrl_User, "TabSht_UserAll");
    TabSht_UserFdList = addPage(PgCtrl_User, "TabSht_UserFdList");
    TabSht_UserPsList = addPage(PgCtrl_User, "TabSht_UserPsList");
    ListView_UsInfo_All = newListView(TabSht_UserAll, "ListView_UsInfo_All");
    ListView_Us_FdList = newListView(TabSht_UserFdList, "ListView_Us_FdList");
    ListView_Us_PsList = newListView(TabSht_UserPsList, "ListView_Us_PsList");

    PgCtrl_WBBs = newPageControl(Panel_RightBottom, "PgCtrl_WBBs", normal);
    PgCtrl_WBBs->tabBar()->show();
    stack(Panel_RightBottom)->addWidget(PgCtrl_WBBs);
    TbSht_WBSBoc = addPage(PgCtrl_WBBs, "TbSht_WBSBoc", text("CAP_BOTTOALL"));
    PgCtrl_WBBs->tabBar()->setTabTextColor(0, Qt::blue);
    TbSht_TmpNoUse = addPage(PgCtrl_WBBs, "TbSht_TmpNoUse");
    PgCtrl_WBBs->setTabVisible(1, false);
    newButton(TbSht_TmpNoUse, "Btn_HSRightTBar", "CAP_HIDERIGHTTOOLBAR");
    // The double-score buttons register through the contest area.
    const std::array<std::pair<const char*, const char*>, 3> doubleScore{{{"SBtn_DbScr_GO", "ZKCNT_GMREADY_GO"},
                                                                          {"SBtn_DbScr_CC", "ZKCNT_GMREADY_CC"},
                                                                          {"SBtn_DbScr_IC", "ZKCNT_GMREADY_IC"}}};
    // The captured number is the button's place in the table above: 0 for GO, 1 for CC, 2 for IC.
    // Reordering the table would register for the wrong game. Until actions_ is set, a click does
    // nothing.
    for (qint32 game = 0; game < 3; ++game)
        connect(newButton(TbSht_TmpNoUse, doubleScore[size_t(game)].first, doubleScore[size_t(game)].second),
                &TKXImgGdiBitBtn::OnClick, this, [this, game] {
                    if (actions_) actions_->do_RgsOrCnlDBScrCnt(game);
                });

    // Timers (all start stopped).
    const auto newTimer = [this](const char* name, int interval) {
        auto* timer = new QTimer(this);
        timer->setObjectName(QLatin1String(name));
        timer->setInterval(interval);
        return timer;
    };
    Tm_Scroll_All = newTimer("Tm_Scroll_All", 50);
    Timer_GrpAtten = newTimer("Timer_GrpAtten", 600);

    // Handlers bound to the form's events.
    new ResizeWatcher(Panel_TopBase, [this] {
        // One pixel row at the bottom stays free for the line that drawTopLine puts there.
        Image_TopBase->setGeometry(0, 0, Panel_TopBase->width(), Panel_TopBase->height() - 1);
        reDraw_SkinImg(0);
    });
    new ResizeWatcher(Panel_RBBase, [this] { reAlign_HallIfPage(); });
    // The 6 pixels are the 3 at the left, set with the panel's geometry, and 3 more at the right.
    new ResizeWatcher(Pnl_ScrTxtBase,
                      [this] { Pnl_ScrTxt->resize(Pnl_ScrTxtBase->width() - 6, Pnl_ScrTxt->height()); });
    new ResizeWatcher(PgCtrl_Room, [this] { reSize_RmInfoColumn(); });
    // The splitters take their fixed parts again when the frame's size
    // reaches them; the button rows follow the left-hand side.
    new ResizeWatcher(Splitter1, [this] { doSkin_ReTypeSetting(); });
    new ResizeWatcher(Splitter2, [this] { doSkin_ReTypeSetting(); });
    new ResizeWatcher(Panel_LeftBase, [this] {
        reAlign_HallPnlBtns_Rm();
        reAlign_HallPnlBtns_Us();
    });
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] {
        reAlign_HallPnlBtns_Rm();
        reAlign_HallPnlBtns_Us();
    });
    for (TKXImgGdiBitBtn* btn : {SBtn_HallRm_All, SBtn_HallRm_Cnt, SBtn_HallRm_VR})
        connect(btn, &TKXImgGdiBitBtn::OnClick, this, [this, btn] { SBtn_HallRm_AllClick(btn); });
    connect(SBtn_HallUs_All, &TKXImgGdiBitBtn::OnClick, this, &TFrameHall::SBtn_HallUs_AllClick);
    connect(SBtn_HallUs_Fd, &TKXImgGdiBitBtn::OnClick, this, &TFrameHall::SBtn_HallUs_FdClick);
    connect(SBtn_HallUs_Ps, &TKXImgGdiBitBtn::OnClick, this, &TFrameHall::SBtn_HallUs_PsClick);
    connect(SBtn_HallUs_Grp, &TKXImgGdiBitBtn::OnClick, this, &TFrameHall::SBtn_HallUs_GrpClick);
    // The handler counts tabs from 1, hence i + 1.
    for (int i = 0; i < SBtn_TBSht.size(); ++i)
        connect(SBtn_TBSht[i], &TKXImgGdiBitBtn::OnClick, this, [this, i] { reSet_TabBtnDown(i + 1); });
}

// Builds three layers for each list: a model over the objects, a proxy that sorts by a key
// function, and the view. The key functions take a row of the source model and return no key when
// the row has no object. Headers report clicks to the frame's own column handlers.
void TFrameHall::buildLists() {
    const QStringList roomCaptions{text("USER_HALLRMCD"),
                                   text("USER_HALLTYPE"),
                                   text("USER_CHS_TYPE"),
                                   text("USER_HALLUSNUM"),
                                   text("CAP_WHITE") + QStringLiteral("（") + text("CAP_RED") + QStringLiteral("）"),
                                   text("USER_HALLLEV"),
                                   text("CAP_BLACK"),
                                   text("USER_HALLLEV"),
                                   text("USER_HALLSTUS"),
                                   QStringLiteral("    ") + text("CAP_CHATMSGPREINTC")};
    // The players' columns start narrower than their names may need and grow to them.
    const QList<int> roomWidths{60, 40, 30, 40, 64, 40, 64, 40, 70, 40};
    const QStringList onlineCaptions{QString(),          text("USER_HALLTIT"), text("USER_LEVEL"),
                                     text("USER_WINCT"), text("USER_FAILCT"),  text("USER_HALLPOS")};
    const QList<int> onlineWidths{1, 102, 62, 42, 42, 42};
    const QStringList personalCaptions{QString(), text("USER_HALLTIT"), text("USER_HALLPOS")};
    const QList<int> personalWidths{4, 135, 90};

    const auto show = [](QTreeView* view, THallListModel* model, THallSortProxy* proxy, const QList<int>& widths) {
        proxy->setSourceModel(model);
        view->setModel(proxy);
        // Has to follow setModel, since the header has no columns to size before the model brings
        // them.
        for (int c = 0; c < widths.size(); ++c) view->header()->resizeSection(c, widths[c]);
    };
    for (RoomList* list : {&roomsAll_, &roomsVr_}) {
        const bool all = list == &roomsAll_;
        list->view = all ? ListView_RmInfo_All : ListView_VRRm_ALL;
        list->model = new THallRoomListModel(all, *this, roomCaptions, this);
        // Column 9 is the note column, the last of the ten; it takes the width the others leave
        // and so is left out of the limits below.
        list->model->setColumnAlignment(9, Qt::AlignLeft | Qt::AlignVCenter);
        list->proxy = new THallSortProxy(this);
        show(list->view, list->model, list->proxy, roomWidths);
        // The columns fit their content; the last one follows the room page.
        if (auto* view = qobject_cast<THallListView*>(list->view)) {
            view->setColumnFloors(roomWidths.mid(0, 9));
            // Below the set widths' sum (the window at its smallest) the columns
            // shrink so that all ten stay in view: levels and three-character
            // names stay readable, the other columns keep their icon or two digits.
            const int icon = view->cellWidthFor(QString(), true);
            const int digits = view->cellWidthFor(QStringLiteral("99"), false);
            const int level = view->cellWidthFor(QStringLiteral("业余七段"), false);
            const int nick = view->cellWidthFor(QStringLiteral("三个字"), true);
            // Nine limits for columns 0 to 8. Columns 4 and 6 hold the players' names, 5 and 7
            // their levels.
            view->setColumnSqueeze({icon, digits, icon, digits, nick, level, nick, level, icon}, kNoteMinWidth);
        }
        THallRoomListModel* model = list->model;
        if (all)
            list->proxy->setKeyFunction([this, model](int row) -> std::optional<THallSortKey> {
                const TKXGoRoomInfo* room = model->objectAt(row);
                return room ? roomKey(*room) : std::nullopt;
            });
        else  // virtual game rooms keep the order in which they came
            list->proxy->setKeyFunction([model](int row) -> std::optional<THallSortKey> {
                return model->objectAt(row) ? std::optional<THallSortKey>(THallSortKey{}) : std::nullopt;
            });
    }
    ListView_RmInfo_All->header()->setMinimumSectionSize(1);
    // A column that grows to its content leaves the note column less.
    connect(ListView_RmInfo_All->header(), &QHeaderView::sectionResized, this, [this](int column) {
        // Ignoring column 9 keeps this handler from answering a change of the note column, the one
        // it sets out to fit.
        if (column != 9) reSize_RmInfoColumn();
    });
    connect(ListView_RmInfo_All->header(), &QHeaderView::sectionClicked, this,
            &TFrameHall::ListView_RmInfo_AllColumnClick);

    for (UserList* list : {&usersAll_, &usersFd_, &usersPs_}) {
        const bool online = list == &usersAll_;
        list->view = online ? ListView_UsInfo_All : list == &usersFd_ ? ListView_Us_FdList : ListView_Us_PsList;
        list->model = new THallUserListModel(online ? THallUserListModel::Online : THallUserListModel::Personal, *this,
                                             online ? onlineCaptions : personalCaptions, this);
        list->proxy = new THallSortProxy(this);
        // The first columns are just 1 and 4 pixels wide, less than a header normally allows.
        list->view->header()->setMinimumSectionSize(1);
        show(list->view, list->model, list->proxy, online ? onlineWidths : personalWidths);
        THallUserListModel* model = list->model;
        if (online) {
            list->proxy->setKeyFunction([this, model](int row) -> std::optional<THallSortKey> {
                const TKXGoUserInfo* user = model->objectAt(row);
                return user ? onlineUserKey(*user) : std::nullopt;
            });
            connect(list->view->header(), &QHeaderView::sectionClicked, this,
                    &TFrameHall::ListView_UsInfo_AllColumnClick);
        } else {
            list->proxy->setKeyFunction([this, model](int row) -> std::optional<THallSortKey> {
                const TKXGoUserInfo* user = model->objectAt(row);
                // The key also depends on whether the user is found in the hall, so the order of a
                // personal list can become outdated although nothing in that list has changed.
                return user ? personalUserKey(*user, get_UserInfo_InAll(user->user_id) != nullptr) : std::nullopt;
            });
            QTreeView* view = list->view;
            // The view travels with the click, so one handler serves both the friends' and the
            // personal list.
            connect(view->header(), &QHeaderView::sectionClicked, this,
                    [this, view] { ListView_Us_PsListColumnClick(view); });
        }
    }
}

// Gives the controls their skins, icons and first layout. Fonts and icons come first because
// fitToCaption and layoutToolBar measure buttons with them; the other way round the widths would
// belong to the old look. The logo and the group settings follow, as both move buttons that must
// already have their width.
void TFrameHall::ini_HallCtrls() {
    const TKXSkinPictures& p = ctx_.pictures;
    const KXFont normalBold = boldCopy(ctx_.fonts.SFT_NORM);
    const KXFont bigBold = boldCopy(ctx_.fonts.SFT_BIG);
    QFont search = ctx_.fonts.SFT_XBIG.font;
    search.setBold(true);
    Edt_SrchUser->setFont(search);
    Edt_SrchUser->clear();
    SBtn_AppPSCt->setS_Enabled(false);
    SBtn_GmRdy_All->setCaption(text("GAME_NMGMCAP"));
    SBtn_GmRdy_All->setS_Enabled(true);

    // Reads both icon lists at the same index; where a list is too short, iconAt supplies a null
    // picture instead of reading past the end.
    const auto withIcon = [&](TKXImgGdiBitBtn* btn, int icon, TButtonLayout layout) {
        TKXGoDrawUtil::set_GdiBtnSkin_LightB(btn, p, normalBold, false);
        TKXGoDrawUtil::set_IconBlock(btn, iconAt(p.SBtnIcnList, icon), iconAt(p.SBtnIcnAList, icon), layout);
    };
    withIcon(Btn_AutoReq, 6, blGlyphLeft);
    withIcon(Btn_CreateRoom, 7, blGlyphLeft);
    TKXGoDrawUtil::set_GdiBtnSkin_LightB(SBtn_GmRdy_All, p, normalBold, false);
    TKXGoDrawUtil::set_GdiBtnSkin_LightB(SBtn_AppPSCt, p, normalBold, false);
    TKXGoDrawUtil::set_GdiBtnSkin_LightA(SBtn_ToSrUser, p, normalBold, false);
    TKXGoDrawUtil::set_IconBlock(SBtn_ToSrUser, iconAt(p.SBtnIcnList, 22), iconAt(p.SBtnIcnAList, 22), blGlyphLeft);
    withIcon(SBtn_CrtCnt, 26, blGlyphTop);
    withIcon(SBtn_SelfMny, 33, blGlyphTop);
    for (int i = 0; i < SBtn_TBSht.size(); ++i)
        TKXGoDrawUtil::set_GdiBtnSkin_TabNm(SBtn_TBSht[i], p, normalBold, i == 0);
    // The group and contest tabs are missing here because they carry an icon and use the other
    // overload below.
    for (TKXImgGdiBitBtn* btn : {SBtn_HallUs_All, SBtn_HallUs_Fd, SBtn_HallUs_Ps, SBtn_HallRm_All, SBtn_HallRm_VR})
        TKXGoDrawUtil::set_GdiBtnSkin_TabNm_Dk(btn, p, bigBold, Image_TopBase, false);
    TKXGoDrawUtil::set_GdiBtnSkin_TabNm_Dk(SBtn_HallUs_Grp, p, bigBold, iconAt(p.SBtnIcnList, 27),
                                           iconAt(p.SBtnIcnAList, 27), Image_TopBase, false);
    TKXGoDrawUtil::set_GdiBtnSkin_TabNm_Dk(SBtn_HallRm_Cnt, p, bigBold, iconAt(p.SMenuIconList, 7),
                                           iconAt(p.SMenuIconList, 7), Image_TopBase, false);
    for (TKXImgGdiBitBtn* btn : btnlist_topall) btn->setS_AlowDown(true);
    for (TKXImgGdiBitBtn* btn : std::as_const(SBtn_TBSht)) btn->setS_AlowDown(true);
    // Buttons as wide as icon and caption in their fonts.
    for (TKXImgGdiBitBtn* btn : std::as_const(btnlist_topall)) btn->fitToCaption(kMinButtonWidth);
    for (TKXImgGdiBitBtn* btn : std::as_const(SBtn_TBSht)) btn->fitToCaption(kMinButtonWidth);
    layoutToolBar();

    // Logo at the left of the top bar.
    const QImage logo = host_.logoPicture();
    if (logo.isNull()) {
        Img_OrgTxt->hide();
    } else {
        Img_OrgTxt->setPicture(logo);
        // Works out to 32 - 1 - 4 = 27 pixels of height, and a top of (31 - 27) / 2 + 1 = 3.
        const int h = kTopHeight - 1 - 4;
        Img_OrgTxt->setGeometry(4, (kTopHeight - 1 - h) / 2 + 1, logo.width(), h);
        // The logo now takes up room at the left, so the room tabs have to move behind it.
        reAlign_HallPnlBtns_Rm();
    }
    doGrpSet_IsVisible(false);
    reAlign_HallIfPage();
}

// ---- tab buttons ----

void TFrameHall::pressTopButton(TKXImgGdiBitBtn* pressed, const QList<TKXImgGdiBitBtn*>& group) {
    for (TKXImgGdiBitBtn* btn : group) {
        const bool down = btn == pressed;
        const int top = down ? 2 : 3;
        btn->setGeometry(btn->x(), top, btn->width(), kTopHeight + 2 - top);
        btn->setDown(down);
    }
    drawTopLine();
}

void TFrameHall::SBtn_HallRm_AllClick(TKXImgGdiBitBtn* sender) {
    const qsizetype index = btnlist_toprm.indexOf(sender);
    // indexOf gives -1 for a button that is not a room tab; this return keeps it from being used
    // as an index.
    if (index < 0) return;
    PgCtrl_Room->setCurrentWidget(tablist_rm[index]);
    pressTopButton(sender, btnlist_toprm);
}

// Besides turning the page this leaves the group page: when the group frame is showing, it makes
// way for Panel_RightBase, which holds the user lists.
void TFrameHall::showUserPage(QWidget* page, TKXImgGdiBitBtn* button) {
    PgCtrl_User->setCurrentWidget(page);
    pressTopButton(button, {SBtn_HallUs_All, SBtn_HallUs_Fd, SBtn_HallUs_Ps, SBtn_HallUs_Grp});
    if (frame_group && frame_group->isVisible()) {
        frame_group->hide();
        Panel_RightBase->show();
    }
}

void TFrameHall::SBtn_HallUs_AllClick() { showUserPage(TabSht_UserAll, SBtn_HallUs_All); }
void TFrameHall::SBtn_HallUs_FdClick() { showUserPage(TabSht_UserFdList, SBtn_HallUs_Fd); }
void TFrameHall::SBtn_HallUs_PsClick() { showUserPage(TabSht_UserPsList, SBtn_HallUs_Ps); }
void TFrameHall::SBtn_HallUs_GrpClick() { toChgPg_TPGrp(); }

// Takes the tab's number from 1 to the number of tabs and ignores others. The buttons' down state
// is set before the line is drawn, because drawBottomLine finds its gap from that state.
void TFrameHall::reSet_TabBtnDown(int index) {
    if (index < 1 || index > SBtn_TBSht.size()) return;
    for (int i = 0; i < SBtn_TBSht.size(); ++i) {
        TKXImgGdiBitBtn* btn = SBtn_TBSht[i];
        const bool down = i + 1 == index;
        // A pressed button ends at 1 + 27 = 28, exactly where reAlign_HallIfPage starts the pages;
        // a released one ends at 27, a pixel short of them.
        btn->setGeometry(btn->x(), down ? 1 : 2, btn->width(), down ? 27 : 25);
        btn->setDown(down);
    }
    PgCtrl_HallIf->setCurrentWidget(TbSht_HallIf[index - 1]);
    // The user is now looking at tab 3, the group chat, so the timer that calls attention to it
    // can stop.
    if (index == 3 && Timer_GrpAtten) Timer_GrpAtten->stop();
    drawBottomLine(index);
}

void TFrameHall::toSet_LftMidBtns() {
    int x = 4;
    // The order on screen differs from the tab numbers: 1, 4, 5, 2, 3. Just the places change; a
    // number still belongs to its page.
    for (const int i : {1, 4, 5, 2, 3}) {
        TKXImgGdiBitBtn* btn = SBtn_TBSht[i - 1];
        // isHidden tells whether the button itself was hidden, so it also gives the right answer
        // before the window is shown, when isVisible would be false for them all. Skipping leaves
        // no gap in the row.
        if (btn->isHidden()) continue;
        btn->move(x, btn->y());
        x += btn->width() + 4;
    }
    drawBottomLine(PgCtrl_HallIf->currentIndex() + 1);
}

// ---- layout ----

void TFrameHall::doSkin_ReTypeSetting() {
    const int total = Splitter1->width();
    Splitter1->setSizes({qMax(1, total - kRightWidth - Splitter1->handleWidth()), kRightWidth});
    const int height = Splitter2->height();
    const int top = qMax(1, height - kBottomHeight - Splitter2->handleWidth());
    Splitter2->setSizes({top, kBottomHeight});
    // Places the division on the right half a tool bar lower than the one on the left: 395 + 88 /
    // 2 = 439 in the same example.
    const int rightTop = top + Panel_RTBase->height() / 2;
    Splitter3->setSizes({rightTop, qMax(1, Splitter3->height() - rightTop - Splitter3->handleWidth())});
    reAlign_HallPnlBtns_Rm();
    reAlign_HallPnlBtns_Us();
}

void TFrameHall::doSkin_ReTypeSetting(int, int) { doSkin_ReTypeSetting(); }

void TFrameHall::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Applies the new size to the children at once. Without this, the splitters could still have
    // their old size when doSkin_ReTypeSetting measures them.
    if (QLayout* frameLayout = layout()) frameLayout->activate();
    doSkin_ReTypeSetting();
    reSize_RmInfoColumn();
}

// The tool bar: search box and search button in the top row; the other four
// buttons share the row below, each at least as wide as its content.
void TFrameHall::layoutToolBar() {
    const int width = kRightWidth - 2 * kToolGap;
    // Brings the button to the width its content needs, since the next line reads that width to
    // size the search box.
    SBtn_ToSrUser->resize(SBtn_ToSrUser->fitWidth(), kToolRowHeight);
    // Of 307 - 8 = 299 pixels, a button of 90 leaves 299 - 90 - 4 = 205 for the box. A button of
    // 220 would leave 75, so the box is raised to 100 and the button cut to 195.
    const int search = std::max(kSearchMinWidth, width - SBtn_ToSrUser->width() - kToolGap);
    Edt_SrchUser->setGeometry(kToolGap, 3, search, kToolRowHeight);
    SBtn_ToSrUser->setGeometry(kToolGap + search + kToolGap, 3, width - search - kToolGap, kToolRowHeight);

    QList<TKXImgGdiBitBtn*> row;
    for (TKXImgGdiBitBtn* btn : {SBtn_SelfMny, SBtn_CrtCnt, SBtn_GmRdy_All, SBtn_AppPSCt})
        if (!btn->isHidden()) row << btn;
    if (row.isEmpty()) return;
    const int room = width - kToolGap * int(row.size() - 1);
    int needed = 0;
    for (const TKXImgGdiBitBtn* btn : std::as_const(row)) needed += btn->fitWidth();
    // Spare room goes to every button alike; too little room shrinks them alike.
    const int extra = (room - needed) / int(row.size());
    int x = kToolGap;
    const int top = 3 + kToolRowHeight + kToolGap;
    for (int i = 0; i < row.size(); ++i) {
        const bool last = i == row.size() - 1;
        // The last button runs to the right edge instead of using its own width, so the row ends
        // flush with the search row above.
        const int w = last ? kToolGap + width - x : std::max(1, row[i]->fitWidth() + extra);
        row[i]->setGeometry(x, top, w, kToolIconRowHeight);
        x += w + kToolGap;
    }
}

// Lays the room tabs from the left and the two room buttons from the right edge of the left pane.
// Call it after changing a tab's visibility, the logo or the pane's width.
void TFrameHall::reAlign_HallPnlBtns_Rm() {
    for (TKXImgGdiBitBtn* btn : {Btn_AutoReq, Btn_CreateRoom}) btn->fitToCaption(kMinButtonWidth);
    int tabs = 0;
    for (const TKXImgGdiBitBtn* btn : std::as_const(btnlist_toprm))
        if (!btn->isHidden()) tabs += btn->width() + 3;
    // The x at which the leftmost room button will start, computed ahead of the moves below so
    // that the logo can be decided first.
    const int roomButtons = Panel_LeftBase->width() - Btn_CreateRoom->width() - 3 - Btn_AutoReq->width() - 3;
    // The logo gives way where the room tabs and the room buttons would lie
    // over one another beside it (the window at its smallest).
    const int logoEnd = Img_OrgTxt->x() + Img_OrgTxt->width() + 5;
    // With a pane of 690 and room buttons of 110 and 100, they start at 474. A logo ending at 159
    // and tabs of 186 reach 345, so the logo stays. A hidden logo keeps its geometry, so the same
    // sum brings it back when the window grows.
    Img_OrgTxt->setVisible(!Img_OrgTxt->picture().isNull() && logoEnd + tabs <= roomButtons);
    int x = Img_OrgTxt->isHidden() ? 5 : logoEnd;
    for (TKXImgGdiBitBtn* btn : std::as_const(btnlist_toprm)) {
        if (btn->isHidden()) continue;
        btn->move(x, btn->y());
        x += btn->width() + 3;
    }
    Btn_CreateRoom->move(Panel_LeftBase->width() - Btn_CreateRoom->width() - 3, 3);
    Btn_AutoReq->move(Btn_CreateRoom->x() - Btn_AutoReq->width() - 3, 3);
    // The line has gaps under the pressed tabs, so it must be drawn again after they move.
    drawTopLine();
}

void TFrameHall::reAlign_HallPnlBtns_Us() {
    // The left edge of the right pane plus 4 pixels: 1000 - 307 + 4 = 697. The bar and
    // Panel_BottomBase are equally wide, so this x holds on the bar as well.
    int x = Panel_BottomBase->width() - Pnl_RgtBs_All->width() + 4;
    for (TKXImgGdiBitBtn* btn : {SBtn_HallUs_All, SBtn_HallUs_Fd, SBtn_HallUs_Ps, SBtn_HallUs_Grp}) {
        if (btn->isHidden()) continue;
        btn->move(x, btn->y());
        x += btn->width() + 2;
    }
    drawTopLine();
}

void TFrameHall::reAlign_HallIfPage() {
    Pnl_HIfToolBase->setGeometry(0, 0, Panel_RBBase->width() + 1, kBottomBarHeight);
    ImgBk_HallBtmBtns->setGeometry(0, 0, Pnl_HIfToolBase->width(), Pnl_HIfToolBase->height());
    Img_TbBtnLine->setGeometry(0, Pnl_HIfToolBase->height() - 1, Pnl_HIfToolBase->width(), 1);
    // The pages start 2 pixels inside the bar and are 2 pixels taller in return, so they still end
    // at the panel's lower edge: 28 + 242 = 270 for a height of 270. The limit of 0 covers a panel
    // lower than the bar.
    PgCtrl_HallIf->setGeometry(0, kBottomBarHeight - 2, Panel_RBBase->width() + 1,
                               qMax(0, Panel_RBBase->height() - kBottomBarHeight + 2));
    Img_TbBtnLine->raise();
    drawBottomLine(PgCtrl_HallIf->currentIndex() + 1);
}

void TFrameHall::drawTopLine() {
    if (!Img_TopAll_Line) return;
    // Lies in the pixel row that Image_TopBase leaves free, at 31. The gaps under the pressed tabs
    // make them look joined to their pages.
    Img_TopAll_Line->setGeometry(0, kTopHeight - 1, Panel_TopBase->width(), 1);
    drawLine(Img_TopAll_Line, QColor(86, 86, 86), palette().color(QPalette::Button), btnlist_topall);
}

// The number passed in is not used; the gap comes from the buttons' down state, which therefore
// has to be set before the call.
void TFrameHall::drawBottomLine(int) {
    drawLine(Img_TbBtnLine, QColor(76, 76, 76), QColor(0xf8, 0xf8, 0xf8), SBtn_TBSht);
}

// Repaints both bars from the skin and then whatever lies on them. Without a skin picture the
// plain base colours remain. The argument makes no difference to the result.
void TFrameHall::reDraw_SkinImg(int) {
    const QImage skin = host_.skinBackground();
    QImage& top = Image_TopBase->resizedPicture(QColor(40, 44, 52));
    if (!skin.isNull() && !top.isNull()) {
        // The bar's place within the window selects the piece of the skin, so the picture runs on
        // across the window instead of starting anew in the bar.
        const QPoint at = Image_TopBase->mapTo(window(), QPoint(0, 0));
        QPainter g(&top);
        g.setOpacity(0.6);
        g.drawImage(QPoint(0, 0), skin, QRect(at, top.size()));
    }
    Image_TopBase->update();
    QImage& bottom = ImgBk_HallBtmBtns->resizedPicture(QColor(0xe8, 0xe8, 0xe8));
    if (!skin.isNull() && !bottom.isNull()) {
        // As above, but the piece is taken 218 pixels further down than the bar's own place.
        const QPoint at = ImgBk_HallBtmBtns->mapTo(window(), QPoint(0, 218));
        QPainter g(&bottom);
        g.setOpacity(0.3);
        g.drawImage(QPoint(0, 0), skin, QRect(at, bottom.size()));
    }
    ImgBk_HallBtmBtns->update();
    reAlign_HallPnlBtns_Rm();
    reAlign_HallPnlBtns_Us();
    // Comes last because the tabs were given Image_TopBase as their background: both its picture
    // and the tabs' places must be final by now.
    for (TKXImgGdiBitBtn* btn : std::as_const(btnlist_topall)) btn->reDraw_BkChanged();
}

// ---- group page ----

void TFrameHall::set_GpPageVisible(bool show) {
    if (frame_group) {
        Pnl_RgtBs_All->layout()->removeWidget(frame_group);
        // Deletion waits for the event loop, so a call from one of the page's own handlers doesn't
        // destroy a widget still in use. The pointer is cleared at once, so the other methods
        // treat the page as gone.
        frame_group->deleteLater();
        frame_group = nullptr;
    }
    if (show) {
        // The groups subsystem fills this page with its group frame.
        frame_group = newPanel(Pnl_RgtBs_All, "frame_group");
        stack(frame_group);
        Pnl_RgtBs_All->layout()->addWidget(frame_group);
        // Stays hidden until toChgPg_TPGrp opens it; otherwise it would share the side with
        // Panel_RightBase.
        frame_group->hide();
    } else {
        // The group page may have been the one in view, so the side goes back to the list of all
        // users.
        PgCtrl_User->setCurrentWidget(TabSht_UserAll);
        pressTopButton(SBtn_HallUs_All, {SBtn_HallUs_All, SBtn_HallUs_Fd, SBtn_HallUs_Ps, SBtn_HallUs_Grp});
        Panel_RightBase->show();
    }
    isgp_ext = show;
    SBtn_HallUs_Grp->setVisible(show);
    SBtn_TBSht[2]->setVisible(show);
    // Tab buttons have just appeared or gone, so both rows are set again to close or open the
    // gaps.
    toSet_LftMidBtns();
    reAlign_HallPnlBtns_Us();
}

void TFrameHall::toChgPg_TPGrp() {
    // Without a group page there is nothing to switch to, so the request ends at the list of all
    // users.
    if (!frame_group) {
        showUserPage(TabSht_UserAll, SBtn_HallUs_All);
        Panel_RightBase->show();
        return;
    }
    pressTopButton(SBtn_HallUs_Grp, {SBtn_HallUs_All, SBtn_HallUs_Fd, SBtn_HallUs_Ps, SBtn_HallUs_Grp});
    if (frame_group->isHidden()) {
        // Hides the user lists before the group page appears, so the layout doesn't have to fit
        // both for a moment.
        Panel_RightBase->hide();
        frame_group->show();
    }
}

// Only the true case uses WBSw_GrpChatInfo. The constructor comes here through ini_HallCtrls with
// false, before ini_ChatPanes has run.
void TFrameHall::doGrpSet_IsVisible(bool show) {
    // A new group starts with an empty group chat pane.
    if (show) {
        WBSw_GrpChatInfo->navigateBlank();
        WBSw_GrpChatInfo->loadPage(TKXGoUtils::get_HtmlPageString());
    }
    PgCtrl_WBBs->tabBar()->hide();
    PgCtrl_WBBs->setCurrentWidget(TbSht_WBSBoc);
    SBtn_TBSht[2]->setVisible(show);
    toSet_LftMidBtns();
    // Tab 3 may have been open when it was hidden above; going to the first tab keeps a page
    // without a button from staying in view.
    reSet_TabBtnDown(1);
}
