// The received-messages fuzz target builds its root from the register
// functions by hand; every register function of the protocol and net
// libraries must be called there, by the relay party it starts from, or by
// another register function, so that no class added later goes unfuzzed.

#include <gtest/gtest.h>

#include "TestSupport.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace fuzz_registration_test {

namespace {

QString source(const QString& relative) {
    return QString::fromUtf8(testsupport::readFile(testsupport::sourceDir() + u'/' + relative));
}

QStringList files(const QString& folder, const QStringList& patterns) {
    QStringList out;
    QDirIterator it(testsupport::sourceDir() + u'/' + folder, patterns, QDir::Files);
    while (it.hasNext()) out << it.next();
    return out;
}

}  // namespace

TEST(FuzzRegistration, EveryRegisterFunctionReachesTheMessagesTarget) {
    static const QRegularExpression declared(QStringLiteral(R"(\bvoid\s+(register\w+Messages)\s*\()"));
    static const QRegularExpression called(QStringLiteral(R"(\n[ \t]+(register\w+Messages)\s*\()"));

    QSet<QString> declarations;
    QSet<QString> calls;
    for (const QString& folder : {QStringLiteral("client/protocol"), QStringLiteral("client/net")}) {
        for (const QString& path : files(folder, {QStringLiteral("*.h")})) {
            const QString text = QString::fromUtf8(testsupport::readFile(path));
            for (auto m = declared.globalMatch(text); m.hasNext();) declarations.insert(m.next().captured(1));
        }
        for (const QString& path : files(folder, {QStringLiteral("*.cpp")})) {
            const QString text = QString::fromUtf8(testsupport::readFile(path));
            for (auto m = called.globalMatch(text); m.hasNext();) calls.insert(m.next().captured(1));
        }
    }
    for (const QString& relative :
         {QStringLiteral("fuzz/MessagesFuzz.cpp"), QStringLiteral("tests/client/protocol/RelayTableParty.h")}) {
        const QString text = source(relative);
        ASSERT_FALSE(text.isEmpty()) << relative.toStdString();
        for (auto m = called.globalMatch(text); m.hasNext();) calls.insert(m.next().captured(1));
    }

    ASSERT_TRUE(declarations.contains(QStringLiteral("registerMailMessages")));
    QStringList missing;
    for (const QString& name : declarations)
        if (!calls.contains(name)) missing << name;
    missing.sort();
    EXPECT_TRUE(missing.isEmpty()) << "call these in fuzz/MessagesFuzz.cpp: " << missing.join(u' ').toStdString();
}

}  // namespace fuzz_registration_test
