// Any bytes as a word-list file: the archive reader must answer with a code, and the list reader
// with a verdict, never crash, read or write out of bounds, or allocate what a header merely
// declares; and whatever they say of the bytes must be short and printable.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "wordlists/list_reader.h"
#include "wordlists/unzip_dict.h"

namespace {
// A reason or note stands in a message box: a clause, with at most excerpts of the file in it.
void CheckWords(const std::string& words) {
  if (words.size() > 400) __builtin_trap();
  for (char c : words)
    if (static_cast<unsigned char>(c) < 32 || c == 0x7F) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto result = ruzoror::wordlists::ExtractWordList(bytes);
  if (result.Code != 0 && !result.Text.empty()) __builtin_trap();

  // The same bytes as a list file, whatever form their first byte names.
  using ruzoror::wordlists::ListEncoding;
  const auto list = ruzoror::wordlists::DecodeList(std::string(bytes));
  if (list.ok() != list.Reason.empty()) __builtin_trap();
  if (list.refused() != list.Text.empty()) __builtin_trap();
  if (list.LeftOut == 0 && !list.Note.empty()) __builtin_trap();
  CheckWords(list.Reason);
  CheckWords(list.Note);
  // Plain text in Windows-1252 is held exactly as the file has it; a conversion from UTF-8 only
  // ever makes it shorter.
  const bool plain = size == 0 || (data[0] != 'P' && data[0] != 0xFF);
  if (plain && !list.refused()) {
    if (list.Encoding == ListEncoding::Windows1252 && list.Text != bytes) __builtin_trap();
    if (list.Encoding == ListEncoding::Utf8 && list.Text.size() > size) __builtin_trap();
  }
  return 0;
}
