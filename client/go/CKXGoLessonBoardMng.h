#pragma once

// The lesson board of a Go school room, shared by the teacher's manager
// (which sends every change to the server) and the attendee's manager
// (which repeats the teacher's changes as they arrive). Four board modes: a
// loaded record with its reading position (10), one study variation on top
// of the record (11), the free board (12) and a study variation on top of
// the free board (13). Labels live in one list for the free board and one
// for the other modes.
//
// Operations return 1 when the board changed and 0 when nothing was done.
// Those that take `send` pass the transaction to send_Lesson when it is
// true; the base sends nothing, the teacher's manager sends.

#include "CKXGoSGFInfo.h"
#include "CKXGoShowManager.h"

#include <QStringList>

#include <memory>

class TKXGoLessonBoardMng : public TKXGoShowManager {
    Q_OBJECT
public:
    enum BoardMode : int { kModRecord = 10, kModRecordStudy = 11, kModFree = 12, kModFreeStudy = 13 };
    // Transactions of the board changes.
    static constexpr qint32 kTrsStone = 1502;
    static constexpr qint32 kTrsMark = 1503;
    static constexpr qint32 kTrsClearMarks = 1504;
    static constexpr qint32 kTrsBack = 1505;
    static constexpr qint32 kTrsBack5 = 1506;
    static constexpr qint32 kTrsToStart = 1507;
    static constexpr qint32 kTrsNext = 1508;
    static constexpr qint32 kTrsNext5 = 1509;
    static constexpr qint32 kTrsJump = 1510;
    static constexpr qint32 kTrsLoadSgf = 1512;
    static constexpr qint32 kTrsBeginStudy = 1513;
    static constexpr qint32 kTrsEndStudy = 1514;
    static constexpr qint32 kTrsClearSgf = 1515;

    TKXGoLessonBoardMng(QWidget* owner, TKXGoResourceMIX& resmix, int goroad, const TKXGoShowServices& services);
    ~TKXGoLessonBoardMng() override;

    // A stone by the rules; isadd false alternates the side to move. Refused
    // stones change nothing (0).
    int add_Stone(int x, int y, int colour, bool isadd);
    // A label into the list of the mode.
    void add_CNMark(int x, int y, QChar addchr);
    int clear_Marks(bool send);

    // Navigation.
    int go_Pres(bool send);
    int go_Pres5();
    int go_Start(bool send);
    int go_Next(bool send);
    int go_Next5();
    int go_End();
    int go_ToNum(int num);

    // The free board again, empty, of the current size, its labels cleared;
    // with send also 1515 [room, size].
    virtual int clear_RMBoard(bool send);
    // A record from SGF text, its set-up stones and labels shown: 1, or -1
    // (board cleared, the user told) when the text is no record.
    virtual int load_SGFString(const QString& sgfstr);
    // A study variation on top of the board, and back.
    int set_ToStudyPlay(bool send);
    int set_ToStudyOnly(bool send);

    // Set-up of a running lesson: the mode, the record at its move index (a
    // negative index: the start), the board's stones and labels, the study
    // stones and labels. Sends nothing.
    void ini_AllMng(int mode, const QString& sgfstr, int moveIndex, const QList<TKXGoStone>& stones,
                    const QList<TKXGoStone>& ststones, const QList<Stone_Mark>& marks,
                    const QList<Stone_Mark>& stmarks);

    // The position for the study dialog; nothing in an unknown mode.
    std::unique_ptr<TKXGoSGFInfo> get_NowStudyDlgSgfObj() const;

    void to_paintNum();
    void to_Repaint() override;
    void to_RepaintNum();

    const TKXGoSGFInfo& SGF_Info() const { return sgf_info; }
    int Yd_index() const { return yd_index; }
    int St_Index() const { return st_index; }
    int Play_Index() const { return play_index; }
    const QList<Stone_Mark>& St_Marks() const { return st_marks; }
    const QList<Stone_Mark>& SgPlay_Marks() const { return sgplay_marks; }
    const QList<TKXGoStone>& St_AddStones() const { return st_addstones; }
    const QList<TKXGoStone>& NowBdStones() const { return nowbd_stones; }
    // The board's moves when study began.
    const QList<TKXGoStone>& SingleStoneList() const { return single_stones; }

protected:
    // Sends one lesson transaction; the base has nobody to send to.
    virtual void send_Lesson(qint32 trsid, const QStringList& fields);
    QString room() const { return QString::number(Room_ID); }
    // The record's set-up stones and labels onto the board.
    void show_SetUp(bool withMarks);
    // Loads a parsed record (mode 10, set-up stones shown); withMarks: the
    // labels of the mode cleared first and the record's shown.
    void load_Record(const TKXGoSGFInfo& sgf, bool withMarks = true);
    // Parses into a record; on failure the board is cleared and the user told.
    bool parse_Sgf(const QString& text, TKXGoSGFInfo& out);
    bool on_Board(int x, int y) const { return x >= 0 && y >= 0 && x < Go_Road() && y < Go_Road(); }
    QList<Stone_Mark>& modeMarks() { return Now_Mod == kModFree ? sgplay_marks : st_marks; }
    const QList<Stone_Mark>& modeMarks() const { return Now_Mod == kModFree ? sgplay_marks : st_marks; }
    // Whether a take-back marks the new last stone; the teacher's board
    // always does, the following boards only when captured stones came back.
    virtual bool regret_MarksLast(bool) const { return true; }
    // Whether the study marks of style 0 and 2 go on the last move of a
    // history of one move; the attendee's board needs two.
    virtual bool marks_LoneMove() const { return true; }

    TKXGoSGFInfo sgf_info;

private:
    void game_Regret();
    void go_PassOne(int colour);
    void go_LogicNext();
    void go_LogicPres();
    void reset_ToRecordSize();
    void draw_Marks(const QList<Stone_Mark>& marks);
    void to_DrawLastMark(int x, int y, int colour, int index, bool isinvalidcolor);
    bool recordMoveOnBoard(const TKXGoStone& st) const;

    int yd_index = 0;
    int st_index = 0;
    int play_index = 0;
    QList<Stone_Mark> sgplay_marks;
    QList<Stone_Mark> st_marks;
    QList<TKXGoStone> st_addstones;
    QList<TKXGoStone> nowbd_stones;
    QList<TKXGoStone> single_stones;
};
