#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "client/controls/KXColor.h"

// A click-through window that lies under a form and paints a soft shadow
// around it; it follows the form's moves and shows only while active and
// while the form is in its normal state.
class TFormShadow : public QWidget {
    Q_OBJECT
public:
    // The margin of the shadow picture around the form.
    static constexpr int kMargin = 16;

    explicit TFormShadow(QWidget* form);
    ~TFormShadow() override;

    QWidget* ParentForm() const { return FForm; }
    void setParentForm(QWidget* form);
    bool Active() const { return FActive; }
    void setActive(bool value);
    int ShadowOffset() const { return FShadowOffset; }
    void setShadowOffset(int value);
    TColor ShadowColor() const { return FShadowColor; }
    void setShadowColor(TColor value);
    void ResetShadow();

    // The shadow picture of a form of the given size and shape (empty
    // region: the whole rectangle), premultiplied, with the form's own area
    // cleared except its corner pixels.
    static QImage buildShadow(QSize formSize, const QRegion& formRegion, int offset, TColor color);
    const QImage& picture() const { return FBlendBmp; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();

    QPointer<QWidget> FForm;
    bool FActive = false;
    int FShadowOffset = 2;
    TColor FShadowColor = 0;
    QImage FBlendBmp;
    bool FNeedRebuildBlend = true;
};
