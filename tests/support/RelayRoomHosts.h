#pragma once

// What a relay room test gives the room: a frame host with the language
// texts that records the message boxes, and query boxes that say yes.

#include "RoomFrameHostStub.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "platform/LanguageTexts.h"

#include <QObject>
#include <QStringList>

namespace roomtest {

class TextFrameHost final : public FrameHostStub {
public:
    explicit TextFrameHost(const platform::LanguageTexts& texts) : texts_(texts), webMsgs_(context()) {}
    const platform::LanguageTexts& langTexts() const override { return texts_; }
    const TKXWebMsgUtil& webMsgs() const override { return webMsgs_; }
    const TKXGoUserInfo* selfUser() const override { return nullptr; }
    const TKXGoUserInfo* get_UserInfo_InAll(const QString&) const override { return nullptr; }
    void Show_KXFMsgDlg(const QString& text) override { shown << text; }
    QString get_ErrorResultString(qint32 code) const override { return QString::number(code); }
    QObject* messageTarget() override { return &posted; }
    QStringList shown;
    QObject posted;

private:
    TKXWebMsgUtil::Context context() const {
        return TKXWebMsgUtil::Context{texts_, QStringLiteral("/"), [](const QString& s) { return s; },
                                      [](int) { return QString(); }};
    }
    const platform::LanguageTexts& texts_;
    TKXWebMsgUtil webMsgs_;
};

class AnsweringBoxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest& request) override {
        asked << request.text;
        return 1;
    }
    QStringList asked;
};

}  // namespace roomtest
