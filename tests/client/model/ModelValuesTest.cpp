#include "FakeModelServices.h"
#include "client/model/ModelValues.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::model;

TEST(ModelValues, DecimalTextsAreReadWithoutOverflow) {
    EXPECT_EQ(parseDecimalInt32(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(parseDecimalInt32(QStringLiteral("-2147483648")), std::numeric_limits<qint32>::min());
    EXPECT_EQ(parseDecimalInt32(QStringLiteral("2147483648")), std::nullopt);
    for (const char* bad : {"", "1e3", "12a", "0x10", "1.5", " "})
        EXPECT_EQ(parseDecimalInt32(QString::fromLatin1(bad)), std::nullopt) << bad;
    EXPECT_EQ(parseDecimalInt64(QStringLiteral("9223372036854775807")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(parseDecimalInt64(QStringLiteral("9223372036854775808")), std::nullopt);
    EXPECT_EQ(decimalInt32OrZero(QStringLiteral("abc")), 0);
    EXPECT_EQ(decimalInt64OrZero(QStringLiteral("-5")), -5);
}

TEST(ModelValues, ShortestDecimalTexts) {
    EXPECT_EQ(shortestDecimal(3.75), QStringLiteral("3.75"));
    EXPECT_EQ(shortestDecimal(6.5), QStringLiteral("6.5"));
    EXPECT_EQ(shortestDecimal(7.0), QStringLiteral("7"));
}

TEST(ModelValues, KeyValueListFirstMatchIgnoringCase) {
    const KeyValueTextList list({QStringLiteral("Key=one"), QStringLiteral("KEY=two"), QStringLiteral("n=42"),
                                 QStringLiteral("no separator"), QStringLiteral("=orphan"), QStringLiteral("e=")});
    EXPECT_EQ(list.value(QStringLiteral("key")), QStringLiteral("one"));
    EXPECT_EQ(list.value(QStringLiteral("e")), QString());
    EXPECT_EQ(list.value(QStringLiteral("missing")), std::nullopt);
    EXPECT_EQ(list.intValue(QStringLiteral("N"), 7), 42);
    EXPECT_EQ(list.intValue(QStringLiteral("key"), 7), 7);
    EXPECT_EQ(list.intValue(QStringLiteral("missing"), 7), 7);
}

TEST(ModelValues, NeutralServicesUntilSomeAreInstalled) {
    EXPECT_EQ(sharedModelServices().selfUser(), nullptr);
    EXPECT_TRUE(langText(QStringLiteral("APP_TITLE")).isEmpty());
    EXPECT_EQ(sharedModelServices().levelDictionaries().dicobj_go.lev_ct_all, 36);
    {
        FakeModelServices services;
        EXPECT_EQ(sharedModelServices().selfUser(), &services.self);
        {
            FakeModelServices inner;
            EXPECT_EQ(sharedModelServices().selfUser(), &inner.self);
        }
        EXPECT_EQ(sharedModelServices().selfUser(), &services.self);
    }
    EXPECT_EQ(sharedModelServices().selfUser(), nullptr);
}

}  // namespace
