#include "PlayerLevelText.h"

#include "TKXGoUserInfo.h"

namespace platform::model {

QString levelNameOfText(qint32 chessType, const QString& level) {
    bool ok = false;
    const qint32 value = level.trimmed().toInt(&ok, 10);
    return ok ? TKXGoUserInfo::getUsLevelShow_InLstVw(value, chessType) : level;
}

QString nickWithLevel(const QString& nick, const QString& levelName) {
    if (levelName.trimmed().isEmpty()) return nick;
    return nick + QStringLiteral(" ( ") + levelName + QStringLiteral(" )");
}

QString nickWithLevelInFileName(const QString& nick, const QString& levelName) {
    if (levelName.trimmed().isEmpty()) return nick;
    return nick + u'(' + levelName + u')';
}

}  // namespace platform::model
