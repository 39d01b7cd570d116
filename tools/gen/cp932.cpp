#include "cp932.h"

#include <iconv.h>

#include <vector>

namespace gen {

bool Cp932FromUtf8(const std::string& utf8, std::string& out) {
    iconv_t convert = iconv_open("CP932", "UTF-8");
    if (convert == iconv_t(-1)) return false;
    std::vector<char> buffer(utf8.size() * 2 + 1);  // never longer than its UTF-8
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size(), outLeft = buffer.size();
    char* outPos = buffer.data();
    bool ok = iconv(convert, &in, &inLeft, &outPos, &outLeft) != size_t(-1) && inLeft == 0;
    iconv_close(convert);
    if (ok) out.assign(buffer.data(), size_t(outPos - buffer.data()));
    return ok;
}

}  // namespace gen
