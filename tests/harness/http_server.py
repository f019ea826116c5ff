"""The peer behind harness::HttpServer: http_server.py FOLDER [tls]. Prints its port.

In FOLDER it serves files/, takes scripted replies from script.jsonl and records each request in requests.jsonl.
"""
import base64
import http.server
import json
import os
import pathlib
import shutil
import socket
import ssl
import struct
import subprocess
import sys
import threading
import time
import urllib.parse

folder = pathlib.Path(sys.argv[1])
lock = threading.Lock()
script = open(folder / "script.jsonl")
replies = {}
unread = ""


def next_reply(path):
    global unread
    *lines, unread = (unread + script.read()).split("\n")
    for line in lines:
        replies.update(json.loads(line))
    waiting = replies.get(path)
    if not waiting:
        return None
    return waiting.pop(0) if len(waiting) > 1 else waiting[0]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True

    def log_message(self, *_):
        pass

    def answer(self):
        sent = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        path = urllib.parse.unquote(self.path.partition("?")[0])
        record = {"method": self.command, "path": self.path, "port": self.client_address[1],
                  "headers": {name.lower(): value for name, value in self.headers.items()},
                  "body": base64.b64encode(sent).decode()}
        with lock, open(folder / "requests.jsonl", "a") as requests:
            print(json.dumps(record), file=requests)
            reply = next_reply(path)

        file = folder / "files" / path.lstrip("/")
        if reply is None and file.is_file():
            self.send_file(file)
            return
        if reply is None:
            reply = {"status": 404, "headers": {}, "fault": ""}
            body = b"not found"
        else:
            body = base64.b64decode(reply["body"])

        fault = reply["fault"]
        if fault == "reset":
            self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            os.close(self.connection.detach())
            self.close_connection = True
            return
        if fault == "hold":
            self.wait_for_release()
        self.send_response(reply["status"])
        for name, value in reply["headers"].items():
            self.send_header(name, value)
        if fault != "unsized":
            self.send_header("Content-Length", len(body))
        self.end_headers()
        self.close_connection = fault in ("cut", "unsized", "close")
        if self.command == "HEAD":
            return
        if fault == "drip":
            for i in range(len(body)):
                self.wfile.write(body[i:i + 1])
                time.sleep(0.5)
            return
        half = len(body) // 2
        self.wfile.write(memoryview(body)[:half])
        if fault == "stall":
            self.wait_for_release()
        if fault != "cut":
            self.wfile.write(memoryview(body)[half:])
        if fault == "close":  # Long enough for the next request on this connection to be under way.
            time.sleep(0.02)

    def send_file(self, file):
        """In pieces, so that large files take no memory here."""
        with open(file, "rb") as content:
            self.send_response(200)
            self.send_header("Content-Length", os.fstat(content.fileno()).st_size)
            self.end_headers()
            if self.command != "HEAD":
                shutil.copyfileobj(content, self.wfile, 1 << 20)

    def wait_for_release(self):
        while not (folder / "released").exists():
            time.sleep(0.005)

    do_GET = do_HEAD = do_POST = do_PUT = do_PATCH = do_DELETE = answer


class Server(http.server.ThreadingHTTPServer):
    request_queue_size = 128

    def handle_error(self, request, address):
        if not isinstance(sys.exception(), OSError):  # Clients hang up on purpose.
            super().handle_error(request, address)


server = Server(("127.0.0.1", 0), Handler)
if sys.argv[2:] == ["tls"]:
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                    "-subj", "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", "key.pem",
                    "-out", "certificate.pem"], cwd=folder, check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(folder / "certificate.pem", folder / "key.pem")
    server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
print(server.server_address[1], flush=True)
server.serve_forever()
