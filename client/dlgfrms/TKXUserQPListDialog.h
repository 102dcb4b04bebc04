#pragma once

// One user's game records kept by the server, fetched page by page while
// the user scrolls; a double click asks for the record. A game's dialog
// gives its rows and sends its requests through the host.

#include "TKXQPListModel.h"
#include "TKXQPListPages.h"

#include "CKXDlgRpSkinIntface.h"

class QTreeView;

namespace platform {
class LanguageTexts;
}

// What the dialog asks of the main window.
class TKXUserQPListHost {
public:
    virtual ~TKXUserQPListHost() = default;
    virtual void dotrs_ReqUserQPList(const QString& usid, const QString& usnick, qint32 pageindex) = 0;
    virtual void dotrs_ReqUserQPInfo(const QString& qpnum) = 0;
    // The dialog closed: the user information dialog is shown again.
    virtual void userQPListClosed() = 0;
};

class TKXUserQPListDialog : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    struct Columns {
        QStringList headers;  // after the blank first column
        QList<int> widths;    // with the blank first column
    };

    TKXUserQPListDialog(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXUserQPListHost& host, Columns columns,
                        QWidget* parent = nullptr);
    ~TKXUserQPListDialog() override;

    void set_UserID(const QString& usid) { user_id = usid; }
    void set_UserNick(const QString& usnick);
    // Page 0 also clears the completion and the pending request.
    void set_PageIndex(qint32 pgidx);
    void clr_allList();
    void set_ListEnable(bool enabled);
    void LstVw_UserSGFDblClick();
    void to_PaintInnerBkImg(bool) override {}

    // The headers of a game record list after the blank first column, the
    // first player's column named by firstColourKey ("GAME_RED", "GAME_WHITE").
    static QStringList recordHeaders(const platform::LanguageTexts& lang, const char* firstColourKey);
    // A study window that a record of this list opened closed: the list
    // comes back enabled (any other window is only raised).
    static void giveBack(QWidget& owner);

    const QString& userId() const { return user_id; }
    const TKXQPListPages& pages() const { return pages_; }
    const TKXQPListModel& model() const { return *model_; }

    QTreeView* LstVw_UserSGF;

protected:
    // A received page of count entries: the rows of the entries not listed yet.
    void add_PageRows(qsizetype count, const QList<TKXQPListModel::Row>& rows);
    // A page came that adds nothing: the list stays open.
    void end_Request() { pages_.is_inreq = false; }
    // The entries kept by record id are dropped.
    virtual void forget_Entries() = 0;
    void closeEvent(QCloseEvent* event) override;

private:
    void dotrs_ReqMoreSGF();

    TKXUserQPListHost& host_;
    TKXQPListModel* model_;
    TKXQPListPages pages_;
    QString user_id;
    QString user_nick;
};
