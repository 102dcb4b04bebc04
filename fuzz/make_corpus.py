#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (fuzz/corpus/<target>/).

The seeds come from the tests' golden frames and fixtures; run again after
changing them. Inputs that fuzzing found are kept next to these seeds under
their own names and are not written here."""

import hashlib
import pathlib
import re
import struct
import zlib

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent
CORPUS = HERE / "corpus"


def be(value):
    return struct.pack(">i", value)


def integer(value):
    return b"\x02" + be(4) + be(value)


def boolean(value):
    return b"\x01" + be(1) + (b"\x01" if value else b"\x00")


def string(text):
    data = text.encode("utf-8")
    return b"\x04" + be(len(data)) + data


def sequence(*items):
    content = b"".join(items)
    return b"\x30" + be(len(content)) + content


NULL = b"\x05" + be(0)


def frame(msg_type, op, body):
    outer = sequence(integer(msg_type), sequence(integer(op)), body, NULL)
    return be(len(outer)) + outer


def hexbytes(text):
    return bytes.fromhex(text.replace("|", " "))


# Golden frames of the wire tests.
PORT_QUERY = hexbytes(
    "00 00 00 2A | 30 00 00 00 25 | 02 00 00 00 04 00 00 00 00 | 30 00 00 00 09 02 00 00 00 04 00 00 00 29 |"
    " 02 00 00 00 04 00 00 00 01 | 05 00 00 00 00")
GO_MOVE = hexbytes(
    "00 00 00 68 | 30 00 00 00 63 | 02 00 00 00 04 00 00 00 00 | 30 00 00 00 09 02 00 00 00 04 00 00 02 BD |"
    " 30 00 00 00 42 02 00 00 00 04 00 00 00 0C 04 00 00 00 02 61 62 02 00 00 00 04 00 00 01 2C 02 00 00 00 04"
    " 00 00 00 03 30 00 00 00 1B 02 00 00 00 04 00 00 00 01 02 00 00 00 04 00 00 00 03 02 00 00 00 04 00 00 00 0F"
    " | 05 00 00 00 00")


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


# The messages target reads two bytes of operation (0xFFFF for -1), one of
# message type, then the body.
TABLES = ROOT / "client/net/TransActionTables.cpp"
TEST_SOURCES = ROOT / "tests/client/protocol"


def message_input(op, msg_type, body):
    return struct.pack(">HB", op & 0xFFFF, msg_type) + body


def receive_rows():
    """(operation, message type, class) of every receive row."""
    text = TABLES.read_text(encoding="utf-8")
    rows = []
    for table in re.finditer(r"constexpr ReceiveRow \w+\[\] = \{(.*?)\n\};", text, re.S):
        rows += [(int(op), int(t), name) for op, t, name in
                 re.findall(r'\{(-?\d+), (-?\d+), "(\w+)"\}', table.group(1))]
    return rows


def to_int(text):
    """A whole decimal 32-bit number, else 0, as the tests' parser reads it."""
    if not re.fullmatch(r"[+-]?\d+", text):
        return 0
    value = int(text)
    return value if -2**31 <= value < 2**31 else 0


def parse_value(text, pos):
    """One value of the notation "[I:1 S:x B:1 N [..]]" from pos: its bytes
    and the position after it; None for text it does not read."""
    while text.startswith(" ", pos):
        pos += 1
    if text.startswith("[", pos):
        pos += 1
        items = []
        while True:
            while text.startswith(" ", pos):
                pos += 1
            if pos >= len(text):
                return None
            if text[pos] == "]":
                return sequence(*items), pos + 1
            item = parse_value(text, pos)
            if item is None:
                return None
            items.append(item[0])
            pos = item[1]
    end = pos
    while end < len(text) and text[end] not in " ]":
        end += 1
    token, payload = text[pos:end], text[pos + 2:end]
    if token.startswith("I:"):
        return integer(to_int(payload)), end
    if token.startswith("S:"):
        return string(payload), end
    if token.startswith("B:"):
        return boolean(payload == "1"), end
    if token == "N":
        return NULL, end
    return None


