// Start-up chain of the main window and its two resource-loader threads.
//
// The loader threads only load and build data; everything that touches a
// widget, a timer or a box is done when their results are taken over on the
// user-interface thread (onLoaderAFinished, onLoaderBFinished). Waiting for
// a loader runs the event loop, so nothing freezes meanwhile.

#include "CZKMForm.h"
#include "AppGameRows.h"
#include "CZKMFormGroups.h"
#include "CZKMFormEconomy.h"
#include "CZKMFormMail.h"
#include "TFmZKArea.h"
#include "TFmZKAreaCsm.h"
#include "CZKMFormGoRecords.h"
#include "CZKMFormHallActions.h"
#include "CZKMFormHall.h"
#include "CZKMFormBets.h"
#include "CZKMFormCChsGame.h"
#include "CZKMFormGoUserRecords.h"
#include "CZKMFormGoWatch.h"
#include "CZKMFormIChsGame.h"
#include "CZKMFormIChsRecords.h"
#include "CZKMFormPDRecords.h"

#include "CDialogWaitSvInfo.h"
#include "LegacyCredentials.h"
#include "TZKMFormHosts.h"

#include "client/contest/TZKCtRgsAtIfDic.h"
#include "client/economy/dialogs/CDlgRmBetIfAll.h"
#include "client/economy/dialogs/CDlgSelfMnyBox.h"
#include "client/economy/dialogs/CDlgSendVirMoney.h"
#include "client/usercontest/dialogs/CDlgCsmCtRgsAtcIf.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/hall/TUsActSetMng.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXGoUserLevDicMnger.h"
#include "client/social/TKXZKGroupListMng.h"
#include "client/res/CKXGOLangDic.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXLangUrlDic.h"
#include "client/res/CKXWordShield.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/res/CKXZKUSRgsIf.h"
#include "client/res/TKXResourceLibrary.h"
#include "client/res/TextListLines.h"
#include "client/net/ConnectionMessages.h"

#include <QDir>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

namespace {

QList<ServerEntry> connectionServers(const TKXGoServerListDic& dic) {
    QList<ServerEntry> servers;
    for (const TKXGoServerInfo& info : dic.Server_List) {
        ServerEntry entry{info.Server_ID, info.Server_Name, {}};
        for (const SrvRount_Info& route : info.Server_Rount)
            entry.Server_Rount.append(ServerRoute{route.SRount_IP, route.SRount_UdpPt, route.SRount_PORT_QY});
        servers.append(entry);
    }
    return servers;
}

// A skin index outside 0 .. count-1 is reset.
void fitIndex(qint32& value, qsizetype count, qint32 reset) {
    if (value < 0 || value >= count) value = reset;
}

void fitRange(qint32& value, qint32 low, qint32 high, qint32 reset) {
    if (value < low || value > high) value = reset;
}

}  // namespace

void TZKMForm::do_Set_GmTp(bool issfpt, qint32 gmtp, const QString& usid, const QString& uskey, const QString& uspwd) {
    do_SetSelfVisible(false);
    setMinimumSize(800, 600);
    resize(800, 600);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    PT_GM_TYPE = gmtp;
    PT_SF_DEFAULT = issfpt;
    if (!is_ValidChessType(gmtp)) {
        to_TerminateApp();
        return;
    }
    PT_GM_USID = usid;
    PT_GM_USKEY = uskey;
    // The password stays in memory for the login only: it is never put into
    // a page, a file or a log.
    PT_GM_PWD = uspwd;
    connection_->setLaunchValues(usid, uskey, uspwd);
    // The title icon of the game; Go keeps the window's own.
    if (gmtp > kChessTypeGo) {
        const TKXResourceLibrary own(RootPath_EXE, QStringLiteral("MBNQ"));
        const std::optional<QByteArray> png = own.rcData(7001 + gmtp);
        const QImage icon = png ? QImage::fromData(*png, "PNG") : QImage();
        if (!icon.isNull()) {
            ui_->title.pic_titicon = icon;
            load_DftIconFromRes(ui_->title);
        }
    }
    do_LoadBsRes_FstBs();
}

