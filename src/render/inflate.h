// Raw deflate streams (RFC 1951), for compressed .x files. Output goes into one
// buffer; back-references may reach into what earlier streams wrote there, which
// is how the blocks of a compressed .x file use the previous block as dictionary.
#pragma once

#include <cstddef>
#include <cstdint>

// Inflates one stream from in[0..inSize) into out[outPos..outCapacity).
// Returns the new output position, or -1 on a broken stream or a full buffer.
long InflateRaw(const uint8_t* in, size_t inSize, uint8_t* out, size_t outPos, size_t outCapacity);
