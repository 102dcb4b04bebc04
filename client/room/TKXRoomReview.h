#pragma once

// The after-game review of a two-colour play room. The owner opens it for
// everyone in the room; one member at a time holds the right to steer: he
// steps through the game and may pause it for a study with moves and marks,
// and every other room shows the same through the relayed steps. The owner
// hands the right on and takes it back. The review's tool panel replaces the
// room's game buttons while it runs. The room's board answers through
// TKXReviewBoard; the steps are sent from the game's first review message on.

#include "client/protocol/ReviewTargets.h"

#include <QString>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;
class TKXTwoColourRoomFrame;

// The board's side of the review.
class TKXReviewBoard {
public:
    enum class Step { Start, Back5, Back, Next, Next5, End };
    virtual ~TKXReviewBoard() = default;
    // The game from its start, stepped to its end; and back to waiting.
    virtual void review_Open() = 0;
    virtual void review_Close() = 0;
    // True when the position changed.
    virtual bool review_Step(Step step) = 0;
    virtual bool review_BeginStudy() = 0;
    virtual bool review_EndStudy() = 0;
    virtual bool review_InStudy() const = 0;
    virtual qint32 review_StepIndex() const = 0;
    virtual bool review_HasMarks() const = 0;
    virtual void review_ClearMarks() = 0;
    // The local user steers: board clicks are taken in a study.
    virtual void review_SetLeader(bool leads) = 0;
    // Clicks add marks (on) or move pieces.
    virtual void review_SetMarking(bool on) = 0;
};

// The review board of a chess board manager whose study mode is StudyMode.
template <class Mng, auto StudyMode>
class TKXReviewBoardOf final : public TKXReviewBoard {
public:
    explicit TKXReviewBoardOf(Mng& mng) : mng_(mng) {}
    void review_Open() override { mng_.fupan_Begin(); }
    void review_Close() override { mng_.fupan_End(); }
    bool review_Step(Step step) override {
        switch (step) {
        case Step::Start: return mng_.doqp_goStart();
        case Step::Back5: return mng_.doqp_goPres5();
        case Step::Back: return mng_.doqp_goPres();
        case Step::Next: return mng_.doqp_goNext();
        case Step::Next5: return mng_.doqp_goNext5();
        case Step::End: return mng_.doqp_goEnd();
        }
        return false;
    }
    bool review_BeginStudy() override { return mng_.do_BeginStudy(); }
    bool review_EndStudy() override { return mng_.do_EndStudy(); }
    bool review_InStudy() const override { return mng_.Mng_Mode == StudyMode; }
    qint32 review_StepIndex() const override { return mng_.Index_QPStep; }
    bool review_HasMarks() const override {
        if constexpr (requires { mng_.Add_Marks(); })
            return !mng_.Add_Marks().isEmpty();
        else
            return !mng_.Add_Marks.isEmpty();
    }
    void review_ClearMarks() override { mng_.clear_AddMark(); }
    void review_SetLeader(bool leads) override { mng_.Is_ChgDiscuss = leads; }
    void review_SetMarking(bool on) override { mng_.dofp_setAddCharMode(on); }

private:
    Mng& mng_;
};

class TKXRoomReview final : public TKXRoomReviewTarget {
public:
    // Builds the review's tool panel into the room's tool bar (hidden).
    TKXRoomReview(TKXTwoColourRoomFrame& room, TKXReviewBoard& board, qint32 firstTrs);

    // ---- the steps, for the own buttons and the relayed steps alike
    void fp_RecCanDs() override;
    void fp_Begin() override;
    void fp_goPres() override { fp_Step(TKXReviewBoard::Step::Back, kBackOne, true); }
    void fp_goPres5() override { fp_Step(TKXReviewBoard::Step::Back5, kBackFive, true); }
    void fp_goStart() override { fp_Step(TKXReviewBoard::Step::Start, kToStart, false); }
    void fp_goNext() override { fp_Step(TKXReviewBoard::Step::Next, kNextOne, true); }
    void fp_goNext5() override { fp_Step(TKXReviewBoard::Step::Next5, kNextFive, true); }
    void fp_goEnd() override { fp_Step(TKXReviewBoard::Step::End, kToEnd, true); }
    void fp_BgStudy() override;
    void fp_EdStudy() override;
    void fp_SelChgUser(const QString& usid) override;
    void fp_OwnRecDsPower() override;
    void fp_RecClrMark() override;
    void fp_End(bool isntsd) override;
    void Btn_ClearMarkClick();

    // ---- the room's use
    // A user who enters a room under review: the review shown with its leader.
    void join(const QString& dschgusid);
    // Closes a running review without telling anyone (a pairing, a game
    // start); the owner may not open another before the next game's end.
    void end_Review();
    // The owner may open a review of the game that just ended (or not).
    void set_CanDiscuss(bool can) { Is_CanDiscuss_ = can; }
    // Relayed study moves and marks are shown by a member who does not steer.
    bool takes_Relayed() const { return Is_Discuss_ && !is_SelfChgDiscuss(); }
    // The review's buttons; true while it runs (the game buttons stay off).
    // canBegin: the board is not in a game.
    bool set_Buttons(bool canBegin);

    bool Is_Discuss() const { return Is_Discuss_; }
    bool Is_CanDiscuss() const { return Is_CanDiscuss_; }
    const QString& DisChg_Usid() const { return DisChg_Usid_; }
    bool is_SelfChgDiscuss() const;

    // ---- controls
    QWidget* Panel_GmStudyTools;
    QLabel* Label_ChgUsNick;
    QPushButton* Btn_goStart;
    QPushButton* Btn_goPres5;
    QPushButton* Btn_goPres;
    QPushButton* Btn_goNext;
    QPushButton* Btn_goNext5;
    QPushButton* Btn_goEnd;
    QPushButton* Btn_Study;
    QPushButton* Btn_Restore;
    QCheckBox* ChkBox_AddMark;
    QPushButton* Btn_ClearMark;
    QPushButton* Btn_RecPower;
    QPushButton* Btn_DiscussOver;

private:
    // Offsets of the review's messages from its opening message.
    enum : qint32 {
        kStart = 0,
        kBackOne = 1,
        kBackFive = 2,
        kToStart = 3,
        kNextOne = 4,
        kNextFive = 5,
        kToEnd = 6,
        kStudyBegins = 7,
        kStudyEnds = 8,
        kHandOver = 9,
        kTakeBack = 10,
        kMarksCleared = 13,
        kEnd = 14,
    };
    void ini_Tools();
    void set_Shown(bool on);
    void set_Leader(const QString& usid, const QString& nick);
    // Runs one step; sends it (with the step index when withIndex) when the own user steers.
    void fp_Step(TKXReviewBoard::Step step, qint32 msg, bool withIndex);
    void send(qint32 msg, QStringList fields);

    TKXTwoColourRoomFrame& room_;
    TKXReviewBoard& board_;
    const qint32 firstTrs_;
    bool Is_Discuss_ = false;
    bool Is_CanDiscuss_ = false;
    QString DisChg_Usid_;
};
