#pragma once

#include <functional>

#include "CXPanelSkinForm.h"
#include "TKXQueryBoxes.h"

// The base of the client's dialogs: the main window's fonts, skin and title
// pictures, a shown flag, and the message, question and file-name operations
// every dialog uses. Questions answer 1 for OK and 2 for cancel.
class TKXDlgRpSkinIntface : public TXPanelSkinForm {
    Q_OBJECT
public:
    // Picks a file: (save, folder, filter, default extension, proposed name) → chosen name or empty.
    using FileChooser = std::function<QString(bool save, const QString& folder, const QString& filter,
                                              const QString& ext, const QString& proposed)>;
    // Shows a picture (null: none) and a text for a number of seconds in the
    // main window's notice, modally.
    using PictureNotice = std::function<void(const QImage& showimg, const QString& showstr, int showtm)>;

    TKXDlgRpSkinIntface(const TKXUiContext& ctx, TKXQueryBoxes& boxes, QWidget* parent = nullptr);

    virtual void to_PaintInnerBkImg(bool rpttsbtns) = 0;

    void Show_NPMsgDlg(const QString& showstr, int showtm);
    // Nothing for an empty text or a hidden dialog; this dialog is active again afterwards.
    void Show_NPMsgDlg_Img(const QImage& showimg, const QString& showstr, int showtm);
    int Show_NPSelDlg(const QString& showstr);
    int Show_NPSelDlg(const QString& scapstr, const QString& showstr);
    int Show_NPSelDlg(const QString& scapstr, const QString& showstr, const QString& okbtncap,
                      const QString& cancalcap);
    // buyMoney opens the money-purchase page.
    int Show_SugBuyMnyDlg(const QString& showstr, const std::function<void()>& buyMoney);

    bool doShowDlg_OpenFile(const QString& fpath, const QString& ffilt, const QString& fexts, QString& filename);
    bool doShowDlg_SaveFile(const QString& fpath, const QString& ffilt, const QString& fexts, const QString& fdftnm,
                            QString& filename);
    QString get_SaveTXTFileName(const QString& sgsname);
    QString get_SaveXLSFileName(const QString& sgsname);
    bool Is_CanDoSvXLSFile(const QString& fname);
    // The text or spreadsheet file to export to, offered under suggested; an
    // existing file only when the user agrees to replace it; empty for none.
    QString chooseExportFile(const QString& suggested, bool book);

    void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }
    void setPictureNotice(PictureNotice notice) { notice_ = std::move(notice); }
    bool self_show = false;

protected:
    // A dialog of one fixed size: no sizing border, no maximising, the
    // client area of the given size under the title bar, the big font.
    void setFixedClient(QSize client);
    // The boxes a smaller dialog opened from this one shows its texts in.
    TKXQueryBoxes& queryBoxes() const { return boxes_; }
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    const TKXUiContext& ctx() const { return ctx_; }

private:
    bool chooseFile(bool save, const QString& fpath, const QString& ffilt, const QString& fexts, const QString& fdftnm,
                    QString& filename);

    const TKXUiContext& ctx_;
    TKXQueryBoxes& boxes_;
    FileChooser chooser_;
    PictureNotice notice_;
};
