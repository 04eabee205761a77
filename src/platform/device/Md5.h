#pragma once
#include <string>
#include <string_view>

namespace engine {

// MD5 digest (RFC 1321) of the bytes of a text, as 32 lowercase hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}