void TZKMForm::do_LoadBsRes_FstBs() {
    try {
        SETTING_DIC = std::make_unique<TKXGOSettingInfoDic>(true, RootPath_EXE);
        RES_MIX = std::make_unique<TKXGoResourceMIX>(*this);
        RES_MIX->load_BsRes(SETTING_DIC->INFO_APPSKIN_BKIMG);
        if (!RES_MIX->res_OK) {
            ::show_FileIncompleteBox2(env_.plainBoxes, RES_MIX->res_err_str);
            to_TerminateApp();
            return;
        }
        LANG_DIC = std::make_unique<TKXGOLangDic>(RES_MIX->LangDic_List);
        QStringList serverLines = textListLines(env_.serverList.value_or(RES_MIX->ServDic_List));
        SERVLIST_DIC = std::make_unique<TKXGoServerListDic>(serverLines, PT_GM_TYPE);
        if (SERVLIST_DIC->Server_List.isEmpty()) {
            ::show_FileIncompleteBox(env_.plainBoxes);
            to_TerminateApp();
            return;
        }
        connection_->setServerList(connectionServers(*SERVLIST_DIC));
        LGURL_DIC = std::make_unique<TKXLangUrlDic>(RES_MIX->WebUrlDic_List);
        // Without the registration list the profile's choices stay empty.
        USRGSIF_DIC = std::make_unique<TKXZKUSRgsIf>(RES_MIX->UsAdClrIfDic_List.isEmpty()
                                                         ? std::nullopt
                                                         : std::optional<QByteArray>(RES_MIX->UsAdClrIfDic_List));
        CTRGSIF_DIC = std::make_unique<TZKCtRgsAtIfDic>(textListLines(RES_MIX->CtRgsAtIf_List));
        // Each of these lists is read once: its dictionary keeps what it needs.
        for (QByteArray* read :
             {&RES_MIX->ServDic_List, &RES_MIX->WebUrlDic_List, &RES_MIX->UsAdClrIfDic_List, &RES_MIX->CtRgsAtIf_List})
            read->clear();
    } catch (const std::exception&) {
        RES_MIX.reset();
        to_TerminateApp();
        return;
    }

    ini_Fonts();
    ini_UiContext();
    setS_SkinBakImg(ui_->skin);
    setS_SBkImgDwStyle(ui_->skinStyle);
    setFont(ui_->fonts.SFT_BIG.font);
    Lab_Caption->setFont(ui_->fonts.SFT_BIG.font);

    PT_GM_TITLE = buildTitle();
    // The game marker is for programs that look for this window; people
    // read the title without it.
    setProperty(kGameMarkerProperty, QString(QChar(char16_t(128 + PT_GM_TYPE))));
    setS_Title(PT_GM_TITLE);
    setWindowTitle(PT_GM_TITLE);

    do_SysWaitDlg_Show(true);
    QCoreApplication::processEvents();
    setEnabled(false);

    ini_TrsBeans();

    connection_->activateUdp();
    RES_MIX->load_usgrplogos();
    if (!RES_MIX->res_OK) {
        Is_TerminaForm = true;
        do_SysWaitDlg_Close(true);
        to_TerminateApp();
        ::show_FileIncompleteBox2(env_.plainBoxes, RES_MIX->res_err_str);
        return;
    }

    // The own user is there before the login can answer.
    doIni_BaseRes();

    // Loader A runs while the login starts; its results are taken over in
    // onLoaderAFinished, which goes on with loader B.
    bPending_ = true;
    Is_StLdRes_A = true;
    thdres_a = std::make_unique<TKXThreadLdResA>(*this);
    connect(thdres_a.get(), &QThread::finished, this, &TZKMForm::onLoaderAFinished, Qt::QueuedConnection);
    thdres_a->start();

    ini_LoginStart();
}

// The login: at once with one server, else through the login frame whose
// server list shows once the loaders are done.
void TZKMForm::ini_LoginStart() {
    if (!hasAtLeastTwoServers() || !env_.loginFrameFactory) {
        connection_->optLogin_Rdy();
        return;
    }
    Show_LoginFrame_SvLst();
    if (TKXLoginFrameSeam* frame = loginFrame()) frame->setServerListVisible(false);
}

