#include "TKXSchoolRoomFrame.h"

#include "CDialogOrbitJudgeShow.h"
#include "CKXGoLessonBoardMng.h"
#include "TKXSchoolRoomHost.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/controls/WebPane.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/res/ACMWaveIn.h"
#include "client/room/TKXRoomChatLine.h"
#include "client/room/TKXWebPaneMenu.h"
#include "client/room/TKXPlayRoomHost.h"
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

namespace {

constexpr int kRightWidth = 268;
constexpr QSize kEdgeButton(26, 22);

}  // namespace

TKXSchoolRoomFrame::TKXSchoolRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXSchoolRoomHost& sclHost,
                                       QWidget* parent)
    : TKXGoFrameInterface(host, parent), playHost_(playHost), sclHost_(sclHost) {
    Sort_FQ = true;
    ini_AllCtrls();
}

TKXSchoolRoomFrame::~TKXSchoolRoomFrame() { close_Capture(); }

void TKXSchoolRoomFrame::ini_AllCtrls() {
    Panel_Left = new QWidget(this);
    Panel_Left->setObjectName(QStringLiteral("Panel_Left"));
    Panel_Board = new QWidget(Panel_Left);
    Panel_Board->setObjectName(QStringLiteral("Panel_Board"));
    Panel_Board->setMinimumSize(360, 360);
    Btn_ShowCodP = sclButton(Panel_Left, "Btn_ShowCodP", QStringLiteral("#"));
    Btn_ShowCodP->setToolTip(text("HINT_BOARDCOD"));
    Btn_FullScreenP = sclButton(Panel_Left, "Btn_FullScreenP", QStringLiteral("□"));
    Btn_FullScreenP->setToolTip(text("CAP_FULLSCREEN"));
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { lessonBoard().draw_boardcod(); });
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { playHost_.opt_FullScreen(); });
    for (QPushButton* b : {Btn_ShowCodP, Btn_FullScreenP}) b->setFixedSize(kEdgeButton);
    edgeButtons_ = new QHBoxLayout;
    edgeButtons_->setSpacing(2);
    edgeButtons_->addStretch(1);
    edgeButtons_->addWidget(Btn_ShowCodP);
    edgeButtons_->addWidget(Btn_FullScreenP);
    leftColumn_ = new QVBoxLayout(Panel_Left);
    leftColumn_->setContentsMargins(0, 0, 0, 0);
    leftColumn_->addLayout(edgeButtons_);
    leftColumn_->addWidget(Panel_Board, 1);

    auto* right = new QWidget(this);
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
    Label_UsRmOwner = new QLabel(info);
    Label_UsRmOwner->setObjectName(QStringLiteral("Label_UsRmOwner"));
    Label_UsRmOwner->setStyleSheet(QStringLiteral("QLabel { color: #800000; }"));
    // The teacher's nick as it is, never as rich text.
    Label_UsRmOwner->setTextFormat(Qt::PlainText);
    Image_IsSound = new QLabel(info);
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
    for (QAction* a : {Menu_SdRc_UDP, Menu_SdRc_TCP}) a->setCheckable(true);
    connect(Menu_SdRc_UDP, &QAction::triggered, this, [this] { set_RecSoundUdp(true); });
    connect(Menu_SdRc_TCP, &QAction::triggered, this, [this] { set_RecSoundUdp(false); });
    connect(PMnu_SclSet, &QMenu::aboutToShow, this, [this] { refresh_RecMenu(); });
    connect(SBtn_SdSet_Set, &QPushButton::clicked, this, [this] {
        PMnu_SclSet->popup(SBtn_SdSet_Set->mapToGlobal(QPoint(SBtn_SdSet_Set->width(), 6)));
    });

    ListView_RoomUser = new QTreeView(info);
    ListView_RoomUser->setObjectName(QStringLiteral("ListView_RoomUser"));
    doUs_LstVw_IniAllColumns(ListView_RoomUser);
    ListView_RoomUser->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView_RoomUser, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { ListView_RoomUserContextMenu(pos); });
    WB_ChatInfo = new WebPane(info);
    WB_ChatInfo->setObjectName(QStringLiteral("WB_ChatInfo"));

    chatLine_ = new TKXRoomChatLine(playHost_, host().langTexts(), [this] { return get_RoomNum(); }, right);
    chatLine_->onChatLine = [this](const QString& html) { add_ChatMsg(html); };
    chatLine_->onSent = [this](const QString& line) { on_ChatSent(line); };
    Btn_PreChatMsg = chatLine_->Btn_PreChatMsg;
    Edit_Chat = chatLine_->Edit_Chat;
    Btn_ChatImgs = chatLine_->Btn_ChatImgs;
    Btn_ROrbit = sclButton(right, "Btn_ROrbit", text("CAP_ORBITJUDGE"));
    Btn_RStudy = sclButton(right, "Btn_RStudy", text("CAP_STUDYGO"));
    Btn_RShowNum = sclButton(right, "Btn_RShowNum", text("CAP_SHOWNUM"));
    Btn_RMenu = sclButton(right, "Btn_RMenu", text("CAP_MENU"));
    Btn_RExtRoom = sclButton(right, "Btn_RExtRoom", text("CAP_EXITROOM"));
    dlg_orbit = new TDialogOrbitJudgeShow(sclHost_.uiContext(), *this, [this] { return &lessonBoard(); });
    connect(Btn_ROrbit, &QPushButton::clicked, this, [this] { Btn_ROrbitClick(); });
    connect(Btn_RShowNum, &QPushButton::clicked, this, [this] { lessonBoard().to_paintNum(); });
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { Btn_RStudyClick(); });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });
    ini_RoomMenus();

    auto* head = new QHBoxLayout;
    head->addWidget(Label_UsRmOwner, 1);
    head->addWidget(Image_IsSound);
    auto* buttons = new QGridLayout;
    buttons->setSpacing(2);
    int at = 0;
    for (QPushButton* b : {Btn_ROrbit, Btn_RStudy, Btn_RShowNum, Btn_RMenu, Btn_RExtRoom}) {
        buttons->addWidget(b, at / 3, at % 3);
        ++at;
    }

    auto* split = new QSplitter(Qt::Vertical, info);
    split->setObjectName(QStringLiteral("Split_Right"));
    split->addWidget(WB_RmOwnerMsg);
    split->addWidget(ListView_RoomUser);
    split->addWidget(WB_ChatInfo);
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
    column->addLayout(buttons);

    auto* all = new QHBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(2);
    all->addWidget(Panel_Left, 1);
    all->addWidget(right);
    show_SoundIcon(false);
    ini_WebPanes();
}

