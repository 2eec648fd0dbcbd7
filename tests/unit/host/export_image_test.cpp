/*
 * Tests decode_base64 by itself, then export_image, which takes a data URL and a flag for copy or
 * save. Both ways check the prefix and decode the Base64; a copy then decodes the JPEG to RGBA for
 * the clipboard, while a save writes the bytes as they are to the file the dialog gives.
 * FakeShellServices plays dialog and clipboard: a test sets its answer or failure before the call
 * and reads what it recorded afterwards.
 */
#include "host/export_image.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "artwork/test_pictures.h"
#include "base/base64.h"
#include "support/fake_shell_services.h"
#include "support/left_temporaries.h"
#include "support/temp_folder.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace zephlora {
namespace {

namespace fs = std::filesystem;

// Encodes with padding, three bytes to four symbols. "ABC" is 0x414243, whose groups of six bits
// are 16, 20, 9 and 3: QUJD.
std::string encode_base64(const std::string& bytes) {
  static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // Where char is signed, a byte such as 0xFF, which begins each JPEG marker, would widen to a
    // negative number and set the bits above its place; the casts prevent that.
    const unsigned v = (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8 | (unsigned char)bytes[i + 2];
    // The shift binds tighter than the &. The first symbol needs no mask, as v has 24 bits and v
    // >> 18 is at most 63.
    text += {alphabet[v >> 18], alphabet[v >> 12 & 63], alphabet[v >> 6 & 63], alphabet[v & 63]};
  }
  // One byte left fills two symbols and two bytes left fill three, with zero bits at the end: "A"
  // gives QQ== and "AB" gives QUI=. With none left, neither branch runs.
  if (bytes.size() - i == 1) {
    const unsigned v = (unsigned char)bytes[i] << 16;
    text += {alphabet[v >> 18], alphabet[v >> 12 & 63], '=', '='};
  } else if (bytes.size() - i == 2) {
    const unsigned v = (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8;
    text += {alphabet[v >> 18], alphabet[v >> 12 & 63], alphabet[v >> 6 & 63], '='};
  }
  return text;
}

// A 3 × 2 JPEG of one colour.
std::string small_jpeg() {
  unsigned char pixels[3 * 2 * 3];
  for (int i = 0; i < 6; ++i) {
    pixels[i * 3] = 200;
    pixels[i * 3 + 1] = 40;
    pixels[i * 3 + 2] = 40;
  }
  std::string out;
  // The encoder hands its output over in pieces, so the callback appends to the string rather than
  // setting it.
  stbi_write_jpg_to_func(
      [](void* context, void* data, int size) { static_cast<std::string*>(context)->append((char*)data, size); }, &out,
      3, 2, 3, pixels, 90);
  return out;
}

struct Base64Case {
  std::string text;
  std::string outcome;  // decoded bytes, or the failure text prefixed with "!"
};

// The last symbol before the padding may carry no stray bits. In "QR==" the R is 17, binary
// 010001, of which two bits belong to the byte and the other four must be zero; in "QUJ=" the J is
// 9, binary 001001, and its last two bits must be zero. Length and padding are separate faults:
// five symbols can never be right, while "QQ" merely lacks its padding.
TEST(Base64, DecodesCanonicalTextAndNamesEveryFault) {
  const Base64Case cases[] = {
      {"", ""},
      {"QQ==", "A"},
      {"QUI=", "AB"},
      {"QUJD", "ABC"},
      {"QUJDRA==", "ABCD"},
      {"QU JD", "!Invalid symbol 32, offset 2."},
      {"QUJD\n", "!Invalid symbol 10, offset 4."},
      {"QQ==QQ==", "!Invalid symbol 61, offset 2."},
      {"QUJD-A==", "!Invalid symbol 45, offset 4."},
      {"Q===", "!Invalid symbol 61, offset 1."},
      {"QUJDR", "!Invalid input length: 5"},
      {"Q", "!Invalid input length: 1"},
      {"QQ", "!Invalid padding"},
      {"QUI", "!Invalid padding"},
      {"QQ=", "!Invalid padding"},
      {"QUJD=", "!Invalid padding"},
      {"QR==", "!Invalid last symbol 82, offset 1."},
      {"QUJ=", "!Invalid last symbol 74, offset 2."},
  };
  for (const auto& c : cases) {
    const auto result = decode_base64(c.text);
    // The mark decides which way a case is checked and is cut off before the comparison, so no
    // case can expect decoded bytes that begin with "!".
    if (c.outcome.starts_with("!")) {
      ASSERT_FALSE(result.ok()) << c.text;
      EXPECT_EQ(result.error(), c.outcome.substr(1)) << c.text;
    } else {
      ASSERT_TRUE(result.ok()) << c.text << ": " << result.error();
      EXPECT_EQ(std::string(result->begin(), result->end()), c.outcome) << c.text;
    }
  }
}

using testing::read_file;

class ExportImage : public ::testing::Test {
 protected:
  testing::TempFolder scratch;
  // Refers into scratch, so it has to stay declared after it: members are constructed in the order
  // of their declaration.
  const fs::path& folder = scratch.path();
  testing::FakeShellServices shell;
};

// The prefix is compared to the letter, so capitals in the scheme or the type and a missing comma
// are refused too.
TEST_F(ExportImage, RefusesAnythingButAJpegDataUrlWhateverTheTarget) {
  const std::string refused[] = {
      "data:image/png;base64,iVBORw0KGgo=",
      "data:image/JPEG;base64,QUJD",
      "Data:image/jpeg;base64,QUJD",
      "data:image/jpeg;base64",
      "",
  };
  for (const auto& uri : refused) {
    for (const bool copy : {true, false}) {
      const auto result = export_image(shell, uri, copy);
      ASSERT_FALSE(result.ok()) << uri;
      EXPECT_EQ(result.error(), "Expected JPEG") << uri;
    }
  }
  // The refusal comes before the flag matters: the saves asked for no file name and the copies
  // left the clipboard empty.
  EXPECT_TRUE(shell.save_names.empty());
  EXPECT_FALSE(shell.clipboard);
}

TEST_F(ExportImage, Base64FaultsReachThePageAsTheirText) {
  // The offset counts from the first symbol after the comma, not from the start of the URL: the
  // space in "/9j/ 4AA" stands at 4.
  const auto result = export_image(shell, "data:image/jpeg;base64,/9j/ 4AA", true);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error(), "Invalid symbol 32, offset 4.");
}

TEST_F(ExportImage, CopyPutsTheDecodedPictureOnTheClipboardAsRgba) {
  const auto result = export_image(shell, "data:image/jpeg;base64," + encode_base64(small_jpeg()), true);
  ASSERT_TRUE(result.ok()) << result.error();
  ASSERT_TRUE(shell.clipboard);
  EXPECT_EQ(shell.clipboard->width, 3u);
  EXPECT_EQ(shell.clipboard->height, 2u);
  EXPECT_EQ(shell.clipboard->channels, 4u);
  ASSERT_EQ(shell.clipboard->pixels.size(), 3u * 2u * 4u);
  // JPEG loses some precision, so the colour may be off by up to 8, while the added alpha has to
  // be exactly 255.
  EXPECT_NEAR(shell.clipboard->pixels[0], 200, 8);
  EXPECT_EQ(shell.clipboard->pixels[3], 255);  // a JPEG has no alpha
}

TEST_F(ExportImage, CopyOfACmykJpegPutsItsColoursOnTheClipboard) {
  // Full magenta and yellow ink, as Photoshop stores them: red on screen.
  std::vector<std::uint8_t> inks;
  // Four values per pixel, in the order cyan, magenta, yellow, black. Magenta takes away green and
  // yellow takes away blue, so the pixel is expected near 255, 0, 0.
  for (int pixel = 0; pixel < 8 * 8; ++pixel) inks.insert(inks.end(), {0, 255, 255, 0});
  const std::string jpeg = testing::make_ink_jpeg(8, 8, inks, testing::InkJpeg::Adobe);
  const auto result = export_image(shell, "data:image/jpeg;base64," + encode_base64(jpeg), true);
  ASSERT_TRUE(result.ok()) << result.error();
  ASSERT_TRUE(shell.clipboard);
  ASSERT_EQ(shell.clipboard->pixels.size(), 8u * 8u * 4u);
  EXPECT_NEAR(shell.clipboard->pixels[0], 255, 3);
  EXPECT_NEAR(shell.clipboard->pixels[1], 0, 3);
  EXPECT_NEAR(shell.clipboard->pixels[2], 0, 3);
  EXPECT_EQ(shell.clipboard->pixels[3], 255);
}

TEST_F(ExportImage, CopyOfBytesThatAreNoPictureFailsInDecoding) {
  // Both payloads are valid Base64, the empty one included, so they pass the first two checks and
  // fail when the picture's format is sought.
  for (const std::string& payload : {std::string(), encode_base64("not a picture at all")}) {
    const auto result = export_image(shell, "data:image/jpeg;base64," + payload, true);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), "The image format could not be determined");
  }
  EXPECT_FALSE(shell.clipboard);
}