QString TZKMForm::buildTitle() const {
    // The hall side installed the main window as the model's services in
    // the constructor, so the model's caption speaks the program's language.
    return text("APP_CAP") + QStringLiteral("『 ") +
           get_ChessTypeCaption(std::clamp<qint32>(PT_GM_TYPE, kChessTypeGo, kChessTypeCount - 1), false) +
           QStringLiteral(" 』");
}

void TZKMForm::ini_Fonts() {
    const TKXGOSettingInfoDic& s = *SETTING_DIC;
    const int height = s.INFO_FONT_HEIGHT < 0 ? s.INFO_FONT_HEIGHT : -12;
    const auto font = [&](int pixelHeight) {
        QFont f(s.INFO_FONT_NAME);
        f.setPixelSize(std::max(1, -pixelHeight));
        return KXFont{f, 0};
    };
    ui_->fonts.SFT_SMALL = font(height + 1);
    ui_->fonts.SFT_NORM = font(height);
    ui_->fonts.SFT_BIG = font(height - 2);
    ui_->fonts.SFT_XBIG = font(height - 4);
}

void TZKMForm::ini_TrsBeans() {
    registerConnectionMessages(*trsRoot_, *connection_, *this);
    ini_GnrlTrsBean();
    ini_GameTrsBeans();
    registerChatMessages(*trsRoot_, *connection_, *this);
}

void TZKMForm::ini_HallFrames() {
    // The hall and contest-area frames plug in here; until they exist the
    // two pages hold empty hosts.
    if (!frame_hall) {
        TFrameHall* hall = hall_->crt_FrameHall(*TabSheet_Hall);
        frame_hall = hall;
        if (hall && hallActions_) hall->set_ActionHost(*hallActions_);
    }
    if (TFrameHall* hall = hallFrame()) ini_HallChat(*hall);
    zkArea().attachHall();
    for (auto [frame, page, name] : {std::tuple{&frame_hall, TabSheet_Hall, "frame_hall"},
                                     std::tuple{&frame_area, TabSheet_ZKArea, "frame_area"}}) {
        if (*frame) continue;
        auto* host = new QWidget(page);
        host->setObjectName(QLatin1String(name));
        host->setGeometry(page->rect());
        *frame = host;
    }
}

// ---- Loader A

void TZKMForm::do_LoadBsRes_A() {
    if (get_IsLoadRes_A()) return;
    try {
        if (env_.loaderWork) env_.loaderWork('A');
        // Clashing record-caption prefixes in the language list leave the record
        // category captions empty; the record lists still work with their ids,
        // so the program goes on rather than end at start-up.
        LANG_DIC->ini_allIf();
        RES_MIX->load_MnRes();
        if (!RES_MIX->res_OK) {
            failLoader(LoaderFailure::MainResources, RES_MIX->res_err_str);
            return;
        }
        // The item catalogue from the item resource lists.
        economy().ini_Catalogue(RES_MIX->prpini_ids, RES_MIX->prpini_name, RES_MIX->prpini_hint);
        // The rules come from the resource's rule list alone.
        CNTRULE_DIC = std::make_unique<TKXZKContestDftRuleObj>(*texts_, RES_MIX->SysDftRuleDic_List);
        RES_MIX->SysDftRuleDic_List.clear();
        bool codecOk = false;
        try {
            codecOk = RES_MIX->ini_IlbcDll();
        } catch (const std::exception&) {
            failLoader(LoaderFailure::CodecException, QString());
            return;
        }
        if (!codecOk) {
            failLoader(LoaderFailure::Codec, QString());
            return;
        }
        WORDSHIELD_DIC = std::make_unique<TKXWordShield>(RES_MIX->WdShdDic_List);
        RES_MIX->WdShdDic_List.clear();
        chk_SkinSettingIdx();
        ini_SkinToResMix();
        USActSet_Mng = std::make_unique<TUsActSetMng>(RootPath_EXE, SETTING_DIC->INFO_SYS_AUTOUSPWD, readLegacyAccount);
        const QMutexLocker lock(&csectn_Res);
        Is_LoadRes_A = true;
    } catch (...) {
        failLoader(LoaderFailure::Other, QString());
    }
}

