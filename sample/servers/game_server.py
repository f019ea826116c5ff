#!/usr/bin/env python3
"""The sample's game server: it challenges each client, logs players in by name and relays their chat.

    game_server.py PORT    listens on loopback (0: any free port) and prints the port as its first line

The frames are those of docs/protocol.md; the messages are described in Assets/Scripts/Lua/Net/Messages.lua.
"""
import argparse
import asyncio
import os
import struct
import time
import zlib

LOGIN, CHAT, ROSTER, ANSWER, CHALLENGE = 1, 2, 3, 36, 56
WELCOME, BAD_NAME, NAME_TAKEN, FULL = range(4)
NAME_SIZE = 16
LONGEST_CHAT = 600
MOST_PLAYERS = 100  # So that the roster fits one frame.
LONGEST_FRAME = 4106
LONGEST_BACKLOG = 1 << 20

players = {}  # By name.


class Violation(Exception):
    """The client has broken the protocol, and is dropped."""


def from_wire(data):
    """Bytes that do not decode, such as half a character at the end of a field, are left out."""
    return data.rstrip(b"\0").decode("gb2312", "ignore")


def name_field(name):
    return name.encode("gb2312").ljust(NAME_SIZE, b"\0")


def broadcast(message_id, fields):
    for player in players.values():
        player.send(message_id, fields)


def broadcast_roster():
    broadcast(ROSTER, struct.pack("<H", len(players)) + b"".join(map(name_field, players)))


class Client:
    def __init__(self, reader, writer):
        self.reader, self.writer = reader, writer
        self.name = None

    def send(self, message_id, fields):
        if self.writer.transport.get_write_buffer_size() > LONGEST_BACKLOG:
            self.writer.transport.abort()
        if not self.writer.is_closing():
            header = struct.pack("<h6x", len(fields) + 11) + struct.pack(">BH", message_id, len(fields) + 1)
            self.writer.write(header + fields)

    async def receive(self):
        """The next message's id, and the rest of its payload."""
        header = await self.reader.readexactly(11)
        (length,), (message_id, size) = struct.unpack("<i", header[:4]), struct.unpack(">BH", header[8:])
        if size < 1 or length != size + 10 or length > LONGEST_FRAME:
            raise Violation("bad frame")
        return message_id, await self.reader.readexactly(size - 1)

    async def challenge(self):
        stamp = os.urandom(4) + struct.pack("<I", int(time.monotonic() * 25) & 0x7FFFFFFF)
        question = os.urandom(16)
        self.send(CHALLENGE, stamp + question)
        message_id, answer = await self.receive()
        checksums = struct.pack("<II", zlib.crc32(question), zlib.crc32(bytes([ANSWER]) + answer[:16]))
        if message_id != ANSWER or answer[:8] != stamp or answer[12:] != checksums:
            raise Violation("wrong answer to the challenge")

    def log_in(self, fields):
        name = from_wire(fields[:NAME_SIZE]).strip()
        if not name or any(character < " " for character in name):
            result = BAD_NAME
        elif name in players:
            result = NAME_TAKEN
        else:
            result = FULL if len(players) >= MOST_PLAYERS else WELCOME
        self.send(LOGIN, bytes([result]) + name_field(name))
        if result == WELCOME:
            self.name = name
            players[name] = self
            broadcast_roster()

    def chat(self, fields):
        size = int.from_bytes(fields[:2], "little")
        text = from_wire(fields[2:2 + min(size, LONGEST_CHAT)]).encode("gb2312")
        if text:
            broadcast(CHAT, name_field(self.name) + struct.pack("<H", len(text)) + text)

    async def serve(self):
        try:
            await self.challenge()
            while True:
                message_id, fields = await self.receive()
                if message_id == LOGIN and not self.name:
                    self.log_in(fields)
                elif message_id == CHAT and self.name:
                    self.chat(fields)
        except Violation as violation:
            print("dropped a client:", violation, flush=True)
        except (asyncio.IncompleteReadError, ConnectionError):
            pass
        finally:
            self.writer.close()
            if players.pop(self.name, None):
                broadcast_roster()


async def main():
    parser = argparse.ArgumentParser(description="The sample's game server.")
    parser.add_argument("port", type=int, help="0 for any free port")
    server = await asyncio.start_server(lambda *stream: Client(*stream).serve(), "127.0.0.1", parser.parse_args().port)
    print(server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()


if __name__ == "__main__":
    try:
        asyncio.run(main())
    except KeyboardInterrupt:
        pass
