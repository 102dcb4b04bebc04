#include "CDlgUpdSvd.h"

#include "client/controls/TKXUiContext.h"

#include <QCloseEvent>
#include <QVBoxLayout>

TDlgUpdSvd::TDlgUpdSvd(const TKXUiContext& ctx, TKXQueryBoxes& boxes, const TKXGOLangDic& dic, TKXUpdSvdHost& host,
                       std::function<void()> closed, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), closed_(std::move(closed)) {
    setObjectName(QStringLiteral("TDlgUpdSvd"));
    setS_Title(ctx.text("CAP_UPLDVID"));
    setS_WinIconMaxEnable(false);
    FmUpdSVd = new TFmUpdSVd(ctx, dic, host, Panel_SPF_ContBase);
    FmUpdSVd->set_ParentBkImgCtrl(Image_Bak);
    auto* layout = new QVBoxLayout(Panel_SPF_ContBase);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(FmUpdSVd);
    const QSize inner = FmUpdSVd->sizeHint();
    resize(inner.width() + 8, inner.height() + 34);
}

void TDlgUpdSvd::showEvent(QShowEvent* event) {
    TKXDlgRpSkinIntface::showEvent(event);
    to_PaintInnerBkImg(true);
    FmUpdSVd->ini_UpVidPage();
}

// Refused while an upload runs, with a note: its end handling comes first.
void TDlgUpdSvd::closeEvent(QCloseEvent* event) {
    if (FmUpdSVd->isUploading()) {
        event->ignore();
        constexpr int kNoteSeconds = 20;
        Show_NPMsgDlg(ctx().text("MSG_UPLOADRUNNING"), kNoteSeconds);
        return;
    }
    TKXDlgRpSkinIntface::closeEvent(event);
    if (event->isAccepted() && closed_) closed_();
}
