#pragma once

// The main window: owner of the connection, the resources, the dictionaries,
// the settings and the hall side; runs the start-up chain with its two
// resource-loader threads, the login clocks, the hot key and the shut-down.
// The methods live in one unit per concern: CZKMForm.cpp (data model and
// shell), CZKMFormStartup.cpp, CZKMFormTimers.cpp, CZKMFormShutdown.cpp,
// CZKMFormBoxes.cpp and CZKMFormServices.cpp.

#include "CZKMFormGames.h"
#include "CZKMFormHallChat.h"
#include "ProgramEntry.h"
#include "ResultCodeTexts.h"
#include "WaitingBoxes.h"

#include "client/dlgfrms/CXPanelSkinForm.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/hall/TKXChatLines.h"
#include "client/hall/TKXGoServerListDic.h"
#include "client/model/TKXHotKeySetting.h"
#include "client/net/ConnectionHost.h"
#include "client/net/ServerConnection.h"
#include "client/protocol/ChatMessages.h"
#include "client/protocol/GnrlTargets.h"
#include "client/res/TKXGoResourceHost.h"
#include "platform/Clock.h"
#include "platform/Compositing.h"
#include "platform/WindowMessage.h"

#include <QList>
#include <QMutex>
#include <QPointer>
#include <QThread>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QShortcut;
class QTabWidget;
class TDialogWaitSvInfo;
class TFrameHall;
class TKXGOLangDic;
class TKXGOSettingInfoDic;
class TZKMFormMail;
class TZKMFormGroups;
class TZKMFormEconomy;
class TZKMFormBets;
class TKXGoResourceMIX;
class TKXGoUserInfo;
class TKXGoUserLevDicMnger;
class TKXImgGdiBitBtn;
class TKXLangUrlDic;
class TKXWordShield;
class TKXZKContestDftRuleObj;
class TKXZKCsmCntDftTmSet;
class TKXZKUSRgsIf;
class TZKCtRgsAtIfDic;
class TDlgCsmCtRgsAtcIf;
class TUsActSetMng;
class TZKMForm;
class DialogAccess;
class TFrameLogin;
class TFrameLoginHost;
class TKXGnrlTrsBean;
class TZKMFormRewardRooms;
class TZKMFormDlgHost;
class TZKMFormGnrlTarget;
class TZKMFormLoginHost;
class TZKMFormHall;
// hall actions
class TKXGoTrsBean;
class TKXCChsTrsBean;
class TKXIChsTrsBean;
class TKXPDTrsBean;
class TZKMFormHallActions;
class TKXGoRoomInfo;
class TKXGOGameRuleInfo;
class TKXGoGameRequests;
// room tabs
class TKXGoFrameHost;
class TKXGoFrameInterface;
class TZKMFormRoomHost;
class TZKMFormSchool;
class TZKMFormVoice;
class TKXAudioCaptureDevice;
class TKXAudioPlaybackDevice;
class TKXAudioMixer;
class TZKMFormGoGame;
class TZKMFormCChsGame;
class TZKMFormGoWatch;
class TZKMFormGoBroadcast;
class TZKMFormCChsBroadcast;
class TZKMFormGoRecords;
class TZKMFormGoContest;
class TDlgCntRemind;
class TFmZKArea;
class TKXWebMsgUtil;
class TZKMFormPlayRoomHost;
class TZKMFormIChsGame;
class TZKMFormIChsRecords;
class TZKMFormPDGame;
class TZKMFormPDRecords;
class TZKMFormPDContest;
class TZKMFormCChsContest;
class TZKMFormIChsContest;
class TZKMFormContestRooms;
class TKXGoSoundOutput;

// What the main window needs of the login frame (client/hall). The frame is
// a widget inside Panel_FrameLogin, owned through Qt parenting.
class TKXLoginFrameSeam {
public:
    virtual ~TKXLoginFrameSeam() = default;
    virtual QWidget* widget() = 0;
    // Shows or hides the frame's server list panel (PnlSvLstBk).
    virtual void setServerListVisible(bool visible) = 0;
    // A connection failed with several servers: the user may choose another.
    virtual void enableServerChoice() = 0;
    virtual void loginReplyArrived(const QString& userId) = 0;
    virtual void showProfilePage(int kind) = 0;
};

// Everything the main window takes from outside, so that tests can create
// their own instance with fakes.
struct TZKMFormEnv {
    platform::Clock& clock;
    // The plain warning boxes shown before (or instead of) skinned windows.
    EntryBoxes& plainBoxes;
    QString programFolder;
    // Message and question boxes; null: the main window's own skinned boxes.
    TKXQueryBoxes* boxes = nullptr;
    // The rooms' sound output; null: the machine's default output.
    TKXGoSoundOutput* sound = nullptr;
    // Whether skinned windows cast shadows; null: the display's answer.
    const platform::Compositing* compositing = nullptr;
    // Extra work at the start of a loader thread's body ('A' or 'B'); an
    // exception thrown there fails the loader. Tests hold or fail loaders with it.
    std::function<void(char loader)> loaderWork;
    // A server list (the text library's format) in place of the library's.
    std::optional<QByteArray> serverList;
    // Creates the login frame inside host; null: an empty placeholder frame,
    // and the login starts at once with the first server.
    std::function<TKXLoginFrameSeam*(TZKMForm& form, QWidget* host)> loginFrameFactory;
    // Ends the message loop; null: QCoreApplication::exit(0).
    std::function<void()> quitApplication;
    // The school rooms' voice devices; null: the machine's defaults.
    std::function<std::unique_ptr<TKXAudioCaptureDevice>()> captureDevice;
    std::function<std::unique_ptr<TKXAudioPlaybackDevice>()> playbackDevice;
    // The sound card mixer of the microphone volume; null: the machine's.
    std::function<std::unique_ptr<TKXAudioMixer>()> mixer;
    // The lesson file the user picks in folder under filter (empty: none);
    // null: the desktop's open-file dialog.
    std::function<QString(const QString& folder, const QString& filter)> chooseLessonFile;
};

// Resource-loader threads: each runs its loader body once; the main window
// owns and frees them.
class TKXThreadLdResA final : public QThread {
public:
    explicit TKXThreadLdResA(TZKMForm& form) : form_(form) {}

protected:
    void run() override;

private:
    TZKMForm& form_;
};

