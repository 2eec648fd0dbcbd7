// The table of picture formats: each format found from its content and from its files' extensions.
#include "pictures/picture_formats.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "artwork/test_pictures.h"

namespace zephlora {
namespace {

// The span borrows the string's memory without copying, so the string must outlive it. The tests
// pass strings held by a loop or table, not temporaries.
std::span<const std::uint8_t> bytes_of(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Maps a null result to "none", so a lookup that finds nothing can be compared as text without
// dereferencing the pointer.
std::string_view name_of(const PictureFormat* format) { return format == nullptr ? "none" : format->name; }

TEST(PictureFormats, FindsTheFormatFromTheContent) {
  // A PNG signature has eight bytes, so seven are not enough. FF D8 FE differs from the start of a
  // JPEG only in its third byte, which must be FF.
  const struct {
    std::string bytes;
    std::string_view format;
  } cases[] = {
      {testing::make_png(4, 3), "PNG"},
      {testing::make_jpeg(4, 3), "JPEG"},
      {testing::make_png(4, 3).substr(0, 7), "none"},  // a signature cut short
      {std::string("\xFF\xD8\xFE", 3), "none"},
      {"GIF89a", "none"},
      {"", "none"},
  };
  for (const auto& [bytes, format] : cases) {
    EXPECT_EQ(name_of(picture_format_of_content(bytes_of(bytes))), format) << bytes.size() << " bytes";
  }
}

TEST(PictureFormats, EachFormatReadsItsOwnPictures) {
  // The sides differ, 5 by 7, so a reader that swaps width and height fails.
  for (const auto& [format, bytes] : {std::pair{"PNG", testing::make_png(5, 7)}, {"JPEG", testing::make_jpeg(5, 7)}}) {
    const PictureFormat* found = picture_format_of_content(bytes_of(bytes));
    // Must be an ASSERT: a null format gives "none" here and ends the test before found is
    // dereferenced below.
    ASSERT_EQ(name_of(found), format);
    const auto size = found->declared_size(bytes_of(bytes));
    ASSERT_TRUE(size.has_value()) << format;
    EXPECT_EQ(size->width, 5u) << format;
    EXPECT_EQ(size->height, 7u) << format;
    const auto picture = found->decode(bytes_of(bytes));
    ASSERT_TRUE(picture.ok()) << format << ": " << picture.error();
    EXPECT_EQ(picture->width, 5u) << format;
    EXPECT_EQ(picture->channels, 3u) << format;
    EXPECT_GE(found->scan_count(bytes_of(bytes)), 1u) << format;
  }
}

TEST(PictureFormats, FindsTheFormatFromAnExtensionWithoutCase) {
  // The extension is matched whole and without its dot: a prefix such as "pn", a longer word such
  // as "jpegs" or a trailing space finds nothing.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"png", "image/png"}, {"PNG", "image/png"}, {"jpg", "image/jpeg"}, {"JpEg", "image/jpeg"}, {"gif", "none"},
      {"", "none"},         {".png", "none"},     {"png ", "none"},      {"jpegs", "none"},      {"pn", "none"},
  };
  for (const auto& [extension, content_type] : cases) {
    const PictureFormat* format = picture_format_of_extension(extension);
    EXPECT_EQ(format == nullptr ? "none" : format->content_type, content_type) << '"' << extension << '"';
  }
}

}  // namespace
}  // namespace zephlora
