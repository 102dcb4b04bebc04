#pragma once

// The small dialog in which a manager edits a web broadcast room's message.
// It sends nothing: the room reads the new message after a modal result of 1.

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"

class ImageControl;
class QLabel;
class TKXImgGdiBitBtn;
class TKXLinesEdit;

class TDlgMsgInput final : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    // The longest room message.
    static constexpr int kMaxChars = 80;

    TDlgMsgInput(const TKXUiContext& ctx, TKXQueryBoxes& boxes, QWidget* parent = nullptr);

    // The message to edit, one line per part.
    void set_OriMsg(const QString& orimsg);
    // The edited message, valid after a modal result of 1.
    QString get_NewMsg() const { return rm_nmsg; }
    void to_PaintInnerBkImg(bool rpttsbtns) override;
    void SBtn_OKClick();

    QLabel* Lbl_Note;
    TKXLinesEdit* REdt_RmMsg;
    TKXImgGdiBitBtn* SBtn_OK;
    ImageControl* Img_BkBs;
    ImageControl* Img_BkBtm;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString rm_nmsg;
};