void TZKMForm::doIni_BaseRes() {
    USER_INFO = std::make_unique<TKXGoUserInfo>();
    USER_INFO->user_id = QStringLiteral("test_mainid");
}

void TZKMForm::failLoader(LoaderFailure failure, const QString& detail) {
    const QMutexLocker lock(&csectn_Res);
    if (QThread::currentThread() == thdres_b.get()) {
        failure_B = failure;
        Is_LoadRes_B = true;
    } else {
        failure_A = failure;
        failureText_A = detail;
        Is_LoadRes_A = true;
    }
}

bool TZKMForm::get_IsLoadRes_A() const {
    const QMutexLocker lock(&csectn_Res);
    return Is_LoadRes_A;
}

bool TZKMForm::get_IsLoadRes_B() const {
    const QMutexLocker lock(&csectn_Res);
    return Is_LoadRes_B;
}

void TZKMForm::onLoaderAFinished() {
    if (!thdres_a) return;
    thdres_a->wait();
    thdres_a.reset();
    LoaderFailure failure;
    QString detail;
    {
        const QMutexLocker lock(&csectn_Res);
        Is_LoadRes_A = true;
        failure = failure_A;
        detail = failureText_A;
    }
    takenOver_A = true;
    if (failure != LoaderFailure::None) {
        bPending_ = false;
        Is_TerminaForm = true;
        do_SysWaitDlg_Close(true);
        to_TerminateApp();
        switch (failure) {
        case LoaderFailure::MainResources: ::show_FileIncompleteBox2(env_.plainBoxes, detail); break;
        case LoaderFailure::Codec:
            ::show_AppWarnMsgBox(env_.plainBoxes,
                                 platform::fillPlaceholders(text("MSG_ERR_FNTET"), {QStringLiteral("KXGONBM.dat")}));
            break;
        case LoaderFailure::CodecException: ::show_FileIncompleteBox(env_.plainBoxes); break;
        default: break;
        }
        emit loaderStepDone();
        return;
    }
    // What loader A prepared for the window.
    Is_SelfShowWnd = true;
    Is_InSettingHotkey = false;
    KXHotKey_Obj = std::make_unique<TKXHotKeySetting>(*this, *texts_);
    connection_->setHeartBeatIntervals(CNTRULE_DIC->pmt_nmsdht, CNTRULE_DIC->pmt_nmrcht);
    ini_UiContext();
    sdvol_mic = 90;
    sdvol_wave = 80;
    sctlgn_mark = 3;
    do_LoadBsRes_OtThd();
    emit loaderStepDone();
}

// The hall side, once loader A is done; then loader B.
void TZKMForm::do_LoadBsRes_OtThd() {
    ini_HallFrames();
    ini_MenuAndBtnCaptions();
    if (Is_TerminaForm) {
        bPending_ = false;
        return;
    }
    Is_StLdRes_B = true;
    thdres_b = std::make_unique<TKXThreadLdResB>(*this);
    connect(thdres_b.get(), &QThread::finished, this, &TZKMForm::onLoaderBFinished, Qt::QueuedConnection);
    thdres_b->start();
}

// ---- Loader B

void TZKMForm::do_LoadBsRes_B() {
    if (get_IsLoadRes_B()) return;
    try {
        if (env_.loaderWork) env_.loaderWork('B');
        doIni_MainRes();
        const QMutexLocker lock(&csectn_Res);
        Is_LoadRes_B = true;
    } catch (...) {
        failLoader(LoaderFailure::Other, QString());
    }
}

