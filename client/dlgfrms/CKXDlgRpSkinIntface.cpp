/*
 * Gives the client's dialogs their common skin and their means to tell, ask and pick files.
 * Messages and questions are packed into a request for the shared boxes, and nothing is shown
 * while this dialog is hidden; a question then answers 2 at once. An export name comes from the
 * chooser, gains its suffix and only then meets the replace question, so that the question
 * concerns the final name. The context and the boxes are held by reference and must outlive the
 * dialog.
 */
#include "CKXDlgRpSkinIntface.h"
#include "KeptDialogs.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

#include "client/model/CKXGoUtils.h"
#include "client/controls/ImageControl.h"

namespace {

// The file an export writes: the chosen name with the export's own suffix;
// an old workbook suffix becomes the new one, as a new workbook is written.
QString withExportSuffix(const QString& name, bool book) {
    const QString suffix = book ? QStringLiteral("xlsx") : QStringLiteral("txt");
    // Only the part after the last dot counts. For a workbook plan.XLSX stays, plan.xls becomes
    // plan.xlsx and plan.v2 becomes plan.v2.xlsx.
    const QString given = QFileInfo(name).suffix();
    if (given.compare(suffix, Qt::CaseInsensitive) == 0) return name;
    if (book && given.compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0) return name + u'x';
    return name + u'.' + suffix;
}

}  // namespace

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
    // This chooser serves until setFileChooser puts another in its place. A replacement must also
    // return an empty string for a cancelled choice, as chooseFile takes that for no file.
    chooser_ = [this](bool save, const QString& folder, const QString& filter, const QString& ext,
                      const QString& proposed) {
        QFileDialog dlg(this, QString(), folder, filter);
        dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // The callers ask "replace?" themselves; the file dialog does not ask it first.
        dlg.setOption(QFileDialog::DontConfirmOverwrite);
        dlg.setDefaultSuffix(ext);
        if (!proposed.isEmpty()) dlg.selectFile(proposed);
        return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().first()
                                                                                 : QString();
    };
}

void TKXDlgRpSkinIntface::setFixedClient(QSize client) {
    setS_BoardSizeable(false);
    setS_WinIconMaxEnable(false);
    // The 10 and 36 are what to_ReAlign takes off for the content panel: 5 at each side, 31 above
    // and 5 below. A client area of 400 by 200 makes a window of 410 by 236.
    resize(client + QSize(10, 36));
    setFixedSize(size());
    to_ReAlign();
    static_cast<QWidget&>(*this).setFont(ctx_.fonts.SFT_BIG.font);
}

void TKXDlgRpSkinIntface::Show_NPMsgDlg(const QString& showstr, int showtm) {
    if (showstr.isEmpty() || !isVisible()) return;
    TKXQueryRequest r;
    r.fromDialog = true;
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
    // An unasked question counts as cancelled, so a caller that tests for 1 does not go ahead
    // without the user's consent.
    if (showstr.isEmpty() || !isVisible()) return 2;
    TKXQueryRequest r;
    r.fromDialog = true;
    r.title = scapstr;
    r.text = showstr;
    r.okCaption = okbtncap;
    r.cancelCaption = cancalcap;
    return boxes_.ask(r);
}

void TKXDlgRpSkinIntface::Show_NPMsgDlg_Img(const QImage& showimg, const QString& showstr, int showtm) {
    if (showstr.isEmpty() || !isVisible() || !notice_) return;
    notice_(showimg, showstr, showtm);
    // The notice is modal and this dialog may have been hidden while it was open, so visibility is
    // tested again before activating.
    if (isVisible()) activateWindow();
}

int TKXDlgRpSkinIntface::Show_SugBuyMnyDlg(const QString& showstr, const std::function<void()>& buyMoney) {
    if (!isVisible()) return 2;
    TKXQueryRequest r;
    r.fromDialog = true;
    r.title = ctx_.text("MSG_SUGS_BUYMNY");
    r.text = showstr;
    r.okCaption = ctx_.text("ZKCNT_USCNTMNY_BUYVIRMNY");
    r.cancelCaption = ctx_.text("CAP_CANCEL");  // the offer is declined, not refused: 取消
    r.showTime = 30;
    const int result = boxes_.ask(r);
    // The purchase page opens after the box has answered. The caller gets 1 for OK even when no
    // buyMoney was given.
    if (result == 1 && buyMoney) buyMoney();
    return result;
}

bool TKXDlgRpSkinIntface::chooseFile(bool save, const QString& fpath, const QString& ffilt, const QString& fexts,
                                     const QString& fdftnm, QString& filename) {
    // Cleared first, so that a caller that ignores the result, such as get_SaveTXTFileName, finds
    // an empty name after a cancel.
    filename.clear();
    // The folder is created before the chooser runs, so that the file dialog can start in it.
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
                       ctx_.text("DTT_XLSF_FT") + QStringLiteral(" (*.xlsx)"), QStringLiteral("xlsx"), sgsname, name);
    return name;
}

// Nothing is deleted here: the writers replace the file once the new one is
// complete.
bool TKXDlgRpSkinIntface::Is_CanDoSvXLSFile(const QString& fname) {
    if (fname.isEmpty()) return false;
    // The question comes up for an existing file only. If this dialog is hidden, Show_NPSelDlg
    // answers 2 and the existing file is refused.
    return !QFileInfo::exists(fname) || Show_NPSelDlg(ctx_.text("DTT_MSG_FRPSE")) == 1;
}

// The chosen name gets the export's own suffix before it is checked.
QString TKXDlgRpSkinIntface::chooseExportFile(const QString& suggested, bool book) {
    const QString chosen = book ? get_SaveXLSFileName(suggested) : get_SaveTXTFileName(suggested);
    if (chosen.isEmpty()) return {};
    const QString name = withExportSuffix(chosen, book);
    // The check must see the name with its suffix: for a text export, a chosen plan.v2 would be
    // written as plan.v2.txt, and that is the file that may already exist.
    return Is_CanDoSvXLSFile(name) ? name : QString();
}

void TKXDlgRpSkinIntface::showEvent(QShowEvent* event) {
    TXPanelSkinForm::showEvent(event);
    self_show = true;
    // The caption is fitted again here because the title or its font may have changed since the
    // last layout.
    reset_CapTitlePos();
}

void TKXDlgRpSkinIntface::hideEvent(QHideEvent* event) {
    self_show = false;
    TXPanelSkinForm::hideEvent(event);
}

void TKXDlgRpSkinIntface::changeEvent(QEvent* event) {
    // Stays on top while active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) setStayOnTop(*this, true);
    TXPanelSkinForm::changeEvent(event);
}