// The room menu (call a manager, save the record) and the panes' menu.
void TKXSchoolRoomFrame::ini_RoomMenus() {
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
    connect(Menu_SaveSGF, &QAction::triggered, this, [this] { sclHost_.save_Sgf(lessonBoard().SGF_Info()); });
    connect(Btn_RMenu, &QPushButton::clicked, this, [this] {
        set_UserOptMenu();
        R_UsOptMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, -2)));
    });

    paneMenu_ = new TKXWebPaneMenu(host().langTexts(), this);
    PopMenu_WBOpe = paneMenu_->PopMenu_WBOpe;
}

void TKXSchoolRoomFrame::ini_WebPanes() {
    for (WebPane* pane : {WB_RmOwnerMsg, WB_ChatInfo}) {
        const bool chat = pane == WB_ChatInfo;
        connect(pane, &WebPane::documentComplete, this, [this, pane, chat] { hook_Pane(pane, chat); });
        paneMenu_->attach(pane, true);
        pane->navigateBlank();
        pane->loadPage(TKXGoUtils::get_HtmlPageString());
    }
}

// Names in the chat pane open the user menu, diagram lines the study
// dialog; the chat pane shows the room tips once.
void TKXSchoolRoomFrame::hook_Pane(WebPane* pane, bool chat) {
    pane->setBodyFontFamily(playHost_.chat_FontFamily());
    pane->setOnclick(QStringLiteral("hd_scdgevent"),
                     [this, pane] { Show_UsScmDgmDlg(pane->value(QStringLiteral("hd_scdgmpt")).value_or(QString())); });
    if (!chat) return;
    pane->setOnclick(QStringLiteral("hd_event"), [this, pane] {
        popup_UserMenu(pane->value(QStringLiteral("hd_pmt")).value_or(QString()), false, QCursor::pos());
    });
    if (is_AddSystpInfo || !playHost_.show_RoomTips()) return;
    is_AddSystpInfo = true;
    for (const QString& tip : playHost_.room_OpeTips()) add_ChatMsg(tip);
}

