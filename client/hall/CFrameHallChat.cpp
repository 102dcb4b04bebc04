// The hall's web panes: the hall chat, the group chat, the contest top
// information and the broadcast page, with the chat inputs below them.

#include "CFrameHall.h"
#include "THallChatHost.h"
#include "THallHost.h"
#include "TKXChatLines.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"
#include "client/controls/KXColor.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "platform/TextSafety.h"

#include <QBoxLayout>
#include <QCursor>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

namespace {

// Builds the web panes and chat boxes of the hall and moves text between them, the page scripts
// and the chat host. ini_ChatPanes creates the widgets once; after that each finished page load
// runs a handler that puts the font and click hooks on the new document, because hooks belong to
// the elements of one load. A hook reads its argument from a hidden input of the page and passes
// it to the host. Typed text leaves through sendChatText, and finished HTML arrives through
// add_HallInfo or zkgrp_Web_RecChatMsg. chatHost_ may still be null, so the code tests it at the
// time of use.
constexpr int kMaxFontPx = 20;
constexpr int kMinFontPx = 10;
constexpr int kDefaultFontPx = 12;
constexpr int kGrpBlinkTicks = 10;
// Negative numbers stand in for a room id, so they cannot collide with a room jump, which needs a
// number above 0. sendChatText also picks the pane for its tip by this value.
constexpr qint32 kHallChatRoom = -1;
constexpr qint32 kGroupChatRoom = -2;
constexpr qint64 kMaxLocalPageBytes = 1 << 20;
const QString kFaceMarker = QStringLiteral("///");
constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kBlack = 0;

// The page's own scroll and font-size scripts, as native handlers.
void registerPageScripts(WebPane* pane) {
    pane->registerHandler(QStringLiteral("to_scroll"), [pane](const QStringList&) { pane->scrollToEnd(); });
    pane->registerHandler(QStringLiteral("incFontSz"), [pane](const QStringList&) {
        if (pane->bodyFontPixelSize() <= kMaxFontPx) pane->setBodyFontPixelSize(pane->bodyFontPixelSize() + 1);
    });
    pane->registerHandler(QStringLiteral("decFontSz"), [pane](const QStringList&) {
        if (pane->bodyFontPixelSize() >= kMinFontPx) pane->setBodyFontPixelSize(pane->bodyFontPixelSize() - 1);
    });
    pane->registerHandler(QStringLiteral("dftFontSz"),
                          [pane](const QStringList&) { pane->setBodyFontPixelSize(kDefaultFontPx); });
}

// The page owns the pane through the Qt parent chain. The script handlers are registered here,
// before a caller can load a page that uses them.
WebPane* newPane(QWidget* page, const char* name) {
    auto* pane = new WebPane(page);
    pane->setObjectName(QLatin1String(name));
    registerPageScripts(pane);
    return pane;
}

// Called twice for a chat page, first for the pane and then for the input row, so it must hand
// back the layout made the first time: Qt does not let a widget take a second one. A page must
// therefore come with no layout or with a QVBoxLayout.
QVBoxLayout* pageLayout(QWidget* page) {
    if (auto* existing = qobject_cast<QVBoxLayout*>(page->layout())) return existing;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    return layout;
}

// The value of a hidden input, empty when the element is missing.
QString hiddenValue(const WebPane* pane, const char* id) {
    return pane ? pane->value(QLatin1String(id)).value_or(QString()) : QString();
}

// Ties a page element's click to a C++ handler. The element is looked up in the current document,
// so this has to run again after each load; a page without the element leaves the event untouched.
// Unlike hiddenValue it needs a non-null pane.
void hook(WebPane* pane, const char* id, TDHTMLEvent& event, std::function<void()> handler) {
    if (!pane->hasElement(QLatin1String(id))) return;
    pane->setOnclick(QLatin1String(id),
                     event.HookEventHandler([handler = std::move(handler)](TDHTMLEvent*) { handler(); }));
}

// Only web addresses are opened; anything else (script, files) is refused.
bool isWebAddress(const QString& address) {
    // QUrl gives the scheme in lower case, so a scheme typed in capitals passes too. Text without
    // a scheme, or with a scheme but no host, is refused.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

}  // namespace

// Runs once, after the form has made the tab pages, their buttons, Timer_GrpAtten and Img_OrgTxt,
// all of which are used here without a test. Pages 0, 2 and 4 of TbSht_HallIf are indexed
// directly, so the list must hold at least five. A second call would double the connections.
void TFrameHall::ini_ChatPanes() {
    // Fills the member pointers through the reference parameters. It must follow the pane's own
    // addWidget, or the row would sit above the pane. The edit alone has a stretch factor, so it
    // takes the spare width. Sending on Enter comes from the event filter, not from a signal.
    const auto inputRow = [this](QWidget* page, QLineEdit*& edit, const char* editName, TKXImgGdiBitBtn*& pre,
                                 const char* preName, TKXImgGdiBitBtn*& imgs, const char* imgsName) {
        auto* row = new QHBoxLayout;
        edit = new QLineEdit(page);
        edit->setObjectName(QLatin1String(editName));
        edit->installEventFilter(this);
        pre = newButton(page, preName, "CAP_PRECHATMSG");
        imgs = newButton(page, imgsName, "CAP_CHATFACES");
        row->addWidget(edit, 1);
        row->addWidget(pre);
        row->addWidget(imgs);
        pageLayout(page)->addLayout(row);
    };

    WBsw_HallInfo = newPane(TbSht_HallIf[0], "WBsw_HallInfo");
    pageLayout(TbSht_HallIf[0])->addWidget(WBsw_HallInfo, 1);
    inputRow(TbSht_HallIf[0], Edit_Chat, "Edit_Chat", Btn_PreChatMsg, "Btn_PreChatMsg", Btn_ChatImgs, "Btn_ChatImgs");
    connect(WBsw_HallInfo, &WebPane::documentComplete, this, [this] { WBsw_HallInfoDocumentComplete(); });
    connect(Btn_PreChatMsg, &TKXImgGdiBitBtn::OnClick, this, [this] { Btn_PreChatMsgClick(); });
    connect(Btn_ChatImgs, &TKXImgGdiBitBtn::OnClick, this, [this] { Btn_ChatImgsClick(); });

    WBSw_GrpChatInfo = newPane(TbSht_HallIf[2], "WBSw_GrpChatInfo");
    pageLayout(TbSht_HallIf[2])->addWidget(WBSw_GrpChatInfo, 1);
    inputRow(TbSht_HallIf[2], Edit_Chat_Grp, "Edit_Chat_Grp", Btn_PreChatMsg_Grp, "Btn_PreChatMsg_Grp",
             Btn_ChatImgs_Grp, "Btn_ChatImgs_Grp");
    // Both chat boxes take the big font; the phrase buttons are dark.
    KXFont bold = ctx_.fonts.SFT_NORM;
    // Works on a copy, so the shared normal font in ctx_ keeps its weight.
    bold.font.setBold(true);
    for (QLineEdit* edit : {Edit_Chat, Edit_Chat_Grp}) edit->setFont(ctx_.fonts.SFT_BIG.font);
    for (TKXImgGdiBitBtn* btn : {Btn_PreChatMsg, Btn_PreChatMsg_Grp})
        TKXGoDrawUtil::set_GdiBtnSkin_Dark(btn, ctx_.pictures, bold, false);
    connect(Btn_PreChatMsg_Grp, &TKXImgGdiBitBtn::OnClick, this, [this] { Btn_PreChatMsg_GrpClick(); });
    connect(Btn_ChatImgs_Grp, &TKXImgGdiBitBtn::OnClick, this, [this] { Btn_ChatImgs_GrpClick(); });
    SWebBws_GrpInfo = std::make_unique<TKXWebBSUtil>(this, WBSw_GrpChatInfo, ctx_.lang,
                                                     [this](int rmid) { host_.dotrs_AppComInRoom(rmid); });
    connect(WBSw_GrpChatInfo, &WebPane::documentComplete, this, [this] {
        // The host is tested when the load completes, not when the connection is made, since
        // set_ChatHost may be called in between.
        if (chatHost_) WBSw_GrpChatInfo->setBodyFontFamily(chatHost_->webFontFamily());
        // A name or a diagram clicked in the group pane goes to the group page.
        hook(WBSw_GrpChatInfo, "hd_event", Hook_GrpUser, [this] {
            // The id is read at the moment of the click, as the hidden input holds whatever was
            // clicked last. An empty id or an unset group hook drops the click.
            const QString usid = hiddenValue(WBSw_GrpChatInfo, "hd_pmt");
            if (grpPaneUser_ && !usid.isEmpty()) grpPaneUser_(usid);
        });
        hook(WBSw_GrpChatInfo, "hd_scdgevent", Hook_GrpScmDgm, [this] {
            const QString dgmid = hiddenValue(WBSw_GrpChatInfo, "hd_scdgmpt");
            if (grpPaneDiagram_ && !dgmid.isEmpty()) grpPaneDiagram_(dgmid);
        });
        SWebBws_GrpInfo->add_CmimHook();
    });

    WBSw_ZKCntTopInfo = newPane(TbSht_HallIf[4], "WBSw_ZKCntTopInfo");
    pageLayout(TbSht_HallIf[4])->addWidget(WBSw_ZKCntTopInfo, 1);
    SWebBws_ZKCntTopInfo = std::make_unique<TKXWebBSUtil>(this, WBSw_ZKCntTopInfo, ctx_.lang,
                                                          [this](int rmid) { host_.dotrs_AppComInRoom(rmid); });
    connect(WBSw_ZKCntTopInfo, &WebPane::documentComplete, this, [this] {
        if (chatHost_) WBSw_ZKCntTopInfo->setBodyFontFamily(chatHost_->webFontFamily());
    });

    WBS_HallBoc = newPane(TbSht_WBSBoc, "WBS_HallBoc");
    pageLayout(TbSht_WBSBoc)->addWidget(WBS_HallBoc, 1);
    connect(WBS_HallBoc, &WebPane::documentComplete, this, [this] { WBS_HallBocDocumentComplete(); });

    for (WebPane* pane : {WBsw_HallInfo, WBSw_GrpChatInfo, WBSw_ZKCntTopInfo, WBS_HallBoc}) {
        // In a scroll area the mouse events go to the viewport, while key events go to the widget
        // that has the focus. The filter sits on both so that eventFilter sees the right clicks as
        // well as F5.
        pane->installEventFilter(this);
        pane->viewport()->installEventFilter(this);
    }

    PopMenu_WBOpe = new QMenu(this);
    PopMenu_WBOpe->setObjectName(QStringLiteral("PopMenu_WBOpe"));
    const auto add = [this](const char* name, const char* key, std::function<void()> slot) {
        QAction* a = PopMenu_WBOpe->addAction(text(key));
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, std::move(slot));
        return a;
    };
    // The font entries press an element of the page instead of setting the size themselves, so the
    // menu and the page share one path. The id is kept as a bare pointer, so pass string literals
    // only.
    const auto click = [this](const char* id) {
        return [this, id] {
            if (WBsw_HallInfo->hasDocument()) WBsw_HallInfo->click(QLatin1String(id));
        };
    };
    add("MnWBOpe_IncFtSz", "MENU_INCFTSIZE", click("inc_ftsize"));
    add("MnWBOpe_DscFtSz", "MENU_DECFTSIZE", click("dec_ftsize"));
    add("MnWBOpe_DftFtSz", "MENU_DFTFTSIZE", click("dft_ftsize"));
    PopMenu_WBOpe->addSeparator();
    add("MnWBOpe_ClrInfo", "MENU_CLRWBINFO", [this] { clr_HallInfoWeb(); });
    PopMenu_WBOpe->addSeparator();
    add("MnWBOpe_AutoScroll", "CAP_INFO_AUTOSCROL", [this] { MnWBOpe_AutoScrollClick(); })->setCheckable(true);
    add("MnWBOpe_AutoScrollNot", "CAP_INFO_AUTOSCROLNOT", [this] { MnWBOpe_AutoScrollNotClick(); })->setCheckable(true);
    // Sets the first check marks to match hallinfo_autoscroll. It must come after both entries are
    // added, because it finds them by object name and uses the result untested.
    MnWBOpe_AutoScrollClick();

