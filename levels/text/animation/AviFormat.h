#pragma once

#include <QByteArray>
#include <QtEndian>

// The pieces of the RIFF AVI layout that the writer and the reader share. All
// numbers in the file are little-endian.
namespace zerin::avi {

constexpr quint32 fourCC(const char (&code)[5])
{
    return quint32(quint8(code[0])) | quint32(quint8(code[1])) << 8 |
           quint32(quint8(code[2])) << 16 | quint32(quint8(code[3])) << 24;
}

constexpr quint32 kRiff = fourCC("RIFF");
constexpr quint32 kAvi = fourCC("AVI ");
constexpr quint32 kList = fourCC("LIST");
constexpr quint32 kHdrl = fourCC("hdrl");
constexpr quint32 kAvih = fourCC("avih");
constexpr quint32 kStrl = fourCC("strl");
constexpr quint32 kStrh = fourCC("strh");
constexpr quint32 kStrf = fourCC("strf");
constexpr quint32 kVids = fourCC("vids");
constexpr quint32 kMovi = fourCC("movi");
constexpr quint32 kRec = fourCC("rec ");
constexpr quint32 kIdx1 = fourCC("idx1");
constexpr quint32 kMjpg = fourCC("MJPG");
constexpr quint32 kVideoChunk = fourCC("00dc");

constexpr quint32 kBitmapInfoSize = 40;
constexpr quint32 kHasIndex = 0x10; // main header flag: an "idx1" follows
constexpr quint32 kKeyFrame = 0x10; // index flag: the chunk stands alone
constexpr quint32 kChunkHeaderSize = 8;

inline void appendU32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

inline void appendU16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

inline quint32 readU32(const char* at)
{
    return qFromLittleEndian<quint32>(at);
}

inline quint16 readU16(const char* at)
{
    return qFromLittleEndian<quint16>(at);
}

} // namespace zerin::avi
