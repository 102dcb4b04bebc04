/*
 * Decides locally whether a transfer may go and names the text for the first rule it breaks.
 * refusal and amountDigits read the amount through the same parser, so the number checked is the
 * number sent.
 */
#include "TKXMnySendCheck.h"

#include "MoneyKinds.h"

namespace {

using economy::kSilver;
constexpr qint64 kCopperUnit = 100;

}  // namespace

std::optional<qint64> readTypedAmount(const QString& typed) {
    // Commas are dropped wherever they stand, so "1,500 " reads as 1500. A minus sign is accepted
    // here, and refusal turns such an amount down.
    const QString digits = QString(typed).remove(u',').trimmed();
    if (digits.isEmpty()) return std::nullopt;
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return value;
}

QString TKXMnySendCheck::refusal() const {
    if (selfIsManager) return QStringLiteral("MNY_ERRMNGOPEPMT");
    // A receiver of blanks only names nobody: refused here rather than by the server.
    if (receiver.trimmed().isEmpty() || typedAmount.isEmpty()) return QStringLiteral("MNY_SENDREQERR");
    if (form == Form::Box && receiverIsManager) return QStringLiteral("ERR_ZKADM_NOTAPPGM");
    const auto amount = readTypedAmount(typedAmount);
    if (!amount) return QStringLiteral("MNY_MNYINPUTERROR");
    // Checked before the half rule, which only looks for amounts that are too large.
    if (*amount <= 0) return QStringLiteral("MNY_SENDREQERR");
    // At most half the own balance may be given away.
    const bool overHalf = *amount > balance / 2;
    if (form == Form::Box) {
        if (overHalf) return QStringLiteral("MNY_SENDREQERR");
    } else if (overHalf) {
        return moneyKind == kSilver ? QStringLiteral("MNY_MNYSVNOTEGH") : QStringLiteral("MNY_MNYCPNOTEGH");
    }
    // Copper goes in whole hundreds: 1,200 passes, 1,250 is refused.
    if (moneyKind != kSilver && *amount % kCopperUnit != 0) return QStringLiteral("MNY_MNYSENDCPMSTUT");
    return QString();
}

QString TKXMnySendCheck::amountDigits() const {
    const auto amount = readTypedAmount(typedAmount);
    return amount ? QString::number(*amount) : QString();
}
