#pragma once

// What the Go record-list messages hand over: the entries of the record
// lists and the receivers of the list and record answers.

#include "client/model/CKXRecordListItems.h"
#include "client/model/TKXOrvanSmcDgm.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One of a user's stored Go game records (white before black on the wire).
struct KXGoSGF_Info {
    QString sgf_id;
    QString sgf_dt;
    QString sgf_wtuserid;
    QString sgf_wtnick;
    qint32 sgf_wtlevel = 0;
    QString sgf_bkuserid;
    QString sgf_bknick;
    qint32 sgf_bklevel = 0;
    qint32 sgf_gmtype = 0;
    qint32 sgf_gmmode = 0;
    QString sgf_result;
    qint32 sgf_count = 0;
    qint32 sgf_gmrule = 0;
};

// One relayed or broadcast game record (black before white on the wire).
struct KXGoVRGmQPList_Info {
    QString sgf_id;
    QString sgf_dt;
    QString sgf_gmname;
    QString sgf_wtname;
    QString sgf_wtlevel;
    QString sgf_bkname;
    QString sgf_bklevel;
    QString sgf_result;
    qint32 sgf_count = 0;
    qint32 sgf_dgmcount = 0;
};

using GoSgfList = QList<KXGoSGF_Info>;
using GoVRGmQPList = QList<KXGoVRGmQPList_Info>;
using GoDiagramList = QList<TKXOrvanSmcDgm>;

// The receivers of the record answers; the lists are the receiver's copies.
class TKXGoRecordTarget {
public:
    virtual ~TKXGoRecordTarget() = default;
    // 126, 129: a page of one user's records, one record's text.
    virtual void dotrs_GetRspUserSGFListSingle(const GoSgfList& sgflist) = 0;
    virtual void dotrs_GetRspUserSGFInfoSingle(const QString& sgfinfo) = 0;
    // 131, 1031 and 1407: records asked for by a room.
    virtual void dts_GOSclRspQPLIST(const QString& usid, qint32 rmid, const GoSgfList& sgflist) = 0;
    virtual void dts_GOSclRspQPINFO(qint32 rmid, const QString& qpinfo) = 0;
    // 1401, 1403: relayed and broadcast game lists.
    virtual void dts_GORspVRGmQPList(qint32 rmid, const GoVRGmQPList& list) = 0;
    virtual void dts_GORspBocQPList(qint32 rmid, const GoVRGmQPList& list) = 0;
    // 1405 and 1409, 1411: a record with its commentary diagrams.
    virtual void dts_GORspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const GoDiagramList& dgms) = 0;
    virtual void dts_GORspBocQPInfo(qint32 rmid, const QString& qpinfo, const GoDiagramList& dgms) = 0;
    // 171, 173: the server's record units.
    virtual void dotrs_RspSRVSGFUNLIST(qint32 srchkey, qint32 sgrpid, qint32 sopemark,
                                       const QList<TKXGoSgfUnInfo>& sgfunlist) = 0;
    virtual void dotrs_RspSRVSGFUNINFO(const QString& sgfuninfo) = 0;
    // 181, 183: the server's recorded lessons; a lesson's bytes as received.
    virtual void dotrs_RspSRVVIDLIST(qint32 srchkey, qint32 sgrpid, qint32 sopemark,
                                     const QList<TKXGoVidInfo>& vidlist) = 0;
    virtual void dotrs_RspSRVVIDINFO(const QByteArray& vidinfo) = 0;
};