TEST_F(ExportImage, CopyDecodesJpegOnlyAndRefusesCraftedPicturesWithAText) {
  const fs::path seeds = fs::path(TEST_SOURCE_DIR) / "fuzz/corpus/export_picture";
  // The zeros are added as a counted string, since a conversion from a literal would stop at the
  // first of them.
  const std::string png = "\x89PNG\r\n\x1a\n" + std::string(40, '\0');
  const std::string jpeg = testing::make_jpeg(64, 64);
  // What does not begin as a JPEG is refused as an unknown format, even a PNG signature or a PNM.
  // Damaged or cut JPEGs are recognised and then fail with a format error, never with a partly
  // decoded picture.
  const std::pair<std::string, std::string> cases[] = {
      {read_file(seeds / "bad-huffman-table.jpg"), "Format error decoding image: "},
      {read_file(seeds / "sixteen-bit.pnm"), "The image format could not be determined"},
      {png, "The image format could not be determined"},
      {small_jpeg().substr(0, 200), "Format error decoding image: "},
      {jpeg.substr(0, jpeg.size() - 100), "Format error decoding image: Premature end of JPEG file"},
      {read_file(seeds / "arithmetic-cut-in-scan.jpg"), "Format error decoding image: Premature end of JPEG file"},
      {read_file(seeds / "scan-bomb.jpg"),
       "Format error decoding image: the picture's scans would go over it more than 20 times"},
  };
  for (const auto& [bytes, text] : cases) {
    const auto result = export_image(shell, "data:image/jpeg;base64," + encode_base64(bytes), true);
    ASSERT_FALSE(result.ok());
    // Compared from the start only: some of the texts end in a colon, after which the details
    // follow.
    EXPECT_TRUE(result.error().starts_with(text)) << result.error();
  }
  EXPECT_FALSE(shell.clipboard);
}

