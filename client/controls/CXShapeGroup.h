#pragma once

#include <QBrush>
#include <QPen>
#include <QWidget>

#include "VclTypes.h"

class QLabel;
class ImageControl;

// A group frame of two lines one pixel apart (dark outside, white inside)
// with a caption on the top edge that hides the lines behind its text.
class TXShapeGroup : public QWidget {
    Q_OBJECT
public:
    enum TShapeType { stRectangle, stRoundRect };
    explicit TXShapeGroup(QWidget* parent = nullptr);

    void setFont(const KXFont& f);
    void setLabel_Color(const QColor& c);
    void setCaption(const QString& text);
    QString Caption() const;
    TShapeType OutShape() const { return outShape_; }
    TShapeType InShape() const { return inShape_; }
    void setOutShape(TShapeType t);
    void setInShape(TShapeType t);
    // The brush and pen each shape is drawn with.
    QBrush OutBrush() const { return outBrush_; }
    QPen OutPen() const { return outPen_; }
    QBrush InBrush() const { return inBrush_; }
    QPen InPen() const { return inPen_; }
    void setOutBrush(const QBrush& b);
    void setOutPen(const QPen& p);
    void setInBrush(const QBrush& b);
    void setInPen(const QPen& p);
    void to_SetResize();
    QRect outRect() const { return outRect_; }
    QRect inRect() const { return inRect_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TShapeType outShape_ = stRoundRect, inShape_ = stRoundRect;
    QBrush outBrush_{Qt::NoBrush}, inBrush_{Qt::NoBrush};
    QPen outPen_{QColor(0x40, 0x40, 0x40)}, inPen_{Qt::white};
    QRect outRect_, inRect_;
    QLabel* Show_Label;
};

// A flat text button: a raised face whose colour changes on hover and press
// and whose bevel sinks while a mouse button is held.
class TXBevelButton : public QWidget {
    Q_OBJECT
public:
    explicit TXBevelButton(QWidget* parent = nullptr);
    void setKX_BBtnColor(const QColor& c);
    void setKX_EnterColor(const QColor& c) { F_EnterColor = c; }
    void setKX_DownColor(const QColor& c) { F_DownColor = c; }
    void setCaption(const QString& text);
    // The caption's font and colour; a disabled button shows the colour
    // once it is enabled again.
    void setKX_Font(const KXFont& f);
    KXFont KX_Font() const;
    void setButtonEnabled(bool on);
    QColor faceColor() const { return face_; }
    QColor captionColor() const { return fontColor_; }
    bool sunken() const { return sunken_; }

signals:
    void OnClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor F_BBtnColor, F_EnterColor, F_DownColor, face_;
    QColor s_bkfontcol = Qt::black, fontColor_ = Qt::black;
    TColor fontTColor_ = 0;
    QString caption_;
    bool s_isin = false, sunken_ = false, enabled_ = true;
};

// A group box over a skinned background: a lowered frame whose caption sits
// on a copy of the background, so the frame line stops behind the caption.
class TKXZKGroup : public QWidget {
    Q_OBJECT
public:
    explicit TKXZKGroup(QWidget* parent);
    void setS_BkImgCtrl(ImageControl* ctrl);
    void setS_Spacing(int s);
    void setS_Alignment(TAlignment a);
    void setCaption(const QString& text);
    void setS_Font(const KXFont& f);
    void doReDraw_BkImg();
    void doReSet_CtrlPs_All();
    void doReset_CtrlPs_Label();
    void doReSet_CtrlPs_LbImg();
    QLabel* label() const { return sCtrl_Label; }
    ImageControl* backgroundCopy() const { return sCtrl_BkImg; }
    QRect frameRect() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ImageControl* f_pnl_bkimg = nullptr;
    int f_Lb_Spacing = 12;
    TAlignment f_Lb_Alignment = taLeftJustify;
    ImageControl* sCtrl_BkImg;
    ImageControl* sCtrl_LbImg;
    QLabel* sCtrl_Label;
    QRect frame_;
};
