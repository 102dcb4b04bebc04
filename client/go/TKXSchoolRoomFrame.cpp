#include "TKXSchoolRoomFrame.h"

#include "CKXGoLessonBoardMng.h"
#include "TKXSchoolRoomHost.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/controls/WebPane.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/res/ACMWaveIn.h"
#include "client/room/TKXChatEnterFilter.h"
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
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr int kChatMaxLength = 100;
constexpr int kRightWidth = 268;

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
    leftColumn_ = new QVBoxLayout(Panel_Left);
    leftColumn_->setContentsMargins(0, 0, 0, 0);
    leftColumn_->addWidget(Panel_Board, 1);

    auto* right = new QWidget(this);
    right->setObjectName(QStringLiteral("Panel_Right"));
    right->setFixedWidth(kRightWidth);
    Label_UsRmOwner = new QLabel(right);
    Label_UsRmOwner->setObjectName(QStringLiteral("Label_UsRmOwner"));
    Label_UsRmOwner->setStyleSheet(QStringLiteral("QLabel { color: #800000; }"));
    Image_IsSound = new QLabel(right);
    Image_IsSound->setObjectName(QStringLiteral("Image_IsSound"));
    WB_RmOwnerMsg = new WebPane(right);
    WB_RmOwnerMsg->setObjectName(QStringLiteral("WB_RmOwnerMsg"));
    WB_RmOwnerMsg->loadPage(TKXGoUtils::get_HtmlPageString());

    Panel_SdSet = new QWidget(right);
    Panel_SdSet->setObjectName(QStringLiteral("Panel_SdSet"));
    SBtn_SdSet_Mic = sclButton(Panel_SdSet, "SBtn_SdSet_Mic", text("SCM_MIC"));
    SBtn_SdSet_WvVol = sclButton(Panel_SdSet, "SBtn_SdSet_WvVol", text("CAP_SOUNDVOLUME"));
    SBtn_SdSet_Set = sclButton(Panel_SdSet, "SBtn_SdSet_Set", text("CAP_PTSET"));
    sdSetGrid_ = new QGridLayout(Panel_SdSet);
    sdSetGrid_->setContentsMargins(0, 0, 0, 0);
    sdSetGrid_->setSpacing(2);
    for (QPushButton* b : {SBtn_SdSet_Mic, SBtn_SdSet_WvVol, SBtn_SdSet_Set}) add_SdSetButton(b);
    // The volume pop-ups belong to the main window's mixer, which this
    // machine's audio layer does not offer.
    for (QPushButton* b : {SBtn_SdSet_Mic, SBtn_SdSet_WvVol})
        connect(b, &QPushButton::clicked, this, [this] { Show_KXFMsgDlg_Ifc(text("MSG_NOTOPEN_SDVOL")); });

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

    ListView_RoomUser = new QTreeView(right);
    ListView_RoomUser->setObjectName(QStringLiteral("ListView_RoomUser"));
    doUs_LstVw_IniAllColumns(ListView_RoomUser);
    WB_ChatInfo = new WebPane(right);
    WB_ChatInfo->setObjectName(QStringLiteral("WB_ChatInfo"));
    WB_ChatInfo->loadPage(TKXGoUtils::get_HtmlPageString());

    Btn_PreChatMsg = sclButton(right, "Btn_PreChatMsg", text("PRECHAT_TITLE"));
    Btn_ChatImgs = sclButton(right, "Btn_ChatImgs", QStringLiteral("☺"));
    Edit_Chat = new QLineEdit(right);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    Edit_Chat->setMaxLength(kChatMaxLength);
    Edit_Chat->installEventFilter(new TKXChatEnterFilter(Edit_Chat, [this] { Edit_ChatSend(); }));
    Btn_ROrbit = sclButton(right, "Btn_ROrbit", text("CAP_ORBITJUDGE"));
    Btn_RStudy = sclButton(right, "Btn_RStudy", text("CAP_STUDYGO"));
    Btn_RShowNum = sclButton(right, "Btn_RShowNum", text("CAP_SHOWNUM"));
    Btn_RExtRoom = sclButton(right, "Btn_RExtRoom", text("CAP_EXITROOM"));
    connect(Btn_PreChatMsg, &QPushButton::clicked, this, [this] {
        playHost_.popup_PreChatMsg(get_RoomNum(), Btn_PreChatMsg->mapToGlobal(QPoint(0, -2)));
    });
    connect(Btn_ChatImgs, &QPushButton::clicked, this, [this] { Btn_ChatImgsClick(); });
    connect(Btn_ROrbit, &QPushButton::clicked, this, [this] { Btn_ROrbitClick(); });
    connect(Btn_RShowNum, &QPushButton::clicked, this, [this] { lessonBoard().to_paintNum(); });
    // The study dialog is not part of the program yet.
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { Show_KXFMsgDlg_Ifc(text("MSG_NOTOPEN_STUDYDLG")); });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });

    auto* head = new QHBoxLayout;
    head->addWidget(Label_UsRmOwner, 1);
    head->addWidget(Image_IsSound);
    auto* chatRow = new QHBoxLayout;
    chatRow->addWidget(Btn_PreChatMsg);
    chatRow->addWidget(Edit_Chat, 1);
    chatRow->addWidget(Btn_ChatImgs);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Btn_ROrbit, Btn_RStudy, Btn_RShowNum, Btn_RExtRoom}) buttons->addWidget(b);

    auto* split = new QSplitter(Qt::Vertical, right);
    split->setObjectName(QStringLiteral("Split_Right"));
    split->addWidget(WB_RmOwnerMsg);
    split->addWidget(ListView_RoomUser);
    split->addWidget(WB_ChatInfo);
    split->setSizes({120, 140, 200});

    auto* column = new QVBoxLayout(right);
    column->setContentsMargins(2, 2, 2, 2);
    column->addLayout(head);
    column->addWidget(Panel_SdSet);
    column->addWidget(split, 1);
    column->addLayout(chatRow);
    column->addLayout(buttons);

    auto* all = new QHBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(2);
    all->addWidget(Panel_Left, 1);
    all->addWidget(right);
    show_SoundIcon(false);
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

