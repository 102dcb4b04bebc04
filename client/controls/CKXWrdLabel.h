#pragma once

#include <QStringList>
#include <QWidget>

#include "VclTypes.h"

class ImageControl;

// A label that wraps its caption between any two characters into lines of
// at most S_MaxLineWidth pixels (a line break in it starts a new line) and draws them anti-aliased over the
// background that lies behind it.
class TKXWrdLabel : public QWidget {
    Q_OBJECT
public:
    explicit TKXWrdLabel(QWidget* parent = nullptr);

    QString Caption() const { return kx_caption; }
    void setCaption(const QString& value);
    void setFont(const KXFont& value);
    const KXFont& Font() const { return s_font; }
    int S_MaxLineWidth() const { return s_maxwidth; }
    void setS_MaxLineWidth(int value);
    int S_LineSpace() const { return s_linedsc; }
    void setS_LineSpace(int value);
    void setS_BKTimageCtrl(ImageControl* value);

    void to_rePaint();
    const QStringList& lines() const { return drawlines; }
    int drawWidth() const { return s_width; }

    // Greedy wrap by characters within limit pixels, each line of the caption apart.
    static QStringList wrap(const QString& caption, const QFontMetrics& fm, int limit);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString kx_caption;
    bool is_fstpnt = true;
    bool hassetcap = false;
    int s_linedsc = 3;
    KXFont s_font;
    int s_width = 120;
    QStringList drawlines;
    int s_maxwidth = 0;
    ImageControl* ctrl_bkgimg = nullptr;
};