def golden_frames():
    """(operation, message type, body) of every whole string literal
    "TYPE OP VALUE" in the protocol tests; literals joined to other text are
    left out."""
    literal = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
    head = re.compile(r"(-?\d+) (-?\d+) (?=\[)")
    frames = []
    for path in sorted(TEST_SOURCES.glob("*Test.cpp")):
        source = path.read_text(encoding="utf-8")
        for m in literal.finditer(source):
            text = m.group(1)
            match = head.match(text)
            if not match or "%" in text:
                continue
            before = source[:m.start()].rstrip()
            after = source[m.end():].lstrip()
            if after.startswith(")"):
                after = after[1:].lstrip()
            if before.endswith(("+", '"')) or after.startswith(("+", '"', ".arg", "%")):
                continue
            value = parse_value(text, match.end())
            if value is None or text[value[1]:].strip():
                continue
            msg_type, op = int(match.group(1)), int(match.group(2))
            if 0 <= msg_type <= 0xFF and -1 <= op < 0xFFFF:
                frames.append((op, msg_type, value[0]))
    return frames


def messages():
    folder = CORPUS / "messages"
    if folder.exists():
        for path in folder.iterdir():
            if re.match(r"(row|op)-?\d+-", path.name):
                path.unlink()
    body = sequence(integer(100), string("ann"), string("bob"), integer(0), integer(1))
    for op, msg_type, _ in receive_rows():
        kind = "tany" if msg_type < 0 else f"t{msg_type}"
        write("messages", f"op{op}-{kind}", message_input(op, max(msg_type, 0), body))
    for op, msg_type, value in golden_frames():
        data = message_input(op, msg_type, value)
        write("messages", f"op{op}-t{msg_type}-{hashlib.sha1(data).hexdigest()[:10]}", data)


def receive_queue():
    stream = PORT_QUERY + GO_MOVE + frame(1, 2, sequence(integer(0), string("u1")))
    write("receive_queue", "whole", b"\x00\x00" + stream)
    write("receive_queue", "cut-in-lengths", b"\x00\x03" + struct.pack(">HHH", 2, 47, 50) + stream)
    write("receive_queue", "cut-inside-handler", b"\x01\x04" + struct.pack(">HHHH", 1, 30, 46, 100) + stream)
    write("receive_queue", "negative-length", b"\x00\x01" + struct.pack(">H", 4) + be(-5) + stream)
    write("receive_queue", "over-long", b"\x00\x01" + struct.pack(">H", 9) + be(16 * 1024 * 1024 + 1) + b"x" * 8 + stream)


def sgf():
    for path in sorted((ROOT / "tests/client/go/fixtures/sgf").glob("*.sgf")):
        write("sgf", path.name, path.read_bytes())
    records = [p.read_bytes().decode("utf-8-sig") for p in sorted((ROOT / "tests/client/go/fixtures/sgf").glob("utf8*.sgf"))]
    separator = "".join(chr(c) for c in range(1, 10))
    unit = separator.join(records + ["(;GM[1]SZ[9];B[ee];W[cc])"])
    write("sgf_unit", "two-records.sgn", ("\ufeff" + unit).encode("utf-8"))
    write("sgf_unit", "one-record.sgn", "(;GM[1]FF[4]SZ[19];B[pd];W[dp]C[x])".encode("utf-8"))


def lesson():
    gsm = b"\x00\x04\xB5\x27"
    ilbc_new = b"\x01\x33\x2D\x27"
    actions = frame(0, 701, sequence(integer(1))) + frame(5, 702, sequence(integer(3), integer(3), integer(1))) \
        + frame(12, 702, sequence(integer(4), integer(4), integer(2)))
    for name, sound in (("gsm", gsm + b"\x00" * 66), ("ilbc-new", ilbc_new + b"\x01" * 38), ("silent", b"")):
        marker = ilbc_new if not sound else b""
        unit = b"\x01" + be(len(sound)) + sound + (marker or ilbc_new) + be(2) + actions
        write("lesson", name, zlib.compress(unit, 9))