// The hall-side data; the windows and timers follow on the user-interface thread.
void TZKMForm::doIni_MainRes() {
    if (!Is_FstLdMRes) return;
    Is_FstLdMRes = false;
    IS_CanChatAll = true;
    MngFnc_Set_IsRecMsg = true;
    atten_grp_idx = -1;
    atten_mail_idx = -1;
    istn_grp = istn_mail = false;
    USIs_GmApping = USIs_GmRsting = UsIs_GmPlying = false;
    if (!DftTmMng_ZKCsmCnt) DftTmMng_ZKCsmCnt = std::make_unique<TKXZKCsmCntDftTmSet>(*texts_);
    if (!UsLevDic_LstMng) {
        UsLevDic_LstMng = std::make_unique<TKXGoUserLevDicMnger>();
        const QStringList levels = textListLines(RES_MIX->UsLevDic_List);
        UsLevDic_LstMng->ini_WithResDic(&levels);
    }
    // The group directory: from the group data file the first time, from the
    // ini file after a server transfer.
    if (groups_) {
        if (!groups_->GrpInfo_LstMng()) {
            groups_->doIni_MainRes(RES_MIX ? RES_MIX->GroupDoc_List : QByteArray());
            if (RES_MIX) RES_MIX->GroupDoc_List.clear();
        } else
            groups_->doIni_MainRes_Sct(QDir(RootPath_EXE).filePath(QStringLiteral("other/grpdsc_temp.ini")));
    }
    Is_LoadMainRes = true;
    SysOpeTipInfo_RmOpe = get_SysChsRmOpeInfos();
}

void TZKMForm::onLoaderBFinished() {
    if (!thdres_b) return;
    thdres_b->wait();
    thdres_b.reset();
    LoaderFailure failure;
    {
        const QMutexLocker lock(&csectn_Res);
        Is_LoadRes_B = true;
        failure = failure_B;
    }
    takenOver_B = true;
    bPending_ = false;
    if (failure != LoaderFailure::None) {
        Is_TerminaForm = true;
        do_SysWaitDlg_Close(true);
        to_TerminateApp();
        emit loaderStepDone();
        return;
    }
    Tm_ChkPmtMsg->stop();
    Timer_GrpAtten->stop();
    set_GrpClrIfIsRequired(false, true);
    ini_HallFrames();
    setEnabled(true);
    if (hasAtLeastTwoServers() && loginFrame()) {
        loginFrame()->setServerListVisible(true);
        do_SysWaitDlg_Close(false);
        // The hall stays locked, but the server choice takes input.
        Panel_SPF_ContBase->setEnabled(true);
    }
    emit loaderStepDone();
}

// ---- Waiting for the loaders