    connect(Timer_GrpAtten, &QTimer::timeout, this, [this] { Timer_GrpAttenTimer(); });
    // Opening the group tab by its button ends the blinking and puts the normal look back.
    connect(SBtn_TBSht[2], &TKXImgGdiBitBtn::OnClick, this, [this] { toStop_GpInfoNote(true); });
    Img_OrgTxt->installEventFilter(this);
}

// ---- hall chat pane ----

void TFrameHall::ini_WebBrowserCtrl() {
    WBsw_HallInfo->navigateBlank();
    WBsw_HallInfo->loadPage(TKXGoUtils::get_HtmlPageString());
}

// Clears by loading the start page again rather than by emptying the body. The load then ends in
// WBsw_HallInfoDocumentComplete, which restores the font, the hooks and the contest notices.
void TFrameHall::clr_HallInfoWeb() {
    if (WBsw_HallInfo->hasDocument())
        WBsw_HallInfo->closeDocument();
    else
        WBsw_HallInfo->navigateBlank();
    WBsw_HallInfo->loadPage(TKXGoUtils::get_HtmlPageString());
}

void TFrameHall::WBsw_HallInfoDocumentComplete() {
    WebPane* pane = WBsw_HallInfo;
    if (chatHost_) pane->setBodyFontFamily(chatHost_->webFontFamily());
    hook(pane, "hd_scdgevent", Hook_WBScmDgmInfo, [this] {
        // The two flags record that the choice came from a web pane and not from a list page. Here
        // and in the user hook below they are set before the call, so code run by that call
        // already sees them.
        Is_InWeb = true;
        Is_InPage = false;
        show_ScmDgm(hiddenValue(WBsw_HallInfo, "hd_scdgmpt"));
    });
    hook(pane, "hd_event", Hook_WBHallInfo, [this] {
        Is_InWeb = true;
        Is_InPage = false;
        USID_SHOW = hiddenValue(WBsw_HallInfo, "hd_pmt");
        if (chatHost_ && !USID_SHOW.isEmpty()) chatHost_->showHallUserMenu(USID_SHOW);
    });
    hook(pane, "hd_cmrmevent", Hook_WBCmInRm, [this] {
        bool ok = false;
        // The hidden input holds text: " 25 " gives room 25, while an empty or non-numeric value
        // clears ok and sends no request.
        const qint32 rmid = hiddenValue(WBsw_HallInfo, "hd_cmrm").trimmed().toInt(&ok);
        if (ok) host_.dotrs_AppComInRoom(rmid);
    });
    hook(pane, "rqct_plgevent", Hook_ReqCnt_Plg, [this] {
        Is_InWeb = true;
        Is_InPage = false;
        const QString cntid = hiddenValue(WBsw_HallInfo, "rqct_plg");
        if (chatHost_ && !cntid.isEmpty()) chatHost_->showCsmContest(cntid);
    });
    // The notices of the own user-created contests, renewed with every load.
    if (chatHost_)
        for (const QString& notice : chatHost_->get_AllSelfPlgNtInfo()) pane->insertAdjacentHTML_BeforeEnd(notice);
}