def ccf():
    write("ccf", "sample.ccf", (
        "\ufeff<?xml version=\"1.0\" encoding=\"utf-8\"?>\r<qipu type=\"1\">\r<gmname>1</gmname>\r"
        "<gmdatetime>2024-03-05 10:20:30</gmdatetime>\r<totaltime>600</totaltime>\r<sectime>30</sectime>\r"
        "<whiteid>Alice</whiteid>\r<whitelevel>5</whitelevel>\r<blackid>Bob</blackid>\r<blacklevel>6</blacklevel>\r"
        "<result>RL+</result>\r<sccnote>good game</sccnote>\r<addst>\r  <sstn  cdnt=\"49\"  color=\"1\"  type=\"1\"  />\r"
        "</addst>\r<addmark>\r  <admk  mkpos=\"23\"  mkval=\"1\" />\r</addmark>\r<steplist>\r"
        "  <step  prev=\"19\"  next=\"27\" />\r  <step  prev=\"70\"  next=\"62\">a&amp;b</step>\r</steplist>\r</qipu>"
    ).encode("utf-8"))
    write("ccf", "malformed.ccf", b"<qipu type=\"1\"><whiteid>Alice</whiteid><steplist><step prev=\"x\" next=\"27\"/></steplist></qipu>")


def icf():
    write("icf", "lenient.icf", (
        "<QIPU kind=\"2\"><UNKNOWN>x</UNKNOWN><StepList><Step NEXT=\"44\" PREV=\"46\" PWCHG=\"0\" extra=\"1\"/>"
        "<other/></StepList><WhiteID>w</WhiteID></QIPU>").encode("utf-8"))
    write("icf", "sample.icf", (
        "\ufeff<?xml version=\"1.0\" encoding=\"utf-8\"?>\r<qipu type=\"2\">\r<whiteid>w</whiteid>\r<blackid>b</blackid>\r"
        "<addst><sstn cdnt=\"47\" color=\"1\" type=\"1\"/></addst><addmark><admk mkpos=\"12\" mkval=\"A\"/></addmark>"
        "<steplist><step prev=\"46\" next=\"44\" pwchg=\"0\"/><step prev=\"11\" next=\"13\" pwchg=\"0\"/></steplist></qipu>"
    ).encode("utf-8"))


def pdn():
    write("pdn", "game.pdn", b"[Event \"Rated game\"]\r\n[Date \"2026.12.13\"]\r\n[White \"Anna (L7)\"]\r\n"
                             b"[Black \"Bert\"]\r\n[Result \"2-0\"]\r\n1. 32-28 19-23 2. 28x19 14x23 *\r\n")
    write("pdn", "fen.pdn", b"[FEN \"B:W31-50:B1-20\"]\n1... 18-22 2. 31-27 22x31 3. 36x27 *")
    write("pdn", "comment.pdn", b"[Event \"Club\"]\n1. 32-28 {the usual} 19-23 (2. 28x19) *\n")
    write("pdn", "kings.pdn", b"[FEN \"W:WK46,35:B9,18,21,41,15\"]\n1. 46x37 *\n")


def ini():
    write("ini", "settings.ini", (
        "; settings\r\n[SYSTEM]\r\nAPPSKIN_BKIMG=1\r\nFONT_NAME=Noto Sans CJK SC\r\nFONT_HEIGHT=-12\r\n"
        "AUTOUSPWD=0\r\n[GO]\r\nBOARD=3\r\nSTONE=$2\r\nSHADOW=0x1\r\n[HOTKEY]\r\nKEY=65\r\n").encode("utf-8"))
    write("ini", "odd.ini", b"\xef\xbb\xbf[A]\nx=1\n[A]\nx=2\n=novalue\nnokey\n[B\nk = v \n")


def text_lists():
    write("text_lists", "language", ("\ufeffAPP_CAP=对弈\r\nCAP_SETTING=设置\r\nERR_VDDATA=录像数据错误\r\n").encode("utf-8"))
    write("text_lists", "words", "BAD\nworse\n.\n\n".encode("utf-8"))
    write("text_lists", "colours", "COUNT=2\nCOLOR1=255,0,0\nCOLOR2=0,0,255\nURL1=http://127.0.0.1/\n".encode("utf-8"))


def main():
    for target in ("receive_queue", "sgf", "sgf_unit", "lesson", "ccf", "icf", "pdn", "ini", "text_lists"):
        folder = CORPUS / target
        if folder.exists():
            for path in folder.iterdir():
                if not path.name.startswith("crash-") and not path.name.startswith("found-"):
                    path.unlink()
    messages()
    receive_queue()
    sgf()
    lesson()
    ccf()
    icf()
    pdn()
    ini()
    text_lists()


if __name__ == "__main__":
    main()
