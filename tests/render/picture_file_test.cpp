// Picture files: read back as written, and refused with their reason when
// they are no picture or claim more pixels than a picture may hold.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/render/image_files.hpp"
#include "support/temp_dir.hpp"

namespace velkaro::render {
namespace {

using ::testing::HasSubstr;

void put_u32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
}

// The start of a PNG file claiming a size: its signature and header chunk,
// as a few hundred bytes of a hostile file would begin.
std::string png_claiming(std::uint32_t width, std::uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    put_u32(png, 13);
    png += "IHDR";
    put_u32(png, width);
    put_u32(png, height);
    png += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
    put_u32(png, 0);                                // the checksum, which the reader does not check
    return png + std::string(64, '\0');
}

TEST(PictureFile, APictureReadsBackAsWritten) {
    test::TempDir dir;
    Image written(3, 2);
    written.set_pixel(2, 1, {10, 20, 30, 255});
    ASSERT_TRUE(write_png_file(dir / "small.png", written));
    std::string why;
    const auto read = read_image_file(dir / "small.png", &why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(read->width, 3);
    EXPECT_EQ(read->height, 2);
    EXPECT_EQ(read->rgba, written.rgba);
}

struct Claim {
    std::uint32_t width, height;
};

// Refused before decoding: 16,000 × 16,000 would take 1 GB as RGBA.
TEST(PictureFile, APictureClaimingMorePixelsThanTheCapIsRefusedUndecoded) {
    for (const Claim c : {Claim{16000, 16000}, Claim{8193, 1}, Claim{1, 8193}, Claim{4097, 4097}}) {
        std::string why;
        EXPECT_EQ(read_image_bytes(png_claiming(c.width, c.height), &why), std::nullopt) << c.width;
        EXPECT_THAT(why, HasSubstr("claims " + std::to_string(c.width) + " × " + std::to_string(c.height)));
    }
    std::string why;
    EXPECT_EQ(read_image_bytes(png_claiming(4096, 4096), &why), std::nullopt) << "within the caps, yet no pixels";
    EXPECT_THAT(why, HasSubstr("cannot be decoded"));
}

TEST(PictureFile, AFilePastTheSideCapIsRefusedWithItsSize) {
    test::TempDir dir;
    ASSERT_TRUE(write_png_file(dir / "wide.png", Image(max_image_side + 1, 1)));
    ASSERT_TRUE(write_png_file(dir / "edge.png", Image(max_image_side, 1)));
    std::string why;
    EXPECT_EQ(read_image_file(dir / "wide.png", &why), std::nullopt);
    EXPECT_THAT(why, HasSubstr("claims 8193 × 1 pixels"));
    EXPECT_TRUE(read_image_file(dir / "edge.png")) << "at the cap itself";
}

TEST(PictureFile, NoPictureOrNoFileIsRefusedWithTheReason) {
    test::TempDir dir;
    dir.write("text.png", "just words");
    std::string why;
    EXPECT_EQ(read_image_file(dir / "text.png", &why), std::nullopt);
    EXPECT_THAT(why, HasSubstr("not a picture"));
    EXPECT_EQ(read_image_file(dir / "missing.png", &why), std::nullopt);
    EXPECT_THAT(why, HasSubstr("missing.png"));
    EXPECT_EQ(read_image_bytes("", &why), std::nullopt);
}

// A few bytes claiming a 2 GB part of the picture are refused before the
// decoder sets that much room aside.
TEST(PictureFile, APartClaimingMoreBytesThanTheFileHoldsIsRefused) {
    std::string png = png_claiming(4, 3).substr(0, 33);
    put_u32(png, 0x7fffffff);
    png += "IDAT" + std::string(16, '\0');
    std::string why;
    EXPECT_EQ(read_image_bytes(png, &why), std::nullopt);
    EXPECT_THAT(why, HasSubstr("claims more bytes than the file holds"));
}

// A picture with a width but no rows is refused, not copied from nowhere.
TEST(PictureFile, APictureWithoutPixelsIsRefused) {
    std::string why;
    EXPECT_EQ(read_image_bytes(png_claiming(3586, 0), &why), std::nullopt);
    EXPECT_THAT(why, HasSubstr("not a picture")) << "the PNG reader itself refuses an empty one";
}

// Only PNG is read: the other decoders, a JPEG one with a known overrun among
// them, are not in the game.
TEST(PictureFile, OtherFormatsThanPngAreRefused) {
    const std::string bmp =
        std::string("BM\x46\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x02\0\0\0\x02\0\0\0\x01\0\x18\0", 30) +
        std::string(40, '\0');
    const std::string jpeg = "\xff\xd8\xff\xc4" + std::string(64, '\xff');
    for (const std::string& bytes : {bmp, jpeg}) {
        std::string why;
        EXPECT_EQ(read_image_bytes(bytes, &why), std::nullopt);
        EXPECT_THAT(why, HasSubstr("not a picture"));
    }
}

}  // namespace
}  // namespace velkaro::render
