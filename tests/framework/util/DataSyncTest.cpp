// Field encoding of the profile files: writer layout and growth, reader exhaustion, sync round trip.
#include "framework/util/DataSync.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies the bytes written so far, not the whole block, which may be larger.
std::vector<unsigned char> Bytes(Kova::DataWriter& w)
{
    return std::vector<unsigned char>(w.GetDataPtr(), w.GetDataPtr() + w.GetDataLen());
}

TEST(DataSyncTest, WriterLayoutIsLittleEndianWithShortStringLengths)
{
    Kova::DataWriter w;
    w.OpenMemory(0);
    w.WriteBool(true);
    w.WriteShort(4660);
    w.WriteLong(16909060);
    w.WriteString("ab");
    // 4660 is 0x1234, stored as 34 12, and 16909060 is 0x01020304, stored as 4 3 2 1. The string
    // is a two-byte length followed by its characters, with no terminator.
    EXPECT_EQ(Bytes(w), (std::vector<unsigned char>{1, 0x34, 0x12, 4, 3, 2, 1, 2, 0, 'a', 'b'}));
    w.Close();
    EXPECT_EQ(w.GetDataPtr(), nullptr);
    EXPECT_EQ(w.GetDataLen(), 0u);
    w.WriteLong(1); // no block: ignored
    EXPECT_EQ(w.GetDataLen(), 0u);
}

TEST(DataSyncTest, WriterGrowsByDoubling)
{
    std::vector<unsigned char> data(100, 7);
    Kova::DataWriter w;
    w.OpenMemory(0);
    EXPECT_EQ(w.mMemorySize, 32u);
    // One byte more than the 32 that OpenMemory(0) provides, so the block doubles once.
    w.WriteBytes(data.data(), 33);
    EXPECT_EQ(w.mMemorySize, 64u);
    Kova::DataWriter big;
    big.OpenMemory(0);
    // A single write may need several doublings: 32, 64, then 128.
    big.WriteBytes(data.data(), 100);
    EXPECT_EQ(big.mMemorySize, 128u);
    EXPECT_EQ(Bytes(big), data);
}

TEST(DataSyncTest, ReaderThrowsWhenDataRunsOut)
{
    const unsigned char three[] = {1, 2, 3};
    Kova::DataReader r;
    r.OpenMemory(three, 3, false);
    EXPECT_TRUE(r.CanReadBytes(3));
    EXPECT_FALSE(r.CanReadBytes(4));
    EXPECT_THROW(r.ReadLong(), Kova::DataReaderException);
    // The failed request stays counted, so later reads fail too.
    EXPECT_THROW(r.ReadByte(), Kova::DataReaderException);

    Kova::DataReader huge;
    huge.OpenMemory(three, 3, false);
    huge.ReadByte();
    unsigned char out[4];
    // One byte is already read, so adding the largest unsigned long would wrap to 0 and seem to
    // fit.
    EXPECT_THROW(huge.ReadBytes(out, ~0ul), Kova::DataReaderException); // no wrap-around
    EXPECT_THROW(huge.ReadByte(), Kova::DataReaderException);

    Kova::DataReader closed;
    EXPECT_THROW(closed.ReadByte(), Kova::DataReaderException);
    try {
        closed.ReadByte();
    } catch (const Kova::DataReaderException& e) {
        EXPECT_TRUE(e.mMessage.empty());
    }
}

TEST(DataSyncTest, ReaderDecodesFields)
{
    const unsigned char data[] = {0x02, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 3, 0, 'x'};
    Kova::DataReader r;
    r.OpenMemory(data, sizeof(data), false);
    // Any nonzero byte reads as true, although the writer stores 1.
    EXPECT_TRUE(r.ReadBool());
    EXPECT_EQ(r.ReadShort(), 4660);
    // The four bytes are read as unsigned, so they do not become -1 where long is wider.
    EXPECT_EQ(r.ReadLong(), 0xFFFFFFFFul);
    std::string empty = "old";
    r.ReadString(empty);
    EXPECT_EQ(empty, "");
    // 1 for the bool, 2 for the short, 4 for the long and 2 for the length of the empty string.
    EXPECT_EQ(r.mBytesRead, 9u);
    std::string cut = "keep";
    EXPECT_THROW(r.ReadString(cut), Kova::DataReaderException); // length 3, one byte left
    // The target changes only once the whole string can be read.
    EXPECT_EQ(cut, "keep");
}

