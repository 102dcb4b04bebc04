#pragma once

// What the money dialogs need of the main window.

#include <QString>

class TKXGoUserInfo;

class TKXMoneyHost {
public:
    virtual ~TKXMoneyHost() = default;
    // The logged-in user with his balances; null before login.
    virtual const TKXGoUserInfo* selfUser() const = 0;
    // A user of the hall's online list, or null.
    virtual const TKXGoUserInfo* onlineUser(const QString& usid) const = 0;
    // The main window's information box.
    virtual void Show_KXFMsgDlg(const QString& showstr, qint32 showtm) = 0;
    // Transaction 2402; false when nothing was sent.
    virtual bool dts_ZKMny_AppSendMny(const QString& fmusid, const QString& tousid, qint32 whatmy,
                                      const QString& howmuch, bool isusid) = 0;
};
