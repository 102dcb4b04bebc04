/*
 * Builds a school room's board side and right-hand column and runs the chat, diagrams, user list
 * and voice reception behind them. Lines by the teacher go to the teacher's pane and others to the
 * chat pane; a click in a pane comes back as a named page value that tells which user, diagram or
 * room was meant. hands_ and Usid_Mic feed both the row icons and the sort order, so after a
 * change the icons need refreshing and the list needs a new sort. ini_AllCtrls runs in the
 * constructor, and the other methods use its controls without checking them.
 */
#include "TKXSclRoomFrame.h"

#include "TKXBoardEdgeButtons.h"
#include "TKXPlayRoomHost.h"
#include "TKXRoomChatLine.h"
#include "TKXSclRoomHost.h"
#include "TKXWebPaneMenu.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/controls/TKXUiContext.h"
#include "client/controls/WebPane.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/res/ACMWaveIn.h"
#include "platform/LanguageTexts.h"
#include "platform/TextSafety.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QCursor>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"

namespace {

constexpr int kRightWidth = 268;
constexpr QSize kEdgeButton(26, 22);

}  // namespace

TKXSclRoomFrame::TKXSclRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXSclRoomHost& sclHost,
                                 qint32 chessType, QWidget* parent)
    : TKXGoFrameInterface(host, parent), playHost_(playHost), sclHost_(sclHost), chessType_(chessType) {
    Sort_FQ = true;
    ini_AllCtrls();
}

// The capture's data callback holds this frame, so the capture is closed before the members go.
TKXSclRoomFrame::~TKXSclRoomFrame() { close_Capture(); }

