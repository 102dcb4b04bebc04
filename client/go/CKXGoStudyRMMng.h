#pragma once

// The lesson board of the teacher's school room: the teacher's stones and
// labels entered with the mouse, navigation in a loaded record, one study
// variation; every change goes to the server for the attendees, and each
// stone and label is told to the room (for its lesson recording).

#include "CKXGoLessonBoardMng.h"

// What the teacher's board manager needs of its room.
class TKXGoStudyRMHost {
public:
    virtual ~TKXGoStudyRMHost() = default;
    // Sends a school transaction; the fields are texts, the room number first.
    virtual void sendTrs(qint32 trsId, const QStringList& fields) = 0;
    // After a stone (label false, code the colour) or a label (code the
    // character), synchronously.
    virtual void boardNotice(int x, int y, int code, bool label) = 0;
};

class TKXGoStudyRMMng : public TKXGoLessonBoardMng {
    Q_OBJECT
public:
    // Mark_Mode values: what a left click does.
    enum MarkMode : int { kMarkAlternate = 20, kMarkBlack = 21, kMarkWhite = 22, kMarkNumber = 23, kMarkLetter = 24 };

    TKXGoStudyRMMng(QWidget* owner, TKXGoResourceMIX& resmix, int goroad, const TKXGoShowServices& services,
                    TKXGoStudyRMHost& host);

    void set_MarkMode(int mode);
    int Mark_Mode() const { return mark_mode; }
    QChar Char_Add() const { return char_add; }

    // A record from a file or a record object; 1, or -1 when it is no record.
    // Sent as 1512 [room, set-up, moves, SGF].
    int load_SGFFile(const QString& fname);
    int load_SGFObject(const TKXGoSGFInfo* sgfobj);
    // The server's records and the room's set-up: the set-up stones alone,
    // nothing sent.
    int load_SGFString(const QString& sgfstr) override;
    // Also the stone tool again and no label armed.
    int clear_RMBoard(bool send) override;

    // The teacher's input on a point: a stone of the side to move or of a
    // chosen colour, or a label, by the mark mode, only in modes 11 to 13;
    // the right button names the point until it is released.
    void on_BoardClick(QPoint point, Qt::MouseButton button) override;
    // The coordinate hint follows the mouse while it is shown; the stone
    // cursor and hover stone only where the stone tool may place.
    void on_BoardMouseMove(QPoint point) override;
    int place_Stone(int x, int y, int colour, bool alternate);
    int add_Label(int x, int y);

protected:
    void send_Lesson(qint32 trsid, const QStringList& fields) override;
    // No label follows until a label tool is chosen again.
    void disarm_Label() { char_add = QChar(); }

private:
    void send_Loaded();

    TKXGoStudyRMHost& host_;
    int mark_mode = kMarkAlternate;
    QChar char_add;
};
