// The resource mixer's outside files beside the libraries: the speech codec
// library and the group-logo file.

#include "CKXGoResourceMIX.h"

#include "TKXResourcePictures.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QPainter>
#include <QSaveFile>
#include <QtEndian>

namespace {

const QString kCodecFile = QStringLiteral("KXGOSR.dat");
const QString kCodecSource = QStringLiteral("KXGONBM.dat");
const QString kGroupFile = QStringLiteral("ZKUsGrp.dat");
// Both the codec source and the group file must have at least this many bytes; a shorter one is
// treated as unusable.
constexpr qsizetype kMinimumFileSize = 100;

// A whole Windows bitmap file: "BM" and at least the size its header declares.
bool isWholeBitmapFile(const QByteArray& bytes) {
    // Six bytes are the two letters and the four-byte size read on the next line.
    if (bytes.size() < 6 || !bytes.startsWith("BM")) return false;
    // A header that declares 1000 bytes needs at least 1000 here; extra bytes after the picture
    // are accepted.
    return qFromLittleEndian<quint32>(bytes.constData() + 2) <= quint64(bytes.size());
}

std::optional<qint32> readBigEndian32(const QByteArray& bytes, qsizetype offset) {
    // Four whole bytes must lie inside the data: in 100 bytes, 96 is the last valid offset.
    if (offset < 0 || offset + 4 > bytes.size()) return std::nullopt;
    return qFromBigEndian<qint32>(bytes.constData() + offset);
}

}  // namespace

