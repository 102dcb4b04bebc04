#pragma once

// A notice with a picture and a text that closes itself after a number of
// seconds: a system reward, or a picture message such as a new face.

#include "client/dlgfrms/CXPanelSkinForm.h"
#include "platform/Clock.h"

#include <memory>

class QLabel;
class TKXImgGdiBitBtn;
class TZKPropsTMnger;
struct TKXUiContext;

class TDlgSysRdRwdIf final : public TXPanelSkinForm {
    Q_OBJECT
public:
    TDlgSysRdRwdIf(const TKXUiContext& ctx, platform::Clock& clock, QWidget* parent = nullptr);

    // The reward of count of an item, shown for showtm seconds.
    void do_SetRwdInfo(const TZKPropsTMnger& props, qint32 stsid, qint32 count, qint32 showtm);
    // A picture (null: none) and a text; nothing at all without both.
    void do_SetShowImgAndStr(const QImage& showimg, const QString& showstr, qint32 showtm);
    void Timer1Timer();
    void SBtn_CloseClick() { close(); }

    QLabel* Img_Sts = nullptr;
    QLabel* SLabel_Info = nullptr;
    TKXImgGdiBitBtn* SBtn_Close = nullptr;
    std::unique_ptr<platform::Timer> Timer1;
    qint32 Show_Time = 0;
    QString CanCelBtn_Caption;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setText(const QString& text);
};
