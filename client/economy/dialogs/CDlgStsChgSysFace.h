#pragma once

// Uses an information item to change the own face: the current face, an
// arrow and the new face, which opens the face picker when clicked.

#include "CDlgStsChgBase.h"

class ImageControl;
class TKXClickLabel;

class TDlgStsChgSysFace final : public TDlgStsChgBase {
    Q_OBJECT
public:
    static constexpr qint32 kItem = 3001;

    TDlgStsChgSysFace(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgStsChgHost& host);

    void do_SelNewFace();
    void SBtn_OkClick();

    // Made in the constructor's body: the event filter may run before.
    ImageControl* Img_Fc_Ori = nullptr;
    QLabel* Lbl_Arrow = nullptr;
    ImageControl* Img_Fc_New = nullptr;
    TKXClickLabel* Lbl_Note = nullptr;
    QString new_fcid;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
