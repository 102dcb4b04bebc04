#pragma once

// One short message another user sent: the sender's id and nickname, the
// text, an answer of the user's own and a box that blocks the sender when
// the window closes. A plain top-level window of fixed size; the main window
// keeps any number of them in its list of message dialogs.

#include <QWidget>

#include <memory>

class ImageControl;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TKXLinesEdit;
struct TKXUiContext;

namespace platform {
class WindowMessageReceiver;
}

// What the dialog reaches of the main window, the hall and the senders.
class TDialogRecShortMsgHost {
public:
    virtual ~TDialogRecShortMsgHost() = default;

    // False while the user is banned from chatting everywhere; the ban's
    // seconds left in words.
    virtual bool IS_CanChatAll() const = 0;
    virtual QString get_FbtMsgTimeStr() const = 0;
    // The word filter finds a banned word in the text.
    virtual bool Is_InWordShield(const QString& text) const = 0;
    // The information box: OK only, closes itself after 20 seconds; modal.
    virtual void Show_KXFMsgDlg(const QString& text) = 0;
    // The user is in the hall's friends list.
    virtual bool is_UserInFD(const QString& usid) const = 0;
    virtual void dotrs_UserReqSendShortMsg(const QString& usid, const QString& shdmsg) = 0;
    // List kind 3 friends, 2 blocked users.
    virtual void dotrs_ReqAddUserToSAct(qint32 usertype, const QString& usid) = 0;
    virtual void dotrs_ReqDelUserToSAct(qint32 usertype, const QString& usid) = 0;
    // The main window as receiver of the close message (2029).
    virtual platform::WindowMessageReceiver& ZKMForm() = 0;
};

class TDialogRecShortMsg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxChars = 100;

    TDialogRecShortMsg(const TKXUiContext& ctx, std::unique_ptr<TDialogRecShortMsgHost> host);

    // Sender, nickname and text (shown as plain text); the answer button is
    // enabled exactly when a reply is allowed. sdus_id is set by the creator.
    void set_UsInfo(const QString& usid, const QString& usnick, const QString& msg, bool canreply);
    void Show_KXFMsgDlg(const QString& text) { host_->Show_KXFMsgDlg(text); }
    // Blocks the sender when the box is ticked (a friend leaves the friends list first).
    void set_UsToPs();

    void Btn_OKClick() { do_SendReply(); }
    void Btn_CancelClick() { do_CloseDlg(); }
    void Lbl_AddPsClick() {}
    void do_SendReply();
    void do_CloseDlg() { close(); }

    ImageControl* Image_FmBG;
    QLabel* Label_SdID;
    QLineEdit* Edit_SdID;
    QLabel* Label_SdNick;
    QLineEdit* Edit_SdNick;
    TKXLinesEdit* Memo_RecMsg;
    QLabel* Label_ReplyHInt;
    TKXLinesEdit* Memo_SdMsg;
    QCheckBox* ChkBx_AddPs;
    QLabel* Lbl_AddPs;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;

    qint32 dlg_id = -1;
    QString sdus_id;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The form sees the keys of its controls first.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ini_DlgCtrls();
    void paintBackground();
    // Ctrl+Enter sends, Esc closes; true when the key was taken.
    bool FormKeyDown(const QKeyEvent& key);
    void placeBlockLabel();

    const TKXUiContext& ctx_;
    std::unique_ptr<TDialogRecShortMsgHost> host_;
    bool closed_ = false;
};