// The html goes in as markup, so callers pass a finished fragment, not plain text. Scrolling
// follows the insertion so that the new line is included, and it is skipped when nothing was
// inserted.
bool TFrameHall::add_HallInfo(const QString& html, bool) {
    if (!WBsw_HallInfo->insertAdjacentHTML_BeforeEnd(html)) return false;
    if (hallinfo_autoscroll) WBsw_HallInfo->click(QStringLiteral("auto_scroll"));
    return true;
}

// The two entries are separate checkable actions, not an exclusive group, so each handler sets
// both marks. Qt unchecks a checked entry when it is picked again; setChecked(true) puts that mark
// back.
void TFrameHall::MnWBOpe_AutoScrollClick() {
    hallinfo_autoscroll = true;
    PopMenu_WBOpe->findChild<QAction*>(QStringLiteral("MnWBOpe_AutoScroll"))->setChecked(true);
    PopMenu_WBOpe->findChild<QAction*>(QStringLiteral("MnWBOpe_AutoScrollNot"))->setChecked(false);
}

void TFrameHall::MnWBOpe_AutoScrollNotClick() {
    hallinfo_autoscroll = false;
    PopMenu_WBOpe->findChild<QAction*>(QStringLiteral("MnWBOpe_AutoScroll"))->setChecked(false);
    PopMenu_WBOpe->findChild<QAction*>(QStringLiteral("MnWBOpe_AutoScrollNot"))->setChecked(true);
}

