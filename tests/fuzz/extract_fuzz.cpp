// Any bytes as a ZIP or scrambled word list: the reader must answer with a code, never crash,
// read or write out of bounds, or allocate what a header merely declares.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "wordlists/dictionary.h"
#include "wordlists/unzip_dict.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto result = ruzoror::wordlists::ExtractWordList(bytes);
  if (result.Code != 0 && !result.Text.empty()) __builtin_trap();
  // The same bytes as a list file, whatever form their first byte names.
  const auto list = ruzoror::wordlists::DecodeList(std::string(bytes));
  if (!list.ok() && list.Text != "\r\n\r\n") __builtin_trap();
  return 0;
}
