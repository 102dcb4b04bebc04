#pragma once

#include <QPoint>
#include <QString>

class QWidget;
class TKXOrvanSmcDgm;

// What the hall's chat and web panes need of the main window. The main
// window implements it and hands it to the frame with set_ChatHost.
class THallChatHost {
public:
    virtual ~THallChatHost() = default;

    // TKXWordShield.Is_InWordShield.
    virtual bool isInWordShield(const QString& text) const = 0;
    // The civility tip shown instead of a filtered text (HTML of the client).
    virtual QString get_SysTipsWordCivility() const = 0;
    virtual void dotrs_SendChatTxtMsg(qint32 rmid, const QString& sdmsg) = 0;
    // Sets the phrase room (preMsg_SetRmNum) and opens the phrase menu at pos.
    virtual void showPreChatMsgMenu(qint32 rmid, const QPoint& pos) = 0;
    // The face picker at the button; the picked face's id, empty when cancelled.
    virtual QString pickChatFace(QWidget* at) = 0;
    // The normal font's family when the web panes follow the program font,
    // else empty.
    virtual QString webFontFamily() const = 0;
    // The hall broadcast address (NTURL_WBBOC).
    virtual QString getNtAddr_HallBoc() const = 0;
    // The web-jump dialog that logs the user in on the site and jumps.
    virtual void doNet_LogAndJump(const QString& url) = 0;
    // The service's home page in the browser.
    virtual void doNet_ZKHomeQPNetPage() = 0;
    // The user menu for USID_SHOW at the cursor.
    virtual void showHallUserMenu(const QString& userid) = 0;
    // The contest area's detail of a user-created contest.
    virtual void showCsmContest(const QString& cntid) = 0;
    // The contest area's notices (HTML) of the own active user-created
    // contests: those the user registered in, then those he holds.
    virtual QStringList get_AllSelfPlgNtInfo() const = 0;

    // ---- board diagrams posted in the hall
    // Opens dgm in the study dialog of game type chstp (0 to 3) for the hall
    // chat (room -1), allowed to send diagrams.
    virtual void toShowStudyDlg(qint32 chstp, const TKXOrvanSmcDgm& dgm) = 0;
};
