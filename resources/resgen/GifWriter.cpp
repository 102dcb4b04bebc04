/*
 * Encodes a list of images as a looping GIF: header, palette and loop block once, then a control
 * block, a descriptor and the coded pixels for each frame. A pixel passes through paletteIndex to
 * CodeWriter, which packs the codes and cuts them into sub-blocks. Each frame needs a fresh
 * writer, since finish does not reset its buffers.
 */
#include "GifWriter.h"

namespace resgen {
namespace {

constexpr int kTransparent = 216;

void put16(QByteArray& out, int v) {
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

quint8 paletteIndex(QRgb pixel) {
    if (qAlpha(pixel) < 128) return kTransparent;
    // Rounds to the nearest of six steps of 51: 25 gives 0, 26 gives 1, 255 gives 5. The colour
    // (255, 128, 0) becomes 5 * 36 + 3 * 6 = 198.
    const auto level = [](int c) { return (c + 25) / 51; };
    return quint8(level(qRed(pixel)) * 36 + level(qGreen(pixel)) * 6 + level(qBlue(pixel)));
}

// Packs 9-bit codes little-end first into data sub-blocks of at most 255 bytes.
class CodeWriter {
public:
    void put(int code) {
        // Fewer than 8 bits remain between calls, so 32 bits are ample. Codes 256 and 5 give the
        // bytes 00 and 0B with two bits left over.
        bits_ |= quint32(code) << count_;
        count_ += 9;
        while (count_ >= 8) {
            bytes_.append(char(bits_ & 0xFF));
            bits_ >>= 8;
            count_ -= 8;
        }
    }
    QByteArray finish() {
        if (count_ > 0) bytes_.append(char(bits_ & 0xFF));
        QByteArray blocks;
        for (qsizetype k = 0; k < bytes_.size(); k += 255) {
            const QByteArray part = bytes_.mid(k, 255);
            blocks.append(char(part.size()));
            blocks.append(part);
        }
        blocks.append(char(0));
        return blocks;
    }

private:
    QByteArray bytes_;
    quint32 bits_ = 0;
    int count_ = 0;
};

}  // namespace

QByteArray encodeGif(const QList<QImage>& frames, int delayCs) {
    if (frames.isEmpty()) return QByteArray();
    const int w = frames.first().width();
    const int h = frames.first().height();
    QByteArray out("GIF89a");
    put16(out, w);
    put16(out, h);
    out.append(char(0xF7));  // global colour table of 256 entries
    out.append(char(0));
    out.append(char(0));
    for (int i = 0; i < 256; ++i) {
        const int r = i < 216 ? (i / 36) * 51 : 255;
        const int g = i < 216 ? (i / 6 % 6) * 51 : 255;
        const int b = i < 216 ? (i % 6) * 51 : 255;
        out.append(char(r));
        out.append(char(g));
        out.append(char(b));
    }
    // The length is passed because the text holds zero bytes; loop count 0 means for ever.
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const QImage& source : frames) {
        const QImage frame = source.convertToFormat(QImage::Format_ARGB32).scaled(w, h);
        out.append("\x21\xF9\x04", 3);
        out.append(char(0x09));  // dispose to background, transparent index used
        put16(out, delayCs);
        out.append(char(kTransparent));
        out.append(char(0));
        out.append(char(0x2C));
        put16(out, 0);
        put16(out, 0);
        put16(out, w);
        put16(out, h);
        out.append(char(0));
        out.append(char(8));  // minimum code size
        CodeWriter codes;
        constexpr int kClear = 256;
        constexpr int kEnd = 257;
        int sinceClear = 0;
        codes.put(kClear);
        for (int y = 0; y < h; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                // After a clear the decoder adds one table entry per code except the first,
                // starting at 258. 254 pixels take it up to 510; one more would fill 511 and make
                // it read 10-bit codes.
                if (sinceClear == 254) {
                    codes.put(kClear);
                    sinceClear = 0;
                }
                codes.put(paletteIndex(line[x]));
                ++sinceClear;
            }
        }
        codes.put(kEnd);
        out.append(codes.finish());
    }
    out.append(char(0x3B));
    return out;
}

}  // namespace resgen
