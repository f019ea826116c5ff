"""start.py PROGRAMS [OPTION...]: packs the editor's scene with the working directory's pictures, and runs the host."""
import math
import pathlib
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = pathlib.Path(__file__).resolve().parent
PICTURES = pathlib.Path("Assets/NewRes")
# What stands for a marker that the game has no picture of.
MARKER_COLORS = {"zjm_foot": (30, 110, 230), "zjm_taskstart2": (230, 60, 40)}


def disc_png(color, size=32):
    def pixel(x, y):
        inside = size / 2 - math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        return bytes([*(color if inside > 3 else (255, 255, 255)), round(255 * min(max(inside, 0), 1))])

    def chunk(body):
        return struct.pack(">I", len(body) - 4) + body + struct.pack(">I", zlib.crc32(body))

    rows = b"".join(b"\0" + b"".join(pixel(x, y) for x in range(size)) for y in range(size))
    header = struct.pack(">II5B", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR" + header) + chunk(b"IDAT" + zlib.compress(rows)) + chunk(b"IEND")


def gather(source):
    shutil.copytree(HERE / "Scenes", source / "Scenes")
    shutil.copy(HERE / "game.json", source)
    for folder in ("Map", "zjm"):
        (source / PICTURES / folder).mkdir(parents=True)
    for extension in ("png", "jpg"):
        for picture in PICTURES.glob(f"Map/map_*.{extension}"):
            shutil.copy(picture, source / picture)
    for name, color in MARKER_COLORS.items():
        marker = PICTURES / "zjm" / f"{name}.png"
        (source / marker).write_bytes(marker.read_bytes() if marker.exists() else disc_png(color))


def main(programs, *options):
    with tempfile.TemporaryDirectory() as folder:
        source, game, data = (pathlib.Path(folder, name) for name in ("source", "game", "data"))
        gather(source)
        # Ctrl-C ends the host, and with that this script.
        signal.signal(signal.SIGINT, lambda *_: None)
        failed = subprocess.call([f"{programs}/mirelake-pack", source, game])
        return failed or subprocess.call([f"{programs}/mirelake", game, "--mode", "2", "--data", data, *options])


sys.exit(main(*sys.argv[1:]))
