#pragma once

// The international chess record-viewing room (room -302): the shared record
// room over the chess study board, records (".icf") and server record
// list; its menu button saves the loaded record as PGN or in the own format.

#include "client/ichess/CDlgIChsSvQPList.h"
#include "client/ichess/CKXICQPStudyMng.h"
#include "client/room/TKXQPPcRoomFrame.h"
#include "client/model/GameTypes.h"

#include <memory>

namespace ichess {

// What the room reaches of the main window.
class TKXICQPPcHost : public TKXIChsSvQPListHost, public TKXQPPcRoomHost {
public:
    virtual const TKXGoResourceMIX& resMix() = 0;
    virtual TKXICBoardServices boardServices() = 0;
    // The study window on a record text at a move, or on a diagram (of room -302).
    virtual void toShowStudyDlgText_IC(const QString& qpinfo, qint32 jumpstidx) = 0;
    virtual void toShowStudyDlgDgm_IC(const TKXOrvanSmcDgm& dgm) = 0;
    // Where the record is to be saved, empty when cancelled; a name ending
    // in ".pgn" asks for PGN.
    virtual QString chooseSaveFile(const QString& proposedName) = 0;
};

class TFMICQPPc final : public TKXQPPcRoomFrame {
    Q_OBJECT
public:
    static constexpr qint32 kRoomNum = -302;

    TFMICQPPc(TKXGoFrameHost& host, TKXICQPPcHost& qphost, QWidget* parent = nullptr);
    ~TFMICQPPc() override;

    qint32 get_ChessType() const override { return kChessTypeIChess; }
    void set_StoneSoundAffect(bool flag) override { Mng_QPPC->set_StoneSoundAffect(flag); }

    // ---- the list answers
    void rec_ZKGmQPListInfo(const QString& usid, const QList<KXIChsQPList_Info>& list);
    void rec_VRGmQPListInfo(const QList<KXICVRGmQPList_Info>& list);
    void rec_BocQPListInfo(const QList<KXICVRGmQPList_Info>& list);
    void rec_ZKGmQPInfo(const QString& qpinfo) { load_ServerRecord(qpinfo); }
    void rec_VRGmQPInfo(const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms) { load_WithDiagrams(qpinfo, dgms); }
    void rec_BocQPInfo(const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms) { load_WithDiagrams(qpinfo, dgms); }

    // Saves the loaded record where the user chooses.
    void Btn_RMenuClick();

    TKXICQPStudyMng& manager() { return *Mng_QPPC; }
    TDlgIChsSvQPList& recordDialog() { return *dlg_qplist; }
    // True after the last attempt to load a record succeeded.
    bool is_BeLoadQP = false;

private:
    qpstudy::TKXQPStudyBoard& studyBoard() const override { return *Mng_QPPC; }
    void resizeBoard() override { Mng_QPPC->to_ResizeBdSize(); }
    void paintBoardCod() override { Mng_QPPC->to_PaintBoardCod(); }
    void flipBoard() override;
    bool loadRecordFile(const QString& file) override { return Mng_QPPC->Load_QPFile(file, true); }
    bool loadRecordString(const QString& text) override { return Mng_QPPC->Load_QPString(text, true); }
    QStringList recordInfoLines() const override { return Mng_QPPC->Manul_Chs.get_QPInfoShowStrList(); }
    QStringList recordTitleLines() const override { return Mng_QPPC->Manul_Chs.get_QPInfoShowStrListSimple(); }
    QString recordText() const override { return Mng_QPPC->Manul_Chs.get_SaveQiPuString(); }
    void showStudyWindow(const QString& qpinfo, qint32 step) override { qphost_.toShowStudyDlgText_IC(qpinfo, step); }
    void showDiagram(const TKXOrvanSmcDgm& dgm) override { qphost_.toShowStudyDlgDgm_IC(dgm); }
    TKXSrvQPListDialog& listDialog() const override { return *dlg_qplist; }
    const char* firstColourKey() const override { return "CAP_WHITE"; }
    QString titleEnd() const override { return QStringLiteral("】   "); }
    // The study and save buttons follow the last attempt.
    void loadAttempted(bool loaded, bool fromServer) override;

    TKXICQPPcHost& qphost_;
    TKXICBoardServices services_;
    std::unique_ptr<TKXICQPStudyMng> Mng_QPPC;
    std::unique_ptr<TDlgIChsSvQPList> dlg_qplist;
};

}  // namespace ichess
