/*
 * Drives the page inside a web pane: it loads the skeleton, appends HTML fragments and triggers
 * scrolling and font steps by clicking elements of the page. The popup menu leads to the same
 * methods. For room links, add_CmimHook() attaches a sink to one page element; its click makes
 * comeIntoRoomClicked() read the room number from another element and pass it to the callback.
 */
#include "CKXWebBSUtil.h"

#include <QMenu>

#include "client/model/CKXGoUtils.h"
#include "platform/LanguageTexts.h"

TDHTMLEvent::TDHTMLEvent() : state_(std::make_shared<State>()) {}

WebPane::ElementSink TDHTMLEvent::HookEventHandler(TNotifyEvent CallerHandler) {
    // The handler lives in the shared state, so replacing it also affects sinks handed out
    // earlier.
    state_->FElementEvent = std::move(CallerHandler);
    std::weak_ptr<State> weak = state_;
    return [this, weak] {
        // The lock must succeed before Invoke() is reached, because this may be gone when the page
        // fires.
        if (weak.lock()) Invoke();
    };
}

void TDHTMLEvent::Invoke() {
    // Works on a copy, so a handler that installs another one does not destroy itself while
    // running.
    const TNotifyEvent handler = state_->FElementEvent;
    if (!handler) return;
    try {
        handler(this);
    } catch (...) {
        // A failing handler never reaches the page.
    }
}

// This object becomes a child of the owner before the menu does, so a dying owner deletes it
// first, and the menu goes with it through menu_ and is not deleted twice.
TKXWebBSUtil::TKXWebBSUtil(QWidget* owner, WebPane* wbbs, const platform::LanguageTexts& lang,
                           ComeIntoRoom comeIntoRoom)
    : QObject(owner),
      WebBs_SShow_(wbbs),
      menu_(std::make_unique<QMenu>(owner)),
      comeIntoRoom_(std::move(comeIntoRoom)) {
    menu_->setObjectName(QStringLiteral("PopMenu_WBFontOpe"));
    const auto add = [this, &lang](const char* name, const char* key, void (TKXWebBSUtil::*slot)()) {
        QAction* a = menu_->addAction(lang.text(QLatin1String(key)));
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
    };
    add("MnWBFontOpe_IncSz", "MENU_INCFTSIZE", &TKXWebBSUtil::MnWbOpe_incWbFtSizeClick);
    menu_->addSeparator();
    add("MnWBFontOpe_DecSz", "MENU_DECFTSIZE", &TKXWebBSUtil::MnWbOpe_decWbFtSizeClick);
    menu_->addSeparator();
    add("MnWBFontOpe_DftSz", "MENU_DFTFTSIZE", &TKXWebBSUtil::MnWbOpe_dftWbFtSizeClick);
    menu_->addSeparator();
    add("MnWBFontOpe_ClrCnt", "MENU_CLRWBINFO", &TKXWebBSUtil::MnWbOpe_clrAllWBInfoClick);
    if (WebBs_SShow_) WebBs_SShow_->loadPage(TKXGoUtils::get_HtmlPageString());
}

TKXWebBSUtil::~TKXWebBSUtil() = default;

void TKXWebBSUtil::add_WebShowMsg(const QString& msg) {
    if (msg.isEmpty() || !WebBs_SShow_) return;
    // msg goes in as HTML, so plain text must be escaped by the caller. A failed insert skips the
    // scrolling.
    if (!WebBs_SShow_->insertAdjacentHTML_BeforeEnd(msg)) return;
    scroll_AutoToBottom();
}

void TKXWebBSUtil::clickElement(const char* id) {
    if (WebBs_SShow_ && WebBs_SShow_->hasDocument()) WebBs_SShow_->click(QLatin1String(id));
}

void TKXWebBSUtil::scroll_AutoToBottom() { clickElement("auto_scroll"); }
void TKXWebBSUtil::inc_WbFtSize() { clickElement("inc_ftsize"); }
void TKXWebBSUtil::dec_WbFtSize() { clickElement("dec_ftsize"); }
void TKXWebBSUtil::dft_WbFtSize() { clickElement("dft_ftsize"); }

void TKXWebBSUtil::scroll_AutoToTop() {
    if (WebBs_SShow_ && WebBs_SShow_->hasDocument()) WebBs_SShow_->scrollTo(0, 0);
}

void TKXWebBSUtil::reset_WebFont(bool isWebFontEqPrgFont, const QString& normFontFamily) {
    if (!WebBs_SShow_ || !WebBs_SShow_->hasDocument()) return;
    WebBs_SShow_->setBodyFontFamily(isWebFontEqPrgFont ? normFontFamily : QString());
}

void TKXWebBSUtil::clr_AllWBInfo() {
    if (!WebBs_SShow_) return;
    WebBs_SShow_->loadPage(TKXGoUtils::get_HtmlPageString());
}

void TKXWebBSUtil::add_CmimHook() {
    // Does nothing until the page holds the element, so call it once the skeleton is loaded.
    if (!WebBs_SShow_ || !WebBs_SShow_->hasElement(QStringLiteral("hd_cmrmevent"))) return;
    WebBs_SShow_->setOnclick(QStringLiteral("hd_cmrmevent"),
                             Hook_WBCmInRm.HookEventHandler([this](TDHTMLEvent*) { comeIntoRoomClicked(); }));
}

void TKXWebBSUtil::comeIntoRoomClicked() {
    if (!WebBs_SShow_) return;
    const auto value = WebBs_SShow_->value(QStringLiteral("hd_cmrm"));
    if (!value) return;
    bool ok = false;
    // Blanks around the number are accepted, so " 12 " enters room 12; empty or non-numeric text
    // is ignored.
    const int roomid = value->trimmed().toInt(&ok);
    if (ok && comeIntoRoom_) comeIntoRoom_(roomid);
}
