#include "CFmNetBoc.h"

#include "CDlgMsgInput.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/TKXUiContext.h"
#include "client/controls/WebPane.h"
#include "client/dlgfrms/CDlgToZKNet.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/room/TKXResizeWatch.h"
#include "platform/LanguageTexts.h"
#include "platform/TextSafety.h"
#include "client/model/GameTypes.h"

#include <QMenu>
#include <QVBoxLayout>

namespace {

constexpr int kEdge = 3;
constexpr int kButtonW = 96;
constexpr int kButtonH = 30;
constexpr int kMenuLift = 36;
// Addresses are shown shortened beyond this.
constexpr int kShownUrlChars = 120;
const QString kOpenCall = QStringLiteral("open_NetBoc");

const char* titleKey(qint32 chstp) {
    return chstp == kChessTypeGo ? "ROOM_NBCPGO" : chstp == kChessTypeCChess ? "ROOM_NBCPCC" : "ROOM_NBCPIC";
}

TKXImgGdiBitBtn* makeButton(QWidget* parent, const char* name, const QString& caption, const TKXUiContext& ctx) {
    auto* b = new TKXImgGdiBitBtn(parent);
    b->setObjectName(QLatin1String(name));
    TKXGoDrawUtil::set_GdiBtnSkin_LightB(b, ctx.pictures, ctx.fonts.SFT_XBIG, false);
    b->setCaption(caption);
    return b;
}

}  // namespace

TFmNetBoc::TFmNetBoc(TKXGoFrameHost& host, TKXNetBocRoomHost& bocHost, QWidget* parent)
    : TKXNoSchoolRoomFrame(host, parent), bocHost_(bocHost) {
    ini_AllCtrls();
}

void TFmNetBoc::ini_AllCtrls() {
    setObjectName(QStringLiteral("FmNetBoc"));
    const TKXUiContext& ctx = bocHost_.uiContext();
    Pnl_LftBase = new QWidget(this);
    Pnl_LftBase->setObjectName(QStringLiteral("Pnl_LftBase"));
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->addWidget(Pnl_LftBase);

    Wbw_NetBoc = new WebPane(Pnl_LftBase);
    Wbw_NetBoc->setObjectName(QStringLiteral("Wbw_NetBoc"));
    Wbw_NetBoc->registerHandler(kOpenCall, [this](const QStringList&) { open_NetBocPage(); });
    auto* fill = new QVBoxLayout(Pnl_LftBase);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(Wbw_NetBoc);

    Pnl_BtnUs = new QWidget(Pnl_LftBase);
    Pnl_BtnUs->setObjectName(QStringLiteral("Pnl_BtnUs"));
    Btn_Refresh = makeButton(Pnl_BtnUs, "Btn_Refresh", text("MNY_REFRESH"), ctx);
    Btn_RExtRoom2 = makeButton(Pnl_BtnUs, "Btn_RExtRoom2", text("CAP_EXITROOM"), ctx);
    Btn_Refresh->setGeometry(0, 0, kButtonW, kButtonH);
    Btn_RExtRoom2->setGeometry(kButtonW + kEdge, 0, kButtonW, kButtonH);
    Pnl_BtnUs->resize(2 * kButtonW + kEdge, kButtonH);

    Pnl_BtnMng = new QWidget(Pnl_LftBase);
    Pnl_BtnMng->setObjectName(QStringLiteral("Pnl_BtnMng"));
    Btn_MngOpe = makeButton(Pnl_BtnMng, "Btn_MngOpe", text("MENU_MNGOPCP"), ctx);
    Btn_MngOpe->setGeometry(0, 0, kButtonW, kButtonH);
    Pnl_BtnMng->resize(kButtonW, kButtonH);
    const TKXGoUserInfo* self = host().selfUser();
    Pnl_BtnMng->setVisible(self && self->ustype_CanMnyZKCntRm());

    PMnu_MngOpe = new QMenu(this);
    PMnu_MngOpe->setObjectName(QStringLiteral("PMnu_MngOpe"));
    Mnu_UpdMsg = PMnu_MngOpe->addAction(text("ROOM_UPDMSG"));
    Mnu_UpdMsg->setObjectName(QStringLiteral("Mnu_UpdMsg"));
    Mnu_DelRm = PMnu_MngOpe->addAction(text("VRGM_DELROOM"));
    Mnu_DelRm->setObjectName(QStringLiteral("Mnu_DelRm"));

    connect(Btn_Refresh, &TKXImgGdiBitBtn::OnClick, this, &TFmNetBoc::Btn_RefreshClick);
    connect(Btn_RExtRoom2, &TKXImgGdiBitBtn::OnClick, this, &TFmNetBoc::Btn_RExtRoom2Click);
    connect(Btn_MngOpe, &TKXImgGdiBitBtn::OnClick, this, &TFmNetBoc::Btn_MngOpeClick);
    connect(Mnu_UpdMsg, &QAction::triggered, this, &TFmNetBoc::Mnu_UpdMsgClick);
    connect(Mnu_DelRm, &QAction::triggered, this, &TFmNetBoc::Mnu_DelRmClick);
    new TKXResizeWatch(Pnl_LftBase, [this] { Pnl_LftBaseResize(); });
    Wbw_NetBoc->navigateBlank();
}

