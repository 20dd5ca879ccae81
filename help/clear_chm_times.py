#!/usr/bin/env python3
"""Clears the two compile times that chmcmd writes into a help file whatever SOURCE_DATE_EPOCH
says, so that the same sources always give the same bytes.

Usage: clear_chm_times.py FILE.chm

chmcmd stores the milliseconds of the day it ran at: big-endian in the file header's time stamp,
and little-endian in record 10 of the /#SYSTEM file, which lies uncompressed in section 0. Both
become 0; no reader uses them. The file is checked as far as it is read, and left untouched
unless both places are found.
"""
import struct
import sys

HEADER_SIZE = 0x60            # ITSF version 3
HEADER_TIME = 0x10
DIRECTORY_HEADER_SIZE = 0x54  # ITSP
SYSTEM_TIME_RECORD = 10


def Fail(message):
    sys.exit("clear_chm_times: " + message)


def ReadEncodedInteger(data, at):
    """The directory's variable-length integers: 7 bits a byte, most significant first."""
    value = 0
    while True:
        if at >= len(data):
            Fail("directory entry runs past its chunk")
        byte = data[at]
        at += 1
        value = (value << 7) | (byte & 0x7F)
        if byte < 0x80:
            return value, at


def FindFile(chm, wanted):
    """(section, offset, length) of the named file, from the listing chunks of the directory."""
    directoryOffset, directoryLength = struct.unpack_from("<QQ", chm, 0x48)
    directory = chm[directoryOffset:directoryOffset + directoryLength]
    if directory[:4] != b"ITSP":
        Fail("no directory header")
    chunkSize = struct.unpack_from("<I", directory, 0x10)[0]
    for start in range(DIRECTORY_HEADER_SIZE, len(directory), chunkSize):
        chunk = directory[start:start + chunkSize]
        if chunk[:4] != b"PMGL":
            continue
        freeSpace = struct.unpack_from("<I", chunk, 4)[0]
        end = chunkSize - freeSpace
        at = 0x14
        while at < end:
            nameLength, at = ReadEncodedInteger(chunk, at)
            name = chunk[at:at + nameLength]
            at += nameLength
            section, at = ReadEncodedInteger(chunk, at)
            offset, at = ReadEncodedInteger(chunk, at)
            length, at = ReadEncodedInteger(chunk, at)
            if name == wanted:
                return section, offset, length
    Fail("%s is not in the directory" % wanted.decode())


def SystemTimeAt(chm):
    """The file offset of the 4-byte value of record 10 in /#SYSTEM."""
    section, offset, length = FindFile(chm, b"/#SYSTEM")
    if section != 0:
        Fail("/#SYSTEM is not in the uncompressed section")
    contentOffset = struct.unpack_from("<Q", chm, 0x58)[0]
    start = contentOffset + offset
    end = start + length
    if end > len(chm):
        Fail("/#SYSTEM runs past the end of the file")
    at = start + 4  # past the version
    while at + 4 <= end:
        code, size = struct.unpack_from("<HH", chm, at)
        if code == SYSTEM_TIME_RECORD:
            if size != 4:
                Fail("record 10 of /#SYSTEM holds %d bytes, not 4" % size)
            return at + 4
        at += 4 + size
    Fail("/#SYSTEM has no record 10")


def main():
    if len(sys.argv) != 2:
        Fail("usage: clear_chm_times.py FILE.chm")
    path = sys.argv[1]
    with open(path, "rb") as file:
        chm = bytearray(file.read())
    if len(chm) < HEADER_SIZE or chm[:4] != b"ITSF" or struct.unpack_from("<I", chm, 4)[0] != 3:
        Fail("%s is not a version 3 help file" % path)
    systemTime = SystemTimeAt(chm)
    struct.pack_into("<I", chm, HEADER_TIME, 0)
    struct.pack_into("<I", chm, systemTime, 0)
    with open(path, "wb") as file:
        file.write(chm)


main()