// The hall pane's document is the gate for all three panes. A skipped call loses nothing for later
// loads, since the completion handlers ask the host for the family again. The flag passed to the
// other two says whether a family is set at all.
void TFrameHall::reset_WebFont() {
    if (!chatHost_ || !WBsw_HallInfo->hasDocument()) return;
    const QString family = chatHost_->webFontFamily();
    WBsw_HallInfo->setBodyFontFamily(family);
    SWebBws_GrpInfo->reset_WebFont(!family.isEmpty(), family);
    SWebBws_ZKCntTopInfo->reset_WebFont(!family.isEmpty(), family);
}

// ---- board diagrams posted in the hall ----

TKXChatLines TFrameHall::hallChatLines() const {
    // get_UserInfo_InAll answers the own user for the own id.
    return TKXChatLines({ctx_.programFolder,
                         gameType(),
                         [this](const QString& userid) -> const TKXGoUserInfo* { return get_UserInfo_InAll(userid); },
                         {}});
}

void TFrameHall::rec_UsScmDgm(const TKXOrvanSmcDgm& dgminfo) {
    TKXOrvanSmcDgm dgm(dgminfo);
    const TKXGoUserInfo* poster = get_UserInfo_InAll(dgm.sdgm_usid);
    // Replaces the nick that came with the record, even by an empty one when the poster is not
    // listed. This happens before add_SmcDgm so that the stored record and the line shown carry
    // the same nick.
    dgm.sdgm_usnick = poster ? poster->user_nickname : QString();
    // A repeated id would announce a diagram other than the one its link opens.
    if (List_ShowDgm.add_SmcDgm(&dgm) < 0) return;
    show_ScmInfoToWeb(dgm);
}