void TKXSchoolRoomFrame::reset_WebFont() {
    for (WebPane* pane : {WB_RmOwnerMsg, WB_ChatInfo}) pane->setBodyFontFamily(playHost_.chat_FontFamily());
}

QPushButton* TKXSchoolRoomFrame::sclButton(QWidget* parent, const char* name, const QString& caption, bool enabled) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setEnabled(enabled);
    return button;
}

QString TKXSchoolRoomFrame::selfId() const {
    const TKXGoUserInfo* self = host().selfUser();
    return self ? self->user_id : QString();
}

void TKXSchoolRoomFrame::add_BelowBoard(QWidget* widget) { leftColumn_->addWidget(widget); }

void TKXSchoolRoomFrame::add_SdSetButton(QPushButton* button) {
    constexpr int kPerRow = 3;
    const int at = sdSetGrid_->count();
    sdSetGrid_->addWidget(button, at / kPerRow, at % kPerRow);
}

QString TKXSchoolRoomFrame::roomNotice(const char* key) const { return host().webMsgs().get_RmNtWebMsg(text(key)); }

void TKXSchoolRoomFrame::reset_GoImg(const TKXGoResourceMIX&) {
    lessonBoard().reset_GoImg(sclHost_.resourceMix());
    lessonBoard().to_Repaint();
}

void TKXSchoolRoomFrame::set_RoomNum(qint32 roomnum) {
    TKXGoFrameInterface::set_RoomNum(roomnum);
    lessonBoard().Room_ID = roomnum;
}

void TKXSchoolRoomFrame::set_StoneSoundAffect(bool issd) { lessonBoard().Is_SoundPlay = issd; }

// ---- chat

void TKXSchoolRoomFrame::add_ChatMsg(const QString& html) { WB_ChatInfo->appendLine(html); }

void TKXSchoolRoomFrame::add_PosterLine(bool teacher, const QString& html) {
    (teacher ? WB_RmOwnerMsg : WB_ChatInfo)->appendLine(html);
}

void TKXSchoolRoomFrame::add_ChatMsgByUsid(const QString& userid, const QString& msg) {
    const bool teacher = userid == teacherId();
    add_PosterLine(teacher, sclHost_.chatLine(userid, msg, teacher));
}

void TKXSchoolRoomFrame::add_ChatMsgByUsid(const QString& userid, qint32 msgid) {
    const bool teacher = userid == teacherId();
    add_PosterLine(teacher, sclHost_.chatLine(userid, msgid, teacher));
}

void TKXSchoolRoomFrame::set_CanChat(bool canchat) { is_CanChatMsg = is_CanDgmMsg = chatLine_->set_CanChat(canchat); }

void TKXSchoolRoomFrame::Btn_ROrbitClick() { dlg_orbit->toggle_Estimate(); }

// The study dialog on the board's position.
void TKXSchoolRoomFrame::Btn_RStudyClick() {
    const std::unique_ptr<TKXGoSGFInfo> record = lessonBoard().get_NowStudyDlgSgfObj();
    if (!record) return;
    sclHost_.toShowStudyDlg_Go(*record, get_RoomNum(), is_CanDgmMsg);
    on_StudyDlgShown();
}

// ---- the record tab

void TKXSchoolRoomFrame::show_SGFInfo() {
    using L = TKXGoSGFInfo::InfoLine;
    const TKXGoSGFInfo& sgf = lessonBoard().SGF_Info();
    const platform::LanguageTexts& lang = host().langTexts();
    QStringList lines;
    const QString frame = QStringLiteral("=============");
    if (framed_SGFInfo()) lines << frame;
    for (const L line : {L::Black, L::White, L::Rule, L::Handicap, L::Count, L::Result}) {
        const QString text = sgf.get_SGFInfoLine(line, lang);
        if (line != L::Rule || !text.isEmpty()) lines << text;
    }
    if (framed_SGFInfo()) lines << frame;
    Memo_SGFInfo->setPlainText(lines.join(u'\n'));
    playHost_.update_FormCaption();
}

// ---- diagrams

