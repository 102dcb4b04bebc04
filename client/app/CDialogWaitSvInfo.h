#pragma once

#include <QByteArray>
#include <QWidget>

#include "client/controls/TKXUiContext.h"

class ImageControl;
class QBuffer;
class QLabel;
class QMovie;

// The small borderless box that asks the user to wait for the server: an
// animated picture and one line of text. Always on top, without an owner
// window; shown without a modal loop.
class TDialogWaitSvInfo : public QWidget {
    Q_OBJECT
public:
    // waitAnimation: the resource object's animated wait picture (GIF bytes).
    TDialogWaitSvInfo(const TKXUiContext& ctx, const QByteArray& waitAnimation);
    ~TDialogWaitSvInfo() override;

    void ini_AllCtrls();
    void set_ShowMsg(const QString& msgstr);
    // Background: the part of the skin (the main window's skin picture,
    // skinOrigin the box's place on it) under the box, blended.
    void do_PaintBkImg(const QImage& skin, QPoint skinOrigin);

    QWidget* Panel_Bak;
    ImageControl* Image_Bg;
    QLabel* Image1;
    QLabel* Label1;

private:
    const TKXUiContext& ctx_;
    QByteArray animationBytes_;
    std::unique_ptr<QBuffer> animationBuffer_;
    std::unique_ptr<QMovie> animation_;
};