void TKXSchoolRoomFrame::add_ChatMsg(const QString& html) {
    if (!WB_ChatInfo->insertAdjacentHTML_BeforeEnd(html)) return;
    if (!WB_ChatInfo->click(QStringLiteral("auto_scroll"))) WB_ChatInfo->scrollToEnd();
}

void TKXSchoolRoomFrame::add_ChatMsgByUsid(const QString& userid, const QString& msg) {
    const bool teacher = userid == teacherId();
    const QString line = sclHost_.chatLine(userid, msg, teacher);
    if (!teacher) {
        add_ChatMsg(line);
    } else if (WB_RmOwnerMsg->insertAdjacentHTML_BeforeEnd(line)) {
        if (!WB_RmOwnerMsg->click(QStringLiteral("auto_scroll"))) WB_RmOwnerMsg->scrollToEnd();
    }
}

void TKXSchoolRoomFrame::add_ChatMsgByUsid(const QString& userid, qint32 msgid) {
    const bool teacher = userid == teacherId();
    const QString line = sclHost_.chatLine(userid, msgid, teacher);
    if (!teacher) {
        add_ChatMsg(line);
    } else if (WB_RmOwnerMsg->insertAdjacentHTML_BeforeEnd(line)) {
        WB_RmOwnerMsg->scrollToEnd();
    }
}

void TKXSchoolRoomFrame::rec_UsScmDgm(const TKXOrvanSmcDgm& sminfo) {
    const TKXGoUserInfo* poster = isSelf(sminfo.sdgm_usid) ? host().selfUser() : host().get_UserInfo_InAll(sminfo.sdgm_usid);
    const QString nick = poster ? poster->user_nickname : QString();
    add_ChatMsgByUsid(sminfo.sdgm_usid, platform::escapeHtml(nick) + QStringLiteral(": ") +
                                            platform::escapeHtml(sminfo.sdgm_note));
}

void TKXSchoolRoomFrame::set_CanChat(bool canchat) {
    const bool allowed = canchat && playHost_.can_ChatAll();
    is_CanChatMsg = is_CanDgmMsg = allowed;
    Btn_PreChatMsg->setEnabled(allowed);
    Edit_Chat->setEnabled(allowed);
    Btn_ChatImgs->setEnabled(allowed);
    add_ChatMsg(TKXGoUtils::get_HtmlSystemTipsString(
        text("CAP_SYSTIPSHEAD"), allowed ? text("MSG_PERMITMSG_SHOW") : text("MSG_FORBIDMSG_SHOW")));
}

void TKXSchoolRoomFrame::Edit_ChatSend() {
    const QString line = Edit_Chat->text();
    Edit_Chat->clear();
    if (line.trimmed().isEmpty()) return;
    if (!playHost_.dotrs_SendChatTxtMsg(get_RoomNum(), line))
        add_ChatMsg(playHost_.get_SysTipsWordCivility());
    else
        on_ChatSent(line);
}

void TKXSchoolRoomFrame::Btn_ChatImgsClick() {
    const QString face = playHost_.pick_ChatFace(Btn_ChatImgs);
    if (face.isEmpty()) return;
    Edit_Chat->setText(Edit_Chat->text() + QStringLiteral("///") + face);
    Edit_Chat->setFocus();
    Edit_Chat->end(false);
}

// The estimate is shown on the board or taken off again.
void TKXSchoolRoomFrame::Btn_ROrbitClick() {
    TKXGoLessonBoardMng& board = lessonBoard();
    if (board.IsOrbit_Judge()) {
        board.orbit_cancel();
        board.to_Repaint();
        return;
    }
    const std::optional<QList<int>> counts = board.orbit_calc();
    if (!counts || counts->size() < 4) return;
    add_ChatMsg(TKXGoUtils::get_HtmlSystemTipsString(
        text("CAP_ORBITJUDGE"), platform::fillPlaceholders(text("MSG_SCLORBIT"), {QString::number(counts->at(2)),
                                                                                   QString::number(counts->at(3))})));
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
                 QStringLiteral(" )【") + text("CAP_BLACK") + QStringLiteral("】");
    }
    return title;
}
