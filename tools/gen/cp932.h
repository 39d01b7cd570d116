// The game reads text as code page 932 (Japanese Windows); content/ is written
// in UTF-8. Plain ASCII is the same in both.
#pragma once

#include <string>

namespace gen {

// The text in code page 932; false (and out unchanged) when some character has
// no code there or the input is not UTF-8.
bool Cp932FromUtf8(const std::string& utf8, std::string& out);

}  // namespace gen