void TKXSclRoomFrame::ini_AllCtrls() {
    Panel_Left = new QWidget(this);
    Panel_Left->setObjectName(QStringLiteral("Panel_Left"));
    Panel_Board = new QWidget(Panel_Left);
    Panel_Board->setObjectName(QStringLiteral("Panel_Board"));
    Panel_Board->setMinimumSize(360, 360);
    Btn_ShowCodP = sclButton(Panel_Left, "Btn_ShowCodP", QStringLiteral("#"));
    Btn_ShowCodP->setToolTip(text("HINT_BOARDCOD"));
    Btn_FullScreenP = sclButton(Panel_Left, "Btn_FullScreenP", QStringLiteral("□"));
    Btn_FullScreenP->setToolTip(text("CAP_FULLSCREEN"));
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { toggle_BoardCod(); });
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { playHost_.opt_FullScreen(); });
    for (QPushButton* b : {Btn_ShowCodP, Btn_FullScreenP}) b->setFixedSize(kEdgeButton);
    const QList<QImage>& pictures = sclHost_.uiContext().pictures.NormToolsBtnList;
    boardedge::showPicture(*Btn_ShowCodP, pictures, boardedge::kCoordinatesPicture);
    boardedge::showPicture(*Btn_FullScreenP, pictures, boardedge::kFullScreenPicture);
    edgeButtons_ = new QHBoxLayout;
    edgeButtons_->setSpacing(2);
    // The stretch is item 0 and pushes the buttons to the right; add_ToolsButton counts on it
    // being there.
    edgeButtons_->addStretch(1);
    edgeButtons_->addWidget(Btn_ShowCodP);
    edgeButtons_->addWidget(Btn_FullScreenP);
    leftColumn_ = new QVBoxLayout(Panel_Left);
    leftColumn_->setContentsMargins(0, 0, 0, 0);
    leftColumn_->addLayout(edgeButtons_);
    // The board takes all spare height, so widgets put in later by add_BelowBoard get just the
    // height they ask for.
    leftColumn_->addWidget(Panel_Board, 1);

    auto* right = new QWidget(this);
    Panel_Right = right;
    right->setObjectName(QStringLiteral("Panel_Right"));
    right->setFixedWidth(kRightWidth);
    PageControl_Right = new QTabWidget(right);
    PageControl_Right->setObjectName(QStringLiteral("PageControl_Right"));
    TabSht_Info = new QWidget(PageControl_Right);
    TabSht_Record = new QWidget(PageControl_Right);
    PageControl_Right->addTab(TabSht_Info, QString());
    PageControl_Right->addTab(TabSht_Record, text("CAP_QPUNINFO"));
    Memo_SGFInfo = new QPlainTextEdit(TabSht_Record);
    Memo_SGFInfo->setObjectName(QStringLiteral("Memo_SGFInfo"));
    Memo_SGFInfo->setReadOnly(true);
    recordColumn_ = new QVBoxLayout(TabSht_Record);
    recordColumn_->setContentsMargins(2, 2, 2, 2);
    recordColumn_->addWidget(Memo_SGFInfo, 1);

    QWidget* info = TabSht_Info;
    Label_UsRmOwner = new TKXPlainLabel(info);
    Label_UsRmOwner->setObjectName(QStringLiteral("Label_UsRmOwner"));
    Label_UsRmOwner->setStyleSheet(QStringLiteral("QLabel { color: #800000; }"));
    // The teacher's nick as it is, never as rich text.
    Label_UsRmOwner->setTextFormat(Qt::PlainText);
    Image_IsSound = new TKXPlainLabel(info);
    Image_IsSound->setObjectName(QStringLiteral("Image_IsSound"));
    WB_RmOwnerMsg = new WebPane(info);
    WB_RmOwnerMsg->setObjectName(QStringLiteral("WB_RmOwnerMsg"));

    Panel_SdSet = new QWidget(info);
    Panel_SdSet->setObjectName(QStringLiteral("Panel_SdSet"));
    SBtn_SdSet_Mic = sclButton(Panel_SdSet, "SBtn_SdSet_Mic", text("SCM_MIC"));
    SBtn_SdSet_WvVol = sclButton(Panel_SdSet, "SBtn_SdSet_WvVol", text("CAP_SOUNDVOLUME"));
    SBtn_SdSet_Set = sclButton(Panel_SdSet, "SBtn_SdSet_Set", text("CAP_PTSET"));
    sdSetGrid_ = new QGridLayout(Panel_SdSet);
    sdSetGrid_->setContentsMargins(0, 0, 0, 0);
    sdSetGrid_->setSpacing(2);
    for (QPushButton* b : {SBtn_SdSet_Mic, SBtn_SdSet_WvVol, SBtn_SdSet_Set}) add_SdSetButton(b);
    // Both volume buttons open the same host dialog; the flag tells the microphone (true) from the
    // sound volume (false).
    connect(SBtn_SdSet_Mic, &QPushButton::clicked, this, [this] { sclHost_.doSDlg_SdVolCtrl(SBtn_SdSet_Mic, true); });
    connect(SBtn_SdSet_WvVol, &QPushButton::clicked, this,
            [this] { sclHost_.doSDlg_SdVolCtrl(SBtn_SdSet_WvVol, false); });

    PMnu_SclSet = new QMenu(this);
    PMnu_SclSet->setObjectName(QStringLiteral("PMnu_SclSet"));
    QMenu* reception = PMnu_SclSet->addMenu(text("MENU_SDRC_CAP"));
    reception->setObjectName(QStringLiteral("Menu_SdRcCap"));
    Menu_SdRc_UDP = reception->addAction(text("MENU_SDRC_UDP"));
    Menu_SdRc_UDP->setObjectName(QStringLiteral("Menu_SdRc_UDP"));
    Menu_SdRc_TCP = reception->addAction(text("MENU_SDRC_TCP"));
    Menu_SdRc_TCP->setObjectName(QStringLiteral("Menu_SdRc_TCP"));
    // Qt flips a checkable action's mark by itself on a click, so set_RecSoundUdp has to set the
    // marks again even when it changes nothing.
    for (QAction* a : {Menu_SdRc_UDP, Menu_SdRc_TCP}) a->setCheckable(true);
    connect(Menu_SdRc_UDP, &QAction::triggered, this, [this] { set_RecSoundUdp(true); });
    connect(Menu_SdRc_TCP, &QAction::triggered, this, [this] { set_RecSoundUdp(false); });
    // The voice output may have opened or closed since the menu was last shown, so its state is
    // read at each opening.
    connect(PMnu_SclSet, &QMenu::aboutToShow, this, [this] { refresh_RecMenu(); });
    connect(SBtn_SdSet_Set, &QPushButton::clicked, this,
            [this] { PMnu_SclSet->popup(SBtn_SdSet_Set->mapToGlobal(QPoint(SBtn_SdSet_Set->width(), 6))); });

    ListView_RoomUser = new QTreeView(info);
    ListView_RoomUser->setObjectName(QStringLiteral("ListView_RoomUser"));
    doUs_LstVw_IniAllColumns(ListView_RoomUser);
    ListView_RoomUser->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView_RoomUser, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { ListView_RoomUserContextMenu(pos); });
    WB_ChatInfo = new WebPane(info);
    WB_ChatInfo->setObjectName(QStringLiteral("WB_ChatInfo"));

    // The room number is passed as a function, so the chat line reads the number of the moment
    // instead of the one at construction.
    chatLine_ = new TKXRoomChatLine(
        playHost_, host().langTexts(), [this] { return get_RoomNum(); }, right);
    chatLine_->onChatLine = [this](const QString& html) { add_ChatMsg(html); };
    chatLine_->onSent = [this](const QString& line) { on_ChatSent(line); };
    // These are the chat line's own controls under the frame's names, not second copies.
    Btn_PreChatMsg = chatLine_->Btn_PreChatMsg;
    Edit_Chat = chatLine_->Edit_Chat;
    Btn_ChatImgs = chatLine_->Btn_ChatImgs;
    Btn_RStudy = sclButton(right, "Btn_RStudy", text("CAP_STUDYGO"));
    Btn_RMenu = sclButton(right, "Btn_RMenu", text("CAP_MENU"));
    Btn_RExtRoom = sclButton(right, "Btn_RExtRoom", text("CAP_EXITROOM"));
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] {
        open_StudyDlg();
        on_StudyDlgShown();
    });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });
    // Has to come after Btn_RMenu is made, which it connects, and before ini_WebPanes, which uses
    // the pane menu created in it.
    ini_RoomMenus();

    auto* head = new QHBoxLayout;
    head->addWidget(Label_UsRmOwner, 1);
    head->addWidget(Image_IsSound);
    roomButtons_ = new QGridLayout;
    roomButtons_->setSpacing(2);
    place_RoomButtons({Btn_RStudy, Btn_RMenu, Btn_RExtRoom});

    auto* split = new QSplitter(Qt::Vertical, info);
    split->setObjectName(QStringLiteral("Split_Right"));
    split->addWidget(WB_RmOwnerMsg);
    split->addWidget(ListView_RoomUser);
    split->addWidget(WB_ChatInfo);
    // In a splitter of another height Qt scales these sizes in proportion, to about 26, 30 and 44
    // percent.
    split->setSizes({110, 130, 190});

    auto* infoColumn = new QVBoxLayout(info);
    infoColumn->setContentsMargins(2, 2, 2, 2);
    infoColumn->addLayout(head);
    infoColumn->addWidget(Panel_SdSet);
    infoColumn->addWidget(split, 1);

    auto* column = new QVBoxLayout(right);
    column->setContentsMargins(2, 2, 2, 2);
    column->addWidget(PageControl_Right, 1);
    column->addWidget(chatLine_);
    column->addLayout(roomButtons_);

    auto* all = new QHBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(2);
    all->addWidget(Panel_Left, 1);
    all->addWidget(right);
    show_SoundIcon(false);
    // Comes last because it needs both panes and the pane menu.
    ini_WebPanes();
}

