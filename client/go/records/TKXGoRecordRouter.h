#pragma once

// Hands the record answers to the window that asked: answers for the
// record viewing room (-102) to that room, a user's record list and records
// to the main window's user record list, the others to the main window's
// record dialog. Answers whose window is not open are dropped.

#include "TKXGoSrvListTarget.h"

#include "client/protocol/GoRecordTargets.h"

#include <QPointer>

#include <functional>

class TDialogServSGF;
class TFMGOQPPc;
class TFrameSGFMaker;
class TFrameSchoolRoom;

// Where a user's record list pages and records go.
class TKXGoUserSGFTarget {
public:
    virtual ~TKXGoUserSGFTarget() = default;
    virtual void dotrs_GetRspUserSGFListSingle(const GoSgfList& sgflist) = 0;
    virtual void dotrs_GetRspUserSGFInfoSingle(const QString& sgfinfo) = 0;
};

class TKXGoRecordRouter final : public TKXGoRecordTarget {
public:
    void setViewRoom(TFMGOQPPc* room);
    void setServDialog(TDialogServSGF* dialog);
    void setMakerRoom(TFrameSGFMaker* room);
    // Where the record-unit and lesson answers go.
    void setListTarget(TKXGoSrvListTarget* target) { lists_ = target; }
    // The open teacher's school room of a number, or null; a record for it
    // is loaded only when it parses.
    void setTeacherRoom(std::function<TFrameSchoolRoom*(qint32 rmid)> find) { teacherRoom_ = std::move(find); }

    void setUserTarget(TKXGoUserSGFTarget* target) { user_ = target; }

    void dotrs_GetRspUserSGFListSingle(const GoSgfList& l) override {
        if (user_) user_->dotrs_GetRspUserSGFListSingle(l);
    }
    void dotrs_GetRspUserSGFInfoSingle(const QString& s) override {
        if (user_) user_->dotrs_GetRspUserSGFInfoSingle(s);
    }
    void dts_GOSclRspQPLIST(const QString& usid, qint32 rmid, const GoSgfList& sgflist) override;
    void dts_GOSclRspQPINFO(qint32 rmid, const QString& qpinfo) override;
    void dts_GORspVRGmQPList(qint32 rmid, const GoVRGmQPList& list) override;
    void dts_GORspBocQPList(qint32 rmid, const GoVRGmQPList& list) override;
    void dts_GORspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const GoDiagramList& dgms) override;
    void dts_GORspBocQPInfo(qint32 rmid, const QString& qpinfo, const GoDiagramList& dgms) override;
    void dotrs_RspSRVSGFUNLIST(qint32 k, qint32 g, qint32 m, const QList<TKXGoSgfUnInfo>& l) override {
        if (lists_) lists_->dotrs_RspSRVSGFUNLIST(k, g, m, l);
    }
    void dotrs_RspSRVSGFUNINFO(const QString& s) override {
        if (lists_) lists_->dotrs_RspSRVSGFUNINFO(s);
    }
    void dotrs_RspSRVVIDLIST(qint32 k, qint32 g, qint32 m, const QList<TKXGoVidInfo>& l) override {
        if (lists_) lists_->dotrs_RspSRVVIDLIST(k, g, m, l);
    }
    void dotrs_RspSRVVIDINFO(const QByteArray& b) override {
        if (lists_) lists_->dotrs_RspSRVVIDINFO(b);
    }

private:
    // The viewing room when the answer is its own, else null.
    TFMGOQPPc* viewRoom(qint32 rmid) const;
    // The main window's dialog, set to the room; null when there is none.
    TDialogServSGF* servDialog(qint32 rmid) const;
    // A record came for another room: the dialog is enabled and hidden.
    void closeServDialog() const;
    // A list came: the dialog enabled, and shown centred over the asking
    // room's window when hidden.
    void showServDialog(TDialogServSGF& dlg, qint32 rmid) const;
    // A record for the record maker room: the dialog is closed and the room
    // loads it; true when it was the maker's.
    bool toMakerRoom(qint32 rmid, const QString& qpinfo) const;
    // The maker's record or a teacher room's record (room above 0); true
    // when it was one of them.
    bool toServerRoom(qint32 rmid, const QString& qpinfo) const;

    QPointer<TFMGOQPPc> room_;
    QPointer<TDialogServSGF> dialog_;
    QPointer<TFrameSGFMaker> maker_;
    TKXGoSrvListTarget* lists_ = nullptr;
    TKXGoUserSGFTarget* user_ = nullptr;
    std::function<TFrameSchoolRoom*(qint32)> teacherRoom_;
};