TEST(DataSyncTest, ReaderReleasesOwnedBlock)
{
    Kova::DataReader r;
    unsigned char* block = new unsigned char[4]{1, 0, 0, 0};
    // Passing true hands the block to the reader, which releases it in Close(). It must come from
    // new[] and must not be deleted here.
    r.OpenMemory(block, 4, true);
    EXPECT_EQ(r.ReadLong(), 1u);
    r.Close(); // the leak checker catches a missing release
    EXPECT_EQ(r.mMemoryPosition, nullptr);
    EXPECT_FALSE(r.mDeallocate);
}

// The order of calls in Sync() is the file layout: fields are stored without names or tags, so
// moving or adding one changes how existing data is read. The three integer types each take four
// bytes.
struct Record {
    bool flag = false;
    long count = 0;
    unsigned long mask = 0;
    int level = 0;
    std::string name;
    unsigned char raw[3] = {0, 0, 0};

    void Sync(Kova::DataSync& sync)
    {
        sync.SyncBool(flag);
        sync.SyncLong(count);
        sync.SyncLong(mask);
        sync.SyncLong(level);
        sync.SyncString(name);
        sync.SyncBytes(raw, sizeof(raw));
    }
};

TEST(DataSyncTest, OneRoutineSavesAndLoads)
{
    Record saved;
    saved.flag = true;
    saved.count = -5;
    saved.mask = 0xDEADBEEF;
    // Written as a subtraction because 2147483648 does not fit in an int.
    saved.level = -2147483647 - 1;
    saved.name = "Bob";
    saved.raw[0] = 9;
    saved.raw[2] = 200;

    Kova::DataWriter w;
    // Starts far below the 21 bytes the record needs, so the writer has to grow between fields.
    w.OpenMemory(4);
    Kova::DataSync out(w);
    EXPECT_EQ(out.GetReader(), nullptr);
    EXPECT_EQ(out.GetWriter(), &w);
    saved.Sync(out);
    EXPECT_EQ(w.GetDataLen(), 1u + 4 + 4 + 4 + 2 + 3 + 3);

    Kova::DataReader r;
    // The reader only borrows the writer's block, so w must stay open while r is in use.
    r.OpenMemory(w.GetDataPtr(), w.GetDataLen(), false);
    Kova::DataSync in(r);
    EXPECT_EQ(in.GetReader(), &r);
    EXPECT_EQ(in.GetWriter(), nullptr);
    Record loaded;
    loaded.Sync(in);
    EXPECT_EQ(loaded.flag, true);
    // Stored in four bytes, the negative value must regain its sign in a wider long.
    EXPECT_EQ(loaded.count, -5);
    EXPECT_EQ(loaded.mask, 0xDEADBEEFul);
    EXPECT_EQ(loaded.level, saved.level);
    EXPECT_EQ(loaded.name, "Bob");
    EXPECT_EQ(loaded.raw[0], 9);
    EXPECT_EQ(loaded.raw[2], 200);

    // The record used up all the data, so this read fails, and a failed read must leave the
    // variable alone.
    long untouched = 77;
    EXPECT_THROW(in.SyncLong(untouched), Kova::DataReaderException);
    EXPECT_EQ(untouched, 77);
}

TEST(DataSyncTest, OverlongStringStaysInStep)
{
    // 65535 is the largest length two bytes can hold; 65536 would wrap to 0.
    for (size_t size : {size_t(65535), size_t(65536), size_t(70000)}) {
        std::string longText(size, 'q');
        Kova::DataWriter w;
        w.OpenMemory(0);
        w.WriteString(longText);
        // A marker behind the string: if the length were cut but not the characters, the leftover
        // q bytes would be read in its place.
        w.WriteLong(0x12345678);
        Kova::DataReader r;
        r.OpenMemory(w.GetDataPtr(), w.GetDataLen(), false);
        std::string back;
        r.ReadString(back);
        EXPECT_EQ(back, std::string(65535, 'q')) << size;
        EXPECT_EQ(r.ReadLong(), 0x12345678ul) << size;
    }
}

} // namespace