// The room menu (call a manager, save the record) and the panes' menu.
void TKXSclRoomFrame::ini_RoomMenus() {
    R_UsOptMenu = new QMenu(this);
    // Written in two parts so that it is not taken for a language key.
    R_UsOptMenu->setObjectName(QStringLiteral("R") + QStringLiteral("_UsOptMenu"));
    Menu_CallMng = R_UsOptMenu->addMenu(text("MENU_CALLPTMNG"));
    Menu_CallMng->setObjectName(QStringLiteral("Menu_CallMng"));
    Menu_RmImpolite = Menu_CallMng->addAction(text("MENU_CMNG_RMIMPOLITE"));
    Menu_RmImpolite->setObjectName(QStringLiteral("Menu_RmImpolite"));
    Menu_SaveSGF = R_UsOptMenu->addAction(text("CAP_SGFSAVE"));
    Menu_SaveSGF->setObjectName(QStringLiteral("Menu_SaveSGF"));
    constexpr qint32 kCallImpolite = 2;
    connect(Menu_RmImpolite, &QAction::triggered, this,
            [this] { playHost_.dotrs_USCallNTMNG(get_RoomNum(), kCallImpolite); });
    connect(Menu_SaveSGF, &QAction::triggered, this, [this] { save_Record(); });
    connect(Btn_RMenu, &QPushButton::clicked, this, [this] {
        // Runs before the popup, so that what it changes in the menu already shows this time.
        set_UserOptMenu();
        R_UsOptMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, -2)));
    });

    paneMenu_ = new TKXWebPaneMenu(host().langTexts(), this);
    PopMenu_WBOpe = paneMenu_->PopMenu_WBOpe;
}