void TFrameHall::show_ScmInfoToWeb(const TKXOrvanSmcDgm& dgminfo) {
    add_HallInfo(hallChatLines().get_ShowScmDgm_Hall(ctx_.lang, dgminfo));
}

void TFrameHall::show_ScmDgm(const QString& dgmid) {
    const TKXOrvanSmcDgm* dgm = List_ShowDgm.get_SmcDgm(dgmid);
    if (!chatHost_ || !dgm || dgm->sdgm_qpinfo.isEmpty()) return;
    // The game types are listed one by one, so a new type opens nothing until it is added here.
    switch (dgm->sdgm_chstype) {
    case kChessTypeGo:
    case kChessTypeCChess:
    case kChessTypeIChess:
    case kChessTypeDraughts: chatHost_->toShowStudyDlg(dgm->sdgm_chstype, *dgm); return;
    default: return;  // gomoku has no study dialog
    }
}

// ---- sending chat ----

void TFrameHall::sendChatText(QLineEdit* edit, qint32 rmid) {
    // The text is copied before the box is cleared. Without a host the box keeps its text; past
    // this test it is emptied whatever happens to the message, so a refused message must be typed
    // again.
    const QString msg = edit->text();
    if (msg.isEmpty() || !chatHost_) return;
    edit->clear();
    // A shielded message is not sent. The tip appears locally, in the pane the message was written
    // for. This check comes before the room jump, so it covers those messages too.
    if (chatHost_->isInWordShield(msg)) {
        const QString tip = chatHost_->get_SysTipsWordCivility();
        if (rmid == kHallChatRoom)
            add_HallInfo(tip);
        else
            SWebBws_GrpInfo->add_WebShowMsg(tip);
        return;
    }
    if (rmid == kHallChatRoom) {
        // In the hall chat a message can name a room. A result above 0 asks to enter that room and
        // the text is not sent as chat; 0 or less means ordinary chat. Group chat skips this step.
        const qint32 room = TKXGoUtils::parse_ChatMsgIsToRoom(msg);
        if (room > 0) {
            host_.dotrs_AppComInRoom(room);
            return;
        }
    }
    chatHost_->dotrs_SendChatTxtMsg(rmid, msg);
}

void TFrameHall::Edit_ChatKeyPress() { sendChatText(Edit_Chat, kHallChatRoom); }
void TFrameHall::Edit_Chat_GrpKeyPress() { sendChatText(Edit_Chat_Grp, kGroupChatRoom); }

void TFrameHall::addChatFace(QLineEdit* edit, TKXImgGdiBitBtn* button) {
    if (!chatHost_) return;
    const QString face = chatHost_->pickChatFace(button);
    if (face.isEmpty()) return;
    // The face goes at the end of the text, not at the cursor: "hi" with face "f" becomes
    // "hi///f". The cursor is then moved to the end so that typing continues after it.
    edit->setText(edit->text() + kFaceMarker + face);
    edit->setFocus();
    edit->end(false);
}

void TFrameHall::Btn_ChatImgsClick() { addChatFace(Edit_Chat, Btn_ChatImgs); }
void TFrameHall::Btn_ChatImgs_GrpClick() { addChatFace(Edit_Chat_Grp, Btn_ChatImgs_Grp); }