class TKXThreadLdResB final : public QThread {
public:
    explicit TKXThreadLdResB(TZKMForm& form) : form_(form) {}

protected:
    void run() override;

private:
    TZKMForm& form_;
};

class TZKMForm final : public TXPanelSkinForm,
                       public ConnectionHost,
                       public TransActionHost,
                       public TKXGoResourceHost,
                       public TKXHotKeyHost,
                       public platform::WindowMessageReceiver,
                       // chat (CZKMFormChat.cpp)
                       public TKXChatTarget {
    Q_OBJECT
public:
    static constexpr quint32 kWmHotKey = 0x312;
    static constexpr int kRightToolButtons = 10;
    // The window property holding the game marker: the character 128 + game type.
    static constexpr const char* kGameMarkerProperty = "gameMarker";

    explicit TZKMForm(TZKMFormEnv env);
    ~TZKMForm() override;

    // The process's main window once the entry made it so.
    static TZKMForm* mainInstance();
    static void setMainInstance(TZKMForm* form);

    // ---- Start-up chain (CZKMFormStartup.cpp)
    void do_Set_GmTp(bool issfpt, qint32 gmtp, const QString& usid, const QString& uskey, const QString& uspwd);
    void do_LoadBsRes_FstBs();
    void do_LoadBsRes_OtThd();
    // Loader bodies; they run on their threads and touch no widget.
    void do_LoadBsRes_A();
    void do_LoadBsRes_B();
    bool get_IsLoadRes_A() const;
    bool get_IsLoadRes_B() const;
    // Waits, inside the event loop, until the loader has finished and its
    // results are taken over, then frees its thread object.
    void doWait_LdResOk_A(int wtm);
    void doWait_LdResOk_B(int wtm);
    void doWait_LdResOk_All(int wtm);
    void doWait_LdResOk_A() override { doWait_LdResOk_A(200); }
    void doWait_LdResOk_B() override { doWait_LdResOk_B(200); }
    void doIni_BaseRes();
    void doIni_MainRes();
    void doFree_MainRes() override;
    void doIni_MainRes_Sct() override;
    void Show_Hall() override;
    void dotrs_RecInfoOver(bool isclosedlg) override;
    void chk_SkinSettingIdx();
    void ini_SkinToResMix();
    // Seams for the pieces built next: the message classes and handlers are
    // registered here, and the hall and contest-area frames are created here.
    void ini_TrsBeans();
    void ini_HallFrames();

    // ---- Shell (CZKMForm.cpp)
    void update_FormCaption();
    void update_RoomSoundAffect();
    QString get_AppTitlePreStr() const;
    // Where a record was played: the program's title with the server's name.
    QString recordPlace() const;
    void PageControl_MainChange();
    void PageControl_MainResize();
    void doUpdate_PageChged();
    void reDraw_RightTools();
    void ini_MenuAndBtnCaptions();
    void setRgtBtn_Ope(TKXImgGdiBitBtn* sbtn, bool isoristy);
    void setRgtBtn_Ope_Grp(bool isoristy);
    void setRgtBtn_Ope_Mail(bool isoristy);
    void setRgtBtn_MailEnb(bool isenb);
    void set_GrpClrIfIsRequired(bool isreq, bool btnenb);
    void set_DlgInSFmCenter(QWidget& dlg) const;
    const TKXUiContext& uiContext() const { return *ui_; }

    // ---- Right tool buttons, the tool menu and the settings (CZKMFormTools.cpp)
    void doRBtn_Help();
    void doRBtn_Set();
    void doRBtn_QP();
    void doRBtn_Vid();
    void doRBtn_Shop_BuySts();
    void doRBtn_Group();
    void doRBtn_Cnt();
    void doRBtn_AssTool();
    void doRBtn_BBS();
    void doRBtn_Mail();
    // The kept settings dialog, shown or brought to the front.
    void doShow_SysSetDlg2();
    void set_SelfSysSetting(const class TDlgSetting& dlg);
    void set_SelfSettingToDft();
    void apply_SysSettings();
    void reset_StudyDlgImg();
    void set_RmStudyDlgCanSdDgm(qint32 rmid, bool cansd);
    // Every shown study dialog may or may not send diagrams.
    void set_StudyDlgsCanSdDgm(bool cansd);
    void reDraw_BkImg(const QImage& skpic);
    // The short notice of a function whose part of the program is not built yet.
    void showNotBuiltNotice(const QString& caption);
    // A request that could not go out: the connection's error text.
    void showSendFailure();
    class QMenu* PMnu_AssTol = nullptr;
    class QMenu* Mnu_CrtSgfMaker = nullptr;
    class QAction *Mnu_CRTQPJ_GO = nullptr, *Mnu_CRTQPJ_CC = nullptr, *Mnu_CRTQPJ_IC = nullptr, *Mnu_UpdSVd = nullptr;
    qint32 temp_bakimgidx = -1;

    // ---- Timers, hot key, visibility and hall lock (CZKMFormTimers.cpp)
    void setFsAtn_NewGpInfo(bool isstart);
    void setFsAtn_NewMail(bool isstart);
    void Timer_GrpAttenTimer();
    void Timer_CntRmCheckTimer();
    void Tm_FulTmRwdTimer();
    void Timer_RwdRm_DwCtTimer();
    void Tm_ChkPmtMsgTimer();
    void to_ToggleSelfShow();
    // The single dialogs that exist, in their fixed order; the registration
    // attachment dialog only when asked for.
    QList<QWidget*> get_SingleDlgs(bool withRgsAtIf) const;
    void hide_SingleDlgs();
    void hide_DlgToShowList(QWidget* dlg);
    void set_DlgWndShow(QWidget* ctrl, bool show);
    void do_SetSelfVisible(bool visible);
    void Hall_Lock() override;
    void Hall_UnLock();
    void ini_HtKeyObj() override;
    void windowMessage(quint32 msg, qintptr wparam, qintptr lparam) override;

    // ---- Shut-down (CZKMFormShutdown.cpp)
    bool FormCloseQuery();
    void to_TerminateApp() override;
    // Closes the three sockets when the connection is up (the end of the
    // program, not a lost connection).
    void closeConnectionAtEnd();
    void doFree_AllRoomPages() override;
    // The application's exception handler: ends the program on exhausted
    // memory, ignores everything else.
    void KXGlobExceptionHandler(const std::exception& error);
    void KXGlobExceptionHandler(const std::exception& error, qint32 msghd) override;

    // ---- Message boxes and the wait box (CZKMFormBoxes.cpp)
    // Runs a step that waits for the user (a box, a dialog) once the received
    // message being handled has been handled, so the messages behind it go on
    // while the step waits; outside a message's handler it runs at once.
    // Steps run this way do not call it again.
    void afterMessage(std::function<void()> step);
    void Show_KXFMsgDlg(const QString& showstr, int showtm = 20, bool istoapp = true);
    // The boxes raised by received messages and the boxes open.
    const WaitingBoxes& waitingBoxes() const { return *waitingBoxes_; }
    void Show_KXFMsgDlg2(const QString& showstr) override;
    int Show_KXFMsgDlg_UsSure(const QString& showstr, int showtm);
    int Show_KXFMsgDlg_UsSure(const QString& showstr, const QString& okcap, const QString& clscap, int showtm);
    void Show_VrMnyToBuy(qint32 mnytp);
    void Show_VrMnyToBuy();
    void do_SysWaitDlg_Show(const QString& showmsg, bool lockwid) override;
    void do_SysWaitDlg_Show(bool lockwid);
    void do_SysWaitDlg_Close(bool unlockwid) override;
    bool isWaitDlgVisible() const override;
    void setWaitDlgVisible(bool visible) override;
    void show_AppWarnMsgBox(const QString& text) override;
    void opt_Error(qint32 msghead, qint32 errorcode) override;
    QString get_ErrorResultString(qint32 code) const override;

    // ---- Services (CZKMFormServices.cpp)
    void do_SendUsCmd(const QString& userid, const QString& cmdmsg);
    void do_ReceiveUsCmd(const QString& userid, const QString& cmdmsg);
    void doNt_Snd_CgRecSoundTp(qint32 rmid, bool isudptp);
    void doNt_Snd_SclRmSdSound(qint32 rmid, const QByteArray& sddata);
    void doNt_Snd_SrvLstUsCt();
    void doNt_Rec_SrvLstUsCt(const QList<TKXGoServerInfo>& srviflst);
    QString get_QiPuRtPath_Go() const;
    QString get_QiPuRtPath_CChs() const;
    QString get_QiPuRtPath_IChs() const;
    QString get_QiPuRtPath_PD() const;
    // The records caption of a game; Go's for an unknown one.
    QString recordsCaption(qint32 game) const;
    QString get_SysTipsWordCivility() const;
    void preMsg_SetRmNum(qint32 rmnum) { RMNUM_CHATMSG = rmnum; }
    static qint32 preMsg_TrsToCmd(qint32 group, qint32 index) { return 20000 + 100 * group + index; }
    QString preMsg_TrsCmdToStr(qint32 cmd) const;
    bool is_ChineseApp() const;
    static bool SysChk_IsVdUsCmpId() { return true; }
    // Where the volume pop-up of the given size opens for a point, inside a
    // work area of the given width.
    static QPoint volumePopupPos(int clientx, int clienty, QSize popup, int workAreaWidth);

    // ---- Chat (CZKMFormChat.cpp)
    void dotrs_SendChatTxtMsg(qint32 rmid, const QString& sdmsg);
    void dotrs_SendPreChatMsg(qint32 msgid);
    bool is_InForbitChatRm(qint32 rmid) const { return FbdRm_ChatList.contains(rmid); }
    void dotrs_ShowChatMsg(qint32 roomid, const QString& userid, const QString& msg) override;
    void dotrs_ShowChatMsg(qint32 roomid, const QString& userid, qint32 msgid) override;
    // The chat line builders over the own user and the hall's online list.
    TKXChatLines chatLines() const;

    // ---- Hall chat host and web jumps (CZKMFormHallChat.cpp)
    // Sets the chat host (made on first use) on a new hall frame.
    void ini_HallChat(TFrameHall& frame);
    // The web-jump wait box on a web address; anything else is refused.
    void doNet_LogAndJump(const QString& dircturl);
    // Opens a chat pane's diagram in the study dialog of its game (none for
    // gomoku); the dialog may send diagrams to room rmid.
    void toShowStudyDlg_Dgm(qint32 chstp, const TKXOrvanSmcDgm& dgm, qint32 rmid);
    void tell_NoBrowser(const QUrl& url);
    // The service's home page in the system's browser.
    void doNet_ZKHomeQPNetPage();
    TZKMFormHallChat* hallChat() const { return hallChat_.get(); }
    std::unique_ptr<TZKMFormHallChat> hallChat_;

    // ---- Personal lists, user requests, stored switches, room owners and managers (CZKMFormUsers.cpp)
    void dotrs_ReqAddUserToSAct(qint32 usertype, const QString& usid);
    void dotrs_ReqDelUserToSAct(qint32 usertype, const QString& usid);
    void dotrs_ReqUserInfo(const QString& usid, bool isusid) { dotrs_ReqUserInfo(usid, 1, isusid); }
    void dotrs_ReqUserInfo(const QString& usid, qint32 opemark, bool isusid);
    void dotrs_ReqUserSetInfo();
    void dotrs_ReqUpdateUserSetInfo(const USER_SETTING& ustinfo);
    void dotrs_ReqUpdateUserSetInfo();
    void dotrs_RspUserSetInfo(const USER_SETTING& ust_info);
    void dotrs_UserReqSendShortMsg(const QString& usid, const QString& shdmsg);
    void dotrs_UserReqTickOffRm(qint32 rmid, const QString& usid);
    void dotrs_UserReqForbidMsg(qint32 rmid, const QString& usid);
    void dotrs_UserReqPermitMsg(qint32 rmid, const QString& usid);
    void dotrs_UserReqTickOffRmByMng(qint32 rmid, const QString& usid);
    void dotrs_USCallNTMNG(qint32 rmid, qint32 callrsint);
    void dts_NtMngRevkBCRM(qint32 vrmid, qint32 bcrmid);
    void dts_SndExtRmMsg(qint32 rmid);
    void dotrs_UserRecTickOffRm(qint32 rmid, bool isrmowner);
    void dotrs_UserRecForbidMsg(qint32 rmid, bool isrmowner);
    void dotrs_UserRecPermitMsg(qint32 rmid);
    void dts_RecIsFbtMsgAll(qint32 pmttm, bool isfbt, bool ismngope);
    void dotrs_UserBeForbitMsgAll(bool canmsg, bool isshownt);
    void dts_RecIsTickOffPtFm(qint32 pmttm, bool istick);
    bool is_InForbitEnterRm(qint32 rmid) const { return FbdRm_EnterList.contains(rmid); }
    QString get_FlashFilePath(qint32 kind) const;
    bool Is_ToReLogin = false;

    // ---- User operations: received short messages, the user menu of the
    // rooms, call-manager, user search, manager calls and room tips
    // (CZKMFormUserOps.cpp; the short-message dialog's host in CZKMFormUserOps.h)
    struct USER_POPMENUOPE {
        qint32 ROOM_ID = 0;  // 0 or less: the hall
        QString OPE_USERID;
    };
    USER_POPMENUOPE UsOpeMenu_rec;
    // The user menu the rooms' user lists pop up after filling UsOpeMenu_rec.
    class QMenu* PopMenu_User = nullptr;
    class QAction *MenuUs_PlayApply = nullptr, *MenuUs_Usinfo = nullptr, *MenuUs_UsAddFd = nullptr,
                  *MenuUs_UsSetPris = nullptr, *MenuUs_SdMsg = nullptr, *MenuUs_TrsMoney = nullptr,
                  *MenuUs_TickOff = nullptr, *MenuUs_ForbidMsg = nullptr, *MenuUs_PermitMsg = nullptr,
                  *MenuUsMNG_FBTAllChat = nullptr, *MenuUsMNG_FBTRmEnter = nullptr, *MenuUsMNG_FBTPTCom = nullptr;
    class QAction *N_UsOwnerSep = nullptr, *N_UsMngSep = nullptr;
    class QMenu* MenuUsMNG_FT = nullptr;
    QStringList SysOpeTipInfo_RmOpe;
    void ini_UserOpsCtrls();
    void PopMenu_UserPopup();
    void MenuUs_PlayApplyClick();
    void MenuUs_UsinfoClick();
    void MenuUs_UsAddFdClick();
    void MenuUs_UsSetPrisClick();
    void MenuUs_SdMsgClick();
    void MenuUs_TrsMoneyClick();
    void MenuUs_TickOffClick();
    void MenuUs_ForbidMsgClick();
    void MenuUs_PermitMsgClick();
    void MenuUsMNG_FBTAllChatClick();
    void MenuUsMNG_FBTPTComClick();
    void MenuUsMNG_FBTRmEnterClick();
    void SBtn_CallManagerClick();
    void toShow_SUserDlg();
    // The kept user-information dialog, created on first use; null before
    // the resources it draws with are loaded.
    class TDialogUserInfo* crtDlg_UserInfo();
    class TDlgToSrchUser* getDlg_SrchUser();
    void dotrs_UserReqTickOffPtFormByMng(const QString& usid);
    void dotrs_UserReqForbidMsgPtFormByMng(const QString& usid);
    void dotrs_UserRecSendShortMsg(const QString& usid, const QString& shdmsg);
    void dotrs_ShowRecSdMsgDlg(const QString& usid, const QString& shdmsg);
    void dotrs_NtMngBeCalled(qint32 rmid, const QString& usid, qint32 callrst);
    QStringList get_SysChsRmOpeInfos() const;

    // ---- ConnectionHost and ReceiveQueueClient
    void opt_netcommand(const TKXGONETSERMessage& message) override;
    void show_MsgRecLength(qint32 msghd, qint32 msgsize, qint32 recsize) override;
    void setDrawingFrozen(bool frozen) override;
    void loginReplyArrived(const QString& userId, const QString& password) override;
    void showProfilePage(int kind) override;
    void startChatBan(int seconds) override;
    QString get_TimeShowStr(qint32 seconds) const override;
    void startContestRoomCheck(int ms) override;
    void enableServerChoice() override;
    bool to_QuitGmAndSclRooms(bool force) override;
    bool isMainResLoaded() const override { return Is_LoadMainRes; }
    void Show_LoginFrame() override;
    void Show_LoginFrame_SvLst();
    void doDelFm_Login();
    void doSclRm_PlaySd(const QByteArray& bytes) override;

    // ---- TKXGoResourceHost
    QString programFolder() const override { return RootPath_EXE; }
    bool launchFlag() const override { return PT_SF_DEFAULT; }
    int gameType() const override { return PT_GM_TYPE; }
    void resetSkinIndex() override;
    void setSkinDrawStyle(bool titleStyle) override;
    TKXGridSkinChoice storedGridSkin(qint32 gameType) const override;

    // ---- TKXHotKeyHost: an application-wide shortcut stands for the system hot key.
    int addGlobalAtom(const QString& name) override;
    void deleteGlobalAtom(int atom) override;
    bool registerHotKey(int id, quint32 modifiers, quint32 key) override;
    void unregisterHotKey(int id) override;
    bool isWaitBoxVisible() const override { return isWaitDlgVisible(); }
    void showWarningBox(const QString& text) override { show_AppWarnMsgBox(text); }
    void saveHotKeySettings(bool isset, bool ctrl, bool alt, bool shift, quint32 key) override;

    // ---- Hall side (CZKMFormHall.cpp): the hall frame's and the hall
    // dialogs' host.
    TZKMFormHall& hallSide() { return *hall_; }
    TFrameHall* hallFrame() const;

    const platform::LanguageTexts& langTexts() const { return *texts_; }
    const ServerEntry* currentServer() const { return connection_->get_NowSrvInfo(); }
    TKXGONETTransActionRoot& trsRoot() { return *trsRoot_; }
    ServerConnection& connection() { return *connection_; }
    TKXLoginFrameSeam* loginFrame() const { return frame_login_widget ? frame_login : nullptr; }
    TDialogWaitSvInfo* waitBox() const { return SW_DLG.get(); }

    // ---- Launch values
    qint32 PT_GM_TYPE = 0;
    QString PT_GM_TITLE;
    QString PT_GM_USID;
    QString PT_GM_USKEY;
    QString PT_GM_PWD;
    bool PT_SF_DEFAULT = true;
    QString RootPath_EXE;

    // ---- Loading state
    bool Is_StLdRes_A = false;
    bool Is_StLdRes_B = false;
    std::unique_ptr<TKXThreadLdResA> thdres_a;
    std::unique_ptr<TKXThreadLdResB> thdres_b;
    bool Is_FstLdMRes = true;
    bool Is_LoadMainRes = false;
    bool Is_TerminaForm = false;
    qint32 sctlgn_mark = 0;

    // ---- Resources, dictionaries and settings
    std::unique_ptr<TKXGOSettingInfoDic> SETTING_DIC;
    std::unique_ptr<TKXGoResourceMIX> RES_MIX;
    std::unique_ptr<TKXGOLangDic> LANG_DIC;
    std::unique_ptr<TKXGoServerListDic> SERVLIST_DIC;
    std::unique_ptr<TKXLangUrlDic> LGURL_DIC;
    std::unique_ptr<TKXZKUSRgsIf> USRGSIF_DIC;
    std::unique_ptr<TZKCtRgsAtIfDic> CTRGSIF_DIC;
    // The registration attached-information dialog, made on first use.
    std::unique_ptr<TDlgCsmCtRgsAtcIf> Dlg_CtRgsAtIf;
    std::unique_ptr<TKXZKContestDftRuleObj> CNTRULE_DIC;
    std::unique_ptr<TKXWordShield> WORDSHIELD_DIC;
    std::unique_ptr<TUsActSetMng> USActSet_Mng;
    std::unique_ptr<TKXGoUserLevDicMnger> UsLevDic_LstMng;
    std::unique_ptr<TKXZKCsmCntDftTmSet> DftTmMng_ZKCsmCnt;
    std::unique_ptr<TKXHotKeySetting> KXHotKey_Obj;
    std::unique_ptr<TKXGoUserInfo> USER_INFO;

    // ---- Own user and login state
    bool USIs_GmApping = false;
    bool USIs_GmRsting = false;
    bool UsIs_GmPlying = false;
    // True while the own user plays: the flag, or a play room of one of the
    // game handlers (Go, Chinese chess, chess, draughts, gomoku) in a game.
    bool is_SelfGmPlaying() const;
    bool IS_CanChatAll = true;
    bool MngFnc_Set_IsRecMsg = false;
    qint32 fbtmsg_dwct = 0;
    qint32 Self_FullTmCt = 0;
    qint32 EntRwdRm_DwCt = 0;
    QString ZKUSLoginJmp_Html;

    // ---- Blinking buttons
    qint32 atten_grp_idx = -1;
    qint32 atten_mail_idx = -1;
    bool istn_grp = false;
    bool istn_mail = false;

    // ---- Shell state
    qint32 USBE_PAGE_DFTIDX = 0;
    qint32 RMNUM_CHATMSG = 0;
    bool Is_SelfResized = false;
    bool Is_FullScreen = false;
    bool Is_SelfShowWnd = false;
    bool Is_setVis = false;
    bool Is_InSettingHotkey = false;
    qint32 sdvol_mic = 0;
    qint32 sdvol_wave = 0;
    QList<QPointer<QWidget>> trsdlgshowhd_list;

    // ---- Controls
    QWidget* Panel_FrameLogin;
    QTabWidget* PageControl_Main;
    QWidget* TabSheet_Hall;
    QWidget* TabSheet_ZKArea;
    QWidget* Panel_RightTools;
    ImageControl* Image_RgtToolBk;
    std::array<TKXImgGdiBitBtn*, kRightToolButtons> Btn_BaseTools{};
    QWidget* Pnl_CallManager;
    TKXImgGdiBitBtn* SBtn_CallManager;
    TKXImgGdiBitBtn* SBtn_Mn_ChgServer;
    QPointer<QWidget> frame_hall;
    QPointer<QWidget> frame_area;
    QPointer<TFmZKArea> zkArea_;

    // ---- Timers of the login (the connection keeps its own)
    std::unique_ptr<platform::Timer> Timer_CntRmCheck;
    std::unique_ptr<platform::Timer> Tm_FulTmRwd;
    std::unique_ptr<platform::Timer> Timer_RwdRm_DwCt;
    std::unique_ptr<platform::Timer> Timer_GrpAtten;
    std::unique_ptr<platform::Timer> Tm_ChkPmtMsg;

    // ---- Login frame, dialogs and the general handler (CZKMFormLogin.cpp,
    // CZKMFormDialogs.cpp, CZKMFormGnrl.cpp)
    void dts_Rec_SpUsRgsIf(qint32 itmk);
    void dts_Rec_SpUsRgsIf_Err(qint32 errcode);
    // The server list dialog, shown modally by the change-server button.
    void doShow_SrvLstDlg();
    // The real login frame while it is shown; null otherwise.
    TFrameLogin* loginFrameWidget() const;
    TFrameLoginHost& loginHost();
    // The dialog managers, created on first use.
    DialogAccess& dialogs();
    TKXGnrlTrsBean* gnrlTrsBean() const { return GnrlTrsBean.get(); }
    // What the server told about the user and the rooms the user may not use.
    bool Is_BeRecHdId = false;
    QList<qint32> FbdRm_EnterList;
    QList<qint32> FbdRm_ChatList;

signals:
    // A loader's results have been taken over on the user-interface thread.
    void loaderStepDone();

public slots:
    // The window system's close goes through the close question.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Esc is no close of the main window: it only closes what has the key
    // (a menu, a box); here it does nothing.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A client the hot key minimised comes back whole when the user restores
    // its window.
    void changeEvent(QEvent* event) override;

private:
    // How a loader ended; read and written under csectn_Res.
    enum class LoaderFailure { None, MainResources, Codec, CodecException, Other };

    void ini_FormCtrls();
    void layoutContent();
    void placeFullScreenContent();
    void ini_Fonts();
    void ini_UiContext();
    void ini_LoginStart();
    QString buildTitle() const;
    QString text(const char* key) const;
    TKXQueryRequest noticeRequest(const QString& showstr, int showtm) const;
    void askQuit();
    void endNow();
    // The exception handlers' step; msghd: the head operation of the message being handled, if any.
    void endOnExhaustedMemory(const std::exception& error, std::optional<qint32> msghd);
    // Loader results, taken over on the user-interface thread.
    void onLoaderAFinished();
    void onLoaderBFinished();
    void failLoader(LoaderFailure failure, const QString& detail);
    void setLoaderFlag(bool& flag);
    void waitInLoop(const std::function<bool()>& done, int wtm);
    bool hasAtLeastTwoServers() const;
    QString recordFolder(qint32 game) const;

    TZKMFormEnv env_;
    std::unique_ptr<platform::LanguageTexts> texts_;
    std::unique_ptr<TKXQueryBoxes> ownBoxes_;
    std::unique_ptr<WaitingBoxes> waitingBoxes_;
    TKXQueryBoxes* boxes_ = nullptr;
    std::unique_ptr<TKXUiContext> ui_;
    std::unique_ptr<TKXGONETTransActionRoot> trsRoot_;
    std::unique_ptr<ServerConnection> connection_;
    std::unique_ptr<ResultCodeTexts> resultTexts_;
    std::unique_ptr<TDialogWaitSvInfo> SW_DLG;
    TKXLoginFrameSeam* frame_login = nullptr;
    QPointer<QWidget> frame_login_widget;

    mutable QMutex csectn_Res;
    bool Is_LoadRes_A = false;
    bool Is_LoadRes_B = false;
    LoaderFailure failure_A = LoaderFailure::None;
    LoaderFailure failure_B = LoaderFailure::None;
    QString failureText_A;
    // Set once a loader's results are taken over on the user-interface thread.
    bool takenOver_A = false;
    bool takenOver_B = false;
    // Loader B is still to come (it starts once loader A is taken over).
    bool bPending_ = false;

    // Login frame, dialogs and the general handler.
    std::unique_ptr<TZKMFormLoginHost> loginHost_;
    // Before the dialog managers, so that it outlives the settings dialog.
    std::unique_ptr<class TZKMFormSettingHost> settingHost_;
    std::unique_ptr<TZKMFormDlgHost> dlgHost_;
    std::unique_ptr<DialogAccess> dialogs_;
    std::unique_ptr<TZKMFormGnrlTarget> gnrlTarget_;
    std::unique_ptr<TKXGnrlTrsBean> GnrlTrsBean;
    void ini_GnrlTrsBean();

    // Hot key: names of the process's atoms and the shortcut of each id.
    QMap<int, QString> atoms_;
    QMap<int, QShortcut*> hotKeys_;
    bool skinTitleStyle_ = false;
    bool endRequested_ = false;
    bool closeApproved_ = false;

    void ini_RightToolActions();
    void ini_AssToolMenu();
    // Opens a web page of the URL dictionary through the web jump; a notice
    // when the address is not a web address.
    void openWebPage(const QString& url);
    // ---- Hall side; made last so that it goes first.
    void ini_HallSide();
    std::unique_ptr<TZKMFormHall> hall_;

    // ---- Hall actions: entering and creating rooms, game applications and the
    // game handlers' hall senders (CZKMFormRoomEntry.cpp); the hall frame's
    // action host (CZKMFormHallActions.cpp).
public:
    // At most this many room tabs (pages 2 and up) are open at a time.
    static constexpr int kRoomTabLimit = 5;
    static constexpr int kFixedPageCount = 2;
    // The room icon strip: square pictures, 20 to a row, 5 rows.
    static constexpr int kRoomIconColumns = 20;
    static constexpr int kRoomIconRows = 5;
    bool can_OpenNewRoom();
    void dotrs_AppComInRoom(qint32 roomid);
    // A contest game of the user started in room roomid while he looks
    // elsewhere: the reminder, then into the room.
    void toRemind_CntStart(qint32 roomid, const QString& cnttypestr);
    // The contest level of the own score in Go, Chinese chess or
    // international chess; -1 for another game or before the scores came.
    qint32 get_SelfCntScrLevel(qint32 chstype) const;
    // Runs the reminder modally and gives its result (tests answer at once).
    std::function<int(TDlgCntRemind&)> runCntRemind;
    // The league information dialog (kept dialog 10): created when none is
    // kept, brought to the front when visible, else shown centred.
    void toShowDlg_ZkCntOpe();
    class TDlgZKCntOpe* getDlg_ZKCntOpe();
    // The league management dialog of contest managers (kept dialog 11).
    void toShowDlg_ZkCntMng();
    class TDlgZKCntMng* getDlg_ZKCntMng();
    // The attached-information dialog for game chstp, modal; prtdlg, when
    // given, is hidden meanwhile. 1 when the details were given.
    int doShowDlg_CtRgsAtIf(qint32 chstp, QWidget* prtdlg);
    // Full screen (CZKMFormFullScreen.cpp): the room pages take the whole
    // screen; the title bar, the page tabs and the right tool column leave it.
    void opt_FullScreen();
    bool isFullScreenMode() const { return Is_FullScreen; }
    // Whether the user may ask to enter the room; collects its password.
    bool get_IsCmInRoomCd(const TKXGoRoomInfo& rminfo, QString& rmpwd);
    void dotrs_AppCrtGameRoom(const QString& dsc, bool islock, const QString& rmpwd);
    void dotrs_AppCrtSCLRM(const QString& dsc, bool issd, const QString& rmpwd, qint32 rmgrpid, qint32 rmmnytp,
                           qint32 rmmnyct);
    void dotrs_GMApply(const QString& userid);
    QString get_GMApplyWebStr_Go(const TKXGoUserInfo* user) const;
    QString get_GMApplyWebStr_Go(const QString& usid) const;
    // Another user's Go or gomoku application, answered in the invitation dialog (CZKMFormGameRequests.cpp).
    void dotrs_RecGMApply(const QString& userid, qint32 chesstype = 0);
    // The invitation dialog of this program's game for another user's
    // application: 1 agreed, 2 refused, 3 the countdown ran out.
    static constexpr int kInviteAgreed = 1;
    static constexpr int kInviteRefused = 2;
    int showDlg_Invate(const QString& userid, const QString& text);
    // The answer to the own application; once accepted, the kind of game is chosen and sent.
    void dotrs_RecGMResponse(qint32 resint, const QString& useid, bool candbscr, qint32 chesstype = 0);
    // ---- Conditions of a paired Go game and the full-tabs notices
    // (CZKMFormGameRequests.cpp over TKXGoGameRequests)
    void dotrs_FirstShowGmReqDlg(qint32 roomid, const TKXGOGameRuleInfo& ruleif, const QString& userother);
    void dotrs_FirstShowGmReqDlg(qint32 roomid, qint32 gametype, const QString& userother);
    void dotrs_ShowGmReqDlg(qint32 roomid, const TKXGOGameRuleInfo& ruleinfo);
    void dotrs_EditGameArrange(qint32 roomid, const TKXGOGameRuleInfo& ruleinfo);
    void dotrs_SetGmRmChallanger(qint32 roomid, qint32 isok);
    void game_CnlSelf(qint32 roomid);
    void dts_RecRmOvFwByGmApp(const QString& useid, qint32 chesstype);
    void dts_RecUsCNotRspGmAppByRmOvFw(const QString& useid);
    // Starts an agreed game on the owner's side (the Go game dispatch's
    // dotrs_GMStart); unset: the agreement starts nothing.
    std::function<void(qint32 roomid)> goGameStarter;
    TKXGoGameRequests& gameRequests();
    // The hall frame's action host; it exists from the game handlers on.
    TZKMFormHallActions& hallActions() { return *hallActions_; }
    // The mail store, senders and dialog; null before the handlers exist.
    TZKMFormMail* mail() const { return mail_.get(); }
    // The groups: own group, directory, page and dialog; null before the handlers exist.
    TZKMFormGroups* groups() const { return groups_.get(); }
    // Money, items, the money box and the transfer dialog.
    TZKMFormEconomy& economy();
    // The economy when it exists (it is made on first use).
    const TZKMFormEconomy* economyIfMade() const { return economy_.get(); }
    // Room bets: the bet messages and the bet dialog.
    TZKMFormBets& bets();
    TZKMFormRewardRooms& rewardRooms();
    // The index of a room's tab image; -1 for none.
    static int roomTabImage(qint32 chessType, qint32 roomType);
    // Puts a tab image (an index of the room tab pictures; -1 for none) on a tab.
    void set_RoomTabImage(int tbindex, int image);
    // Opens the page for buying gold.
    void doPageUrl_BuyGold();
    // The web shop of diamonds.
    void doRBtn_Shop();
    // The games, each with its message handler (CZKMFormGames.cpp); empty
    // before the handlers exist.
    TZKMFormGames& games() { return games_; }
    const TZKMFormGames& games() const { return games_; }
    // Each game's handler; null before the handlers exist.
    TKXGoTrsBean* goTrsBean() const;
    TKXCChsTrsBean* cchsTrsBean() const;
    TKXIChsTrsBean* ichsTrsBean() const;
    TKXPDTrsBean* pdTrsBean() const;

private:
    friend class TZKMFormHallActions;
    friend class TZKMFormMail;
    friend class TZKMFormGroups;
    friend class TZKMFormEconomy;
    friend class TZKMFormBets;
    void ini_GameTrsBeans();
    void ini_GameList(TZKMFormHallActions& target);
    // The game type of an open room; -1 for none.
    qint32 roomGameType(qint32 roomid);
    void sendGameApplyAnswer(qint32 code, const QString& userid, qint32 chesstype = 0);
    // The answer to a listed applicant, by game.
    qint32 answerGoApply(const TKXGoUserInfo& applicant);
    // chesstype: a listed game (valid type).
    qint32 answerGameApply(const TKXGoUserInfo& applicant, qint32 chesstype);
    qint32 askGameApply(const QString& userid, const QString& line);
    QString gameApplyLine(const QString& nick, const QString& level, qint32 wins, qint32 fails) const;
    // The conditions' host and logic, made on first use.
    struct GameRequestsParts;
    struct GameRequestsPartsDeleter {
        void operator()(GameRequestsParts* parts) const;
    };
    std::unique_ptr<GameRequestsParts, GameRequestsPartsDeleter> gameRequests_;
    std::unique_ptr<TZKMFormHallActions> hallActions_;
    // The games and their handlers go before the action host they apply through.
    TZKMFormGames games_{[this](qint32 roomid) { return roomGameType(roomid); }};

    // ---- Room tabs (CZKMFormRooms.cpp): pages 2 and up hold one room frame each.
public:
    // The frame of a room number: a full-screen contest window's room first
    // (tbindex unchanged), then the tabs (tbindex the page); null for none.
    TKXGoFrameInterface* get_RoomFrame(qint32 roomid, int& tbindex);
    // The Go play or watching room of a number on the tabs.
    TKXGoFrameInterface* get_GamePlayRoom(qint32 roomid);
    QList<TKXGoFrameInterface*> get_AllRoomFrame() const;
    // The room of the active page, or null.
    TKXGoFrameInterface* get_NowOpenRoomFrame() const;
    // -1 the hall, -2 the contest area, else the active room's number.
    qint32 get_NowPageRmNum() const;
    // A room's game from the hall's list (Go when the hall does not know it).
    qint32 get_RoomChessType(qint32 rmnum) const;
    TKXGoFrameInterface* get_RoomSchool(int& tbindex) const;
    TKXGoFrameInterface* get_RoomSchool_All(int& tbindex) const { return get_RoomSchool(tbindex); }
    TKXGoFrameInterface* get_RoomSchoolLookOn(int& tbindex) const;
    TKXGoFrameInterface* get_RoomVdLkOn();
    bool Is_HaveVoiceRm() const;
    bool can_OpenNewRoom_BeAcceptIvt() const;
    bool can_CrtPlayRoom() const { return true; }
    // Closes a room's tab (or full-screen window); ntsd: tell the server.
    void dotrs_CloseCurRoom(qint32 roomid, bool ntsd);
    void game_goStone(qint32 px, qint32 py, qint32 stcol, qint32 roomid);
    void game_goMark(qint32 px, qint32 py, qint32 roomid, QChar addmark);
    // Rooms the server opens for the user.
    void dotrs_CrtGameRoom(qint32 roomid);
    void dotrs_CrtGameRoom(qint32 roomid, qint32 gametype, const QString& user_room, const QString& user_challenger);
    void dotrs_CrtSchoolRoom(qint32 roomid, bool issound);
    void dotrs_GoCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& ownid);
    void dotrs_UserEnterRoom(qint32 roomid, const QString& usid);
    void dotrs_UserExitRoom(qint32 roomid, const QString& usid);
    // Rooms of the client alone, from menus and tool buttons.
    void dotrs_CrtRecoreViewRoom();
    void dotrs_CrtCChsRecoreViewRoom();
    void dotrs_CrtIChsRecoreViewRoom();
    void dotrs_CrtQPPcRm_GO();
    void dotrs_CrtQPPcRm_CC();
    void dotrs_CrtQPPcRm_IC();
    void dotrs_CrtQPPcRm_PD();
    void dotrs_CrtSGFMakerRoom();
    // What the room frames reach of the main window.
    TZKMFormRoomHost& roomHost();
    // The Go game receivers (CZKMFormGoGame.cpp) and the play rooms' host.
    TZKMFormGoGame& goGame();
    // The Chinese chess handler's host and play rooms' services (CZKMFormCChsGame.cpp).
    TZKMFormCChsGame& cchsGame();
    TZKMFormPlayRoomHost& playRoomHost();
    // The international chess handler's host and play rooms' services (CZKMFormIChsGame.cpp).
    TZKMFormIChsGame& ichsGame();
    // The international chess record lists' side (CZKMFormIChsRecords.cpp).
    TZKMFormIChsRecords& ichsRecords();
    // The school rooms' dispatch and host (CZKMFormSchool.cpp).
    TZKMFormSchool& school();
    // The rooms' voice players and the volume pop-up.
    TZKMFormVoice& voice();
    // The Go watching, rematch and review receivers (CZKMFormGoWatch.cpp).
    TZKMFormGoWatch& goWatch();
    // The Go contest games' receivers and the contest rooms' host (CZKMFormGoContest.cpp).
    TZKMFormGoContest& goContest();
    // The contest area of the contest tab; it lives as long as the window.
    TFmZKArea& zkArea();
    const TKXWebMsgUtil& webMsgUtil() const;
    // The lesson file the user picks in folder under filter, or empty: the
    // environment's chooser, else the desktop's open-file dialog above parent.
    QString chooseLessonFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
    // The draughts handler's host and the draughts rooms' services (CZKMFormPDGame.cpp).
    TZKMFormPDGame& pdGame();
    // The draughts record lists, study dialog and replay room (CZKMFormPDRecords.cpp).
    TZKMFormPDRecords& pdRecords();
    // The draughts contest rooms' host (CZKMFormPDContest.cpp).
    TZKMFormPDContest& pdContest();
    // The Chinese chess contest rooms' host (CZKMFormCChsContest.cpp).
    TZKMFormCChsContest& cchsContest();
    // The chess contest rooms' host (CZKMFormIChsContest.cpp).
    TZKMFormIChsContest& ichsContest();
    // The contest rooms' host of a game (draughts, Chinese chess); null for
    // another game.
    TZKMFormContestRooms* contestRooms(qint32 chessType);
    // The Go relay and broadcast rooms' host and opener (CZKMFormGoBroadcast.cpp).
    TZKMFormGoBroadcast& goBroadcast();
    TZKMFormCChsBroadcast& cchsBroadcast();
    // The Go record rooms, record list dialogs and uploads (CZKMFormGoRecords.cpp).
    TZKMFormGoRecords& goRecords();
    platform::Clock& clock() { return env_.clock; }
    TKXQueryBoxes& queryBoxes() { return *boxes_; }
    TKXGoSoundOutput* soundOutput() const { return env_.sound; }
    TZKMFormGnrlTarget& gnrlTarget() const { return *gnrlTarget_; }
    // A new tab (not activated) with the frame of the game's room type; an
    // open room's tab, moved last, when the room is open; null over the tab limit.
    TKXGoFrameInterface* crt_RoomTab(qint32 chessType, qint32 roomType, qint32 roomid, const QString& caption);
    // Makes the last tab the active page.
    void show_LastRoomTab();

