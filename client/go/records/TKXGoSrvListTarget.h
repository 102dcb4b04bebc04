#pragma once

// The receivers of the server's record-unit and recorded-lesson answers:
// the main window, which hands them to the open room and its list dialog.

#include "client/model/CKXRecordListItems.h"

#include <QByteArray>
#include <QList>
#include <QString>

class TKXGoSrvListTarget {
public:
    virtual ~TKXGoSrvListTarget() = default;
    virtual void dotrs_RspSRVSGFUNLIST(qint32 srchkey, qint32 sgrpid, qint32 sopemark,
                                       const QList<TKXGoSgfUnInfo>& sgfunlist) = 0;
    virtual void dotrs_RspSRVSGFUNINFO(const QString& sgfuninfo) = 0;
    virtual void dotrs_RspSRVVIDLIST(qint32 srchkey, qint32 sgrpid, qint32 sopemark,
                                     const QList<TKXGoVidInfo>& vidlist) = 0;
    virtual void dotrs_RspSRVVIDINFO(const QByteArray& vidinfo) = 0;
};
