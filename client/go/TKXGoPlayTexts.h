#pragma once

// The texts of a Go game in the play room: rule lines, komi and handicap
// captions, the count breakdown, the result proposal, result texts, record
// result codes, result pictures and end-of-game animations. No widgets.

#include <QList>
#include <QString>
#include <QStringList>

class TKXGOGameRuleInfo;
class TKXGoBoard;

namespace platform {
class LanguageTexts;
}

// Result codes of a finished game.
enum TKXGoGameOver : qint32 {
    kGoOverDraw = 3,
    kGoOverResign = 4,
    kGoOverTime = 5,
    kGoOverCounted = 6,
    kGoOverReferee = 7,
    kGoOverNotValid = 8,
    kGoOverRefereeDraw = 9,
};
// Result ids: the own side won or lost; -1 for results without a winner.
constexpr qint32 kGoResultWon = 1;
constexpr qint32 kGoResultLost = 2;

// The counters the board shows while stones are marked.
struct TKXGoCountBreakdown {
    qint32 blackStones = 0, blackArea = 0, blackMarkedDead = 0, blackCaptured = 0;
    qint32 whiteStones = 0, whiteArea = 0, whiteMarkedDead = 0, whiteCaptured = 0;
    qint32 seki = 0;
};
// The counters of a board with its stones marked.
TKXGoCountBreakdown countBreakdownOf(const TKXGoBoard& board);

// The room owner's result proposal of a count.
struct TKXGoCountProposal {
    QString caption;
    QString text;
    bool blackWins = false;
    double margin = 0;  // the winner's margin, never negative
};

class TKXGoPlayTexts {
public:
    explicit TKXGoPlayTexts(const platform::LanguageTexts& texts) : texts_(texts) {}

    // The client writes Chinese-rule margins as a phrase with quarters.
    bool isChineseApp() const;

    QString get_ChnMarginStr(double stones) const;
    QString get_YieldInfoStr(qint32 count) const;
    QString get_KomiInfoStr(const TKXGOGameRuleInfo& rule) const;
    QStringList get_GameRuleInfoStrs(const TKXGOGameRuleInfo* rule) const;
    QString get_GameTimeString(qint32 minutes, qint32 seconds, qint32 periods) const;
    // The line that tells the own colour at the start of a game.
    QString colourLine(qint32 ownColour, qint32 yieldCount) const;

    // A result margin in the unit of the rule; an unreadable margin counts as 0
    // where it is read as a number.
    QString marginText(const QString& margin, bool chineseRule) const;
    QString get_GameOverString(qint32 code, qint32 resultid, const QString& margin, bool ownWhite,
                               bool chineseRule) const;
    static QString get_GameOverStringForSGF(qint32 code, qint32 resultid, const QString& margin, bool ownBlack);
    static qint32 get_GMOverItval(qint32 code, qint32 resultid, bool ownBlack);
    static qint32 get_GameOverFlashId(qint32 code, qint32 resultid, bool ownBlack);

    // The count breakdown block; result holds the six values of the score.
    QStringList calcDetail(const TKXGoCountBreakdown& count, const QList<float>& result,
                           const TKXGOGameRuleInfo& rule) const;
    // The room owner's proposal from the score.
    TKXGoCountProposal proposal(const QList<float>& result, const TKXGOGameRuleInfo& rule, const QString& blackNick,
                                const QString& whiteNick) const;
    // The other player's view of a proposal: caption and text; gap stands
    // between the margin and its unit outside a Chinese-language client (a
    // contest room writes two blanks).
    QString agreementCaption(const TKXGOGameRuleInfo& rule) const;
    QString agreementText(bool winnerPlaysBlack, const QString& winnerNick, const QString& winscore, bool chineseRule,
                          const QString& gap = QStringLiteral(" ")) const;
    // The estimate lines of the game log; entries 2 and 3 of the estimate.
    QStringList estimateLines(qint32 moves, qint32 black, qint32 white) const;

private:
    QString t(const char* key) const;
    // Komi in the unit of the rule (stones under the Chinese rule).
    QString komiAmount(const TKXGOGameRuleInfo& rule) const;
    QString stonesText(double stones) const;
    QString captionByRule(const TKXGOGameRuleInfo& rule, const char* noKomiKeyChn, const char* noKomiKeyJpn) const;

    const platform::LanguageTexts& texts_;
};
