#pragma once

#include "client/model/GameTypes.h"

#include <QImage>
#include <QString>
#include <QtGlobal>

#include <array>

// What the login frame and the server list dialog ask of the main window and
// of its general handler. The operations carry the names they have there, so
// the main window implements this interface and forwards the general
// handler's sender to its handler.
class TFrameLoginHost {
public:
    virtual ~TFrameLoginHost() = default;

    // ---- main window ----
    // Connects to the server with that id on its first route and runs the login.
    virtual void optLogin_Rdy(const QString& servid) = 0;
    // Asks the server in use to move the user to the server with that id.
    virtual void dts_DSnd_TrsSvKey(const QString& servid) = 0;
    // The main window's message box (OK only, closing itself after 20 seconds).
    virtual void Show_KXFMsgDlg(const QString& showstr) = 0;

    // ---- general handler ----
    // Sends the first-login profile; idfrm and idoristr are not sent.
    // uslevels: one value per game type, in game order.
    virtual void dSnd_Grl_SpUsRgsIf(const QString& idfrm, const QString& idoristr, const QString& usnick, qint32 ussex,
                                    const QString& usfaceid, qint32 usarea,
                                    const std::array<qint32, kChessTypeCount>& uslevels) = 0;

    // ---- what the main window holds ----
    // A picture of the room image list; null outside the list.
    virtual QImage hallRoomIcon(int index) const = 0;
    // The resource object's face picture; null when it has none.
    virtual QImage facePicture(const QString& faceid) const = 0;
    // Shows the face picker modally: the chosen face id, empty when cancelled.
    virtual QString chooseFace() = 0;
    // Users in the hall's online user list.
    virtual qint32 hallOnlineUserCount() const = 0;
};
