#pragma once

// The export of a user-created contest's lists: entrants with group, score
// and rank, registered users with group, and investments, per side (kinds
// 11 to 14) or as one list (kinds 15 and 16), to a text file or a workbook.
// Each answers true when written; errmsg holds the reason otherwise. An
// existing file is replaced only with replace set (the user chose to).

#include "TKXZKCsmCntEnv.h"
#include "client/contest/TKXZKCsmCntClrInfo.h"

class TKXZKCsmCntExport {
public:
    TKXZKCsmCntExport(TKXZKCsmCntClrInfo& rec, const TKXZKCsmCntEnv& env) : rec_(rec), env_(env) {}

    bool doDtOut_Txt_CntUs(const QString& filename, QString& errmsg, bool replace = false);
    bool doDtOut_XLS_CntUs(const QString& filename, QString& errmsg, bool replace = false);
    bool doDtOut_Txt_RgsUs(const QString& filename, QString& errmsg, bool replace = false);
    bool doDtOut_XLS_RgsUs(const QString& filename, QString& errmsg, bool replace = false);
    bool doDtOut_Txt_IjtInfo(const QString& filename, QString& errmsg, bool replace = false);
    bool doDtOut_XLS_IjtInfo(const QString& filename, QString& errmsg, bool replace = false);

private:
    enum class List { Entrants, Registered, Investments };
    struct Side {
        QString name;
        std::vector<QStringList> rows;
    };
    // The sides of the list (one for the kinds without sides) with their rows.
    std::vector<Side> sides(List list, bool sorted) const;
    QStringList captions(List list) const;
    QList<qint32> widths(List list) const;
    // The captions (from 0) whose columns hold numbers.
    QList<qint32> numberCaptions(List list) const;
    QString sectionTitle(List list, const QString& sideTitle) const;
    bool text(List list, const QString& filename, QString& errmsg, bool replace);
    bool book(List list, const QString& filename, QString& errmsg, bool replace);
    bool answer(qint32 code, bool isBook, QString& errmsg) const;
    QString groupText(const TKXZKCsmCntUserInfo& entrant) const;
    bool hasSides() const { return rec_.zkcsmct_cttype >= 11 && rec_.zkcsmct_cttype <= 14; }

    TKXZKCsmCntClrInfo& rec_;
    const TKXZKCsmCntEnv& env_;
};
