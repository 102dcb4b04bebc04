#pragma once

// The board of the Chinese chess play room: the own colour and turn, the
// mode of the room's board, the record of the room's game, and the review of
// that record with a study variation and letter marks. Clicks become
// selections and moves; a legal own move goes to the room through the host,
// received moves are played with the full rules.

#include "CKXCCQiPu.h"
#include "CKXCCShowManagerInterface.h"

#include <QList>

namespace cchess {

// What the play board reaches of its room.
class TKXCCGMPlayHost {
public:
    virtual ~TKXCCGMPlayHost() = default;
    // A legal own move of a game with its board result.
    virtual void goStoneBySelf(QPoint src, QPoint dst, qint32 rst) = 0;
    // The review controller's study move and letter mark.
    virtual void studyMoveBySelf(QPoint src, QPoint dst) = 0;
    virtual void markBySelf(QPoint square, const QString& text) = 0;
};

class TKXCCGMPlayMng final : public TKXCCShowManagerInterface {
    Q_OBJECT
public:
    // Modes of the room's board.
    static constexpr qint32 kModNone = -1;
    static constexpr qint32 kModWait = 0;
    static constexpr qint32 kModConsult = 1;
    static constexpr qint32 kModPlay = 2;
    static constexpr qint32 kModPause = 3;
    static constexpr qint32 kModOver = 4;
    static constexpr qint32 kModReview = 5;
    static constexpr qint32 kModStudy = 6;
    // What a click of the controller adds in a study variation.
    static constexpr qint32 kAddMark = 2;
    static constexpr qint32 kAddNone = -1;
    static constexpr int kMostMarks = 26;

    TKXCCGMPlayMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                   TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName, TKXCCGMPlayHost& host);
    ~TKXCCGMPlayMng() override;

    // ---- a game
    void game_Start(qint32 stcol);
    void game_Over();
    void set_GmPause();
    void set_GmContinue();
    bool self_IsRed() const { return self_color == KXCC_COL_RD; }
    // Another player's move; the board result (-1 illegal, nothing played).
    qint32 rec_GoStone(QPoint srcpt, QPoint dstpt);
    bool goBack_OneStep();

    // ---- loading a record and showing its last position
    void ini_QPAllInfo(const TKXCChsGameRuleInfo& rf, const QString& gmdt, const QString& gmlc, const QString& gmrdnk,
                       const QString& gmrdlv, const QString& gmbknk, const QString& gmbklv, const QString& gmovrst,
                       const QList<CXCCMovPs>& strec);
    // The return to a running game: the turn follows from the moves played.
    void ini_QPAllInfoByCtnGm(const TKXCChsGameRuleInfo& rf, const QString& gmdt, const QString& gmlc,
                              const QString& gmrdnk, const QString& gmrdlv, const QString& gmbknk,
                              const QString& gmbklv, const QString& gmovrst, const QList<CXCCMovPs>& strec,
                              qint32 sfcol);

    // ---- review of the record and study variation
    void fupan_Begin();
    void fupan_End() { Mng_Mode = kModWait; }
    void fupan_Mid_Single(qint32 stdx);
    void fupan_Mid_Study(qint32 stdx, const QList<CXCCMovPs>& strec, const QList<KXCC_MARK>& mkrec);
    bool do_BeginStudy();
    bool do_EndStudy();
    bool doqp_goNext();
    bool doqp_goNext5();
    bool doqp_goEnd();
    bool doqp_goPres();
    bool doqp_goPres5();
    bool doqp_goStart();
    bool doqp_goJump(qint32 stdx);
    void dofp_recGoStone(QPoint srcpt, QPoint dstpt);

    // ---- letter marks of a study variation
    void AddMark_ToBoard(qint32 x, qint32 y);
    void AddMark_ToBoard(qint32 x, qint32 y, const QString& adchr);
    void clear_AddMark();
    void dofp_setAddCharMode(bool isadd);

    // ---- view
    void to_ResizeBdSize() override;
    void to_TrsBoard();

    // A left click on a model square, as the mark layer reports it.
    void click_Square(QPoint model);

    qint32 temp_mod = kModNone;
    qint32 self_color = 0;
    TKXCChsGameRuleInfo GM_RuleInfo;
    bool Game_Turn = false;
    bool Is_InDiscont = false;
    bool Is_ChgDiscuss = false;
    qint32 Index_QPStep = 0;
    qint32 Index_StdStep = 0;
    qint32 add_mode = kAddNone;
    TKXCCQiPu& Manul_Chs() { return record_; }
    const TKXCCQiPu& Manul_Chs() const { return record_; }
    const QList<KXCC_MARK>& Add_Marks() const { return marks_; }

protected:
    void ShowCtrl_MNGMouseDown(QMouseEvent& event) override;
    void ShowCtrl_MNGMouseMove(QMouseEvent& event) override;

private:
    qint32 recordMoves() const { return qint32(record_.stone_id.size()); }
    bool recordStepAt(bool draw);
    void redrawMarks();
    void drawMark(const KXCC_MARK& mark);
    void tryMove(QPoint model);
    bool hoverActs() const;

    TKXCCGMPlayHost& host_;
    TKXCCQiPu record_;
    QList<KXCC_MARK> marks_;
};

}  // namespace cchess
