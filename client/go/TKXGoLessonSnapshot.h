#pragma once

// The unit of a Go lesson board's whole state that starts a recording:
// set-up A to D by the board mode; the record's text is the one last loaded.

#include <QByteArray>
#include <QString>

class TKXGoLessonBoardMng;

QByteArray goLessonSnapshot(const TKXGoLessonBoardMng& board, const QString& sgfText);
