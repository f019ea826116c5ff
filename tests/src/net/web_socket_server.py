"""An echo server: web_socket_server.py [CERTIFICATE]. Prints its port, and each connection's path and close code."""
import asyncio
import pathlib
import ssl
import sys

import websockets


async def serve(socket):
    try:
        async for text in socket:
            if text == "close":
                await socket.close()
            elif text == "drop":
                socket.transport.abort()
            elif text == "deaf":
                socket.transport.pause_reading()
            elif text.startswith("raw "):  # Bytes in hex, as they are: frames that the library would not send.
                socket.transport.write(bytes.fromhex(text[4:]))
            else:
                await socket.send(text.split("|") if "|" in text else text)  # A list goes as fragments.
    except websockets.ConnectionClosed:
        pass
    print(socket.path, socket.close_code, flush=True)


async def main():
    tls = None
    if len(sys.argv) > 1:
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(sys.argv[1], pathlib.Path(sys.argv[1]).with_name("key.pem"))
    server = await websockets.serve(serve, "127.0.0.1", 0, ssl=tls)
    print(server.sockets[0].getsockname()[1], flush=True)
    await asyncio.Future()


asyncio.run(main())