void TKXSclRoomFrame::ini_WebPanes() {
    for (WebPane* pane : {WB_RmOwnerMsg, WB_ChatInfo}) {
        const bool chat = pane == WB_ChatInfo;
        // Connected before the first page is loaded, so that its completion is not missed.
        // hook_Pane then runs after every load, which gives a reloaded page its handlers and font
        // again.
        connect(pane, &WebPane::documentComplete, this, [this, pane, chat] { hook_Pane(pane, chat); });
        paneMenu_->attach(pane, true);
        pane->navigateBlank();
        pane->loadPage(TKXGoUtils::get_HtmlPageString());
    }
}

// Names in the chat pane open the user menu, diagram lines the study
// dialog, room links ask to enter the room; the chat pane shows the room
// tips once; an attendee's teacher pane shows the room's notice each time
// it loads.
void TKXSclRoomFrame::hook_Pane(WebPane* pane, bool chat) {
    pane->setBodyFontFamily(playHost_.chat_FontFamily());
    // The diagram's id is read from the page at the moment of the click, not when the handler is
    // set; a missing value becomes an empty id.
    pane->setOnclick(QStringLiteral("hd_scdgevent"),
                     [this, pane] { Show_UsScmDgmDlg(pane->value(QStringLiteral("hd_scdgmpt")).value_or(QString())); });
    if (!chat) {
        if (get_RoomType() != kRmSchoolLookOn) return;
        if (const QString notice = sclHost_.roomNoticeLine(get_RoomNum()); !notice.isEmpty()) pane->appendLine(notice);
        return;
    }
    // A missing user id arrives as an empty string, for which popup_UserMenu opens nothing.
    pane->setOnclick(QStringLiteral("hd_event"), [this, pane] {
        popup_UserMenu(pane->value(QStringLiteral("hd_pmt")).value_or(QString()), false, QCursor::pos());
    });
    pane->setOnclick(QStringLiteral("hd_cmrmevent"), [this, pane] {
        bool ok = false;
        // Spaces around the number are accepted, so " 120 " enters room 120; "abc", "0" and "-3"
        // are ignored.
        const qint32 room = pane->value(QStringLiteral("hd_cmrm")).value_or(QString()).trimmed().toInt(&ok);
        if (ok && room > 0) playHost_.dotrs_AppComInRoom(room);
    });
    // The flag keeps a reload of the pane from repeating the tips. While the host says not to show
    // them it stays unset, so a later load can still bring them.
    if (is_AddSystpInfo || !playHost_.show_RoomTips()) return;
    is_AddSystpInfo = true;
    for (const QString& tip : playHost_.room_OpeTips()) add_ChatMsg(tip);
}

void TKXSclRoomFrame::reset_WebFont() {
    // For pages that are already loaded; hook_Pane sets the same font on pages that load later.
    for (WebPane* pane : {WB_RmOwnerMsg, WB_ChatInfo}) pane->setBodyFontFamily(playHost_.chat_FontFamily());
}

