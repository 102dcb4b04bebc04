#pragma once

// Hands the record answers to the window that asked: answers for the
// record viewing room (-102) to that room, the others to the main window's
// record dialog. Answers whose window is not open are dropped.

#include "client/protocol/GoRecordTargets.h"

#include <QPointer>

class TDialogServSGF;
class TFMGOQPPc;
class TFrameSGFMaker;

class TKXGoRecordRouter final : public TKXGoRecordTarget {
public:
    void setViewRoom(TFMGOQPPc* room);
    void setServDialog(TDialogServSGF* dialog);
    void setMakerRoom(TFrameSGFMaker* room);

    void dotrs_GetRspUserSGFListSingle(const GoSgfList&) override {}
    void dotrs_GetRspUserSGFInfoSingle(const QString&) override {}
    void dts_GOSclRspQPLIST(const QString& usid, qint32 rmid, const GoSgfList& sgflist) override;
    void dts_GOSclRspQPINFO(qint32 rmid, const QString& qpinfo) override;
    void dts_GORspVRGmQPList(qint32 rmid, const GoVRGmQPList& list) override;
    void dts_GORspBocQPList(qint32 rmid, const GoVRGmQPList& list) override;
    void dts_GORspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const GoDiagramList& dgms) override;
    void dts_GORspBocQPInfo(qint32 rmid, const QString& qpinfo, const GoDiagramList& dgms) override;
    void dotrs_RspSRVSGFUNLIST(qint32, qint32, qint32, const QList<TKXGoSgfUnInfo>&) override {}
    void dotrs_RspSRVSGFUNINFO(const QString&) override {}
    void dotrs_RspSRVVIDLIST(qint32, qint32, qint32, const QList<TKXGoVidInfo>&) override {}
    void dotrs_RspSRVVIDINFO(const QByteArray&) override {}

private:
    // The viewing room when the answer is its own, else null.
    TFMGOQPPc* viewRoom(qint32 rmid) const;
    // The main window's dialog, set to the room; null when there is none.
    TDialogServSGF* servDialog(qint32 rmid) const;
    // A record came for another room: the dialog is enabled and hidden.
    void closeServDialog() const;
    // A record for the record maker room: the dialog is closed and the room
    // loads it; true when it was the maker's.
    bool toMakerRoom(qint32 rmid, const QString& qpinfo) const;

    QPointer<TFMGOQPPc> room_;
    QPointer<TDialogServSGF> dialog_;
    QPointer<TFrameSGFMaker> maker_;
};
