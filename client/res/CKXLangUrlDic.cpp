/*
 * Fills the address members and the login page width from one key/value list, all during
 * construction. The list text is split into lines, looked up by key, and each address is rewritten
 * before it is stored.
 */
#include "CKXLangUrlDic.h"

#include "client/model/ModelValues.h"
#include "TextListLines.h"

#include <utility>

TKXLangUrlDic::TKXLangUrlDic(const QByteArray& utf8List) { ini_UrlValues(utf8List); }

void TKXLangUrlDic::ini_UrlValues(const QByteArray& utf8List) {
    const platform::model::KeyValueTextList list(textListLines(utf8List));
    const std::pair<const char*, QString*> fields[] = {
        {"NTURL_HOME", &NTURL_HOME},         {"NTURL_HOMEQP", &NTURL_HOMEQP},     {"NTURL_USREG", &NTURL_USREG},
        {"NTURL_USFDPWD", &NTURL_USFDPWD},   {"NTURL_USBBS", &NTURL_USBBS},       {"NTURL_WBBOC", &NTURL_WBBOC},
        {"NTURL_WBADV", &NTURL_WBADV},       {"NTURL_WBHELP", &NTURL_WBHELP},     {"NTURL_USUPSGN", &NTURL_USUPSGN},
        {"NTURL_USBUYMNY", &NTURL_USBUYMNY}, {"NTURL_USBUYDMD", &NTURL_USBUYDMD}, {"NTURL_NTBCGO", &NTURL_NTBCGO},
        {"NTURL_NTBCCC", &NTURL_NTBCCC},     {"NTURL_NTBCIC", &NTURL_NTBCIC},     {"NTURL_LGFMPG", &NTURL_LGFMPG},
    };
    // A missing key leaves an empty string. Every hyphen becomes a dot, so "a-b-c" is stored as
    // "a.b.c".
    for (const auto& [key, field] : fields)
        *field = list.value(QLatin1String(key)).value_or(QString()).replace(u'-', u'.');
    lgsz_w = list.intValue(QStringLiteral("PGSZ_W_LGFMPG"), 0);
}