QPushButton* TKXSclRoomFrame::add_ToolsButton(QWidget& tools) {
    QPushButton* button = boardedge::makeBoardButton(*Panel_Left, "Btn_ShowTools", QString(), QString());
    button->setFlat(false);
    button->setFixedSize(kEdgeButton);
    // The panel is the connection's context object, so Qt cuts the connection when the panel is
    // destroyed and the captured reference is not used after that.
    connect(button, &QPushButton::clicked, &tools, [&tools] { tools.setVisible(!tools.isVisible()); });
    boardedge::followToolsPanel(*button, tools, sclHost_.uiContext().pictures.NormToolsBtnList, host().langTexts());
    // Place 1 is just behind the stretch, which puts the button to the left of the coordinates
    // button.
    edgeButtons_->insertWidget(1, button);
    return button;
}

QPushButton* TKXSclRoomFrame::sclButton(QWidget* parent, const char* name, const QString& caption, bool enabled) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setEnabled(enabled);
    return button;
}

// Empty while the host has no own user, so callers need no null check.
QString TKXSclRoomFrame::selfId() const {
    const TKXGoUserInfo* self = host().selfUser();
    return self ? self->user_id : QString();
}

// The own user comes from the host's own record and others from the hall. The result can be null,
// and callers have to test it.
const TKXGoUserInfo* TKXSclRoomFrame::userOf(const QString& usid) const {
    return isSelf(usid) ? host().selfUser() : host().get_UserInfo_InAll(usid);
}

QString TKXSclRoomFrame::levelText(const TKXGoUserInfo& user) const { return user.get_UsLevelStr_InLstVw(chessType_); }

void TKXSclRoomFrame::add_BelowBoard(QWidget* widget) { leftColumn_->addWidget(widget); }

// Lays the buttons out afresh. The loop frees the layout's items and not the buttons in them, so a
// button already in the grid can be passed again.
void TKXSclRoomFrame::place_RoomButtons(std::initializer_list<QPushButton*> buttons) {
    constexpr int kPerRow = 3;
    while (QLayoutItem* item = roomButtons_->takeAt(0)) delete item;
    int at = 0;
    for (QPushButton* b : buttons) {
        // Rows of three: the fifth button has at = 4 and lands in row 1, column 1.
        roomButtons_->addWidget(b, at / kPerRow, at % kPerRow);
        ++at;
    }
}

void TKXSclRoomFrame::add_SdSetButton(QPushButton* button) {
    constexpr int kPerRow = 3;
    // The number of items in the grid is the next free place: with the three standard buttons in
    // it, a fourth goes to row 1, column 0. This holds as long as nothing is taken out of the
    // grid.
    const int at = sdSetGrid_->count();
    sdSetGrid_->addWidget(button, at / kPerRow, at % kPerRow);
}

QString TKXSclRoomFrame::roomNotice(const char* key) const { return host().webMsgs().get_RmNtWebMsg(text(key)); }

// ---- chat

void TKXSclRoomFrame::add_ChatMsg(const QString& html) { WB_ChatInfo->appendLine(html); }

// The one place that picks the pane, used for chat and diagram lines alike.
void TKXSclRoomFrame::add_PosterLine(bool teacher, const QString& html) {
    (teacher ? WB_RmOwnerMsg : WB_ChatInfo)->appendLine(html);
}

void TKXSclRoomFrame::add_ChatMsgByUsid(const QString& userid, const QString& msg) {
    // The flag serves twice: it selects the pane and is passed to the host, which builds the line.
    const bool teacher = userid == teacherId();
    add_PosterLine(teacher, sclHost_.chatLine(userid, msg, teacher, chessType_));
}

// As above, for a message given by its number; the host supplies the wording.
void TKXSclRoomFrame::add_ChatMsgByUsid(const QString& userid, qint32 msgid) {
    const bool teacher = userid == teacherId();
    add_PosterLine(teacher, sclHost_.chatLine(userid, msgid, teacher, chessType_));
}

// Both flags take the answer of the chat line and not the argument, so the right to post diagrams
// follows the chat as it really stands.
void TKXSclRoomFrame::set_CanChat(bool canchat) { is_CanChatMsg = is_CanDgmMsg = chatLine_->set_CanChat(canchat); }

// ---- the record tab

