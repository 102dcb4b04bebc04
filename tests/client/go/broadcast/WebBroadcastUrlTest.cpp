// Which addresses a web broadcast room offers to open in the browser.

#include "CFmNetBoc.h"

#include <gtest/gtest.h>

namespace web_broadcast_url_test {

namespace {

// Runs a table of addresses through is_OpenableUrl(): http and https pass, in capitals too, given
// a host and a length within kMaxUrlLength; other schemes, a missing scheme and an empty text are
// refused.
TEST(WebBroadcastUrl, OnlyWebPagesOfReasonableLengthAreOpened) {
    // The address in front of the path has 25 characters, hence the 25 taken off below: that case
    // is exactly as long as allowed, while the full path goes over.
    const QString longPath(TFmNetBoc::kMaxUrlLength, u'a');
    const struct {
        QString url;
        bool openable;
    } cases[] = {
        {QStringLiteral("https://live.example.org/go?id=7&x=1"), true},
        {QStringLiteral("HTTP://live.example.org/"), true},
        {QStringLiteral("https://live.example.org/") + longPath.left(TFmNetBoc::kMaxUrlLength - 25), true},
        {QStringLiteral("https://live.example.org/") + longPath, false},
        {QStringLiteral("javascript:alert(1)"), false},
        {QStringLiteral("file:///etc/passwd"), false},
        {QStringLiteral("ftp://live.example.org/"), false},
        {QStringLiteral("data:text/html,<b>x</b>"), false},
        {QStringLiteral("https:///no-host"), false},
        {QStringLiteral("live.example.org/go"), false},
        {QString(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(TFmNetBoc::is_OpenableUrl(c.url), c.openable) << c.url.left(60).toStdString();
}

}  // namespace

}  // namespace web_broadcast_url_test
