// The 16-bit fields of the record reader and writer: low byte first, signed values by their two's
// complement, reads past the end refused without touching the output, and the position after them.
#include "engine/ByteRecordReader.h"
#include "engine/ByteRecordWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

TEST(ByteRecordSixteenBitTest, TheWriterPutsTheLowByteFirst) {
    struct Case {
        const char* name;
        bool isSigned;
        int32_t value;
        uint8_t low, high;
    };
    const Case cases[] = {
        {"unsigned 0x1234", false, 0x1234, 0x34, 0x12},   {"unsigned 0xABCD", false, 0xABCD, 0xCD, 0xAB},
        {"unsigned 0xFFFF", false, 0xFFFF, 0xFF, 0xFF},   {"signed -1", true, -1, 0xFF, 0xFF},
        {"signed -2", true, -2, 0xFE, 0xFF},              {"signed -32768", true, -32768, 0x00, 0x80},
        {"signed 32767", true, 32767, 0xFF, 0x7F},        {"signed 5", true, 5, 0x05, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteRecordWriter out;
        out.U8(0xEE);
        if (c.isSigned)
            out.I16(static_cast<int16_t>(c.value));
        else
            out.U16(static_cast<uint16_t>(c.value));
        out.U8(0xDD);
        EXPECT_EQ(out.Data(), (std::vector<uint8_t>{0xEE, c.low, c.high, 0xDD}));

        ByteRecordReader in(out.Data().data(), out.Size());
        uint8_t first = 0;
        ASSERT_TRUE(in.U8(first));
        if (c.isSigned) {
            int16_t v = 0;
            ASSERT_TRUE(in.I16(v));
            EXPECT_EQ(v, c.value);
        } else {
            uint16_t v = 0;
            ASSERT_TRUE(in.U16(v));
            EXPECT_EQ(v, c.value);
        }
        EXPECT_EQ(in.Position(), 3u);
        uint8_t last = 0;
        ASSERT_TRUE(in.U8(last));
        EXPECT_EQ(last, 0xDD);
        EXPECT_TRUE(in.Ok());
    }
}

TEST(ByteRecordSixteenBitTest, AReadPastTheEndFailsAndLeavesTheOutputAsItWas) {
    const uint8_t bytes[] = {0x01, 0x02, 0x03};
    ByteRecordReader in(bytes, sizeof bytes);
    int16_t a = 0;
    ASSERT_TRUE(in.I16(a));
    EXPECT_EQ(a, 0x0201);
    uint16_t b = 0x7777;
    EXPECT_FALSE(in.U16(b)); // one byte left
    EXPECT_EQ(b, 0x7777);
    EXPECT_FALSE(in.Ok());
    EXPECT_EQ(in.Position(), 2u);
    // Once failed, the reader stays failed even for a field that would fit.
    uint8_t c = 0;
    EXPECT_FALSE(in.U8(c));
    int16_t d = 42;
    ByteRecordReader empty(bytes, 1);
    EXPECT_FALSE(empty.I16(d));
    EXPECT_EQ(d, 42);
}