void TKXSclRoomFrame::show_RecordLines(const QStringList& lines, bool framed) {
    const QString frame = QStringLiteral("=============");
    // The text replaces what the tab held. A framed record gets the rule above and below its
    // lines: two lines become four.
    QStringList shown;
    if (framed) shown << frame;
    shown << lines;
    if (framed) shown << frame;
    Memo_SGFInfo->setPlainText(shown.join(u'\n'));
    playHost_.update_FormCaption();
}

void TKXSclRoomFrame::clear_RecordLines() {
    Memo_SGFInfo->clear();
    playHost_.update_FormCaption();
}

// Joins the room number, the room word, the game's name and the room class, each word taken from
// the language texts.
QString TKXSclRoomFrame::roomTitle(const char* gameKey) const {
    return QString::number(get_RoomNum()) + text("USPOS_ROOMHD") + text(gameKey) + text("USPOS_RMCLASS");
}

QString TKXSclRoomFrame::recordTitle(const char* gameKey, const QStringList& lines, const char* firstColour,
                                     const QString& result) const {
    QString title = roomTitle(gameKey);
    // The three indexes below need three lines; a shorter record leaves the title with the room
    // part alone.
    if (lines.size() < 3) return title;
    // The order is turned round: the second line comes first, marked black, then " VS  " and the
    // first line with the colour passed in. The third line and the result close the title.
    return title + QStringLiteral("  ") + text("FMT_SCLQPSTD") + QStringLiteral(" >> ") + lines[1] +
           QStringLiteral("【") + text("CAP_BLACK") + QStringLiteral("】") + QStringLiteral(" VS  ") + lines[0] +
           QStringLiteral("【") + text(firstColour) + QStringLiteral("】   ") + lines[2] + QStringLiteral("   ") +
           result;
}

// ---- diagrams

void TKXSclRoomFrame::rec_UsScmDgm(const TKXOrvanSmcDgm& sminfo) {
    // Works on a copy, since the name and level are filled in here from the poster's present
    // record. They are empty when neither the host nor the hall knows him.
    TKXOrvanSmcDgm dgm(sminfo);
    const TKXGoUserInfo* poster = userOf(dgm.sdgm_usid);
    dgm.sdgm_usnick = poster ? poster->user_nickname : QString();
    dgm.sdgm_uslvstr = poster ? levelText(*poster) : QString();
    // Stored before its line is shown, because a click on the line finds the diagram in this list
    // by its id.
    List_ShowDgm.add_SmcDgm(&dgm);
    // Without the test for an empty id, a diagram with no poster would count as the teacher's in a
    // room that has no teacher.
    const bool teacher = !dgm.sdgm_usid.isEmpty() && dgm.sdgm_usid == teacherId();
    QString level, icon;
    host().doSet_UsWebScrLvAndIcImgUrl(dgm.sdgm_usid, chessType_, level, icon);
    const QString line = TKXGoUtils::get_HtmlUsScmDgmMsgString_New(
        host().langTexts(), dgm.sdgm_id, dgm.sdgm_usid, dgm.sdgm_usnick, level, dgm.sdgm_note, icon, teacher);
    add_PosterLine(teacher, line);
    // Called last, so the hook receives the completed copy, with the diagram already listed and
    // its line shown.
    on_DiagramShown(dgm);
}

void TKXSclRoomFrame::Show_UsScmDgmDlg(const QString& sdgmid) {
    // An id that is not in the list opens nothing. The present right to post diagrams goes along
    // to the dialog.
    if (const TKXOrvanSmcDgm* dgm = List_ShowDgm.get_SmcDgm(sdgmid))
        sclHost_.toShowStudyDlg_Dgm(*dgm, get_RoomNum(), is_CanDgmMsg, chessType_);
}

// ---- the user menu

void TKXSclRoomFrame::crt_UserMenu(TKXSclUserMenu::Kind kind) {
    // Until this has been called, popup_UserMenu returns without doing anything.
    userMenu_ = new TKXSclUserMenu(kind, host(), playHost_, this);
    userMenu_->onChatLine = [this](const QString& html) { add_ChatMsg(html); };
}