void TKXSchoolRoomFrame::rec_UsScmDgm(const TKXOrvanSmcDgm& sminfo) {
    TKXOrvanSmcDgm dgm(sminfo);
    const TKXGoUserInfo* poster = isSelf(dgm.sdgm_usid) ? host().selfUser() : host().get_UserInfo_InAll(dgm.sdgm_usid);
    dgm.sdgm_usnick = poster ? poster->user_nickname : QString();
    dgm.sdgm_uslvstr = poster ? TKXGoUserInfo::getUserLevelString(poster->user_level) : QString();
    List_ShowDgm.add_SmcDgm(&dgm);
    const bool teacher = !dgm.sdgm_usid.isEmpty() && dgm.sdgm_usid == teacherId();
    const QString line = TKXGoUtils::get_HtmlUsScmDgmMsgString_New(host().langTexts(), dgm.sdgm_id, dgm.sdgm_usid,
                                                                  dgm.sdgm_usnick, dgm.sdgm_uslvstr, dgm.sdgm_note,
                                                                  QString(), teacher);
    add_PosterLine(teacher, line);
    on_DiagramShown(dgm);
}

void TKXSchoolRoomFrame::Show_UsScmDgmDlg(const QString& sdgmid) {
    if (const TKXOrvanSmcDgm* dgm = List_ShowDgm.get_SmcDgm(sdgmid))
        sclHost_.toShowStudyDlg_Dgm(*dgm, get_RoomNum(), is_CanDgmMsg);
}

// ---- the user menu

void TKXSchoolRoomFrame::crt_UserMenu(TKXSclUserMenu::Kind kind) {
    userMenu_ = new TKXSclUserMenu(kind, host(), playHost_, this);
    userMenu_->onChatLine = [this](const QString& html) { add_ChatMsg(html); };
}

TKXSclUserMenu::Subject TKXSchoolRoomFrame::menuSubject(const QString& usid, bool fromList) const {
    TKXSclUserMenu::Subject s;
    s.usid = usid;
    s.roomid = get_RoomNum();
    s.teacherId = teacherId();
    s.roomHasVoice = Rm_IsSound;
    s.handRaised = hands_.contains(usid);
    s.fromList = fromList;
    return s;
}

void TKXSchoolRoomFrame::popup_UserMenu(const QString& usid, bool fromList, QPoint at) {
    if (!userMenu_ || usid.isEmpty()) return;
    userMenu_->prepare(menuSubject(usid, fromList));
    userMenu_->menu()->popup(at);
}

void TKXSchoolRoomFrame::ListView_RoomUserContextMenu(const QPoint& pos) {
    const QModelIndex index = ListView_RoomUser->indexAt(pos);
    if (!index.isValid()) return;
    popup_UserMenu(doUs_LstVw_getUsid(userProxy().mapToSource(index).row()), true,
                   ListView_RoomUser->viewport()->mapToGlobal(pos));
}

// ---- users

void TKXSchoolRoomFrame::list_User(const TKXGoUserInfo& user) {
    doUs_LstVw_AddNew(user);
    const int row = userModel().rowOf(user.user_id);
    if (row >= 0) userModel().setRowIcon(row, rowStateIcon(user.user_id));
    userModel().setCaption(TKXRoomUserModel::NickColumn, text("USER_ROOMUSER") + QStringLiteral("(%1)").arg(userModel().rowCount()));
}

void TKXSchoolRoomFrame::unlist_User(const QString& usid) {
    hands_.remove(usid);
    doUs_LstVw_Delete(usid);
    userModel().setCaption(TKXRoomUserModel::NickColumn, text("USER_ROOMUSER") + QStringLiteral("(%1)").arg(userModel().rowCount()));
}

void TKXSchoolRoomFrame::update_user(const TKXGoUserInfo& usinfo) {
    if (userModel().rowOf(usinfo.user_id) < 0) return;
    list_User(usinfo);
}

// The microphone holder (when not the teacher), else a raised hand.
qint32 TKXSchoolRoomFrame::rowStateIcon(const QString& usid) const {
    if (!Usid_Mic.isEmpty() && usid == Usid_Mic && usid != teacherId()) return kIconMic;
    return hands_.contains(usid) ? kIconHand : -1;
}

void TKXSchoolRoomFrame::refresh_RowIcons() {
    TKXRoomUserModel& model = userModel();
    for (int row = 0; row < model.rowCount(); ++row) model.setRowIcon(row, rowStateIcon(model.userIdAt(row)));
}

