// Reading, checking, writing and painting of device-independent bitmaps.

#include "Dib.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace nuvrad {

namespace {

// Turns the bytes of a bitmap file into a held picture and back, and scales that picture onto a
// 32-bit canvas. Loading parses the headers into locals and checks them before any member is set,
// so the later arithmetic can rely on sizes that fit the buffer. Pixel reads and writes go through
// rowOffset, which hides whether rows are stored bottom-up or top-down. The painting variants only
// build rectangles and hand them to Paint, which fetches each colour through pixel.
constexpr std::size_t FileHeaderBytes = 14;
constexpr std::size_t InfoHeaderBytes = 40;
constexpr std::size_t MaxInfoHeaderBytes = 124;

// Assembles the value byte by byte, low byte first, so neither the host's byte order nor the
// alignment of p matters. The caller must have checked that four bytes are there.
std::uint32_t u32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::int32_t s32(const std::uint8_t* p) { return static_cast<std::int32_t>(u32(p)); }
int u16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }

// Overwrites four bytes in place, low byte first; out must already reach at + 4, since nothing is
// grown here.
void put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Sum of squared differences of the three colour bytes, at most 3 * 255 * 255 = 195075, so it fits
// an int. The top byte is ignored.
int distance(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int shift : {0, 8, 16}) {
        const int x = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        d += x * x;
    }
    return d;
}

}  // namespace

int CDIB::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error_ = "the file cannot be opened";
        return 0;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (length < 0 || static_cast<std::uint64_t>(length) > MaxFileBytes) {
        error_ = "the file is too large for a bitmap";
        return 0;
    }
    in.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> file(static_cast<std::size_t>(length));
    in.read(reinterpret_cast<char*>(file.data()), length);
    // Keeps only the bytes actually read; after a short read LoadBytes sees the shorter buffer and
    // judges it by its real length.
    file.resize(static_cast<std::size_t>(in.gcount()));
    return LoadBytes(file);
}

int CDIB::LoadBytes(const std::vector<std::uint8_t>& file) {
    if (file.size() < FileHeaderBytes || file[0] != 'B' || file[1] != 'M') {
        error_ = "not a bitmap file";
        return 0;
    }
    if (file.size() > MaxFileBytes) {
        error_ = "the file is too large for a bitmap";
        return 0;
    }
    // A file cut short: what the object held is released.
    auto truncated = [&] {
        *this = CDIB{};
        error_ = "the bitmap file is cut short";
        return 0;
    };
    const std::size_t rest = file.size() - FileHeaderBytes;
    if (rest < InfoHeaderBytes) return truncated();
    const std::uint8_t* h = file.data() + FileHeaderBytes;
    const std::uint32_t headerBytes = u32(h);
    const std::int32_t width = s32(h + 4);
    const std::int32_t height = s32(h + 8);
    const int planes = u16(h + 12);
    const int bits = u16(h + 14);
    const std::uint32_t compression = u32(h + 16);
    const std::uint32_t used = u32(h + 32);
    const std::uint32_t offBits = u32(file.data() + 10);
    // Unlike truncated, this sets only the error text, so a bitmap loaded earlier stays usable.
    auto refuse = [&](const char* why) {
        error_ = why;
        return 0;
    };
    if (headerBytes < InfoHeaderBytes || headerBytes > MaxInfoHeaderBytes) return refuse("unknown bitmap header size");
    // A negative height marks rows stored from the top. Bounding it at -MaxSide also keeps the
    // later negation in range.
    if (width < 1 || width > MaxSide || height == 0 || height < -MaxSide || height > MaxSide)
        return refuse("bitmap size out of range");
    if (planes != 1) return refuse("a bitmap has one plane");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return refuse("unsupported bits per pixel");
    if (compression != 0) return refuse("compressed bitmaps are not read");
    const std::uint32_t tableLimit = bits <= 8 ? (1u << bits) : 256u;
    if (used > tableLimit) return refuse("colour table too large");
    // A zero count means a full table for indexed depths, 16 entries at 4 bits, and no table at 24
    // or 32 bits.
    const std::uint32_t colours = used != 0 ? used : (bits <= 8 ? tableLimit : 0u);
    // For an 8-bit bitmap with a 40-byte header and a full table this is 14 + 40 + 1024 = 1078.
    // The 64-bit sum cannot wrap.
    const std::uint64_t tableEnd = FileHeaderBytes + static_cast<std::uint64_t>(headerBytes) + 4ull * colours;
    // A table running past the end of the file counts as cut short and empties the object; any
    // other bad offset is merely refused. Past this test the header and table are known to lie
    // inside the file.
    if (offBits < tableEnd || offBits > file.size())
        return tableEnd > file.size() ? truncated() : refuse("pixel data offset out of range");
    // Rows are padded to whole 32-bit units: 3 pixels of 24 bits are 72 bits, so (72 + 31) / 32 =
    // 3 units, or 12 bytes. It must agree with stride().
    const std::uint64_t rowBytes =
        ((static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bits) + 31) / 32) * 4;
    const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -static_cast<std::int64_t>(height) : height);
    // The subtraction cannot wrap, because offBits was just held to the file size.
    if (rowBytes * rows > file.size() - offBits) return truncated();

    // All checks have passed, so members may change from here. The header is kept as read,
    // including the sign of its height, and FileBytes can write it back unaltered.
    bits_.assign(file.begin() + FileHeaderBytes, file.end());
    width_ = width;
    height_ = static_cast<int>(rows);
    topDown_ = height < 0;
    bitCount_ = bits;
    // Offsets in the file count its 14-byte header, which bits_ leaves out.
    pixelOffset_ = offBits - FileHeaderBytes;
    palette_.clear();
    for (std::uint32_t i = 0; i < colours; ++i) {
        const std::uint8_t* c = bits_.data() + headerBytes + 4 * i;
        palette_.push_back((static_cast<std::uint32_t>(c[2]) << 16) | (static_cast<std::uint32_t>(c[1]) << 8) | c[0]);
    }
    error_.clear();
    return 1;
}

