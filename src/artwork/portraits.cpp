/*
 * Makes the portrait pictures in memory from archive entries and writes them as a separate step.
 * The face table drives the run: each portrait id is resolved to an entry name, the entry is read
 * and checked on the calling thread, and batches of checked sources are decoded, cropped, resized
 * and encoded in parallel. An entry that fails its check or its decoding costs one left-out line
 * and not the run. Because making is finished before writing starts, a caller can do other work
 * between the two, or use crop_portraits to do both at once.
 */
#include "artwork/portraits.h"

#include <nlohmann/json.hpp>
#include <thread>

#include "art_archive/art_archive.h"
#include "art_archive/art_errors.h"
#include "artwork/art_picture_check.h"
#include "artwork/embedded_table.h"
#include "artwork/left_out_line.h"
#include "artwork/portrait_image.h"
#include "artwork/portrait_square.h"
#include "base/error_text.h"

namespace zephlora {

Result<PortraitCentreTable> parse_portrait_centre_table(std::string_view json_text) {
  return parse_embedded_table<PortraitCentreTable>(json_text);
}

// A fixed entry takes precedence over the usual name, and the first one with a matching id is
// used. Fixed entries are stored without the archive's top folder, so it is put in front here.
std::string portrait_entry_name(std::string_view portrait_id, const ArtGameData& game_data) {
  for (const PortraitEntry& fixed : game_data.fixed_portrait_entries) {
    if (fixed.id == portrait_id) return std::string(art_archive_top_folder) + std::string(fixed.entry);
  }
  return portrait_archive_entry(portrait_id);
}

namespace {

constexpr std::string_view portrait_what = "Portrait";

/// A portrait whose entry was read and checked, waiting to be decoded.
struct PortraitSource {
  std::string entry_name;
  std::string file_name;
  std::pair<double, double> face;
  std::vector<std::uint8_t> bytes;
};

/// Cuts the portrait out of the picture and encodes it; fails with the codecs' text.
Result<std::vector<std::uint8_t>> make_portrait(PortraitSource& source) {
  auto picture = decode_picture(source.bytes);
  // The compressed bytes are of no use once decoded; shrinking as well as clearing asks for their
  // memory back while the other threads of the batch still hold full pictures.
  source.bytes.clear();
  source.bytes.shrink_to_fit();
  if (!picture) return picture.failure();

  const PictureView view = picture->view();
  const PortraitSquare square = portrait_square(view.width, view.height, source.face.first, source.face.second);
  // The cropped picture is a temporary that lives until the end of this statement, so the view
  // into it stays valid while it is resized. A 480-pixel-wide source gives a square of 480 * 28 /
  // 78 = 172 pixels, which is shrunk to 138.
  const Picture portrait = resize_square(crop_square(view, square).view(), portrait_side);
  return encode_portrait_png(portrait.view());
}

/// Decodes a batch of checked sources at once, one thread each, and keeps those that make a portrait; the
/// others are left out with their line, in the batch's order.
void make_batch(std::vector<PortraitSource>& batch, std::vector<PortraitFile>& made, const LeftOutNote& left_out) {
  // One slot for each source, filled with a placeholder failure. Each thread writes only the slot
  // of its own index, so no lock is needed and the vector must not be resized while they run.
  std::vector<Result<std::vector<std::uint8_t>>> results(batch.size(), Failure{""});
  {
    // This inner scope is what waits for the work: the threads join when the vector is destroyed
    // at its end, before any result is read.
    std::vector<std::jthread> threads;
    for (std::size_t at = 0; at < batch.size(); ++at)
      threads.emplace_back([&, at] { results[at] = make_portrait(batch[at]); });
  }
  for (std::size_t at = 0; at < batch.size(); ++at) {
    if (results[at]) {
      made.push_back({batch[at].file_name, std::move(results[at]).value()});
    } else {
      left_out(left_out_line(portrait_what, batch[at].entry_name, "it does not decode: " + results[at].error()));
    }
  }
  batch.clear();
}

/// Reads and checks the entries one at a time (the archive is read from one thread), each checked source
/// joining a batch that is decoded once it holds as many as there are threads.
class PortraitMaker {
 public:
  PortraitMaker(ZipArchive& archive, const LeftOutNote& left_out) : archive_(archive), left_out_(left_out) {}

