#include "TZKCtRgsAtIfDic.h"

#include "client/model/ModelValues.h"
#include "client/model/GameTypes.h"

TZKCtRgsAtIfDic::TZKCtRgsAtIfDic(const QStringList& lines) {
    const platform::model::KeyValueTextList list(lines);
    const auto value = [&list](const char* key) { return list.value(QLatin1String(key)).value_or(QString()); };
    CTRGAT_NOTE = value("CTRGAT_NOTE");
    CTRGAT_NAME = value("CTRGAT_NAME");
    CTRGAT_PHONE = value("CTRGAT_PHONE");
    CTRGAT_CDID = value("CTRGAT_CDID");
    CTRGAT_SCLEV = value("CTRGAT_SCLEV");
    CTRGAT_SPSTR = value("CTRGAT_SPSTR");
    for (size_t game = 0; game < kContestGameRows.size(); ++game) {
        QStringList* levels = &CTS_CT[game];
        const QString stem = QLatin1String(kContestGameRows[game].attachmentLevels);
        const qint32 count = list.intValue(stem + QStringLiteral("COUNT"), 0);
        if (count <= 0 || count > kMaxLevels) continue;
        for (qint32 n = 1; n <= count; ++n) *levels << list.value(stem + QString::number(n)).value_or(QString());
    }
}

const QStringList* TZKCtRgsAtIfDic::levels(qint32 chstp) const {
    return is_ValidChessType(chstp) ? &CTS_CT[size_t(chstp)] : nullptr;
}
