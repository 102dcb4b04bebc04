#pragma once

#include <QWidget>

#include "CXShapeGroup.h"
#include "VclTypes.h"

class QLabel;

// The game clock of the rooms: a rounded frame, an inner field whose colour
// tells whether time is left, used up or the clock is inactive, and the time.
class TKXTimeShow : public QWidget {
    Q_OBJECT
public:
    explicit TKXTimeShow(QWidget* parent = nullptr);

    int S_Time() const { return show_tm; }
    void setS_Time(int v);
    bool S_Enabled() const { return show_enb; }
    void setS_Enabled(bool b);
    void setS_Font(const KXFont& f);
    int S_TimeSize() const { return TmShow_Size; }
    void setS_TimeSize(int n);
    void to_Repaint();

    QString text() const;
    QColor innerColor() const;
    QColor textColor() const;

    TColor SColor_TmZero = 0x000080;  // maroon
    TColor SColor_TmSup = 0x00009F;
    TColor SColor_SFalse = 0x808080;
    TColor FntCol_Actv = 0xFFFFFF;
    TColor FntCol_DisEnb = 0xFFFFFF;

    // The time text of v seconds for a display of size parts.
    static QString timeText(int v, int size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    void recolour();
    void recolourText();

    int show_tm = 0;
    bool show_enb = true;
    int TmShow_Size = 3;
    // The made field's own colour until the first change of time, state or layout.
    QColor inner_{0x07, 0x42, 0x7C};
    QLabel* Show_Label;
};

// A panel with a shape outline filling it and a label inside, at the left
// or centred.
class TXShapeLabel : public QWidget {
    Q_OBJECT
public:
    explicit TXShapeLabel(QWidget* parent = nullptr);
    void setCaption(const QString& text);
    QString Caption() const;
    void setFont(const KXFont& f);
    void setS_Alignment(TAlignment a);
    void setS_Spacing(int s);
    void setOutPen(const QColor& c) {
        outPen_ = c;
        update();
    }
    void setOutBrush(const QColor& c) {
        outBrush_ = c;
        update();
    }
    // The outline's shape: a rectangle (as made) or a rounded rectangle.
    TXShapeGroup::TShapeType OutShape() const { return outShape_; }
    void setOutShape(TXShapeGroup::TShapeType t) {
        outShape_ = t;
        update();
    }
    QLabel* Show_Label() const { return label_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    TAlignment s_LabAlignment = taCenter;
    int s_LabSpacing = 4;
    QColor outPen_ = Qt::black, outBrush_ = Qt::transparent;
    TXShapeGroup::TShapeType outShape_ = TXShapeGroup::stRectangle;
    QLabel* label_;
};