  void add(const std::string& entry_name, const std::string& id, std::pair<double, double> face) {
    auto entry = archive_.find_entry(entry_name);
    // A portrait whose entry the archive does not hold is skipped without a line.
    if (!entry) return;
    auto source = read_source(*entry);
    if (!source) {
      // Reported at once, so this line can come before that of an earlier entry still waiting in
      // the batch to fail its decoding.
      left_out_(left_out_line(portrait_what, entry->name(), source.error()));
      return;
    }
    batch_.push_back({entry->name(), "portrait_" + id + ".png", face, std::move(source).value()});
    if (batch_.size() >= portrait_decode_threads) make_batch(batch_, made_, left_out_);
  }

  // Decodes the last, partly filled batch, which would otherwise be lost; an empty one starts no
  // threads. Call it once, after the last add, since it moves the finished portraits out.
  std::vector<PortraitFile> finish() {
    make_batch(batch_, made_, left_out_);
    return std::move(made_);
  }

 private:
  /// The entry's bytes when the picture may be decoded; else why not.
  Result<std::vector<std::uint8_t>> read_source(ZipEntry& entry) {
    // Tested on the declared size, so an oversized entry is refused before any of it is read.
    if (entry.declared_size() > portrait_entry_size_limit) {
      return Failure{"it declares " + std::to_string(entry.declared_size()) + " bytes, more than the " +
                     std::to_string(portrait_entry_size_limit) + " bytes that a portrait picture may have"};
    }
    std::vector<std::uint8_t> bytes;
    ZEPHLORA_TRY(read_checked_picture(entry, bytes, portrait_pixel_limit, "a portrait picture"));
    // The shape is used below without a test, so this relies on the check above having refused
    // bytes that have none.
    const auto shape = picture_shape(bytes);
    const std::uint64_t work = shape->pixels() * shape->scans;
    // Compared against what remains, because adding first could overflow. The running total never
    // passes the limit, so the subtraction cannot wrap. A refused picture adds nothing, and a
    // smaller one later may still fit.
    if (work > portrait_decode_work_limit - decode_work_) {
      return Failure{"decoding it would take the portraits past the " + std::to_string(portrait_decode_work_limit) +
                     " pixels (counted once for each scan) that one installation may decode"};
    }
    // Charged before decoding, and kept even if the decoding then fails.
    decode_work_ += work;
    return bytes;
  }

  ZipArchive& archive_;
  // Held by reference, so the caller's function must outlive the maker.
  const LeftOutNote& left_out_;
  std::uint64_t decode_work_ = 0;
  std::vector<PortraitSource> batch_;
  std::vector<PortraitFile> made_;
};

}  // namespace

// Fails only when the face table does not parse; trouble with single pictures goes to `left_out`.
Result<std::vector<PortraitFile>> make_portraits(ZipArchive& archive, const ArtGameData& game_data,
                                                 const LeftOutNote& left_out) {
  ZEPHLORA_TRY_AS(table, parse_portrait_centre_table(game_data.portraits_json));
  return make_portraits(archive, *table, game_data, left_out);
}

std::vector<PortraitFile> make_portraits(ZipArchive& archive, const PortraitCentreTable& table,
                                         const ArtGameData& game_data, const LeftOutNote& left_out) {
  PortraitMaker maker(archive, left_out);
  for (const auto& [id, face] : table) maker.add(portrait_entry_name(id, game_data), id, face);
  return maker.finish();
}

// Stops at the first failed write; portraits already written stay with `files`, which decides
// whether they are kept.
Status write_portraits(const std::vector<PortraitFile>& portraits, ArtFileWriter& files) {
  for (const PortraitFile& portrait : portraits) {
    if (Status written = files.write(portrait.name, portrait.png); !written)
      return Failure{art_save_error_to_text(written.error())};
  }
  return success();
}

Status crop_portraits(ZipArchive& archive, ArtFileWriter& files, const ArtGameData& game_data,
                      const LeftOutNote& left_out) {
  ZEPHLORA_TRY_AS(portraits, make_portraits(archive, game_data, left_out));
  return write_portraits(*portraits, files);
}

Status crop_portraits(ZipArchive& archive, ArtFileWriter& files, const PortraitCentreTable& table,
                      const ArtGameData& game_data, const LeftOutNote& left_out) {
  return write_portraits(make_portraits(archive, table, game_data, left_out), files);
}

}  // namespace zephlora