// Despite being a check, this may write: when the codec file is absent it is built from the source
// file, and the answer is true only if the file is there afterwards.
bool TKXGoResourceMIX::chk_SdDtFExists() const {
    const QDir folder(file_path);
    if (QFile::exists(folder.filePath(kCodecFile))) return true;
    QFile source(folder.filePath(kCodecSource));
    if (!source.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = source.readAll();
    if (bytes.size() < kMinimumFileSize) return false;
    QSaveFile target(folder.filePath(kCodecFile));
    // The first four bytes of the source are left out, so a source of 1000 bytes gives a library
    // of 996. The size check above keeps this subtraction positive.
    return target.open(QIODevice::WriteOnly) && target.write(bytes.mid(4)) == bytes.size() - 4 && target.commit();
}

bool TKXGoResourceMIX::ini_IlbcDll() {
    // Dropping the earlier codec first means that a failure below leaves the entry points null,
    // not a mix of old and new ones.
    releaseCodec();
    if (!chk_SdDtFExists()) return false;
    auto library = std::make_unique<QLibrary>(QDir(file_path).filePath(kCodecFile));
    // Mapped until the program ends: the decoder's own libraries keep
    // allocations that an unloading would lose.
    library->setLoadHints(QLibrary::PreventUnloadHint);
    if (!library->load()) return false;
    const auto init = reinterpret_cast<platform::codec::TICDLLIni>(library->resolve(platform::codec::kInitSymbol));
    const auto encoder =
        reinterpret_cast<platform::codec::TICDLLEncdr>(library->resolve(platform::codec::kEncoderSymbol));
    const auto decoder =
        reinterpret_cast<platform::codec::TICDLLDecdr>(library->resolve(platform::codec::kDecoderSymbol));
    // A library without all three entry points cannot serve voice.
    if (!init || !encoder || !decoder || init() == 0) {
        // init runs only after the three pointers were found, and its answer of 0 counts as
        // failure. The members are still null at this point.
        library->unload();
        return false;
    }
    ilbc_ini = init;
    ilbc_encoder = encoder;
    ilbc_decoder = decoder;
    // A library without its own per-stream decoders serves every stream with its one.
    const auto create =
        reinterpret_cast<platform::codec::TICDLLDecCreate>(library->resolve(platform::codec::kDecoderCreateSymbol));
    const auto release =
        reinterpret_cast<platform::codec::TICDLLDecFree>(library->resolve(platform::codec::kDecoderFreeSymbol));
    const auto decode =
        reinterpret_cast<platform::codec::TICDLLDecode>(library->resolve(platform::codec::kDecodeSymbol));
    // The three belong together, since a decoder that is created must also be used and freed
    // through the same library. If one is absent, all three members stay null.
    if (create && release && decode) {
        ilbc_decCreate = create;
        ilbc_decFree = release;
        ilbc_decode = decode;
    }
    // The member takes ownership last; the entry points above point into this library and are of
    // use only while it stays loaded.
    ilbc_DllHd = std::move(library);
    return true;
}

// Clears the entry points together with their library, so none outlives it. It may be called with
// no codec loaded, as ini_IlbcDll does the first time.
void TKXGoResourceMIX::releaseCodec() {
    ilbc_ini = nullptr;
    ilbc_encoder = nullptr;
    ilbc_decoder = nullptr;
    ilbc_decCreate = nullptr;
    ilbc_decFree = nullptr;
    ilbc_decode = nullptr;
    if (ilbc_DllHd) {
        ilbc_DllHd->unload();
        ilbc_DllHd.reset();
    }
}

void TKXGoResourceMIX::load_usgrplogos() {
    res_OK = false;
    const QString damaged = kGroupFile + QStringLiteral("文件损坏!");
    QFile file(QDir(file_path).filePath(kGroupFile));
    if (!file.exists()) {
        res_err_str = kGroupFile + QStringLiteral(" 没有找到!");
        return;
    }
    // A file that cannot be opened gives empty bytes and so ends in the same damaged message as a
    // short one.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (bytes.size() < kMinimumFileSize) {
        res_err_str = damaged;
        return;
    }
    QDir(file_path).mkpath(QStringLiteral("other/usicon"));

    const auto textLength = readBigEndian32(bytes, 4);
    // The file holds a text length at 4, the text at 8, then the logo count and a bitmap. The 12
    // bytes are the header and the count: a text of 500 bytes puts the count at 508 and the bitmap
    // at 512.
    if (!textLength || *textLength < 0 || *textLength > bytes.size() - 12) {
        res_err_str = damaged;
        return;
    }
    const auto logoCount = readBigEndian32(bytes, 8 + *textLength);
    const QByteArray bitmap = bytes.mid(12 + *textLength);
    QImage strip;
    if (!logoCount || *logoCount < 0 || !isWholeBitmapFile(bitmap) || !strip.loadFromData(bitmap, "BMP")) {
        res_err_str = damaged;
        return;
    }
    constexpr int kCell = 24;
    constexpr int kColumns = 30;
    const QList<QImage> cells = respic::cutCells(strip, kCell, kColumns, *logoCount);
    // A strip too small for the declared number of logos counts as damage.
    if (cells.size() != *logoCount) {
        res_err_str = damaged;
        return;
    }
    // Stored only after the checks have passed, so a damaged file leaves the earlier list and
    // logos untouched.
    GroupDoc_List = bytes.mid(8, *textLength);

    ListBmp_UsGrpLogo.clear();
    const QDir icons(otherFolder(QStringLiteral("usicon")));
    const bool cached = cachesInPlace();
    for (int j = 0; j < cells.size(); ++j) {
        ListBmp_UsGrpLogo.append(respic::autoTransparent(cells[j]));
        // The list in memory is filled either way; only the writing is skipped.
        if (cached) continue;
        QImage icon(22, 22, QImage::Format_RGB32);
        icon.fill(Qt::white);
        {
            QPainter painter(&icon);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // An 18 pixel logo at offset 2 leaves a white edge of 2 pixels on each side of the 22
            // pixel icon. The inner scope ends the painter before the icon is encoded.
            painter.drawImage(QRect(2, 2, 18, 18), cells[j]);
        }
        writeCache(icons.filePath(QString::number(j) + QStringLiteral(".bmp")), respic::encode(icon, "BMP"));
    }
    res_OK = true;
}
