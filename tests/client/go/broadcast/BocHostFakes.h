/*
 * Answers a room's calls to its surroundings from plain members and keeps what it was asked in
 * string lists, so that a test can act and then compare the lists. BocHost borrows the board view
 * and the transaction handler from the test and holds its own query boxes. Replies such as
 * AnsweringBoxes::answer or FrameHost::self are read at the moment of the call, so a test sets
 * them before the action.
 */
#pragma once

// Stand-ins for what the relay and broadcast rooms reach of the main
// window: the frame host (language keys answer with their own name), query
// boxes that answer at once, and the broadcast rooms' host, which logs.

#include "GoViewTestSupport.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "ControlsTestSupport.h"
#include "client/controls/TKXUiContext.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/go/CKXGoSGFInfo.h"
#include "client/go/broadcast/TKXGoBocRoomHost.h"
#include "tests/support/RoomFrameHostStub.h"
#include "platform/LanguageTexts.h"

#include <QObject>
#include <QStringList>

namespace bocroom {

using goview::BoardView;

class FrameHost final : public ::roomtest::FrameHostStub {
public:
    // texts is declared above webMsgs_ and so is already built when the Context receives it; keep
    // that order.
    FrameHost()
        : webMsgs_(TKXWebMsgUtil::Context{texts, QStringLiteral("/"), [](const QString& s) { return s; },
                                          [](int) { return QString(); }}) {}
    const platform::LanguageTexts& langTexts() const override { return texts; }
    const TKXWebMsgUtil& webMsgs() const override { return webMsgs_; }
    const TKXGoUserInfo* selfUser() const override { return self; }
    const TKXGoUserInfo* get_UserInfo_InAll(const QString&) const override { return nullptr; }
    void Show_KXFMsgDlg(const QString& text) override { shown << text; }
    QString get_ErrorResultString(qint32 code) const override { return QString::number(code); }
    QObject* messageTarget() override { return &posted; }

    // Language keys answer with their own name, so that the notices show which.
    class KeyTexts final : public platform::LanguageTexts {
    public:
        // One key answers with a template, so that a caller's arg() has a place to fill: arg("x")
        // gives "no x%".
        QString text(const QString& key) const override { return key == "ERR_USNKNOEXT" ? "no %1%" : key; }
    };
    KeyTexts texts;
    const TKXGoUserInfo* self = nullptr;
    QStringList shown;
    QObject posted;

private:
    TKXWebMsgUtil webMsgs_;
};

class AnsweringBoxes final : public TKXQueryBoxes {
public:
    // Returns without waiting for a user, so the code under test runs straight on with the preset
    // answer.
    int ask(const TKXQueryRequest& request) override {
        asked << request.text;
        return answer;
    }
    QStringList asked;
    int answer = 1;
};

class BocHost final : public TKXGoBocRoomHost {
public:
    // Both arguments are kept as references and must outlive the host.
    BocHost(BoardView& view, TKXGoTrsBean& handler) : view_(view), handler_(handler) {}
    TKXGoResourceMIX& resourceMix() override { return view_.mix; }
    TKXGoSoundOutput& soundOutput() override { return view_.sound; }
    TKXQueryBoxes& queryBoxes() override { return boxes; }
    TKXGoTrsBean& goTrsBean() override { return handler_; }
    QString selfNick() const override { return QStringLiteral("Oper"); }
    void show_WaitNotice(const QString& text) override {
        // Empty texts are dropped, so waits lists just the notices with words in them.
        if (!text.isEmpty()) waits << text;
    }
    void leave_FullScreen() override { log << "leave_FullScreen"; }
    void update_FormCaption() override { log << "update_FormCaption"; }
    void toShowStudyDlg_Go(const QString& sgf, qint32 roomid, bool cansenddgm) override {
        // The game text is joined on after the arg() calls, so a percent sign in it is not taken
        // for a placeholder. The flag prints as 1 or 0.
        log << QStringLiteral("study %1 %2 ").arg(roomid).arg(cansenddgm) + sgf;
    }
    void toShowRelayStudy_Go(const QString& sgf, qint32 roomid) override {
        log << QStringLiteral("relay study %1 ").arg(roomid) + sgf;
    }
    const TKXUiContext& uiContext() const override { return ui_; }
    void save_Sgf(const TKXGoSGFInfo& record) override { saved.push_back(record.create_SgfString()); }
    void dts_NtMngRevkBCRM(qint32 vrmid, qint32 bcrmid) override {
        log << QStringLiteral("revoke %1 %2").arg(vrmid).arg(bcrmid);
    }
    QStringList waits, log, saved;
    AnsweringBoxes boxes;

private:
    // Must stay above ui_, whose initializer reads view_.lang.
    BoardView& view_;
    TKXGoTrsBean& handler_;
    // The skinned buttons need the skin's pictures.
    TKXUiContext ui_ = controlstest::makeContext(view_.lang);
};

}  // namespace bocroom
