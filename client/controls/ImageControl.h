#pragma once

#include <QImage>
#include <QPalette>
#include <QWidget>

// A widget that shows one picture (an ARGB image), drawn at its natural size
// or stretched over the widget. Skinned windows stack these as backgrounds;
// controls cut the part of one that lies under them.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }
    void setPicture(QImage picture);
    // A picture sized to the widget, filled with the given colour.
    QImage& resizedPicture(const QColor& fill = Qt::transparent);

    bool stretch() const { return stretch_; }
    void setStretch(bool on);

    // Drawn transparently: the pixels of the picture's bottom-left colour
    // are left out (a picture whose corner is see-through already keeps its
    // own transparency).
    bool transparent() const { return transparent_; }
    void setTransparent(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture as drawn: keyed when transparent.
    const QImage& shownPicture();

    QImage picture_;
    bool stretch_ = false;
    bool transparent_ = false;
    QImage keyed_;
    qint64 keyedFrom_ = 0;
};

namespace controls {

// The rectangle of src's picture that lies under dst on the screen, as a
// new image of dst's size (transparent where the picture does not reach).
QImage cutUnder(const ImageControl& src, const QWidget& dst);
QImage cutUnder(const ImageControl& src, const QWidget& dst, QSize size);
// The rectangle of src's picture of the given size at a screen point.
QImage cutAt(const ImageControl& src, QPoint globalPos, QSize size);

// Sets the colour a widget's text (or, with role Window, its background) is drawn in.
void setColor(QWidget& widget, const QColor& color, QPalette::ColorRole role = QPalette::WindowText);

// An empty ARGB image of the given size, ready to paint on.
QImage blankImage(QSize size);

}  // namespace controls
