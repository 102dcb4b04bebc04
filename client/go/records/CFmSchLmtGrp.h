#pragma once

// The group limit of the server's lesson and record-unit lists: a box that
// limits a search to one of the user's groups, the groups with the number
// of items each owns, and a search of the groups by name.

#include <QImage>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
struct TKXGrpOwnRdUnCut;
struct TKXUiContext;

// What the frame reaches of the program.
class TKXSchLmtGrpHost {
public:
    virtual ~TKXSchLmtGrpHost() = default;
    // A group's name; empty when the program does not know the group.
    virtual QString groupName(qint32 grpid) const = 0;
    // A group's logo; null when it has none.
    virtual QImage groupLogo(qint32 grpid) const = 0;
    // Asks the server how many items each group owns (2102).
    virtual void doSnd_GpOw_RdUnLst(qint32 rdktp, qint32 chstp) = 0;
};

class TFmSchLmtGrp final : public QWidget {
    Q_OBJECT
public:
    // srdType: 1 record units, 2 lessons; resetOwner: the owning dialog's
    // do_ResetSrchInGrp.
    TFmSchLmtGrp(const TKXUiContext& ctx, TKXSchLmtGrpHost& host, qint32 srdType, qint32 srdChsType,
                 std::function<void()> resetOwner, QWidget* parent = nullptr);

    void do_IniGpDatas(const QList<TKXGrpOwnRdUnCut>& list);
    void do_ReSelGps(bool checked);
    void do_LstChecked(QTreeWidgetItem* row);
    void do_SrchGps(const QString& text);
    // The selected group when the limit is on and groups exist, else 0.
    qint32 get_GrpSel() const;
    bool Is_ShowGpList() const;
    void Btn_FreshClick();

    qint32 selgp_id = 0;
    QString selgp_name;
    qint32 srch_idx = -1;
    const qint32 srd_type;
    const qint32 srd_chs_type;

    QWidget* Pnl_ChkSelGrp;
    QCheckBox* ChkBox_LmGrp;
    QLabel* Lbl_LmGrp;
    QPushButton* Btn_Fresh;
    QWidget* Pnl_GrpBase;
    QLabel* Lbl_GpName;
    QLineEdit* Edt_GpName;
    QPushButton* Btn_SrchGrp;
    QTreeWidget* LstVw_Grps;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TKXSchLmtGrpHost& host_;
    std::function<void()> resetOwner_;
};
