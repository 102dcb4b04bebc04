#pragma once

// A contest manager changes which group may register on each side of a
// group-against-group contest, and whether the change also counts for the
// contest's validation. It checks the typed group ids against the group
// list and sends the manager validation; result 1 when sent.

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "client/usercontest/TKXZKCsmCntEnv.h"

#include <functional>

class QLabel;
class QLineEdit;
class QRadioButton;
class TKXImgGdiBitBtn;

class TDlgCsmCtMngUpdRgsLmt final : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    // Sends the validation (contest id, operation mark, group ids of side 1 and 2).
    using Sender = std::function<bool(const QString&, qint32, const QList<qint32>&)>;

    TDlgCsmCtMngUpdRgsLmt(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXZKCsmCntEnv env, Sender send);

    void to_PaintInnerBkImg(bool) override {}
    // The current limits are known.
    void ini_Data(qint32 vdst, const QString& cntid, const QString& cntname, const QString& set1, const QString& set2,
                  const QString& grp1, const QString& grp2, qint32 gpid1, qint32 gpid2);
    // They are not.
    void ini_Data(qint32 vdst, const QString& cntid, const QString& cntname, const QString& set1, const QString& set2);
    // Both typed ids name known groups; msg tells the first that does not.
    bool is_GpidOk(qint32& gpid1, qint32& gpid2, QString& msg);
    void SBtn_ChkClick();
    void SBtn_OkClick();

    qint32 origpid1 = -1;
    qint32 origpid2 = -1;
    qint32 ori_vdst = -1;
    QString cnt_id;

    QLineEdit* LbEdt_SetNm1 = nullptr;
    QLineEdit* LbEdt_SetNm2 = nullptr;
    QLineEdit* LbEdt_GpNm1 = nullptr;
    QLineEdit* LbEdt_GpNm2 = nullptr;
    QLineEdit* LbEdt_GpID1 = nullptr;
    QLineEdit* LbEdt_GpID2 = nullptr;
    QRadioButton* RBtn_OnlyRgs = nullptr;
    QRadioButton* RBtn_UpdRgVd = nullptr;
    TKXImgGdiBitBtn* SBtn_Chk = nullptr;
    TKXImgGdiBitBtn* SBtn_Ok = nullptr;

private:
    bool readGroup(QLineEdit* id, QLineEdit* name, qint32& gpid, QString& msg) const;
    QString text(const char* key) const { return ctx().text(key); }

    const TKXZKCsmCntEnv env_;
    const Sender send_;
};
