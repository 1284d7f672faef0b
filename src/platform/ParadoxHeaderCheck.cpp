#include "platform/ParadoxHeaderCheck.h"

#include <QFile>
#include <QSet>

namespace kv::paradox {

namespace {

// Offsets of the fixed part of the header (little-endian).
constexpr int kRecordSize = 0x00;
constexpr int kHeaderSize = 0x02;
constexpr int kFileType = 0x04;
constexpr int kMaxTableSize = 0x05;
constexpr int kNumRecords = 0x06;
constexpr int kFileBlocks = 0x0C;
constexpr int kFirstBlock = 0x0E;
constexpr int kLastBlock = 0x10;
constexpr int kNumFields = 0x21;
constexpr int kKeyFields = 0x23;
constexpr int kEncryption = 0x25;
constexpr int kFileVersion = 0x39;
constexpr int kEncryptionExtended = 0x5C;
constexpr int kFixedHeader = 0x58;
constexpr int kBlockHead = 6;

// The file types of a data table (keyed or not); the others are indexes.
bool isDataFile(int type)
{
    return type == 0 || type == 2;
}

class Header {
public:
    explicit Header(const QByteArray& bytes) : b_(bytes) {}
    int u8(qsizetype at) const { return static_cast<unsigned char>(b_[at]); }
    int u16(qsizetype at) const { return u8(at) | (u8(at + 1) << 8); }
    qint16 s16(qsizetype at) const { return static_cast<qint16>(u16(at)); }
    quint32 u32(qsizetype at) const { return quint32(u16(at)) | (quint32(u16(at + 2)) << 16); }
    qsizetype size() const { return b_.size(); }

private:
    const QByteArray& b_;
};

}  // namespace

QString headerProblem(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be read (%1)").arg(file.errorString());
    const qint64 fileSize = file.size();
    // The header and the block heads are all that is checked; a table of the
    // suite's local modules is a few megabytes at most.
    const QByteArray bytes = file.readAll();
    if (bytes.size() != fileSize)
        return QStringLiteral("cannot be read whole");
    return headerProblem(bytes);
}

QString headerProblem(const QByteArray& bytes)
{
    const qint64 fileSize = bytes.size();
    const Header h(bytes);
    if (h.size() < kFixedHeader)
        return QStringLiteral("is shorter than a Paradox header");

    const int recordSize = h.u16(kRecordSize);
    const int headerSize = h.u16(kHeaderSize);
    const int fileType = h.u8(kFileType);
    const int maxTableSize = h.u8(kMaxTableSize);
    const quint32 numRecords = h.u32(kNumRecords);
    const int fileBlocks = h.u16(kFileBlocks);
    const int firstBlock = h.u16(kFirstBlock);
    const int lastBlock = h.u16(kLastBlock);
    const int numFields = h.u16(kNumFields);
    const int keyFields = h.u16(kKeyFields);
    const int version = h.u8(kFileVersion);

    if (fileType > 8)
        return QStringLiteral("has an unknown file type %1").arg(fileType);
    if (headerSize < kFixedHeader || headerSize > fileSize)
        return QStringLiteral("has a header size of %1 bytes in a file of %2").arg(headerSize).arg(fileSize);
    if (!QList<int>{1, 2, 3, 4, 8, 16, 32}.contains(maxTableSize))
        return QStringLiteral("has an invalid block size (%1)").arg(maxTableSize);
    const qint64 blockSize = qint64(maxTableSize) * 1024;
    if (headerSize + qint64(fileBlocks) * blockSize > fileSize)
        return QStringLiteral("claims %1 blocks that the file does not hold").arg(fileBlocks);
    if (firstBlock > fileBlocks || lastBlock > fileBlocks)
        return QStringLiteral("names a block beyond its %1 blocks").arg(fileBlocks);
    if (recordSize <= 0 || recordSize > blockSize - kBlockHead)
        return QStringLiteral("has an invalid record size (%1)").arg(recordSize);
    if (numFields <= 0 || numFields > 255)
        return QStringLiteral("has an invalid number of fields (%1)").arg(numFields);
    if (keyFields > numFields)
        return QStringLiteral("has %1 key fields of %2 fields").arg(keyFields).arg(numFields);
    // The local modules never protect their tables with a password; the
    // library would "decrypt" a damaged one into block numbers it then walks.
    // (0xFF00FF00 is how the library itself marks a table without one.)
    const quint32 encryption = h.u32(kEncryption);
    if ((encryption != 0 && encryption != 0xFF00FF00u) || (isDataFile(fileType) && version >= 5 && headerSize >= kEncryptionExtended + 4 &&
                                    h.u32(kEncryptionExtended) != 0))
        return QStringLiteral("is protected by a password");

    // In a data table the field types and lengths follow the fixed part, two
    // bytes a field, and add up to the record (indexes lay theirs out apart).
    if (isDataFile(fileType)) {
        const int fieldInfo = version >= 5 ? 0x78 : kFixedHeader;
        if (fieldInfo + 2 * numFields > headerSize)
            return QStringLiteral("has more fields than its header holds");
        int recordBytes = 0;
        for (int i = 0; i < numFields; ++i) {
            const int length = h.u8(fieldInfo + 2 * i + 1);
            if (h.u8(fieldInfo + 2 * i) == 0 || length == 0)
                return QStringLiteral("has an invalid field number %1").arg(i + 1);
            recordBytes += length;
        }
        if (recordBytes != recordSize)
            return QStringLiteral("has fields of %1 bytes in records of %2").arg(recordBytes).arg(recordSize);
    }

    const qint64 perBlock = (blockSize - kBlockHead) / recordSize;
    if (isDataFile(fileType) && numRecords > quint32(qint64(fileBlocks) * perBlock))
        return QStringLiteral("claims %1 records that its blocks cannot hold").arg(numRecords);

    // The data blocks form a chain from the first; each must lie in the file,
    // be visited once, and hold no more records than fit in it.
    if (isDataFile(fileType)) {
        QSet<int> visited;
        for (int block = firstBlock; block != 0;) {
            if (block > fileBlocks || visited.contains(block))
                return QStringLiteral("has a broken chain of blocks (block %1)").arg(block);
            visited.insert(block);
            const qint64 at = headerSize + qint64(block - 1) * blockSize;
            if (at + kBlockHead > fileSize)
                return QStringLiteral("has block %1 beyond its end").arg(block);
            const int used = h.s16(at + 4);
            if (used < -recordSize || used + recordSize > blockSize - kBlockHead || (used + recordSize) % recordSize)
                return QStringLiteral("has block %1 with an invalid record count").arg(block);
            block = h.u16(at);
        }
    }
    return {};
}

}  // namespace kv::paradox
