#include "shell/facts/program_facts.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "montage/run.h"
#include "shell/facts/troff.h"
#include "toolkit/error_report.h"
#include "toolkit/message_wording.h"

namespace shell {

namespace {

// 300000000 as "300,000,000", as the manual pages write counts.
std::string Grouped(std::int64_t n) {
  if (n < 0) throw std::invalid_argument("a count below zero: " + std::to_string(n));
  // Built forwards: GCC 12 at -O3 takes an insert into the string for an overlapping copy.
  const std::string digits = std::to_string(n);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

std::string VariantSentence(const montage::Variant& variant) {
  const std::string area =
      variant.fixed_area
          ? "is laid out for a fixed area of " + std::to_string(variant.fixed_area->cx) +
                " \\(mu " + std::to_string(variant.fixed_area->cy) +
                " pixels, whatever the window's size"
          : "follows the window's outer size, border and caption included, so it fits a window "
            "of any size";
  return "The montage " + area + "; the pause between stamps is " + Grouped(variant.pause_steps) +
         " counting steps.";
}

// The text between a format's %s markers; `markers` of them are expected.
std::vector<std::string_view> Pieces(std::string_view format, std::size_t markers) {
  std::vector<std::string_view> pieces;
  std::string_view rest = format;
  for (std::size_t at; (at = rest.find("%s")) != std::string_view::npos;) {
    pieces.push_back(rest.substr(0, at));
    rest.remove_prefix(at + 2);
  }
  pieces.push_back(rest);
  if (pieces.size() != markers + 1) {
    throw std::invalid_argument("expected " + std::to_string(markers) + " %s in \"" +
                                std::string(format) + "\"");
  }
  return pieces;
}

std::string Interleaved(const std::vector<std::string_view>& pieces,
                        std::initializer_list<std::string_view> words) {
  std::string text(pieces.front());
  auto piece = pieces.begin();
  for (const std::string_view word : words) {
    text += word;
    text += *++piece;
  }
  return text;
}

// A macro argument, quoted when it holds a blank or nothing.
std::string Argument(const std::string& groff) {
  return groff.empty() || groff.find(' ') != std::string::npos ? '"' + groff + '"' : groff;
}

// The open error's entry: the message as the error box shows it, then what it means.
std::string OpenErrorEntry(const toolkit::WordingTexts& texts) {
  const std::string meaning =
      "The photograph could not be opened: it is missing, unreadable, or not a file.";
  if (!texts.names_full_path) {
    const std::vector<std::string_view> pieces = Pieces(texts.open_error, 1);
    return ".B " + Troff(toolkit::ReportText(Interleaved(pieces, {montage::kPhotoFileName}))) +
           "\n" + meaning;
  }
  // The path and the reason differ from one error to the next: the heading names them in italics
  // between the message's own words in bold, with the full stop the error box adds.
  const std::vector<std::string_view> pieces = Pieces(texts.open_error, 2);
  const std::string sample = Interleaved(pieces, {"path", "reason"});
  const std::string stop = toolkit::ReportText(sample).substr(sample.size());
  return ".BI " + Argument(Troff(pieces[0])) + " path " + Argument(Troff(pieces[1])) + " reason " +
         Argument(Troff(std::string(pieces[2]) + stop)) + "\n" + meaning +
         "\n.I path\nis its full path and\n.I reason\nthe system's reason, in the user's language.";
}

std::string SeeAlso(const Program& program) {
  std::string lines;
  for (const Program* other : kPrograms) {
    if (other == &program) continue;
    if (!lines.empty()) lines += '\n';
    lines += ".BR " + std::string(other->name) + " (1),";
  }
  return lines;
}

// "1024 x 768", the fixed area the papers name; nothing for a montage that follows the window.
std::string FixedArea(const montage::Variant& variant) {
  if (!variant.fixed_area) return "";
  return std::to_string(variant.fixed_area->cx) + " x " + std::to_string(variant.fixed_area->cy);
}

std::string Set(std::string_view name, std::string_view value) {
  // A bracket argument takes the value as it is, backslashes, quotes and lines included.
  if (value.find("]==]") != std::string_view::npos || value.starts_with('\n')) {
    throw std::invalid_argument(std::string(name) + " cannot be a bracket argument");
  }
  return "set(" + std::string(name) + " [==[" + std::string(value) + "]==])\n";
}

}  // namespace

std::string ProgramFacts(const Program& program) {
  const toolkit::WordingTexts& texts = toolkit::TextsOf(program.messages);
  std::string title(program.name);
  for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return "# What shell/program.h says of " + std::string(program.name) +
         ", for its manual page and desktop entry.\n" + Set("PROGRAM_NAME", program.name) +
         Set("PROGRAM_CAPTION", kCaption) +
         Set("PROGRAM_STOP_ROW", std::to_string(program.variant.stop_row)) +
         Set("PHOTO_FILE_NAME", montage::kPhotoFileName) + Set("MAN_TITLE", title) +
         Set("MAN_CAPTION", Troff(kCaption)) +
         Set("MAN_VARIANT", VariantSentence(program.variant)) +
         Set("MAN_OPEN_ERROR", OpenErrorEntry(texts)) +
         Set("MAN_INVALID_GRAPHIC",
             Troff(toolkit::ReportText(std::string(texts.invalid_graphic)))) +
         Set("MAN_OUT_OF_MEMORY", Troff(toolkit::ReportText(std::string(texts.out_of_memory)))) +
         Set("MAN_SEE_ALSO", SeeAlso(program));
}

std::string EditionFacts(std::span<const Program* const> programs) {
  if (programs.empty()) throw std::invalid_argument("an edition of no programs");
  std::string names;
  for (const Program* program : programs) {
    if (program->variant.stop_row != programs.front()->variant.stop_row) {
      throw std::invalid_argument("the papers name one stop row, and " +
                                  std::string(program->name) + " stops at another");
    }
    if (!names.empty()) names += ';';
    names += program->name;
  }
  std::string facts = "# What shell/program.h says of the edition's programs, for its papers.\n" +
                      Set("PROGRAMS", names) + Set("PROGRAM_CAPTION", kCaption) +
                      Set("STOP_ROW", std::to_string(programs.front()->variant.stop_row)) +
                      Set("PHOTO_FILE_NAME", montage::kPhotoFileName);
  for (const Program* program : programs) {
    const std::string prefix = "PROGRAM_" + std::string(program->name);
    facts += Set(prefix + "_FIXED_AREA", FixedArea(program->variant)) +
             Set(prefix + "_PAUSE_STEPS", std::to_string(program->variant.pause_steps));
  }
  return facts;
}

}  // namespace shell