TKXSclUserMenu::Subject TKXSclRoomFrame::menuSubject(const QString& usid, bool fromList) const {
    // Gathered anew for each popup, so the menu sees the teacher, the voice state and the raised
    // hand as they are at that moment.
    TKXSclUserMenu::Subject s;
    s.usid = usid;
    s.roomid = get_RoomNum();
    s.teacherId = teacherId();
    s.roomHasVoice = Rm_IsSound;
    s.handRaised = hands_.contains(usid);
    s.fromList = fromList;
    return s;
}

void TKXSclRoomFrame::popup_UserMenu(const QString& usid, bool fromList, QPoint at) {
    if (!userMenu_ || usid.isEmpty()) return;
    // The entries are fitted to this user before the menu appears; one menu object serves all
    // users.
    userMenu_->prepare(menuSubject(usid, fromList));
    userMenu_->menu()->popup(at);
}

void TKXSclRoomFrame::ListView_RoomUserContextMenu(const QPoint& pos) {
    // For a scrolling view Qt gives this position relative to the viewport, so it suits indexAt
    // directly and is mapped to the screen through the viewport as well. Using the view itself
    // would miss by the height of the header.
    const QModelIndex index = ListView_RoomUser->indexAt(pos);
    if (!index.isValid()) return;
    // The clicked row is the proxy's; in a sorted list the model has that user at another row,
    // hence the mapping.
    popup_UserMenu(doUs_LstVw_getUsid(userProxy().mapToSource(index).row()), true,
                   ListView_RoomUser->viewport()->mapToGlobal(pos));
}

// ---- users

TKXRoomUserOrder TKXSclRoomFrame::userOrder() const {
    // The base class fills in the common fields; what follows sets those of a school room.
    TKXRoomUserOrder order = TKXGoFrameInterface::userOrder();
    order.kind = TKXRoomUserOrder::Kind::School;
    const bool runs = lessonRuns();
    const QString teacher = teacherId();
    // Outside a lesson the id is empty, and nobody is placed first as the teacher.
    order.ownerId = runs ? teacher : QString();
    // The holder is ranked while a lesson runs in a room with voice, and not when he is the
    // teacher, who already comes first.
    order.micHolderId = runs && Rm_IsSound && Usid_Mic != teacher ? Usid_Mic : QString();
    // A pointer to the frame's own set and not a copy: an order kept by the proxy sees later
    // changes, and must not be used after the frame is gone.
    order.hands = &hands_;
    return order;
}

// Serves for new and listed users alike: it adds or refreshes the row, sets its icon and puts the
// row count into the caption, such as "(12)". It does not sort; callers do that when they are
// ready.
void TKXSclRoomFrame::list_User(const TKXGoUserInfo& user) {
    doUs_LstVw_AddNew(user);
    const int row = userModel().rowOf(user.user_id);
    if (row >= 0) userModel().setRowIcon(row, rowStateIcon(user.user_id));
    userModel().setCaption(TKXRoomUserModel::NickColumn,
                           text("USER_ROOMUSER") + QStringLiteral("(%1)").arg(userModel().rowCount()));
}

void TKXSclRoomFrame::sort_Users() {
    // Sorting begins with the fourth row, the same limit that sortsOnClick sets for school rooms.
    if (userModel().rowCount() > 3) userProxy().resort();
}

void TKXSclRoomFrame::unlist_User(const QString& usid) {
    // Forgotten together with the row, so that the user does not come back with his hand still
    // raised.
    hands_.remove(usid);
    doUs_LstVw_Delete(usid);
    userModel().setCaption(TKXRoomUserModel::NickColumn,
                           text("USER_ROOMUSER") + QStringLiteral("(%1)").arg(userModel().rowCount()));
}

void TKXSclRoomFrame::update_user(const TKXGoUserInfo& usinfo) {
    // Without this test list_User would add a row for someone who is not in the room.
    if (userModel().rowOf(usinfo.user_id) < 0) return;
    list_User(usinfo);
}

// The microphone holder (when not the teacher), else a raised hand.
qint32 TKXSclRoomFrame::rowStateIcon(const QString& usid) const {
    if (!Usid_Mic.isEmpty() && usid == Usid_Mic && usid != teacherId()) return kIconMic;
    return hands_.contains(usid) ? kIconHand : -1;
}

