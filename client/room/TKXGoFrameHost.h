#pragma once

// What every room frame reaches of the main window: texts, the own user
// and the hall's users, icons, message boxes, the full-screen contest
// windows, user-information requests and the room-bet services. The main
// window implements it; tests give their own.

#include <QIcon>
#include <QString>

#include <functional>

class QObject;
class QWidget;
class TKXGmFullScrWnd;
class TKXGoUserInfo;
class TKXZKRmBetBsInfo;
class TKXZKRmBetClrInfo;
class TKXWebMsgUtil;

namespace platform {
class LanguageTexts;
}

// The room-bet strip beside a room's board: an overview of the room's bets
// with a bet button and a bet-information button.
class TKXRmBetOverview {
public:
    virtual ~TKXRmBetOverview() = default;
    virtual QWidget* widget() = 0;
    // Fills the strip from the room's bet state.
    virtual void ini_BetIf(qint32 chesstype, const TKXZKRmBetBsInfo& bsif) = 0;
    virtual void reSet_Size() = 0;
    virtual void bindButtons(std::function<void()> toBet, std::function<void()> betInfo) = 0;
    virtual void setToBetEnabled(bool enabled) = 0;
    virtual void setBetInfoEnabled(bool enabled) = 0;
};

class TKXGoFrameHost {
public:
    virtual ~TKXGoFrameHost() = default;

    virtual const platform::LanguageTexts& langTexts() const = 0;
    virtual const TKXWebMsgUtil& webMsgs() const = 0;
    // The logged-in user; null before the login.
    virtual const TKXGoUserInfo* selfUser() const = 0;
    // The hall's record of an online user (or the own user); null when the
    // hall does not list him.
    virtual const TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const = 0;
    // An icon of the main window's small image list; null for -1 or an index
    // outside it.
    virtual QIcon listIcon(qint32 index) const = 0;

    // The main window's modal message box.
    virtual void Show_KXFMsgDlg(const QString& text) = 0;
    // The full-screen contest window that shows a room, or null.
    virtual TKXGmFullScrWnd* get_GmFullScrDlg(qint32 rmid) const = 0;
    // The text of a refusal code.
    virtual QString get_ErrorResultString(qint32 code) const = 0;
    // Asks the server for a user's information.
    virtual void dotrs_ReqUserInfo(const QString& usid, bool isusid) = 0;
    // A user's level text for a game in brackets and his icon tag, as the
    // panes announce his diagrams; both empty for a user not found.
    virtual void doSet_UsWebScrLvAndIcImgUrl(const QString& usid, qint32 chstype, QString& usscrlv,
                                             QString& usimgstr) const = 0;
    // Where rooms post their window messages (2024 leave, 2030 close).
    virtual QObject* messageTarget() = 0;

    // ---- room bets
    // The server is asked for a room's full bet record.
    virtual void dSnd_NwBet_BsClrIf(qint32 rmid, qint32 opemark) = 0;
    // The bet dialog over a room's kept record.
    virtual void showDlg_RmBetIf(qint32 opemark, const TKXZKRmBetClrInfo& record) = 0;
    // Closes the bet dialog when it shows this room.
    virtual void closeDlg_RmBetIf(qint32 rmid) = 0;
    // One bet item of the own stock was used.
    virtual void dNet_StsUs_Bet(qint32 toolid) = 0;
    // The display name of an item, and "count name" for it; empty when the
    // catalogue does not know the item.
    virtual QString get_PropsName(qint32 toolid) const = 0;
    virtual QString get_PropsCountStr(const QString& name, qint64 count, bool ismoney) const = 0;
    // A new bet strip inside panel (owned by it); null while the economy
    // has none.
    virtual TKXRmBetOverview* crt_RmBetOvew(QWidget& panel) = 0;
    // The most a user may bet in one area (rule parameter bet_area_maxct).
    virtual QString bet_area_maxct() const = 0;
};
