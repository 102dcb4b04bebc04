#pragma once

// The upload dialog: a skinned window that hosts the upload frame and
// resets it on each showing. It stays open while an upload runs.

#include "CFmUpdSVd.h"

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"

#include <functional>

class TDlgUpdSvd final : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    // The managed dialog's kind (window message 2032).
    static constexpr qint32 kDialogKind = 103;

    // closed: the main window frees the dialog (2032 with its kind).
    TDlgUpdSvd(const TKXUiContext& ctx, TKXQueryBoxes& boxes, const TKXGOLangDic& dic, TKXUpdSvdHost& host,
               std::function<void()> closed, QWidget* parent = nullptr);

    TFmUpdSVd& frame() { return *FmUpdSVd; }
    void to_PaintInnerBkImg(bool) override { FmUpdSVd->reDraw_BkImg(); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TFmUpdSVd* FmUpdSVd;
    std::function<void()> closed_;
};