bool CDIB::Create(int width, int height, int bitCount) {
    if (width < 1 || width > MaxSide || height < 1 || height > MaxSide ||
        (bitCount != 8 && bitCount != 24 && bitCount != 32))
        return false;
    *this = CDIB{};
    width_ = width;
    height_ = height;
    bitCount_ = bitCount;
    const std::size_t colours = bitCount == 8 ? 256 : 0;
    pixelOffset_ = InfoHeaderBytes + 4 * colours;
    // stride() reads width_ and bitCount_, so both must be set before this. Zero filling also
    // supplies the header fields not written below.
    bits_.assign(pixelOffset_ + static_cast<std::size_t>(stride()) * static_cast<std::size_t>(height), 0);
    put32(bits_, 0, InfoHeaderBytes);
    put32(bits_, 4, static_cast<std::uint32_t>(width));
    put32(bits_, 8, static_cast<std::uint32_t>(height));
    bits_[12] = 1;
    bits_[14] = static_cast<std::uint8_t>(bitCount);
    put32(bits_, 20, static_cast<std::uint32_t>(bits_.size() - pixelOffset_));
    put32(bits_, 32, static_cast<std::uint32_t>(colours));
    for (std::size_t i = 0; i < colours; ++i) {
        const auto v = static_cast<std::uint8_t>(i);
        bits_[InfoHeaderBytes + 4 * i] = bits_[InfoHeaderBytes + 4 * i + 1] = bits_[InfoHeaderBytes + 4 * i + 2] = v;
        palette_.push_back((static_cast<std::uint32_t>(v) << 16) | (static_cast<std::uint32_t>(v) << 8) | v);
    }
    return true;
}

std::vector<std::uint8_t> CDIB::FileBytes() const {
    if (empty()) return {};
    std::vector<std::uint8_t> out(FileHeaderBytes, 0);
    out[0] = 'B';
    out[1] = 'M';
    put32(out, 2, static_cast<std::uint32_t>(FileHeaderBytes + bits_.size()));
    put32(out, 10, static_cast<std::uint32_t>(FileHeaderBytes + pixelOffset_));
    out.insert(out.end(), bits_.begin(), bits_.end());
    return out;
}

bool CDIB::SaveFile(const std::string& path) const {
    const std::vector<std::uint8_t> bytes = FileBytes();
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a late write failure shows in the stream state tested
    // next.
    out.close();
    return static_cast<bool>(out);
}

// Maps a row counted from the top to its place in bits_. With 10 bottom-up rows, y = 0 gives
// stored row 9. The caller checks the range of y.
std::size_t CDIB::rowOffset(int y) const {
    const int row = topDown_ ? y : height_ - 1 - y;
    return pixelOffset_ + static_cast<std::size_t>(row) * static_cast<std::size_t>(stride());
}