// Icons and order together. refresh_RowImages alone leaves the rows where they are.
void TKXSclRoomFrame::refresh_RowIcons() {
    refresh_RowImages();
    sort_Users();
}

void TKXSclRoomFrame::refresh_RowImages() {
    TKXRoomUserModel& model = userModel();
    for (int row = 0; row < model.rowCount(); ++row) model.setRowIcon(row, rowStateIcon(model.userIdAt(row)));
}

// A hand raised by a user without a row is remembered all the same, and list_User shows it once he
// is listed. The rows are not sorted again here; the new rank counts from the next sort.
void TKXSclRoomFrame::set_Hand(const QString& usid, bool raised) {
    if (raised)
        hands_.insert(usid);
    else
        hands_.remove(usid);
    const int row = userModel().rowOf(usid);
    if (row >= 0) userModel().setRowIcon(row, rowStateIcon(usid));
}

void TKXSclRoomFrame::clear_Hands() {
    // The set is emptied first, because the icons are worked out from it.
    hands_.clear();
    refresh_RowImages();
}

void TKXSclRoomFrame::add_userList(const QStringList& usids, const QStringList& hands) {
    for (const QString& usid : usids) {
        const TKXGoUserInfo* user = userOf(usid);
        // An id without a known record gets no row, and its hand is not noted either.
        if (!user) continue;
        // Noted before the user is added, since the icon of a row is read from hands_.
        if (hands.contains(usid)) hands_.insert(usid);
        add_user(user, false);
    }
    // One sort for the whole batch instead of one per user. The limit counts the ids passed in,
    // not the rows that came of them.
    if (usids.size() > 3) userProxy().resort();
}

// ---- voice

bool TKXSclRoomFrame::is_Capturing() const { return ACWave_In && !ACWave_In->closed(); }

void TKXSclRoomFrame::open_Capture() {
    // The device is created on first use and kept; close_Capture merely closes it, so a later call
    // opens the same object again. If the host supplies none, there is no capture and the next
    // call asks again.
    if (!ACWave_In) {
        ACWave_In = sclHost_.crt_WaveIn();
        if (!ACWave_In) return;
        // QByteArray copies the bytes, so the block handed on does not depend on the device's
        // buffer.
        ACWave_In->OnData = [this](const char* data, qint32 size) { ACMWaveIn1Data(QByteArray(data, size)); };
    }
    ACWave_In->OpenByFormat_Ilbc();
}

void TKXSclRoomFrame::close_Capture() {
    if (ACWave_In) ACWave_In->Close();
}

void TKXSclRoomFrame::show_SoundIcon(bool on) {
    Image_IsSound->setText(on ? text("SCM_SOUNDON") : text("SCM_SOUNDOFF"));
    Image_IsSound->setStyleSheet(on ? QStringLiteral("QLabel { color: #006400; }")
                                    : QStringLiteral("QLabel { color: gray; }"));
}

// Both marks come from the one flag, so exactly one entry is checked. While the voice output is
// closed neither can be chosen.
void TKXSclRoomFrame::refresh_RecMenu() {
    const bool open = sclHost_.is_VoiceOutOpen();
    Menu_SdRc_UDP->setEnabled(open);
    Menu_SdRc_TCP->setEnabled(open);
    Menu_SdRc_UDP->setChecked(Is_recSound_Udp);
    Menu_SdRc_TCP->setChecked(!Is_recSound_Udp);
}

// Nothing while the voice output is closed or the choice is the present one.
void TKXSclRoomFrame::set_RecSoundUdp(bool udp) {
    if (!sclHost_.is_VoiceOutOpen() || udp == Is_recSound_Udp) {
        // The click has already flipped the mark on screen; this puts it back to the way in use.
        refresh_RecMenu();
        return;
    }
    sclHost_.doNt_Snd_CgRecSoundTp(get_RoomNum(), udp);
    // Set before the output is opened again and before the menu is refreshed, so both happen with
    // the new choice in force.
    Is_recSound_Udp = udp;
    if (udp) sclHost_.send_UdpSelfId();
    // What waits from the old way is dropped; the new way starts afresh.
    sclHost_.close_VoiceOut();
    sclHost_.open_VoiceOut();
    refresh_RecMenu();
}
