#pragma once

// Room bets as the client applies them: the betting statuses, the sides a
// bet takes, which player is the first one in each game, and composing the
// amount of a bet from the amount buttons.

#include <QString>
#include <QtGlobal>

#include <array>

class TKXZKRmBetBsInfo;
namespace platform {
class LanguageTexts;
}
class TKXZKRmBetClrInfo;

namespace roombet {

// Statuses of a room's betting; any other value: not open.
inline constexpr qint32 kStatusOpen = 2;
inline constexpr qint32 kStatusOver = 3;
inline constexpr qint32 kStatusVoid = 4;

// Sides: 1 the first player wins, 2 the second; 3 (a draw) only arrives.
bool isSentDirection(qint32 direction);

// The piece colour of a player: black, red or white.
enum class Colour { Black, Red, White };
// The first player is black in Go and gomoku, red in Chinese chess and
// white in chess and draughts (and any other game type).
Colour firstColour(qint32 chessType);
Colour secondColour(qint32 chessType);
// The side a win of this colour settles: 1, 2, or 0 when no player of
// the game has it.
qint32 winningDirection(qint32 chessType, Colour winner);

// The language key of a side's win ("black wins", ...); empty for others.
QString winTextKey(qint32 chessType, qint32 direction);

// The rule parameters of composing an amount.
struct AmountRules {
    qint64 unit = 10000;          // bet_btc_unit
    qint64 minimum = 10000;       // bet_btc_min
    qint64 areaMax = 1000000000;  // bet_btc_max
};

// What the room's bet strip shows for the room's bet state: the shares
// and payout rates of the two sides (draws count with the second side)
// and whether the bet button is open.
struct StripState {
    int shareFst = 0;
    int shareSct = 0;
    QString rateFst;
    QString rateSct;
    bool canBet = false;
};
StripState stripState(const TKXZKRmBetBsInfo& base, bool roomTakesBets);

// What the dialog's bet page offers for a room's full record.
struct BetPage {
    enum Kind {
        NoArea,   // no current area: nothing to bet on
        Refused,  // a notice in place of the bet panel
        Choose,   // the user picks a side
        Fixed,    // the side is set: a player's own, or the side already bet on
    };
    Kind kind = NoArea;
    const char* refusal = nullptr;  // language key of the notice
    qint32 direction = 0;
    qint64 alreadyBet = 0;  // in the current area
};
struct BetLimits {
    qint32 areaMaxCount = 3;      // bet_area_maxct
    qint64 areaMax = 1000000000;  // bet_btc_max
};
BetPage betPage(const TKXZKRmBetClrInfo& record, const QString& selfNick, bool selfIsManager, BetLimits limits);

// The notice of a settled bet (iswin 0 lost, 1 won, 2 void, 3 only one
// side had bets); empty for any other value. Earnings that are not a
// number are left out.
QString settlementText(const platform::LanguageTexts& lang, qint32 rmid, qint32 iswin, qint32 whatmny,
                       const QString& stake, const QString& payout, const QString& earnings);
// The answer to a bet of the older scheme: a code of 0 or less is the
// acceptance; unknown codes give no text.
QString betAnswerText(const platform::LanguageTexts& lang, qint32 rmid, qint32 whatmny, const QString& amount,
                      qint32 errcode);

}  // namespace roombet

// The amount of one bet composed from the amount buttons. All values are
// 64-bit; the composed amount never passes the remaining limit of the area
// and never takes more than the own copper.
class TKXBetAmount {
public:
    // The seven amount buttons.
    enum Button { W, SW, BW, QW, YI, HALF, ALL, kButtons };
    static qint64 stepOf(Button b);

    explicit TKXBetAmount(roombet::AmountRules rules = {}) : rules_(rules) {}

    // Starts over for an area: the own copper, what is already bet there.
    void do_IniAllData(qint64 ownCopper, qint64 bebeted);
    // Own copper back, nothing composed.
    void reset();
    void press(Button b);
    void do_ToBet(qint64 btcount);
    void do_ToBet_All();
    void do_ToBet_Half();

    bool enabled(Button b) const { return enabled_[b]; }
    qint64 self_owntp() const { return self_owntp_; }
    qint64 self_betct() const { return self_betct_; }
    qint64 self_betmxlmt() const { return self_betmxlmt_; }

private:
    void do_setAllBetBtn();

    roombet::AmountRules rules_;
    qint64 ownCopper_ = 0;
    qint64 self_owntp_ = 0;
    qint64 self_betct_ = 0;
    qint64 self_betmxlmt_ = 0;
    std::array<bool, kButtons> enabled_{};
};
