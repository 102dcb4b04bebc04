#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "WebPane.h"

class QMenu;
class QAction;
namespace platform {
class LanguageTexts;
}

// Forwards an event of a page element to a handler of the program. The sink
// handed to the page refers to the object weakly, so a page that outlives it
// calls nothing.
class TDHTMLEvent {
public:
    using TNotifyEvent = std::function<void(TDHTMLEvent* sender)>;

    TDHTMLEvent();
    // Stores the handler (the last one wins) and returns the sink to assign
    // to an element's onclick.
    WebPane::ElementSink HookEventHandler(TNotifyEvent CallerHandler);
    // Runs the handler; anything it throws is dropped.
    void Invoke();

private:
    struct State {
        TNotifyEvent FElementEvent;
    };
    std::shared_ptr<State> state_;
};

// Wraps the web pane of a form or frame: the page skeleton, appended
// fragments, font steps, the popup menu and the come-into-room link.
class TKXWebBSUtil : public QObject {
    Q_OBJECT
public:
    using ComeIntoRoom = std::function<void(int roomid)>;

    // wbbs belongs to the owner; comeIntoRoom asks the main window to enter a room.
    TKXWebBSUtil(QWidget* owner, WebPane* wbbs, const platform::LanguageTexts& lang, ComeIntoRoom comeIntoRoom);
    ~TKXWebBSUtil() override;

    void add_WebShowMsg(const QString& msg);
    void scroll_AutoToBottom();
    void scroll_AutoToTop();
    void inc_WbFtSize();
    void dec_WbFtSize();
    void dft_WbFtSize();
    // isWebFontEqPrgFont: the user's setting; normFontFamily: the program's normal font.
    void reset_WebFont(bool isWebFontEqPrgFont, const QString& normFontFamily);
    void clr_AllWBInfo();
    void add_CmimHook();

    void MnWbOpe_incWbFtSizeClick() { inc_WbFtSize(); }
    void MnWbOpe_decWbFtSizeClick() { dec_WbFtSize(); }
    void MnWbOpe_dftWbFtSizeClick() { dft_WbFtSize(); }
    void MnWbOpe_clrAllWBInfoClick() { clr_AllWBInfo(); }

    QMenu* PopMenu_WBFontOpe() const { return menu_.get(); }
    WebPane* WebBs_SShow() const { return WebBs_SShow_; }

private:
    void clickElement(const char* id);
    void comeIntoRoomClicked();

    QPointer<WebPane> WebBs_SShow_;
    std::unique_ptr<QMenu> menu_;
    TDHTMLEvent Hook_WBCmInRm;
    ComeIntoRoom comeIntoRoom_;
};
