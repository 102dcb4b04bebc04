#pragma once

// The main window as the international chess handler and its play rooms
// reach it: the room tabs, the user's flags, the hall, the invitation, game
// kind and conditions dialogs, and the chess services of the play rooms.

#include "client/ichess/CDialogPawnChange.h"
#include "client/ichess/CDlgIChsQPStudy.h"
#include "client/ichess/room/CFrameICHSPlayRoom.h"
#include "client/protocol/IChsTargets.h"

#include <QPointer>

#include <memory>

class TZKMForm;
class TZKMFormIChsBroadcast;
class TKXGoFrameInterface;

class TZKMFormIChsGame final : public TKXIChsHandlerHost,
                               public TKXIChsRoomServices,
                               public ichess::TDlgIChsQPStudyHost {
public:
    explicit TZKMFormIChsGame(TZKMForm& form);
    ~TZKMFormIChsGame() override;

    // The international chess play room of a number on the tabs, or null.
    TFrameICHSPlayRoom* get_IChsPlayRoom(qint32 roomid) const;
    // The name a record is saved under (PGN or the own format), chosen in the
    // records folder; an existing file only when the user agrees to replace
    // it. Empty when cancelled.
    QString chooseRecordSaveName(const QString& proposedName);
    // The relay room's host and the handler's opener of relay and broadcast
    // rooms (CZKMFormIChsBroadcast.cpp).
    TZKMFormIChsBroadcast& broadcast();
    // Shows the room tab made last; makes a chess room tab (not yet shown).
    void show_LastRoomTab();
    TKXGoFrameInterface* crt_RoomTab(qint32 roomType, qint32 roomid, const QString& caption);

    // ---- TKXIChsHandlerHost
    void afterMessage(std::function<void()> step) override;
    int tabCount() const override;
    TKXIChsPlayRoomTarget* playRoomOnTab(int index) const override;
    ichess::TFmICZKCntGmRmTarget* contestRoomOnTab(int index) const override;
    TKXIChsPlayRoomTarget* get_RoomFrame(qint32 roomid) const override;
    TKXChsRoomTarget* get_ChsRoom(qint32 roomid) const override;
    TKXIChsPlayRoomTarget* openPlayRoom(qint32 roomid) override;
    bool can_OpenNewRoom() override;
    void dts_SndExtRmMsg(qint32 roomid) override;
    TKXIChsSclLkOnTarget* get_IChsSclLkOnRoom(qint32 roomid) const override;
    TKXIChsSclLkOnTarget* crt_IChsSclLkOnRoomTab(qint32 roomid) override;
    TKXIChsSclRoomTarget* get_IChsSclRoom(qint32 roomid) const override;
    TKXIChsSclRoomTarget* crt_IChsSclRoomTab(qint32 roomid) override;
    QString localUserId() const override;
    bool isMainWindowVisible() const override;
    bool& USIs_GmApping() override;
    bool& USIs_GmRsting() override;
    bool UsIs_GmPlying() const override;
    bool invitationsOn() const override;
    qint32 get_RandomInt(qint32 range) override;
    bool user_IsInPS(const QString& usid) const override;
    const TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const override;
    void add_HallInfo(const QString& html, bool isbr) override;
    void auto_AppGmStop() override;
    void auto_AppGmContinue() override;
    void dts_NmGmRdyOrCnl(qint32 chstype, bool isrdy, bool iscnl) override;
    void do_CnlDBScrCnt_IC() override;
    void do_SendUsCmd(const QString& userid, const QString& cmd) override;
    void do_ReceiveUsCmd(const QString& userid, const QString& cmd) override;
    void Show_KXFMsgDlg(const QString& text) override;
    QString get_ShowChatMsg_New(const QString& userid, const QString& msg, qint32 chesstype) const override;
    int showInvitation(const QString& userid, const QString& text) override;
    qint32 chooseGameKind(const QString& nick, qint32 score) override;
    int showConsultDlg(bool firstShow, const ichess::TKXIChsGameRuleInfo* rule, qint32 gametype,
                       const TKXGoUserInfo* first, const TKXGoUserInfo* second, const TKXGoUserInfo* other,
                       ichess::TKXIChsGameRuleInfo& outRule) override;
    int askQuestion(const QString& caption, const QString& text) override;

    // ---- TKXIChsRoomServices
    const TKXGoResourceMIX& resourceMix() override;
    ichess::TKXICBoardServices boardServices() override;
    TKXGONETTransActionRoot& trsRoot() override;
    TKXIChsTrsBean& handler() override;
    QString recordFolder() const override;
    QString recordPlace() const override;
    bool secondCuesSilenced() const override;
    qint32 choose_GameKind(const TKXGoUserInfo& challenger) override;
    bool ruleNotesInBox() const override;
    void set_RuleNotesInBox(bool inbox) override;
    void toShowStudyDlg_IC(const ichess::TKXICQiPu& record, qint32 roomid, bool cansend, qint32 qpnum,
                           qint32 jumpstidx) override;
    // The study window on a record at a move index (at its end for a negative index).
    void toShowStudyDlgAt_IC(const ichess::TKXICQiPu& record, qint32 roomid, qint32 jumpstidx, bool cansend);
    void toShowStudyDlgDgm_IC(const TKXOrvanSmcDgm& dgm, qint32 roomid, bool cansend) override;
    ichess::TDlgIChsQPStudy* studyWindowOf(qint32 roomid, qint32 qpnum) override;
    // The study window while it belongs to the room, else none.
    ichess::TDlgIChsQPStudy* studyWindowOn(qint32 roomid) const {
        return studyRoom_ == roomid ? study_.data() : nullptr;
    }
    ichess::TDlgIChsQPStudy* openStudyWindow() const { return study_.data(); }
    void doFree_Study();
    // A record text in the study window, which gives owner back when it
    // closes; false (with a box) when the text is no record.
    bool toShowStudyDlgOwned_IC(const QString& qpinfo, QWidget& owner);

    // ---- TDlgIChsQPStudyHost
    void dts_SdSmcDgm(qint32 roomid, const TKXOrvanSmcDgm& dgm) override;
    void dSnd_HGpSmcDgm(qint32 todest, const TKXOrvanSmcDgm& dgm) override;
    qint32 user_orgid() const override;

private:
    // The study window, made on first use, on a room.
    ichess::TDlgIChsQPStudy& studyWindow(qint32 roomid, bool cansend);

    TZKMForm& form_;
    std::unique_ptr<ichess::TKXICPromotionDialogAsker> promotion_;
    std::unique_ptr<TKXGoSoundOutput> ownSound_;
    std::unique_ptr<TZKMFormIChsBroadcast> broadcast_;
    QPointer<ichess::TDlgIChsQPStudy> study_;
    qint32 studyRoom_ = 0;
    qint32 studyNum_ = 0;
};

// The play room of the room table (game 2, room type 2; it turns into a
// watching room and back by itself).
std::unique_ptr<TKXGoFrameInterface> makeIChsPlayRoom(TZKMForm& form);
