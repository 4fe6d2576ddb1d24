#include "data/safe_address.hpp"

namespace game {

bool IsSafeAddress(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.substr(0, scheme.size()) != scheme) return false;
  const std::string_view rest = url.substr(scheme.size());
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  // A user part ("a@b") would hide the real host from a grown-up reading the address.
  if (host.empty() || host.find('@') != std::string_view::npos || host.front() == '.') return false;
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f || c == '\\' || c == '"' || c == '<' || c == '>') return false;
  return true;
}

}  // namespace game