std::uint32_t CDIB::pixel(int x, int y) const {
    if (empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const std::uint8_t* row = bits_.data() + rowOffset(y);
    if (bitCount_ >= 24) {
        const std::uint8_t* c = row + static_cast<std::size_t>(x) * static_cast<std::size_t>(bitCount_ / 8);
        return (static_cast<std::uint32_t>(c[2]) << 16) | (static_cast<std::uint32_t>(c[1]) << 8) | c[0];
    }
    const int bit = x * bitCount_;
    // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 gives bit 12: byte 1, shift 8
    // - 4 - 4 = 0, the low half.
    const int shift = 8 - bitCount_ - bit % 8;
    const std::uint32_t index = (row[bit / 8] >> shift) & ((1u << bitCount_) - 1);
    // An index beyond a shortened colour table reads as black instead of running off the palette.
    return index < palette_.size() ? palette_[index] : 0;
}

void CDIB::setPixel(int x, int y, std::uint32_t rgb) {
    if (empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* row = bits_.data() + rowOffset(y);
    // Only three bytes are written, so at 32 bits the fourth keeps its value.
    if (bitCount_ >= 24) {
        std::uint8_t* c = row + static_cast<std::size_t>(x) * static_cast<std::size_t>(bitCount_ / 8);
        c[0] = static_cast<std::uint8_t>(rgb);
        c[1] = static_cast<std::uint8_t>(rgb >> 8);
        c[2] = static_cast<std::uint8_t>(rgb >> 16);
        return;
    }
    if (palette_.empty()) return;
    std::size_t best = 0;
    // The strict comparison lets the lowest index win among equally near colours.
    for (std::size_t i = 1; i < palette_.size(); ++i)
        if (distance(palette_[i], rgb) < distance(palette_[best], rgb)) best = i;
    const int bit = x * bitCount_;
    const int shift = 8 - bitCount_ - bit % 8;
    const auto mask = static_cast<std::uint8_t>(((1u << bitCount_) - 1) << shift);
    std::uint8_t& b = row[bit / 8];
    // Replaces this pixel's bits alone; neighbours sharing the byte are preserved.
    b = static_cast<std::uint8_t>((b & ~mask) | ((best << shift) & mask));
}

int CDIB::Paint(DibCanvas& canvas, const DibRect& dest, const DibRect& source) const {
    if (empty() || dest.width() <= 0 || dest.height() <= 0 || source.width() <= 0 || source.height() <= 0) return 0;
    int rows = 0;
    for (int dy = 0; dy < dest.height(); ++dy) {
        const int ty = dest.top + dy;
        if (ty < 0 || ty >= canvas.height) continue;
        // Nearest-row scaling, rounded down: 2 source rows over 4 target rows give 0, 0, 1, 1.
        // Clipped rows are skipped without shifting this mapping, and the product is taken in 64
        // bits.
        const int sy = source.top + static_cast<int>(static_cast<long long>(dy) * source.height() / dest.height());
        for (int dx = 0; dx < dest.width(); ++dx) {
            const int tx = dest.left + dx;
            if (tx < 0 || tx >= canvas.width) continue;
            const int sx = source.left + static_cast<int>(static_cast<long long>(dx) * source.width() / dest.width());
            // The canvas pixel is made opaque. Source points outside the bitmap come back from
            // pixel as 0 and so paint black.
            canvas.pixels[static_cast<std::size_t>(ty * canvas.width + tx)] = 0xFF000000u | pixel(sx, sy);
        }
        // Counts rows inside the canvas, even when every column of the row was clipped.
        ++rows;
    }
    return rows;
}

int CDIB::PaintFlipped(DibCanvas& canvas, const DibRect& dest, const DibRect& source) const {
    // Top and bottom swap roles so the height stays positive: in a bitmap 100 high, 10 to 30 from
    // the bottom becomes rows 70 to 90. The picture itself is not turned over.
    const DibRect flipped{source.left, height_ - source.bottom, source.right, height_ - source.top};
    return Paint(canvas, dest, flipped);
}

int CDIB::PaintAt(DibCanvas& canvas, int x, int y) const {
    return Paint(canvas, {x, y, x + width_, y + height_}, {0, 0, width_, height_});
}

int CDIB::PaintAtFlipped(DibCanvas& canvas, const DibRect& dest) const { return PaintFlipped(canvas, dest, dest); }

int CDIB::PaintBlt(DibCanvas& canvas, const DibRect& dest, int sourceX, int sourceY) const {
    // The source takes the destination's size, so Paint's scaling maps one to one.
    Paint(canvas, dest, {sourceX, sourceY, sourceX + dest.width(), sourceY + dest.height()});
    return 0;
}

int CDIB::LoadFromResource(const std::string& /*name*/) {
    // With a bitmap held, error_ is left as it was.
    if (!empty()) return 0;
    error_ = "the library holds no bitmap resources";
    return 0;
}

}  // namespace nuvrad
