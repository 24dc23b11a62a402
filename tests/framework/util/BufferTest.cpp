// Byte buffer: little-endian longs, reads past the end, and bit-offset positions.
#include "framework/util/Buffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<unsigned char> Bytes(const Kova::Buffer& b)
{
    return std::vector<unsigned char>(b.GetDataPtr(), b.GetDataPtr() + b.GetDataLen());
}

TEST(BufferTest, WriteLongIsLittleEndian)
{
    Kova::Buffer b;
    b.WriteLong(16909060);
    EXPECT_EQ(Bytes(b), (std::vector<unsigned char>{4, 3, 2, 1}));
    EXPECT_EQ(b.GetDataLen(), 4);
    b.WriteLong(-2);
    EXPECT_EQ(b.GetDataLen(), 8);
    EXPECT_EQ(b.ReadLong(), 16909060);
    EXPECT_EQ(b.ReadLong(), -2); // 32-bit signed, even where long is wider
}

TEST(BufferTest, ShortReadsGiveZerosAndDoNotMove)
{
    const unsigned char two[] = {0xAA, 0xBB};
    Kova::Buffer b;
    b.SetData(two, 2);
    EXPECT_EQ(b.ReadLong(), 48042);
    EXPECT_EQ(b.mReadBitPos, 16);
    EXPECT_EQ(b.ReadLong(), 0);
    EXPECT_EQ(b.mReadBitPos, 16);

    const unsigned char one[] = {0x7F};
    Kova::Buffer c;
    c.SetData(one, 1);
    unsigned char out[3] = {1, 2, 3};
    c.ReadBytes(out, 3);
    EXPECT_EQ(out[0], 0x7F);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(c.mReadBitPos, 8);
    c.ReadBytes(out, 0);
    c.ReadBytes(out, -4);
    EXPECT_EQ(c.mReadBitPos, 8);
}

TEST(BufferTest, ReadsOffByteBoundaryStayInside)
{
    const unsigned char data[] = {0x0F, 0xF0};
    Kova::Buffer b;
    b.SetData(data, 2);
    b.mReadBitPos = 4; // needs bytes 0 and 1
    unsigned char out[2] = {9, 9};
    b.ReadBytes(out, 2);
    EXPECT_EQ(out[0], 0x00); // (0x0F >> 4) | (0xF0 << 4)
    EXPECT_EQ(out[1], 0);    // would need a third byte
    EXPECT_EQ(b.mReadBitPos, 12);
    // Positions far past the end or negative read nothing and touch nothing.
    b.mReadBitPos = 1 << 30;
    EXPECT_EQ(b.ReadLong(), 0);
    b.mReadBitPos = -8;
    EXPECT_EQ(b.ReadLong(), 0);
    EXPECT_EQ(b.mReadBitPos, -8);
}

TEST(BufferTest, SetDataKeepsPositions)
{
    const unsigned char first[] = {1, 2};
    const unsigned char second[] = {10, 20, 30, 40, 50};
    Kova::Buffer b;
    b.SetData(first, 2);
    unsigned char out[2];
    b.ReadBytes(out, 2);
    b.SetData(second, 5);
    EXPECT_EQ(b.mReadBitPos, 16);
    unsigned char next = 0;
    b.ReadBytes(&next, 1);
    EXPECT_EQ(next, 30);

    const unsigned char three[] = {1, 2, 3};
    Kova::Buffer w;
    w.SetData(three, 3);
    w.WriteByte(9);
    EXPECT_EQ(Bytes(w), (std::vector<unsigned char>{1, 2, 3, 9}));
    EXPECT_EQ(w.mWriteBitPos, 8);
    EXPECT_EQ(w.mDataBitSize, 32); // the appended byte counts
    EXPECT_EQ(w.GetDataLen(), 4);
}

TEST(BufferTest, EmptyAndCleared)
{
    Kova::Buffer b;
    EXPECT_EQ(b.GetDataPtr(), nullptr);
    EXPECT_EQ(b.GetDataLen(), 0);
    b.WriteLong(5);
    b.ReadLong();
    b.Clear();
    EXPECT_EQ(b.GetDataPtr(), nullptr);
    EXPECT_EQ(b.GetDataLen(), 0);
    EXPECT_EQ(b.mReadBitPos, 0);
    EXPECT_EQ(b.mWriteBitPos, 0);
}

TEST(BufferTest, WriteOffByteBoundaryMergesIntoLastByte)
{
    Kova::Buffer b;
    b.WriteByte(0x01);
    b.mWriteBitPos = 4; // half-way through the first byte
    b.WriteByte(0xAB);
    EXPECT_EQ(Bytes(b), (std::vector<unsigned char>{0xB1, 0x0A}));
    // A write position beyond the content does not write outside it.
    Kova::Buffer c;
    c.mWriteBitPos = 8 * 100 + 3;
    c.WriteByte(0xFF);
    EXPECT_EQ(c.mData.size(), 1u);
}

} // namespace