private:
    TKXGoFrameInterface* get_RoomFrameOnPage(int page) const;
    TKXGoFrameInterface* roomOfType(qint32 roomType, int& tbindex) const;
    QString roomTabCaption(qint32 roomid, const char* kindKey) const;
    void free_RoomPage(int page);
    struct LocalRoom;
    void crt_LocalRoom(const LocalRoom& kind);
    // The rooms' window messages (2024, 2025, 2026, 2030); false for others.
    bool roomWindowMessage(quint32 msg, qintptr wparam, qintptr lparam);
    friend class TZKMFormRoomHost;
    friend class TZKMFormCChsGame;
    friend class TZKMFormSchool;
    friend class TZKMFormGoWatch;
    friend class TZKMFormPDGame;
    friend class TZKMFormContestRooms;
    std::unique_ptr<TZKMFormRoomHost> roomHost_;
    std::unique_ptr<TZKMFormSchool> school_;
    std::unique_ptr<TZKMFormVoice> voice_;
    std::unique_ptr<TZKMFormGoGame> goGame_;
    std::unique_ptr<TZKMFormPlayRoomHost> playRoomHost_;
    std::unique_ptr<TZKMFormCChsGame> cchsGame_;
    friend class TZKMFormIChsGame;
    friend class TZKMFormRewardRooms;
    std::unique_ptr<TZKMFormIChsGame> ichsGame_;
    std::unique_ptr<TZKMFormIChsRecords> ichsRecords_;
    std::unique_ptr<TZKMFormGoWatch> goWatch_;
    std::unique_ptr<TZKMFormPDGame> pdGame_;
    std::unique_ptr<TZKMFormPDRecords> pdRecords_;
    std::unique_ptr<TZKMFormPDContest> pdContest_;
    std::unique_ptr<TZKMFormCChsContest> cchsContest_;
    std::unique_ptr<TZKMFormIChsContest> ichsContest_;
    friend class TZKMFormGoBroadcast;
    friend class TZKMFormCChsBroadcast;
    friend class TZKMFormWebBroadcast;
    std::unique_ptr<TZKMFormGoBroadcast> goBroadcast_;
    std::unique_ptr<TZKMFormCChsBroadcast> cchsBroadcast_;
    std::unique_ptr<TZKMFormGoRecords> goRecords_;
    friend class TZKMFormGoContest;
    friend class TFmZKArea;
    struct GoContestDeleter {
        void operator()(TZKMFormGoContest* contest) const;
    };
    std::unique_ptr<TZKMFormGoContest, GoContestDeleter> goContest_;
    std::unique_ptr<TZKMFormEconomy> economy_;
    std::unique_ptr<TZKMFormBets> bets_;
    std::unique_ptr<TZKMFormRewardRooms> rewardRooms_;
    // Last, so that it goes first: nothing it owns outlives what it refers to.
    std::unique_ptr<TZKMFormMail> mail_;
    std::unique_ptr<TZKMFormGroups> groups_;
};

// The process's main window (set by the program entry).
TZKMForm* ZKMForm();
