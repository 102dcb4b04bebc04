#pragma once

#include <QDialog>

#include <functional>

class ImageControl;
class QLabel;
class QProgressBar;
class QTimer;
class TKXGoResourceMIX;
class TKXImgGdiBitBtn;
struct TKXUiContext;

// Tells the user that another user applies for a game and asks to agree or
// refuse before the countdown runs out (about 15 seconds). Modal results: 1
// agreed (OK or Enter), 2 refused (refuse or Escape), 3 the countdown ran out.
// It sends nothing.
class TDialogInvate : public QDialog {
    Q_OBJECT
public:
    // Plays a sound held in memory without waiting.
    using WavePlayer = std::function<void(const QByteArray&)>;

    TDialogInvate(const TKXUiContext& ctx, const TKXGoResourceMIX& res, WavePlayer play = {},
                  QWidget* parent = nullptr);

    // The game's picture, title and sound: 1 Chinese chess, 2 international
    // chess, 3 draughts, 4 gomoku, anything else Go.
    void set_InvateType(qint32 ivtp);
    void set_UserInfo(const QString& us_id, const QString& us_info);

    void But_OKClick();
    void But_CANCELClick();
    void Timer1Timer();
    void reject() override;

    QString userid;
    QString userinfo;
    qint32 invate_type = 0;

    ImageControl* Image_Bak;
    ImageControl* Image_Ivt;
    QLabel* Label_Userinfo;
    TKXImgGdiBitBtn* But_OK;
    TKXImgGdiBitBtn* But_CANCEL;
    QProgressBar* PB1;
    QTimer* Timer1;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ini_AllCtrls();
    void finish(int result);

    const TKXUiContext& ctx_;
    const TKXGoResourceMIX& res_;
    WavePlayer play_;
};
