#include "TKXGoOrbitText.h"

#include "platform/LanguageTexts.h"

QStringList get_OrbitJudgeLines(const QList<int>& counts, const platform::LanguageTexts& texts) {
    if (counts.size() < 4) return {};
    const auto text = [&](const char* key) { return texts.text(QLatin1String(key)); };
    const int black = counts.at(2);
    const int white = counts.at(3);
    const int d = black - white;
    return {QStringLiteral(" ---------"),
            u' ' + text("HINT_BLACKORBIT") + QStringLiteral(" :") + QString::number(black) + QStringLiteral("; ") +
                text("HINT_WHITEORBIT") + QStringLiteral(" :") + QString::number(white),
            u' ' +
                (d > 0 ? text("MSG_BLACKPRE") + QStringLiteral(" : ") + QString::number(d)
                       : text("MSG_WHITEPRE") + QStringLiteral(" : ") + QString::number(-d)) +
                QStringLiteral("  ") + text("MSG_GAMEOVERJPN")};
}
