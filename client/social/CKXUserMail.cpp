#include "CKXUserMail.h"

void TKXUsMailInfo::set_GroupSdUser() {
    const qsizetype sep = sdus_nk.indexOf(QChar(0x0001));
    if (sep < 0) {
        mail_grpsdus = sdus_nk;
        return;
    }
    const QString before = sdus_nk.left(sep);
    sdus_nk = sdus_nk.mid(sep + 1);
    mail_grpsdus = sdus_nk + QStringLiteral(" < ") + before + QStringLiteral(" >");
}
