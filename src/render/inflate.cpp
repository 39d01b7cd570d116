// A small canonical-Huffman inflater: stored, fixed and dynamic blocks.
#include "render/inflate.h"

namespace {

constexpr int MaxBits = 15;

// Bits are taken least significant first: buffer holds count unused bits and failed stays set once
// input runs out; out, outPos and outCapacity are the window every block writes.
struct BitReader {
    const uint8_t* in;
    size_t size, pos;
    uint32_t buffer;
    int count;
    int failed;
    uint8_t* out;
    size_t outPos, outCapacity;
};

// Pulls whole bytes until need bits are there, so after a call count is under 8 and all leftover
// bits belong to the last byte read; Bits(s, 0) returns 0.
int Bits(BitReader* s, int need) {
    uint32_t value = s->buffer;
    while (s->count < need) {
        if (s->pos >= s->size) {
            s->failed = 1;
            return 0;
        }
        value |= uint32_t(s->in[s->pos++]) << s->count;
        s->count += 8;
    }
    s->buffer = value >> need;
    s->count -= need;
    return int(value & ((1u << need) - 1));
}

// counts[len] is how many symbols have a code of len bits; symbols lists them in canonical order,
// by length and then by symbol.
struct Huffman {
    short counts[MaxBits + 1];
    short symbols[288];
};

// Builds the decoding table; 0 when the lengths over-subscribe the code.
int BuildHuffman(Huffman* h, const short* lengths, int n) {
    for (int len = 0; len <= MaxBits; len++) h->counts[len] = 0;
    for (int i = 0; i < n; i++) h->counts[lengths[i]]++;
    // left is how many codes are still free at each length: it starts at 1 and doubles per bit.
    // Lengths {1, 1, 2} give 2 - 2 = 0 and then -1, over-subscribed; incomplete codes pass here
    // and fail later in Decode.
    int left = 1;
    for (int len = 1; len <= MaxBits; len++) {
        left = left * 2 - h->counts[len];
        if (left < 0) return 0;
    }
    short offsets[MaxBits + 1];
    // offsets[len] is where length len starts in symbols; symbols of length 0 get no code.
    offsets[1] = 0;
    for (int len = 1; len < MaxBits; len++) offsets[len + 1] = short(offsets[len] + h->counts[len]);
    for (int i = 0; i < n; i++) {
        if (lengths[i] != 0) h->symbols[offsets[lengths[i]]++] = short(i);
    }
    return 1;
}

int Decode(BitReader* s, const Huffman* h) {
    // Reads code bits most significant first; first is the first code of the current length, index
    // its first entry in symbols. Returns -1 after 15 unmatched bits or at end of input.
    int code = 0, first = 0, index = 0;
    for (int len = 1; len <= MaxBits; len++) {
        code |= Bits(s, 1);
        if (s->failed) return -1;
        int count = h->counts[len];
        if (code - count < first) return h->symbols[index + (code - first)];
        index += count;
        first = (first + count) << 1;
        code <<= 1;
    }
    return -1;
}

int PutByte(BitReader* s, uint8_t byte) {
    if (s->outPos >= s->outCapacity) return 0;
    s->out[s->outPos++] = byte;
    return 1;
}

const short lengthBase[29] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31,
                              35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const short lengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const short distanceBase[30] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193,
                                257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
const short distanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

int CopyMatch(BitReader* s, int symbol, const Huffman* distances) {
    symbol -= 257;
    // Symbols 286 and 287 exist only in the fixed table and are refused here. Symbol 265 is index
    // 8: base 11 plus 1 extra bit, length 11 or 12.
    if (symbol >= 29) return 0;
    int length = lengthBase[symbol] + Bits(s, lengthExtra[symbol]);
    int d = Decode(s, distances);
    if (d < 0 || d >= 30) return 0;
    size_t distance = size_t(distanceBase[d] + Bits(s, distanceExtra[d]));
    if (s->failed || distance > s->outPos) return 0;
    // Byte by byte, so a distance shorter than the length repeats: distance 1, length 5 writes the
    // last byte five times. The distance may reach bytes before this stream's first outPos.
    for (int i = 0; i < length; i++) {
        if (!PutByte(s, s->out[s->outPos - distance])) return 0;
    }
    return 1;
}

int Codes(BitReader* s, const Huffman* lengths, const Huffman* distances) {
    for (;;) {
        int symbol = Decode(s, lengths);
        if (symbol < 0) return 0;
        if (symbol == 256) return 1;
        if (symbol < 256) {
            if (!PutByte(s, uint8_t(symbol))) return 0;
        } else if (!CopyMatch(s, symbol, distances)) {
            return 0;
        }
    }
}

int Stored(BitReader* s) {
    // Dropping the leftover bits moves to the next byte boundary, since Bits leaves fewer than 8;
    // the length must equal the complement of the check.
    s->buffer = 0;
    s->count = 0;
    if (s->pos + 4 > s->size) return 0;
    unsigned length = s->in[s->pos] | s->in[s->pos + 1] << 8;
    unsigned check = s->in[s->pos + 2] | s->in[s->pos + 3] << 8;
    s->pos += 4;
    if (length != (~check & 0xffff) || s->pos + length > s->size) return 0;
    for (unsigned i = 0; i < length; i++) {
        if (!PutByte(s, s->in[s->pos++])) return 0;
    }
    return 1;
}

int Fixed(BitReader* s) {
    // Built on the first call and kept: literals 0–143 get 8 bits, 144–255 9, 256–279 7, 280–287
    // 8; all 30 distances get 5.
    static Huffman lengths, distances;
    static int built = 0;
    if (!built) {
        short l[288];
        for (int i = 0; i < 288; i++) l[i] = short(i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8);
        BuildHuffman(&lengths, l, 288);
        for (int i = 0; i < 30; i++) l[i] = 5;
        BuildHuffman(&distances, l, 30);
        built = 1;
    }
    return Codes(s, &lengths, &distances);
}

// The code-length code, then the literal/length and distance code lengths.
int ReadDynamicLengths(BitReader* s, short* lengths, int total) {
    // Code-length code lengths arrive in this order; any not sent stay 0.
    static const short order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    int codeCount = Bits(s, 4) + 4;
    short codeLengths[19] = {};
    for (int i = 0; i < codeCount; i++) codeLengths[order[i]] = short(Bits(s, 3));
    Huffman lengthCode;
    if (s->failed || !BuildHuffman(&lengthCode, codeLengths, 19)) return 0;
    for (int i = 0; i < total;) {
        int symbol = Decode(s, &lengthCode);
        if (symbol < 0) return 0;
        if (symbol < 16) {
            lengths[i++] = short(symbol);
            continue;
        }
        short value = 0;
        int repeat;
        // 16 repeats the previous length 3 to 6 times and is refused with nothing before it; 17
        // writes 3 to 10 zeros and 18 writes 11 to 138. A run may cross from literal into distance
        // lengths, which share one array.
        if (symbol == 16) {
            if (i == 0) return 0;
            value = lengths[i - 1];
            repeat = 3 + Bits(s, 2);
        } else {
            repeat = symbol == 17 ? 3 + Bits(s, 3) : 11 + Bits(s, 7);
        }
        if (s->failed || i + repeat > total) return 0;
        while (repeat--) lengths[i++] = value;
    }
    return 1;
}

int Dynamic(BitReader* s) {
    int literalCount = Bits(s, 5) + 257, distanceCount = Bits(s, 5) + 1;
    if (s->failed || literalCount > 286 || distanceCount > 30) return 0;
    short lengths[286 + 30];
    if (!ReadDynamicLengths(s, lengths, literalCount + distanceCount)) return 0;
    Huffman literals, distances;
    // A code without symbol 256 could never end the block.
    if (lengths[256] == 0) return 0;
    if (!BuildHuffman(&literals, lengths, literalCount)) return 0;
    if (!BuildHuffman(&distances, lengths + literalCount, distanceCount)) return 0;
    return Codes(s, &literals, &distances);
}

}  // namespace

long InflateRaw(const uint8_t* in, size_t inSize, uint8_t* out, size_t outPos, size_t outCapacity) {
    BitReader s{in, inSize, 0, 0, 0, 0, out, outPos, outCapacity};
    int last;
    do {
        // Each block: a last-block bit, then two type bits; type 3 is refused.
        last = Bits(&s, 1);
        int type = Bits(&s, 2);
        if (s.failed) return -1;
        int ok = type == 0 ? Stored(&s) : type == 1 ? Fixed(&s) : type == 2 ? Dynamic(&s) : 0;
        if (!ok || s.failed) return -1;
    } while (!last);
    return long(s.outPos);
}
