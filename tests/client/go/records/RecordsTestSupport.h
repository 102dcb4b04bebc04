#pragma once

// What the record room tests share: the program's language list, SGF
// records without captures, and the main window's frame host played by the
// test (message boxes and room requests go into a log).

#include "tests/support/RoomFrameHostStub.h"
#include "TestSupport.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/room/TKXGoFrameHost.h"
#include "platform/LanguageTexts.h"

#include <QPoint>
#include <QStringList>

namespace recordstest {

inline void loadLanguageList(platform::MapLanguageTexts& lang) {
    const QByteArray bytes =
        testsupport::readFile(testsupport::sourceDir() + QStringLiteral("/resources/KXGOL/RCDATA/100-language.txt"));
    for (const QByteArray& line : bytes.split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0) continue;
        const QString key = QString::fromUtf8(line.left(eq)).toUpper();
        if (lang.text(key).isEmpty()) lang.set(key, QString::fromUtf8(line.mid(eq + 1)).trimmed());
    }
}

// Move k of a record without captures: black on the upper rows, white on
// the lower ones.
inline QPoint movePoint(int k) {
    const int i = k / 2;
    return k % 2 == 0 ? QPoint(i % 19, 2 + 2 * (i / 19)) : QPoint(i % 19, 16 - 2 * (i / 19));
}

inline QString sgfOf(int moves, const QString& black, const QString& white) {
    QString s = QStringLiteral("(;GM[1]FF[4]SZ[19]PB[%1]PW[%2]BR[3D]WR[5D]RE[B+R]").arg(black, white);
    for (int k = 0; k < moves; ++k) {
        const QPoint p = movePoint(k);
        s += QStringLiteral(";%1[%2%3]")
                 .arg(QChar(k % 2 == 0 ? u'B' : u'W'))
                 .arg(QChar(u'a' + p.x()))
                 .arg(QChar(u'a' + p.y()));
    }
    return s + u')';
}

class FrameHostFake : public ::roomtest::FrameHostStub {
public:
    explicit FrameHostFake(const platform::LanguageTexts& lang)
        : lang_(lang),
          webMsgs_(TKXWebMsgUtil::Context{lang, QStringLiteral("/"), [](const QString& s) { return s; },
                                          [](int) { return QString(); }}) {}

    const platform::LanguageTexts& langTexts() const override { return lang_; }
    const TKXWebMsgUtil& webMsgs() const override { return webMsgs_; }
    const TKXGoUserInfo* selfUser() const override { return nullptr; }
    const TKXGoUserInfo* get_UserInfo_InAll(const QString&) const override { return nullptr; }
    void Show_KXFMsgDlg(const QString& text) override { log << "box " + text; }
    QString get_ErrorResultString(qint32 code) const override { return QString::number(code); }
    QObject* messageTarget() override { return nullptr; }

    QStringList log;

private:
    const platform::LanguageTexts& lang_;
    TKXWebMsgUtil webMsgs_;
};

}  // namespace recordstest
