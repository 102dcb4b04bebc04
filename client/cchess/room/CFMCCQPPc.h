#pragma once

// The Chinese chess record-viewing room (room -202): the shared record
// room over the Chinese chess study board, records (".ccf") and server
// record list.

#include "client/cchess/CDlgCChsSvQPList.h"
#include "client/cchess/CKXCCQPStudyMng.h"
#include "client/room/TKXQPPcRoomFrame.h"
#include "client/model/GameTypes.h"

#include <memory>

class TKXGoSoundOutput;

namespace cchess {

// What the room reaches of the main window.
class TKXCCQPPcHost : public TKXCChsSvQPListHost, public TKXQPPcRoomHost {
public:
    virtual TKXGoResourceMIX& resMix() = 0;
    virtual TKXGoSoundOutput& soundOutput() = 0;
    virtual TKXCCQiPu::LevelName levelName() const = 0;
    // The study window on a record text at a move, or on a diagram (of room -202).
    virtual void toShowStudyDlg_CC(const QString& qpinfo, qint32 jumpstidx) = 0;
    virtual void toShowStudyDlgDgm_CC(const TKXOrvanSmcDgm& dgm) = 0;
};

class TFMCCQPPc final : public TKXQPPcRoomFrame, private TKXCCStudyHost {
    Q_OBJECT
public:
    static constexpr qint32 kRoomNum = TKXCCQPStudyMng::kRoomRecordView;

    TFMCCQPPc(TKXGoFrameHost& host, TKXCCQPPcHost& qphost, QWidget* parent = nullptr);
    ~TFMCCQPPc() override;

    qint32 get_ChessType() const override { return kChessTypeCChess; }
    void set_StoneSoundAffect(bool) override {}

    // ---- the list answers
    void rec_ZKGmQPListInfo(const QString& usid, const QList<KXCChsQPList_Info>& list);
    void rec_VRGmQPListInfo(const QList<KXCCVRGmQPList_Info>& list);
    void rec_BocQPListInfo(const QList<KXCCVRGmQPList_Info>& list);
    void rec_ZKGmQPInfo(const QString& qpinfo) { load_ServerRecord(qpinfo); }
    void rec_VRGmQPInfo(const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms) { load_WithDiagrams(qpinfo, dgms); }
    void rec_BocQPInfo(const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms) { load_WithDiagrams(qpinfo, dgms); }

    TKXCCQPStudyMng& manager() { return *Mng_QPPC; }
    TDlgCChsSvQPList& recordDialog() { return *dlg_qplist; }
    using TKXQPPcRoomFrame::toShow_QPStdStpNote;

private:
    // ---- the shared room's game parts
    qpstudy::TKXQPStudyBoard& studyBoard() const override { return *Mng_QPPC; }
    void resizeBoard() override { Mng_QPPC->to_ResizeBdSize(); }
    void paintBoardCod() override { Mng_QPPC->to_PaintBoardCod(); }
    void flipBoard() override;
    bool loadRecordFile(const QString& file) override;
    bool loadRecordString(const QString& text) override { return Mng_QPPC->Load_QPString(text, true); }
    QStringList recordInfoLines() const override { return Mng_QPPC->Manul_Chs().get_QPInfoShowStrList(); }
    QStringList recordTitleLines() const override { return Mng_QPPC->Manul_Chs().get_QPInfoShowStrListSimple(); }
    QString recordText() const override { return Mng_QPPC->Manul_Chs().qipu_cont; }
    void showStudyWindow(const QString& qpinfo, qint32 step) override { qphost_.toShowStudyDlg_CC(qpinfo, step); }
    void showDiagram(const TKXOrvanSmcDgm& dgm) override { qphost_.toShowStudyDlgDgm_CC(dgm); }
    TKXSrvQPListDialog& listDialog() const override { return *dlg_qplist; }
    const char* firstColourKey() const override { return "CAP_RED"; }
    // The study window waits for a server record.
    void loadAttempted(bool loaded, bool fromServer) override;

    // ---- TKXCCStudyHost
    void Show_KXFMsgDlg(const QString& text) override;
    QString ownUserId() const override { return qphost_.ownUserId(); }
    void toShow_QPStdStpNote(qint32, const QString& text) override { toShow_QPStdStpNote(text); }

    TKXCCQPPcHost& qphost_;
    std::unique_ptr<TKXCCQPStudyMng> Mng_QPPC;
    std::unique_ptr<TDlgCChsSvQPList> dlg_qplist;
};

}  // namespace cchess
