#pragma once

#include <QMovie>
#include <QTimer>
#include <QWidget>

class QLabel;

// Plays one animation (GIF, through QMovie) once in a borderless, always-on-top
// window whose background is transparent, so only the animation shows.
class TDialogFlashCtrl : public QWidget {
    Q_OBJECT
public:
    explicit TDialogFlashCtrl(QWidget* parent = nullptr);

    void to_Show(const QString& filename);
    void to_Close();
    void Timer_CtrlTimer();

    QMovie& movie() { return movie_; }
    QTimer Timer_Ctrl;

private:
    QLabel* Ctrl_Flash;
    QMovie movie_;
};
