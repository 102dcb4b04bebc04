#pragma once

// A recording stand-in for the receivers of chat lines.

#include "ChatMessages.h"

#include <QStringList>

namespace chattest {

class RecordingChat final : public TKXChatTarget {
public:
    void dotrs_ShowChatMsg(qint32 roomid, const QString& userid, const QString& msg) override {
        calls << QStringLiteral("text %1 %2 %3").arg(roomid).arg(userid, msg);
    }
    void dotrs_ShowChatMsg(qint32 roomid, const QString& userid, qint32 msgid) override {
        calls << QStringLiteral("phrase %1 %2 %3").arg(roomid).arg(userid).arg(msgid);
    }
    QStringList calls;
};

}  // namespace chattest
