/*
 * Checks how the voice codec library is rebuilt from a stored file, loaded, bound to the encoder
 * and decoder pointers and deleted again. Each test works in its own temporary folder, which the
 * fake host hands to the object under test. KXGONBM.dat is the source, with four bytes in front of
 * the library, and KXGOSR.dat is the library that gets loaded.
 */
#include "client/res/CKXGoResourceMIX.h"

#include "FakeResourceHost.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>

namespace {


// MBNQ_RES_FIXTURES must expand to a string literal, because it is joined to the file name at
// compile time. A fixture that cannot be opened gives an empty array.
QByteArray fakeCodec(const char* variant) {
    QFile file(QStringLiteral(MBNQ_RES_FIXTURES "/libfake_ilbc_%1.so").arg(QLatin1String(variant)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A short write counts as failure. The file closes on return, so the content is flushed before the
// loader opens it.
bool writeSource(const QString& folder, const QByteArray& bytes) {
    QFile file(QDir(folder).filePath("KXGONBM.dat"));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

TEST(CodecBinding, RebuildsTheLibraryBindsItAndRemovesItAtTheEnd) {
    QTemporaryDir dir;
    ASSERT_TRUE(writeSource(dir.path(), "HEAD" + fakeCodec("ok")));
    const QString built = QDir(dir.path()).filePath("KXGOSR.dat");
    {
        // The inner scope ends the life of mix before the last check, since the built file is
        // removed on destruction. The host is declared first so that it outlives mix.
        FakeResourceHost host(dir.path());
        TKXGoResourceMIX mix(host);
        ASSERT_TRUE(mix.ini_IlbcDll());
        EXPECT_TRUE(QFile::exists(built));
        std::int16_t pcm[platform::codec::kFrameSamples] = {1234, -5};
        std::uint8_t coded[platform::codec::kCodedFrameBytes] = {};
        EXPECT_EQ(mix.ilbc_encoder(pcm, coded), platform::codec::kCodedFrameBytes);
        std::int16_t decoded[platform::codec::kFrameSamples] = {};
        EXPECT_EQ(mix.ilbc_decoder(coded, decoded), platform::codec::kFrameSamples);
        EXPECT_EQ(decoded[0], 1234);
    }
    EXPECT_FALSE(QFile::exists(built));
}

TEST(CodecBinding, RefusesShortMissingOrUnreadyLibraries) {
    // In order: a source that is too short, no source file at all, a library that loads but
    // refuses, and 200 bytes that are no library.
    const QByteArray cases[] = {QByteArray(99, 'x'), QByteArray(), "HEAD" + fakeCodec("refuse"),
                                "HEAD" + QByteArray(200, 'x')};
    for (const QByteArray& source : cases) {
        QTemporaryDir dir;
        if (!source.isEmpty()) {
            ASSERT_TRUE(writeSource(dir.path(), source));
        }
        FakeResourceHost host(dir.path());
        TKXGoResourceMIX mix(host);
        EXPECT_FALSE(mix.ini_IlbcDll());
        // A failed start must leave neither a bound function nor a library handle behind.
        EXPECT_EQ(mix.ilbc_encoder, nullptr);
        EXPECT_FALSE(mix.ilbc_DllHd);
    }
}

// Only the built file exists here, without the four leading bytes and with no source beside it, so
// success shows that no rebuild is needed.
TEST(CodecBinding, AnExistingLibraryIsUsedAsItIs) {
    QTemporaryDir dir;
    QFile built(QDir(dir.path()).filePath("KXGOSR.dat"));
    ASSERT_TRUE(built.open(QIODevice::WriteOnly));
    built.write(fakeCodec("ok"));
    built.close();
    FakeResourceHost host(dir.path());
    TKXGoResourceMIX mix(host);
    EXPECT_TRUE(mix.chk_SdDtFExists());
    EXPECT_TRUE(mix.ini_IlbcDll());
}
