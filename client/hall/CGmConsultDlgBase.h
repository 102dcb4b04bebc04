#pragma once

#include <QDialog>

class ImageControl;
class QLabel;
class QTabWidget;
class TKXImgGdiBitBtn;
struct TKXUiContext;

// The plain-form base of the Go and chess condition dialogs: the background,
// the title panel with both players' lines, the page control and the agree,
// edit and cancel buttons. Modal results: 1 agreed (a proposal, or an answer
// left unchanged), 4 an answer with changed conditions, 2 cancelled.
class TKXGmConsultDlgBase : public QDialog {
    Q_OBJECT
public:
    void set_FirstShow(bool isfirst);

    void Btn_AgreeClick();
    void Btn_EditClick();
    void Btn_CancelClick();
    void reject() override { Btn_CancelClick(); }

    bool Is_FirstShow = true;
    bool Is_SetRule = false;

    ImageControl* Image_FormBag;
    ImageControl* Image_TitleVs;
    QLabel* Label_Req;
    QLabel* Label_Acp;
    QTabWidget* PageControl1;
    TKXImgGdiBitBtn* Btn_Agree;
    TKXImgGdiBitBtn* Btn_Edit;
    TKXImgGdiBitBtn* Btn_Cancel;

protected:
    // A dialog of the given client size whose page control is pageH high.
    TKXGmConsultDlgBase(const TKXUiContext& ctx, const char* name, QSize client, int pageH, QWidget* parent);

    void setPlayers(const QString& user_reqinfo, const QString& user_acpinfo);
    void setPictures(const QImage& background, const QImage& title);
    const TKXUiContext& uiCtx() const { return ctx_; }

    // The controls into the rule; whether it still equals the rule received.
    virtual void readCtrls() = 0;
    virtual bool ruleUnchanged() const = 0;

private:
    const TKXUiContext& ctx_;
};