TEST_F(ExportImage, ClipboardFaultsArePassedOn) {
  shell.clipboard_failure = "The native clipboard is not accessible due to being held by another party.";
  const auto result = export_image(shell, "data:image/jpeg;base64," + encode_base64(small_jpeg()), true);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error(), *shell.clipboard_failure);
}

TEST_F(ExportImage, SaveWritesTheBytesUnchangedThroughTheDialog) {
  const auto jpeg = small_jpeg();
  shell.save_answer = folder / "match.jpg";
  ASSERT_TRUE(export_image(shell, "data:image/jpeg;base64," + encode_base64(jpeg), false).ok());
  // Equal bytes show that a save does not decode and compress the picture again, which would
  // change it.
  EXPECT_EQ(read_file(folder / "match.jpg"), jpeg);
  ASSERT_EQ(shell.save_names.size(), 1u);
  // This is the name the dialog proposes; the file goes to the path it answers with, here
  // match.jpg.
  EXPECT_EQ(shell.save_names[0], "zephlora.jpg");
  EXPECT_EQ(shell.file_dialogs[0].name, "JPEG");
  EXPECT_EQ(shell.file_dialogs[0].extensions, std::vector<std::string>{"jpg"});
}

TEST_F(ExportImage, SaveReplacesAnExistingFileWhole) {
  shell.save_answer = folder / "match.jpg";
  // Far longer than the new content: three bytes written over the start of the old file would
  // leave 9997 of the x behind.
  std::ofstream(folder / "match.jpg") << std::string(10000, 'x');
  ASSERT_TRUE(export_image(shell, "data:image/jpeg;base64,QUJD", false).ok());
  EXPECT_EQ(read_file(folder / "match.jpg"), "ABC");
}

TEST_F(ExportImage, SaveLeavesEveryOtherFileOfTheChosenFolderAlone) {
  // Another program's leftover, another program's file that a live process holds open, and even one that
  // a killed write of ours left: the player chose the folder, so nothing there but the picture changes.
  std::ofstream(folder / ".tmpAbC123") << "another program's leftover";
  std::ofstream(folder / ".tmpXy9Q7z") << "another program's work";
  const int held_open = ::open((folder / ".tmpXy9Q7z").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(held_open, 0);
  ASSERT_TRUE(testing::leave_killed_write(folder / ".tmpLeft01"));
  shell.save_answer = folder / "match.jpg";
  ASSERT_TRUE(export_image(shell, "data:image/jpeg;base64,QUJD", false).ok());
  ::close(held_open);
  // The full list also shows that the save left no temporary file of its own.
  EXPECT_EQ(testing::entries_of(folder),
            (std::set<std::string>{"match.jpg", ".tmpAbC123", ".tmpXy9Q7z", ".tmpLeft01"}));
  EXPECT_EQ(read_file(folder / ".tmpAbC123"), "another program's leftover");
  EXPECT_EQ(read_file(folder / ".tmpXy9Q7z"), "another program's work");
  EXPECT_EQ(read_file(folder / "match.jpg"), "ABC");
}

// A save does not ask whether the bytes are a picture. No payload decodes to no bytes and gives an
// empty file, where a copy of the same URL fails.
TEST_F(ExportImage, ExactlyThePrefixSavesAnEmptyFile) {
  shell.save_answer = folder / "empty.jpg";
  ASSERT_TRUE(export_image(shell, "data:image/jpeg;base64,", false).ok());
  ASSERT_TRUE(fs::exists(folder / "empty.jpg"));
  EXPECT_EQ(fs::file_size(folder / "empty.jpg"), 0u);
}

TEST_F(ExportImage, CancelledSaveWritesNothingAndSucceeds) {
  // No answer means that the player closed the dialog, which is a success without a file and not a
  // failure to report.
  shell.save_answer.reset();
  ASSERT_TRUE(export_image(shell, "data:image/jpeg;base64,QUJD", false).ok());
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(ExportImage, SaveFailureIsTheWriteFailure) {
  shell.save_answer = folder / "missing" / "match.jpg";
  const auto result = export_image(shell, "data:image/jpeg;base64,QUJD", false);
  EXPECT_FALSE(result.ok());
  // The missing parent folder is not created on the way.
  EXPECT_FALSE(fs::exists(folder / "missing"));
}

}  // namespace
}  // namespace zephlora
