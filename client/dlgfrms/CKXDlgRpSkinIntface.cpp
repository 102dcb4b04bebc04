#include "CKXDlgRpSkinIntface.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>

#include "CKXGoUtils.h"
#include "ImageControl.h"

TKXDlgRpSkinIntface::TKXDlgRpSkinIntface(const TKXUiContext& ctx, TKXQueryBoxes& boxes, QWidget* parent)
    : TXPanelSkinForm(parent, ctx.compositing), ctx_(ctx), boxes_(boxes) {
    resize(456, 348);
    to_ReAlign();
    QWidget::setFont(ctx.fonts.SFT_NORM.font);
    QFont cap = ctx.fonts.SFT_BIG.font;
    cap.setBold(true);
    Lab_Caption->setFont(cap);
    controls::setColor(*Lab_Caption, Qt::white);
    setS_SkinBakImg(ctx.skin);
    setS_SBkImgDwStyle(ctx.skinStyle);
    load_DftIconFromRes(ctx.title);
    chooser_ = [this](bool save, const QString& folder, const QString& filter, const QString& ext,
                      const QString& proposed) {
        QFileDialog dlg(this, QString(), folder, filter);
        dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dlg.setDefaultSuffix(ext);
        if (!proposed.isEmpty()) dlg.selectFile(proposed);
        return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().first()
                                                                                  : QString();
    };
}

void TKXDlgRpSkinIntface::setFixedClient(QSize client) {
    setS_BoardSizeable(false);
    setS_WinIconMaxEnable(false);
    resize(client + QSize(10, 36));
    setFixedSize(size());
    to_ReAlign();
    static_cast<QWidget&>(*this).setFont(ctx_.fonts.SFT_BIG.font);
}

void TKXDlgRpSkinIntface::Show_NPMsgDlg(const QString& showstr, int showtm) {
    if (showstr.isEmpty() || !isVisible()) return;
    TKXQueryRequest r;
    r.title = ctx_.text("APP_TITLE");
    r.text = showstr;
    r.onlyQuit = true;
    r.showTime = showtm;
    boxes_.ask(r);
}

int TKXDlgRpSkinIntface::Show_NPSelDlg(const QString& showstr) {
    return Show_NPSelDlg(ctx_.text("APP_TITLE"), showstr);
}

int TKXDlgRpSkinIntface::Show_NPSelDlg(const QString& scapstr, const QString& showstr) {
    return Show_NPSelDlg(scapstr, showstr, QString(), QString());
}

int TKXDlgRpSkinIntface::Show_NPSelDlg(const QString& scapstr, const QString& showstr, const QString& okbtncap,
                                       const QString& cancalcap) {
    if (showstr.isEmpty() || !isVisible()) return 2;
    TKXQueryRequest r;
    r.title = scapstr;
    r.text = showstr;
    r.okCaption = okbtncap;
    r.cancelCaption = cancalcap;
    return boxes_.ask(r);
}

void TKXDlgRpSkinIntface::Show_NPMsgDlg_Img(const QImage& showimg, const QString& showstr, int showtm) {
    if (showstr.isEmpty() || !isVisible() || !notice_) return;
    notice_(showimg, showstr, showtm);
    if (isVisible()) activateWindow();
}

int TKXDlgRpSkinIntface::Show_SugBuyMnyDlg(const QString& showstr, const std::function<void()>& buyMoney) {
    if (!isVisible()) return 2;
    TKXQueryRequest r;
    r.title = ctx_.text("MSG_SUGS_BUYMNY");
    r.text = showstr;
    r.okCaption = ctx_.text("ZKCNT_USCNTMNY_BUYVIRMNY");
    r.showTime = 30;
    const int result = boxes_.ask(r);
    if (result == 1 && buyMoney) buyMoney();
    return result;
}

bool TKXDlgRpSkinIntface::chooseFile(bool save, const QString& fpath, const QString& ffilt, const QString& fexts,
                                     const QString& fdftnm, QString& filename) {
    filename.clear();
    if (!fpath.isEmpty()) QDir().mkpath(fpath);
    const QString chosen = chooser_ ? chooser_(save, fpath, ffilt, fexts, fdftnm) : QString();
    if (chosen.isEmpty()) return false;
    filename = chosen;
    return true;
}

bool TKXDlgRpSkinIntface::doShowDlg_OpenFile(const QString& fpath, const QString& ffilt, const QString& fexts,
                                             QString& filename) {
    return chooseFile(false, fpath, ffilt, fexts, QString(), filename);
}

bool TKXDlgRpSkinIntface::doShowDlg_SaveFile(const QString& fpath, const QString& ffilt, const QString& fexts,
                                             const QString& fdftnm, QString& filename) {
    return chooseFile(true, fpath, ffilt, fexts, fdftnm, filename);
}

QString TKXDlgRpSkinIntface::get_SaveTXTFileName(const QString& sgsname) {
    QString name;
    doShowDlg_SaveFile(ctx_.programFolder + ctx_.text("DTT_DIRN") + u'/',
                       ctx_.text("DTT_TXTF_FT") + QStringLiteral(" (*.txt)"), QStringLiteral("txt"), sgsname, name);
    return name;
}

QString TKXDlgRpSkinIntface::get_SaveXLSFileName(const QString& sgsname) {
    QString name;
    doShowDlg_SaveFile(ctx_.programFolder + ctx_.text("DTT_DIRN") + u'/',
                       ctx_.text("DTT_XLSF_FT") + QStringLiteral(" (*.xls *.xlsx)"), QString(), sgsname, name);
    return name;
}

bool TKXDlgRpSkinIntface::Is_CanDoSvXLSFile(const QString& fname) {
    if (fname.isEmpty()) return false;
    QString fn1, fn2;
    if (TKXGoUtils::Is_XLSOXFileExist(fname, fn1, fn2)) {
        if (Show_NPSelDlg(ctx_.text("DTT_MSG_FRPSE")) != 1) return false;
        for (const QString& f : {fn1, fn2})
            if (QFile::exists(f) && !QFile::remove(f)) return false;
    }
    return true;
}

QString TKXDlgRpSkinIntface::chooseExportFile(const QString& suggested, bool book) {
    const QString name = book ? get_SaveXLSFileName(suggested) : get_SaveTXTFileName(suggested);
    if (name.isEmpty()) return {};
    if (book) return Is_CanDoSvXLSFile(name) ? name : QString();
    if (QFile::exists(name) && Show_NPSelDlg(ctx_.text("DTT_MSG_FRPSE")) != 1) return {};
    return name;
}

void TKXDlgRpSkinIntface::showEvent(QShowEvent* event) {
    TXPanelSkinForm::showEvent(event);
    self_show = true;
    reset_CapTitlePos();
}

void TKXDlgRpSkinIntface::hideEvent(QHideEvent* event) {
    self_show = false;
    TXPanelSkinForm::hideEvent(event);
}

void TKXDlgRpSkinIntface::changeEvent(QEvent* event) {
    // Stays on top while active (set once; changing flags re-creates the window).
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        !(windowFlags() & Qt::WindowStaysOnTopHint)) {
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        show();
    }
    TXPanelSkinForm::changeEvent(event);
}