void TFrameHall::Btn_PreChatMsgClick() {
    if (chatHost_) chatHost_->showPreChatMsgMenu(kHallChatRoom, QCursor::pos());
}

void TFrameHall::Btn_PreChatMsg_GrpClick() {
    if (chatHost_) chatHost_->showPreChatMsgMenu(kGroupChatRoom, QCursor::pos());
}

// ---- group chat pane and the blink of its tab button ----

void TFrameHall::zkgrp_Web_RecChatMsg(const QString& html) {
    if (html.isEmpty()) return;
    SWebBws_GrpInfo->add_WebShowMsg(html);
    toStart_GpInfoNote();
}

// Does nothing while the group page is open. Otherwise the button lights up; it blinks only if the
// frame is visible, and a hidden frame keeps the steady highlight.
void TFrameHall::toStart_GpInfoNote() {
    if (PgCtrl_HallIf->currentWidget() == TbSht_HallIf[2]) return;
    setFlaBtn(true);
    if (isVisible()) {
        // The count starts again with each message, so one that arrives during the blinking gives
        // a full new run.
        atten_grp_idx = 1;
        Timer_GrpAtten->start();
    }
}

// With restore false only the timer stops, and the button keeps the look of its last tick.
void TFrameHall::toStop_GpInfoNote(bool restore) {
    Timer_GrpAtten->stop();
    if (restore) setFlaBtn(false);
}

// The count starts at 1 with the button lit. Ticks bring it to 2 (off), 3 (on) and so on up to 10
// (off); the next tick makes it 11, stops the timer and leaves the button lit until the tab is
// opened.
void TFrameHall::Timer_GrpAttenTimer() {
    ++atten_grp_idx;
    if (atten_grp_idx <= kGrpBlinkTicks) {
        setFlaBtn(atten_grp_idx % 2 != 0);
        return;
    }
    Timer_GrpAtten->stop();
    setFlaBtn(true);
}

// A highlight request is turned down while the group page is showing, so grpHighlight_ can be
// false after a call with true. The redraw comes last, once the colour and the picture are both
// set.
void TFrameHall::setFlaBtn(bool highlight) {
    grpHighlight_ = highlight && PgCtrl_HallIf->currentWidget() != TbSht_HallIf[2];
    TKXImgGdiBitBtn* btn = SBtn_TBSht[2];
    btn->setS_FontColor(grpHighlight_ ? kWhite : kBlack);
    btn->setS_BKNormPic(grpHighlight_ ? ctx_.pictures.SPgCtrlTabSelBk_Png : ctx_.pictures.BTNTABRP_NM);
    btn->reDraw_BkChanged();
}

// ---- broadcast pane ----

// The local page that stands for a broadcast page on the web: a heading, a
// note and a link that opens the web page through the jump element.
QString TFrameHall::broadcastLinkPage(const QString& address) const {
    // tojump copies the address into one hidden input and clicks the other. Both ids must stay the
    // same as those used in WBS_HallBocDocumentComplete, or the link does nothing. The captions
    // are escaped as HTML, but the address sits in a script string inside an attribute and so goes
    // through htmlScriptArg.
    return QStringLiteral(
               "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"
               "<script>function tojump(pm){window.myform.zktojump_urladdr.value=pm;"
               "window.myform.zktojump_homenet_hd.click();}</script></head>"
               "<body bgcolor=#f8f8f8><form name=\"myform\" id=\"myform\">"
               "<input type=\"hidden\" id=\"zktojump_urladdr\">"
               "<input type=\"hidden\" id=\"zktojump_homenet_hd\"></form>"
               "<h3 align=center>") +
           platform::escapeHtml(text("HALL_BOC_TITLE")) + QStringLiteral("</h3><p align=center>") +
           platform::escapeHtml(text("HALL_BOC_NOTE")) + QStringLiteral("</p><p align=center><a onclick=tojump(\"") +
           TKXGoUtils::htmlScriptArg(address) + QStringLiteral("\")><u>") +
           platform::escapeHtml(text("HALL_BOC_OPEN")) + QStringLiteral("</u></a></p></body></html>");
}