void TZKMForm::waitInLoop(const std::function<bool()>& done, int wtm) {
    while (!done() && !Is_TerminaForm) {
        QEventLoop loop;
        QTimer::singleShot(std::max(wtm, 50), &loop, &QEventLoop::quit);
        connect(this, &TZKMForm::loaderStepDone, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void TZKMForm::doWait_LdResOk_A(int wtm) {
    waitInLoop([this] { return takenOver_A || !Is_StLdRes_A; }, wtm);
}

// Loader B starts after loader A: a wait for B also waits for A.
void TZKMForm::doWait_LdResOk_B(int wtm) {
    waitInLoop([this] { return takenOver_B || (!Is_StLdRes_B && !bPending_); }, wtm);
}

void TZKMForm::doWait_LdResOk_All(int wtm) {
    if (Is_StLdRes_A) doWait_LdResOk_A(wtm);
    if (Is_StLdRes_B || bPending_) doWait_LdResOk_B(wtm);
}

// ---- Skin settings against the loaded pictures

// Go, Chinese chess and gomoku share the board list.
static void fitSharedBoard(TKXGOSettingInfoDic& s, const TKXGoResourceMIX& r) {
    if (s.INFO_SKIN_BOARD < 0 || s.INFO_SKIN_BOARD >= r.img_bg.size()) {
        s.INFO_SKIN_BOARD = 3;
        s.INFO_CCSKIN_BOARD = 11;
    }
}

void fitGoSkin(TKXGOSettingInfoDic& s, const TKXGoResourceMIX& r) {
    fitSharedBoard(s, r);
    fitIndex(s.INFO_SKIN_STONE, r.imgstone_bk.size(), 1);
    fitRange(s.INFO_SKIN_SHADOW, 0, 9, 3);
    fitRange(s.INFO_SKIN_BOARD3D, 0, 9, 3);
}

void fitCChsSkin(TKXGOSettingInfoDic& s, const TKXGoResourceMIX& r) {
    fitSharedBoard(s, r);
    fitIndex(s.INFO_CCSKIN_BOARD, r.imgstone_bk.size(), 11);
    fitIndex(s.INFO_CCSKIN_STONE, r.CC_StoneList.size(), 0);
    fitRange(s.INFO_CCSKIN_SHADOW, 0, 4, 4);
    fitRange(s.INFO_CCSKIN_BOARD3D, 0, 9, 7);
}

void fitIChsSkin(TKXGOSettingInfoDic& s, const TKXGoResourceMIX& r) {
    fitIndex(s.INFO_ICSKIN_BOARD, r.IC_BoardList.size(), 2);
    fitIndex(s.INFO_ICSKIN_STONE, (s.INFO_ICSKIN_STONE3D ? r.IC_3DStoneList : r.IC_PtStoneList).size(), 0);
}

void fitPDSkin(TKXGOSettingInfoDic& s, const TKXGoResourceMIX& r) {
    fitIndex(s.INFO_PD_BOARD, r.IC_BoardList.size(), 3);
    fitIndex(s.INFO_PD_STONE, r.PD_StnList.size(), 0);
    if (s.INFO_PD_SHADOW < 0) s.INFO_PD_SHADOW = 2;
}

void applyGoSkin(const TKXGOSettingInfoDic& s, TKXGoResourceMIX& r) {
    r.set_BoardImg(s.INFO_SKIN_BOARD);
    r.set_StoneImg(s.INFO_SKIN_STONE);
    r.now_shadow = s.INFO_SKIN_SHADOW > 0 ? s.INFO_SKIN_SHADOW + 6 : 0;
    r.now_board3d = s.INFO_SKIN_BOARD3D > 0 ? s.INFO_SKIN_BOARD3D * 15 : 0;
}

void fitGridSkin(qint32 gameType, TKXGOSettingInfoDic& s, const TKXGoResourceMIX& r) {
    fitGoSkin(s, r);
    // The board and stones are bounded where they are chosen; the edge is a
    // number of the list 0 .. 9 that is multiplied when it is applied.
    if (const TKXGridSkinFields* fields = gridSkinFields(gameType))
        fitRange(s.*fields->board3d, 0, 9, TKXGOSettingValues{}.*fields->board3d);
}

void applyGridSkin(qint32 gameType, const TKXGOSettingInfoDic& s, TKXGoResourceMIX& r) {
    applyGoSkin(s, r);
    const TKXGridSkinFields* fields = gridSkinFields(gameType);
    if (!fields) return;
    r.set_GridStones(gameType, s.*fields->stone);
    r.set_GridBoard(gameType, s.*fields->board);
    const qint32 board3d = s.*fields->board3d;
    r.gridPictures[size_t(gameType)].board3d = board3d > 0 ? board3d * 15 : 0;
}

void applyCChsSkin(const TKXGOSettingInfoDic& s, TKXGoResourceMIX& r) {
    r.CC_NowBdImgIdx = s.INFO_CCSKIN_BOARD;
    r.CC_NowStImgIdx = s.INFO_CCSKIN_STONE;
    r.set_CCHsSkinShadow(s.INFO_CCSKIN_SHADOW);
    r.set_CCHsSkinBD3D(s.INFO_CCSKIN_BOARD3D);
}

void applyIChsSkin(const TKXGOSettingInfoDic& s, TKXGoResourceMIX& r) {
    r.IC_IsStone3D = s.INFO_ICSKIN_STONE3D;
    (s.INFO_ICSKIN_STONE3D ? r.IC_NowStImg3DIdx : r.IC_NowStImg2DIdx) = s.INFO_ICSKIN_STONE;
    r.IC_NowBdImgIdx = s.INFO_ICSKIN_BOARD;
    r.IC_StoneMove = s.INFO_ICSKIN_STMVAVI;
}

void applyPDSkin(const TKXGOSettingInfoDic& s, TKXGoResourceMIX& r) {
    r.PD_NowBDIdx = s.INFO_PD_BOARD;
    r.PD_NowStIdx = s.INFO_PD_STONE;
}

void TZKMForm::chk_SkinSettingIdx() {
    if (!SETTING_DIC || !RES_MIX) return;
    if (const AppGameRow* row = appGameRow(PT_GM_TYPE)) row->fitSkin(*SETTING_DIC, *RES_MIX);
}

void TZKMForm::ini_SkinToResMix() {
    if (!SETTING_DIC || !RES_MIX) return;
    RES_MIX->is_mouseCrt = SETTING_DIC->INFO_SYS_MOUSECRT;
    if (const AppGameRow* row = appGameRow(PT_GM_TYPE)) row->applySkin(*SETTING_DIC, *RES_MIX);
}

// ---- The hall

void TZKMForm::Show_Hall() {
    if (CNTRULE_DIC) connection_->setHeartBeatIntervals(CNTRULE_DIC->pmt_nmsdht, CNTRULE_DIC->pmt_nmrcht);
    connection_->startHeartBeat();
    setDrawingFrozen(true);
    Resize_NeedHide = true;
    update_FormCaption();
    Panel_FrameLogin->hide();
    doDelFm_Login();
    Panel_RightTools->show();
    PageControl_Main->show();
    layoutContent();
    PageControl_Main->lower();
    if (TFrameHall* hall = hallFrame()) hall->ini_WebPage_Boc();
    reDraw_RightTools();
    PageControl_Main->setCurrentIndex(USBE_PAGE_DFTIDX);
    Pnl_CallManager->show();
    Pnl_CallManager->raise();
    if (!is_max) to_maxWindow();
    do_SetSelfVisible(true);
    setDrawingFrozen(false);
    layoutContent();
}

void TZKMForm::dotrs_RecInfoOver(bool isclosedlg) {
    if (!Panel_FrameLogin->isHidden()) {
        Show_Hall();
        Hall_Lock();
    }
    if (!isclosedlg) return;
    do_SysWaitDlg_Close(true);
    if (mail_) mail_->store().set_SelfMailUser();
    trsRoot_->do_SendTrs(2451, {QStringLiteral("1")});
    const bool manager = USER_INFO && USER_INFO->ustype_CanMnyZKCntRm();
    if (TFrameHall* hall = hallFrame()) {
        hall->toSet_TopToolBtns(manager, USER_INFO && USER_INFO->user_IsProfessioner(PT_GM_TYPE));
        hall->doUsListSort_IniLog();
        // Contest rooms listed before their contests now name them.
        hall->update_AllCntRoomMsg();
    }
    Pnl_CallManager->setVisible(!manager);
    PageControl_Main->update();
    Hall_UnLock();
    if (TFrameHall* hall = hallFrame()) hall->usnote_DoScroll(true);
    Self_FullTmCt = 0;
    Tm_FulTmRwd->start(CNTRULE_DIC ? CNTRULE_DIC->pmt_ftmrwd : 3660000);
    EntRwdRm_DwCt = CNTRULE_DIC ? CNTRULE_DIC->pmt_etipt : 15;
    Timer_RwdRm_DwCt->stop();
    Timer_RwdRm_DwCt->start();
    // The login-and-jump page gets the nickname only: the password is never
    // written into a page.
    if (RES_MIX && USER_INFO)
        ZKUSLoginJmp_Html =
            platform::fillPlaceholders(RES_MIX->ZKUSLoginJmp_Html, {USER_INFO->user_nickname, QString()});
    update_FormCaption();
    if (TFrameHall* hall = hallFrame()) hall->ini_WebBrowserCtrl();
    doNt_Snd_SrvLstUsCt();
}

// Before a server transfer or a return to the login.
void TZKMForm::doFree_MainRes() {
    Is_FstLdMRes = true;
    Tm_FulTmRwd->stop();
    // The money, bet and attachment dialogs stay for the next server.
    const QList<QWidget*> kept = {economy_ ? economy_->sendMoneyDialog() : nullptr,
                                  economy_ ? economy_->getDlg_Sts_SelfBox() : nullptr,
                                  bets_ ? bets_->getDlg_RmBetIf() : nullptr, Dlg_CtRgsAtIf.get()};
    for (QWidget* dlg : kept)
        if (dlg) dlg->close();
    // The record, study and lesson lists hold the old server's data.
    if (goRecords_) {
        goRecords_->userRecords().doFree_Dialogs();
        goRecords_->doFree_Dialogs();
    }
    if (goWatch_) goWatch_->doFree_LookOn();
    if (cchsGame_) cchsGame_->doFree_Dialogs();
    if (ichsGame_) ichsGame_->doFree_Study();
    if (ichsRecords_) ichsRecords_->doFree_Dialogs();
    if (pdRecords_) pdRecords_->doFree_Dialogs();
    if (groups_) {
        for (TKXZKGroupOpeInfoList* list : {groups_->GrpOpeLstMng_BeApp(), groups_->GrpOpeLstMng_BeVte()})
            if (list) list->clr_GroupOpeInfoList();
    }
    if (dialogs_) dialogs_->del_AllDlg();
    if (TFmZKAreaCsm* csm = zkArea_ ? zkArea_->keptCsmEvents() : nullptr) csm->doFree_MngDlg();
    if (frame_hall) {
        frame_hall->hide();
        frame_hall->deleteLater();
        frame_hall = nullptr;
    }
    // The contest area stays with the window (the messages reach it); its
    // picture of the contests starts again.
    if (zkArea_) zkArea_->reset();
}

// After a server transfer.
void TZKMForm::doIni_MainRes_Sct() {
    if (!Is_FstLdMRes) return;
    doIni_MainRes();
    Tm_ChkPmtMsg->stop();
    Timer_GrpAtten->stop();
    set_GrpClrIfIsRequired(false, true);
    if (Is_LoadMainRes) ini_HallFrames();
}

// ---- The login frame

void TZKMForm::Show_LoginFrame_SvLst() {
    Show_LoginFrame();
    do_SetSelfVisible(true);
}

void TZKMForm::Show_LoginFrame() {
    PageControl_Main->hide();
    Panel_RightTools->hide();
    Pnl_CallManager->hide();
    // The server list comes back with the next login's user counts.
    SBtn_Mn_ChgServer->hide();
    Panel_FrameLogin->show();
    if (!frame_login_widget) {
        frame_login = env_.loginFrameFactory ? env_.loginFrameFactory(*this, Panel_FrameLogin) : nullptr;
        if (frame_login) {
            frame_login_widget = frame_login->widget();
        } else {
            frame_login_widget = new QWidget(Panel_FrameLogin);
            frame_login_widget->setObjectName(QStringLiteral("frame_login"));
        }
    }
    if (!is_max) to_maxWindow();
    frame_login_widget->setGeometry(Panel_FrameLogin->rect());
    frame_login_widget->show();
}

void TZKMForm::doDelFm_Login() {
    frame_login = nullptr;
    if (!frame_login_widget) return;
    frame_login_widget->hide();
    frame_login_widget->deleteLater();
    frame_login_widget = nullptr;
}

void TZKMForm::loginReplyArrived(const QString& userId, const QString& password) {
    Q_UNUSED(password);  // kept by the connection for the login only
    if (USER_INFO) USER_INFO->user_id = userId;
    if (TKXLoginFrameSeam* frame = loginFrame()) frame->loginReplyArrived(userId);
}

void TZKMForm::showProfilePage(int kind) {
    setDrawingFrozen(false);
    Show_LoginFrame();
    do_SetSelfVisible(true);
    // The profile form is for the user: no wait box over it, nothing locked.
    do_SysWaitDlg_Close(true);
    Panel_SPF_ContBase->setEnabled(true);
    if (TKXLoginFrameSeam* frame = loginFrame()) frame->showProfilePage(kind);
}

void TZKMForm::enableServerChoice() {
    if (TKXLoginFrameSeam* frame = loginFrame()) {
        frame->enableServerChoice();
        frame->setServerListVisible(true);
        Panel_SPF_ContBase->setEnabled(true);
    } else {
        // Without a login frame nobody can choose another server.
        to_TerminateApp();
    }
}