void TKXSchoolRoomFrame::set_Hand(const QString& usid, bool raised) {
    if (raised)
        hands_.insert(usid);
    else
        hands_.remove(usid);
    const int row = userModel().rowOf(usid);
    if (row >= 0) userModel().setRowIcon(row, rowStateIcon(usid));
}

void TKXSchoolRoomFrame::clear_Hands() {
    hands_.clear();
    refresh_RowIcons();
}

void TKXSchoolRoomFrame::add_userList(const QStringList& usids, const QStringList& hands) {
    for (const QString& usid : usids) {
        const TKXGoUserInfo* user = isSelf(usid) ? host().selfUser() : host().get_UserInfo_InAll(usid);
        if (!user) continue;
        if (hands.contains(usid)) hands_.insert(usid);
        add_user(user, false);
    }
}

// ---- voice

bool TKXSchoolRoomFrame::is_Capturing() const { return ACWave_In && !ACWave_In->closed(); }

void TKXSchoolRoomFrame::open_Capture() {
    if (!ACWave_In) {
        ACWave_In = sclHost_.crt_WaveIn();
        if (!ACWave_In) return;
        ACWave_In->OnData = [this](const char* data, qint32 size) { ACMWaveIn1Data(QByteArray(data, size)); };
    }
    ACWave_In->OpenByFormat_Ilbc();
}

void TKXSchoolRoomFrame::close_Capture() {
    if (ACWave_In) ACWave_In->Close();
}

void TKXSchoolRoomFrame::show_SoundIcon(bool on) {
    Image_IsSound->setText(on ? text("SCM_SOUNDON") : text("SCM_SOUNDOFF"));
    Image_IsSound->setStyleSheet(on ? QStringLiteral("QLabel { color: #006400; }") : QStringLiteral("QLabel { color: gray; }"));
}

void TKXSchoolRoomFrame::refresh_RecMenu() {
    const bool open = sclHost_.is_VoiceOutOpen();
    Menu_SdRc_UDP->setEnabled(open);
    Menu_SdRc_TCP->setEnabled(open);
    Menu_SdRc_UDP->setChecked(Is_recSound_Udp);
    Menu_SdRc_TCP->setChecked(!Is_recSound_Udp);
}

// Nothing while the voice output is closed or the choice is the present one.
void TKXSchoolRoomFrame::set_RecSoundUdp(bool udp) {
    if (!sclHost_.is_VoiceOutOpen() || udp == Is_recSound_Udp) {
        refresh_RecMenu();
        return;
    }
    sclHost_.doNt_Snd_CgRecSoundTp(get_RoomNum(), udp);
    Is_recSound_Udp = udp;
    if (udp) sclHost_.send_UdpSelfId();
    // What waits from the old way is dropped; the new way starts afresh.
    sclHost_.close_VoiceOut();
    sclHost_.open_VoiceOut();
    refresh_RecMenu();
}

// The room, and in the record modes the record's players.
QString TKXSchoolRoomFrame::get_FrameTitleInfo() const {
    QString title = QString::number(get_RoomNum()) + text("USPOS_ROOMHD") + text("CAP_CPGO_AB") + text("USPOS_RMCLASS");
    const int mode = lessonBoard().Now_Mod;
    if (mode == TKXGoLessonBoardMng::kModRecord || mode == TKXGoLessonBoardMng::kModRecordStudy) {
        const TKXGoSGFInfo& sgf = lessonBoard().SGF_Info();
        title += QStringLiteral("  ") + text("FMT_SCLQPSTD") + QStringLiteral(" >> ") + sgf.game_white +
                 QStringLiteral(" ( ") + sgf.game_whitelevel + QStringLiteral(" )【") + text("CAP_WHITE") +
                 QStringLiteral("】 VS  ") + sgf.game_black + QStringLiteral(" ( ") + sgf.game_blacklevel +
                 QStringLiteral(" )【") + text("CAP_BLACK") + QStringLiteral("】   ") +
                 TKXGoSGFInfo::get_GmYieldShowStr(sgf.game_hate, host().langTexts()) + QStringLiteral("   ") +
                 sgf.get_ResultString(host().langTexts());
    }
    return title;
}
