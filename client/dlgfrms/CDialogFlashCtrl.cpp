#include "CDialogFlashCtrl.h"

#include <QLabel>
#include "client/controls/CKXPlainLabel.h"

TDialogFlashCtrl::TDialogFlashCtrl(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Ctrl_Flash(new TKXPlainLabel(this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(500, 360);
    Ctrl_Flash->setObjectName(QStringLiteral("Ctrl_Flash"));
    Ctrl_Flash->setGeometry(0, 0, 500, 360);
    Ctrl_Flash->setAlignment(Qt::AlignCenter);
    Ctrl_Flash->setMovie(&movie_);
    Timer_Ctrl.setInterval(100);
    connect(&Timer_Ctrl, &QTimer::timeout, this, &TDialogFlashCtrl::Timer_CtrlTimer);
    // Played once: the last frame ends the animation.
    connect(&movie_, &QMovie::frameChanged, this, [this](int frame) {
        if (movie_.frameCount() > 0 && frame == movie_.frameCount() - 1) movie_.setPaused(true);
    });
}

void TDialogFlashCtrl::to_Show(const QString& filename) {
    if (filename.isEmpty() || isVisible()) return;
    show();
    Timer_Ctrl.stop();
    movie_.stop();
    movie_.setFileName(filename);
    movie_.start();
    Timer_Ctrl.start();
}

void TDialogFlashCtrl::Timer_CtrlTimer() {
    if (movie_.state() != QMovie::Running) to_Close();
}

void TDialogFlashCtrl::to_Close() {
    Timer_Ctrl.stop();
    movie_.stop();
    movie_.setFileName(QString());  // unloads the animation
    close();
}
