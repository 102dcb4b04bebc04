#pragma once

// The small notice that tells a group member his group registered him for a
// group score contest; it lets him turn off this notice and his acceptance
// of such registrations, and closes by itself after 30 seconds.

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "platform/Clock.h"

#include <memory>

class ImageControl;
class QCheckBox;
class QLabel;
class TKXClickLabel;
class TKXImgGdiBitBtn;
class TKXWrdLabel;

class TDlgGrpCtRgsNt final : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    static constexpr qint32 kSeconds = 30;
    // Modal results: the button, or the countdown ran out.
    static constexpr int kClosedByUser = 1;
    static constexpr int kTimedOut = 2;

    TDlgGrpCtRgsNt(const TKXUiContext& ctx, TKXQueryBoxes& boxes, platform::Clock& clock, QWidget* parent = nullptr);
    ~TDlgGrpCtRgsNt() override;

    void to_PaintInnerBkImg(bool) override {}
    void Timer1Timer();
    void SBtn_OkClick();
    void Lbl_noNoteClick();

    qint32 tmdw_ct = kSeconds;
    bool act_note = true;
    bool act_gpct = true;

    ImageControl* Img_BkBs = nullptr;
    ImageControl* Img_BkBtm = nullptr;
    TKXWrdLabel* Lbl_Note = nullptr;
    QCheckBox* Chk_NoNote = nullptr;
    QCheckBox* Chk_NoRgs = nullptr;
    TKXClickLabel* Lbl_noNote = nullptr;
    QLabel* Lbl_noRgsGpCt = nullptr;
    TKXImgGdiBitBtn* SBtn_Ok = nullptr;
    std::unique_ptr<platform::Timer> Timer1;

protected:
    void showEvent(QShowEvent* event) override;
};
