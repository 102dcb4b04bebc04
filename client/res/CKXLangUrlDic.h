#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The web addresses the client opens and the width of the login page, read
// once from the web-address list (where every "." of an address is stored as "-").
class TKXLangUrlDic {
public:
    // utf8List: the web-address list; an empty one gives empty addresses.
    explicit TKXLangUrlDic(const QByteArray& utf8List);

    QString NTURL_HOME, NTURL_HOMEQP, NTURL_USREG, NTURL_USFDPWD, NTURL_USBBS, NTURL_WBBOC, NTURL_WBADV, NTURL_WBHELP,
        NTURL_USUPSGN, NTURL_USBUYMNY, NTURL_USBUYDMD, NTURL_NTBCGO, NTURL_NTBCCC, NTURL_NTBCIC, NTURL_LGFMPG;
    qint32 lgsz_w = 0;

private:
    void ini_UrlValues(const QByteArray& utf8List);
};