void TFmNetBoc::ini_NtBocRmInfo(qint32 rmid, qint32 chstype, const QString& neturl, const QString& rmmsg) {
    set_RoomNum(rmid);
    rm_chstp = chstype;
    rm_nturl = neturl;
    rm_msg = rmmsg;
}

void TFmNetBoc::ini_WebPage_Boc() { Wbw_NetBoc->loadPage(pageHtml()); }

void TFmNetBoc::reRefsh_WebPage_Boc() {
    Wbw_NetBoc->closeDocument();
    Wbw_NetBoc->loadPage(pageHtml());
}

void TFmNetBoc::upd_RoomMsg(const QString& nwmsg) {
    rm_msg = nwmsg;
    reRefsh_WebPage_Boc();
}

bool TFmNetBoc::is_OpenableUrl(const QString& url) {
    return url.size() <= kMaxUrlLength && !TDlgToZKNet::webUrl(url).isEmpty();
}

void TFmNetBoc::open_NetBocPage() {
    if (is_OpenableUrl(rm_nturl)) bocHost_.openWebPage(rm_nturl);
}

// The room's page: its title and message, the broadcast's address as text,
// and the link that opens it in the browser when it may be opened.
QString TFmNetBoc::pageHtml() const {
    using platform::escapeHtml;
    QString shown = rm_nturl.left(kShownUrlChars);
    if (rm_nturl.size() > kShownUrlChars) shown += QStringLiteral("…");
    QString html = QStringLiteral("<html><body><h3>") + escapeHtml(get_FrameTitleInfo()) + QStringLiteral("</h3>");
    if (!rm_msg.isEmpty()) html += QStringLiteral("<p>") + escapeHtml(rm_msg) + QStringLiteral("</p>");
    html += QStringLiteral("<p>") + escapeHtml(text("ROOM_NTBCUR")) + QStringLiteral(": ") + escapeHtml(shown) +
            QStringLiteral("</p>");
    if (is_OpenableUrl(rm_nturl)) {
        html += QStringLiteral("<p><a href=\"") + escapeHtml(WebPane::callHref(kOpenCall, {})) + QStringLiteral("\">") +
                escapeHtml(text("NBC_PAGEOPEN")) + QStringLiteral("</a></p><p>") + escapeHtml(text("NBC_PAGENOTE")) +
                QStringLiteral("</p>");
    } else {
        html += QStringLiteral("<p style=\"color:#c00000\">") + escapeHtml(text("NBC_URLBAD")) + QStringLiteral("</p>");
    }
    return html + QStringLiteral("</body></html>");
}

QString TFmNetBoc::get_RoomTitle() const {
    return platform::fillPlaceholders(text(titleKey(rm_chstp)), {QString::number(get_RoomNum())});
}

QString TFmNetBoc::get_FrameTitleInfo() const {
    QString title = get_RoomTitle();
    if (!rm_msg.isEmpty()) title += QStringLiteral(" 【 ") + rm_msg + QStringLiteral(" 】");
    return title;
}

void TFmNetBoc::exit_Room() {
    bocHost_.leave_FullScreen();
    post_CloseRoom(true);
}

void TFmNetBoc::Btn_MngOpeClick() { PMnu_MngOpe->popup(Btn_MngOpe->mapToGlobal(QPoint(0, -kMenuLift))); }

void TFmNetBoc::Mnu_UpdMsgClick() {
    const BusyScope busy(*this);
    TDlgMsgInput dlg(bocHost_.uiContext(), bocHost_.queryBoxes(), this);
    dlg.set_OriMsg(rm_msg);
    if (bocHost_.showModelDlg_InCenter(dlg) == 1) bocHost_.doSnd_EdtRmDsc(get_RoomNum(), dlg.get_NewMsg());
}

// The room stays open until the hall reports it closed.
void TFmNetBoc::Mnu_DelRmClick() { bocHost_.doSnd_DelNetBocRm(get_RoomNum()); }

void TFmNetBoc::Pnl_LftBaseResize() {
    const QSize panel = Pnl_LftBase->size();
    Pnl_BtnUs->move(panel.width() - Pnl_BtnUs->width() - kEdge, panel.height() - Pnl_BtnUs->height() - kEdge);
    Pnl_BtnUs->raise();
    if (!Pnl_BtnMng->isVisibleTo(this)) return;
    Pnl_BtnMng->move(Pnl_BtnUs->x(), Pnl_BtnUs->y() - Pnl_BtnMng->height() - kEdge);
    Pnl_BtnMng->raise();
}
