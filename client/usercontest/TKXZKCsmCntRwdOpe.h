#pragma once

// The reward table of a user-created contest: default rows per kind, the
// order of kind-12 rows, checked adds of rows and the rules a whole table
// must keep before it may be sent. A refusal writes its text into showmsg.

#include "TKXZKCsmCntEnv.h"
#include "client/contest/TKXZKCsmCntClrInfo.h"

#include <vector>

class TKXZKCsmCntRwdOpe {
public:
    TKXZKCsmCntRwdOpe(TKXZKCsmCntRwdMng& mng, const TKXZKCsmCntEnv& env) : mng_(mng), env_(env) {}

    // The kind's default rows, both flags true.
    void ini_Default(qint32 cnttype);
    void ini_PlgAllRwdInfo(qint32 maxpgrnd);
    // Kind 12: rows 1, 2, then -(n-2) up to -1; absent rows are skipped.
    std::vector<TKXZKCsmCntRwdInfo*> get_AllRwdInfo_Pdb() const;
    bool check_OneRwdInfo(const TKXZKCsmCntRwdInfo* rwdobj, QString& showmsg) const;
    // The stored row, or none when refused (isok false) or dropped as a
    // place without prize (isok true).
    TKXZKCsmCntRwdInfo* add_OneRwdInfo(const TKXZKCsmCntRwdInfo* rwdobj, QString& showmsg, bool& isok);
    void add_OneRwdInfo_Pdb(const TKXZKCsmCntRwdInfo* rwdobj, bool& isok, QString& showmsg);
    void add_OneRwdInfo_Plg(const TKXZKCsmCntRwdInfo* rwdobj, bool& isok, QString& showmsg);
    void add_OneRwdInfo_PlgAll(const TKXZKCsmCntRwdInfo* rwdobj, bool& isok, QString& showmsg);
    bool check_IsVad(QString& showmsg) const;

private:
    qint64 copperOf(qint32 seq) const;
    bool stepValid(qint64 copper) const;
    bool multipleAtLeast(qint64 copper, qint64 least, qint64 unit) const;
    QString maxMsg() const;
    QString unitMsg() const;
    QString fill(const char* key, const QStringList& args) const { return env_.fill(key, args); }

    TKXZKCsmCntRwdMng& mng_;
    const TKXZKCsmCntEnv& env_;
};
