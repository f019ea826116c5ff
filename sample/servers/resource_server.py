"""Serves a folder on loopback: resource_server.py FOLDER PORT, with 0 for any port. Prints the port first."""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True

    def log_request(self, *_):
        pass


folder, port = sys.argv[1:]
server = http.server.ThreadingHTTPServer(("127.0.0.1", int(port)), functools.partial(Handler, directory=folder))
print(server.server_address[1], flush=True)
server.serve_forever()
