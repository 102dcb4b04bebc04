#include "TZKCtRgsAtIfDic.h"

#include "client/model/ModelValues.h"
#include "client/model/GameTypes.h"

#include <array>

TZKCtRgsAtIfDic::TZKCtRgsAtIfDic(const QStringList& lines) {
    const platform::model::KeyValueTextList list(lines);
    const auto value = [&list](const char* key) { return list.value(QLatin1String(key)).value_or(QString()); };
    CTRGAT_NOTE = value("CTRGAT_NOTE");
    CTRGAT_NAME = value("CTRGAT_NAME");
    CTRGAT_PHONE = value("CTRGAT_PHONE");
    CTRGAT_CDID = value("CTRGAT_CDID");
    CTRGAT_SCLEV = value("CTRGAT_SCLEV");
    CTRGAT_SPSTR = value("CTRGAT_SPSTR");
    const std::array<std::pair<const char*, QStringList*>, 5> games{{{"CTS_GO_", &CTS_CT_GO},
                                                                     {"CTS_CC_", &CTS_CT_CC},
                                                                     {"CTS_IC_", &CTS_CT_IC},
                                                                     {"CTS_PD_", &CTS_CT_PD},
                                                                     {"CTS_WZQ_", &CTS_CT_WZQ}}};
    for (const auto& [prefix, levels] : games) {
        const QString stem = QLatin1String(prefix);
        const qint32 count = list.intValue(stem + QStringLiteral("COUNT"), 0);
        if (count <= 0 || count > kMaxLevels) continue;
        for (qint32 n = 1; n <= count; ++n) *levels << list.value(stem + QString::number(n)).value_or(QString());
    }
}

const QStringList* TZKCtRgsAtIfDic::levels(qint32 chstp) const {
    switch (chstp) {
    case kChessTypeGo: return &CTS_CT_GO;
    case kChessTypeCChess: return &CTS_CT_CC;
    case kChessTypeIChess: return &CTS_CT_IC;
    case kChessTypeDraughts: return &CTS_CT_PD;
    case kChessTypeGomoku: return &CTS_CT_WZQ;
    default: return nullptr;
    }
}
