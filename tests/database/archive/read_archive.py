#!/usr/bin/env python3
"""Reads a backup archive without any of the program's code, to check what the program writes.

Usage: read_archive.py ARCHIVE OUTDIR

Prints the header's fields, then one line for each member, and writes each member's expanded bytes to OUTDIR under
its stored name. Exits with 1 when the archive breaks its format or a checksum does not match.
"""

import os
import sys
import zlib

HEADER_FIELDS = [("identification", 100), ("name", 515), ("count", 5), ("date", 10), ("time", 10), ("reserve", 256)]
MEMBER_NAME_SIZE = 515

LENGTH_CODE_LENGTHS = [2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 7, 7]
LENGTH_BASES = [3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264]
LENGTH_EXTRA = [0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8]
DISTANCE_CODE_LENGTHS = [2] + [4] * 2 + [5] * 4 + [6] * 15 + [7] * 26 + [8] * 16
LITERAL_CODE_LENGTHS = [int(n) for n in """
    11 12 12 12 12 12 12 12 12  8  7 12 12  7 12 12
    12 12 12 12 12 12 12 12 12 12 13 12 12 12 12 12
     4 10  8 12 10 12 10  8  7  7  8  9  7  6  7  8
     7  6  7  7  7  7  8  7  7  8  8 12 11  7  9 11
    12  6  7  6  6  5  7  8  8  6 11  9  6  7  6  6
     7 11  6  6  6  7  9  8  9  9 11  8 11  9 12  8
    12  5  6  6  6  5  6  6  6  5 11  7  5  6  5  5
     6 10  5  5  5  5  8  7  8  8 10 11 11 12 12 12
    13 13 13 13 13 13 13 13 13 13 13 13 13 13 13 13
    13 13 13 13 13 13 13 13 13 13 13 13 13 13 13 13
    13 13 13 13 13 13 13 13 13 13 13 13 13 13 13 13
    12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12
    12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12
    12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12
    13 12 13 13 13 12 13 13 13 12 13 13 13 13 12 13
    13 13 12 12 12 13 13 13 13 13 13 13 13 13 13 13
""".split()]


class Broken(Exception):
    pass


def canonical_codes(lengths):
    """Maps (code length, code value) to the symbol: by length, then by symbol, counting up from zero."""
    codes = {}
    value = 0
    for length in range(1, max(lengths) + 1):
        for symbol, symbol_length in enumerate(lengths):
            if symbol_length == length:
                codes[(length, value)] = symbol
                value += 1
        value <<= 1
    return codes


LITERALS = canonical_codes(LITERAL_CODE_LENGTHS)
LENGTHS = canonical_codes(LENGTH_CODE_LENGTHS)
DISTANCES = canonical_codes(DISTANCE_CODE_LENGTHS)


class Bits:
    def __init__(self, data):
        self.data = data
        self.position = 0

    def bit(self):
        byte = self.position >> 3
        if byte >= len(self.data):
            raise Broken("the stream ends before its end mark")
        value = self.data[byte] >> (self.position & 7) & 1
        self.position += 1
        return value

    def plain(self, count):
        return sum(self.bit() << index for index in range(count))

    def code(self, table):
        value = 0
        for length in range(1, 14):
            value = value << 1 | (1 - self.bit())
            if (length, value) in table:
                return table[(length, value)]
        raise Broken("no code matches")


def explode(data):
    if len(data) < 2 or data[0] not in (0, 1) or data[1] not in (4, 5, 6):
        raise Broken("bad stream header")
    coded, dictionary_bits = data[0] == 1, data[1]
    bits = Bits(data[2:])
    out = bytearray()
    while True:
        if bits.bit() == 0:
            out.append(bits.code(LITERALS) if coded else bits.plain(8))
            continue
        symbol = bits.code(LENGTHS)
        length = LENGTH_BASES[symbol] + bits.plain(LENGTH_EXTRA[symbol])
        if length == 519:
            break
        low_bits = 2 if length == 2 else dictionary_bits
        distance = (bits.code(DISTANCES) << low_bits) + bits.plain(low_bits) + 1
        if distance > len(out):
            raise Broken("a copy reaches before the first byte")
        for _ in range(length):
            out.append(out[-distance])
    if (bits.position + 7) // 8 != len(bits.data):
        raise Broken("bytes follow the end mark")
    return bytes(out)


def text(field):
    return field.split(b"\0", 1)[0].decode("utf-8")


def read_archive(path, outdir):
    with open(path, "rb") as archive:
        data = archive.read()
    offset = 0
    header = {}
    for name, size in HEADER_FIELDS:
        if offset + size > len(data):
            raise Broken("the header is cut short")
        header[name] = data[offset:offset + size]
        offset += size
    print("identification", text(header["identification"]))
    print("name", text(header["name"]))
    print("count", text(header["count"]))
    print("date", text(header["date"]))
    print("time", text(header["time"]))
    if header["reserve"] != b" " * 256:
        raise Broken("the reserve is not blank")
    for _ in range(int(text(header["count"]))):
        if offset + 8 + MEMBER_NAME_SIZE > len(data):
            raise Broken("a member header is cut short")
        length = int.from_bytes(data[offset:offset + 4], "little")
        crc = int.from_bytes(data[offset + 4:offset + 8], "little")
        name = text(data[offset + 8:offset + 8 + MEMBER_NAME_SIZE])
        offset += 8 + MEMBER_NAME_SIZE
        stream = data[offset:offset + length]
        if len(stream) != length:
            raise Broken("a member is cut short")
        offset += length
        plain = explode(stream) if length else b""
        if zlib.crc32(plain) != crc:
            raise Broken("the checksum of %s does not match" % name)
        print("member", name, len(plain), "literals" if stream[:1] == b"\x01" else "plain", stream[1:2].hex())
        with open(os.path.join(outdir, os.path.basename(name)), "wb") as out:
            out.write(plain)
    if offset != len(data):
        raise Broken("bytes follow the last member")


def main():
    try:
        read_archive(sys.argv[1], sys.argv[2])
    except Broken as problem:
        print("broken:", problem)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