void TFrameHall::ini_WebPage_Boc() {
    if (!chatHost_) return;
    const QString address = chatHost_->getNtAddr_HallBoc();
    const QUrl url(address);
    if (isWebAddress(address)) {
        WBS_HallBoc->loadPage(broadcastLinkPage(address.trimmed()));
        return;
    }
    // True only for the file scheme, so an empty address or a bare path without a scheme ends in a
    // blank pane.
    if (!url.isLocalFile()) {
        WBS_HallBoc->navigateBlank();
        return;
    }
    QFile file(url.toLocalFile());
    // The size is checked before readAll, which would otherwise load a file of any length in one
    // go. A file of exactly 1048576 bytes is still shown; one byte more gives a blank pane.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxLocalPageBytes) {
        WBS_HallBoc->navigateBlank();
        return;
    }
    WBS_HallBoc->loadPage(QString::fromUtf8(file.readAll()));
}

// Asks the host for the address again, so a changed address takes effect on refresh.
void TFrameHall::reRefsh_WebPage_Boc() {
    if (WBS_HallBoc->hasDocument()) WBS_HallBoc->closeDocument();
    ini_WebPage_Boc();
}

void TFrameHall::WBS_HallBocDocumentComplete() {
    hook(WBS_HallBoc, "zktojump_homenet_hd", Hook_ToJmpZKNet, [this] {
        // The address is tested again because it comes back from the page, and a local page may
        // bring its own jump element with other contents.
        const QString url = hiddenValue(WBS_HallBoc, "zktojump_urladdr").trimmed();
        if (chatHost_ && isWebAddress(url)) chatHost_->doNet_LogAndJump(url);
    });
}

// ---- keys and mouse of the panes and the chat inputs ----

bool TFrameHall::eventFilter(QObject* watched, QEvent* event) {
    // Returning true swallows the event and false lets the widget handle it. Chat boxes come
    // first, then the picture, then the panes; other objects go to the base class.
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress && (watched == Edit_Chat || watched == Edit_Chat_Grp)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Return is the main key and Enter the one on the number pad. Every other key goes on to
        // the edit, or nothing could be typed.
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (watched == Edit_Chat)
            Edit_ChatKeyPress();
        else
            Edit_Chat_GrpKeyPress();
        return true;
    }
    // A double click in a chat box sends its text too. The event still reaches the edit, which
    // handles it as usual.
    if (type == QEvent::MouseButtonDblClick && (watched == Edit_Chat || watched == Edit_Chat_Grp)) {
        if (watched == Edit_Chat)
            Edit_ChatKeyPress();
        else
            Edit_Chat_GrpKeyPress();
        return false;
    }
    if (watched == Img_OrgTxt) {
        if (type == QEvent::MouseButtonRelease && chatHost_) chatHost_->doNet_ZKHomeQPNetPage();
        return false;
    }
    WebPane* pane = nullptr;
    // The null test is needed because the first chat box gets this filter while the later panes do
    // not exist yet.
    for (WebPane* p : {WBsw_HallInfo, WBSw_GrpChatInfo, WBSw_ZKCntTopInfo, WBS_HallBoc})
        if (p && (watched == p || watched == p->viewport())) pane = p;
    if (!pane) return QWidget::eventFilter(watched, event);
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        // F5 is swallowed in every pane, on press and on release, but only the broadcast pane
        // reloads. It does so on the press, so letting the key go does not load the page twice.
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_F5) return false;
        if (pane == WBS_HallBoc && type == QEvent::KeyPress) reRefsh_WebPage_Boc();
        return true;
    }
    // The type is tested before the cast, as the event is a QMouseEvent only for mouse types. Qt
    // reports the second press of a quick pair as a double click, so that is caught as well: it is
    // swallowed without opening a menu again.
    const bool rightPress =
        type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    const bool rightDouble =
        type == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    if (!rightPress && !rightDouble) return false;
    if (rightPress) {
        if (pane == WBsw_HallInfo) {
            PopMenu_WBOpe->popup(QCursor::pos());
        } else if (pane == WBSw_GrpChatInfo) {
            SWebBws_GrpInfo->PopMenu_WBFontOpe()->popup(QCursor::pos());
        } else if (pane == WBSw_ZKCntTopInfo) {
            QMenu* menu = SWebBws_ZKCntTopInfo->PopMenu_WBFontOpe();
            // The contest pane's font menu is shown without its clear entry. The entry is looked
            // up by name, and the menu still opens if it is not found.
            if (QAction* clr = menu->findChild<QAction*>(QStringLiteral("MnWBFontOpe_ClrCnt"))) clr->setVisible(false);
            menu->popup(QCursor::pos());
        }
    }
    return true;
}
