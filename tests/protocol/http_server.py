#!/usr/bin/python3
"""An HTTP(S) server on loopback for the HTTP client's tests.

    /usr/bin/python3 http_server.py [--port 0] [--tls-cert file --tls-key file]

Prints "PORT <n>" once listening. Routes:
  GET|POST /echo                   200, JSON {"method", "headers" (lower-case names), "body"}
  POST /fail                       500 with a JSON error body
  GET /pictures/wide.png           a 256 x 128 RGBA PNG, pixel (x, y) = (x, y, 7, 255)
  GET /pictures/missing.png        404
  GET /pictures/bomb.png           a valid 20000 x 20000 PNG of a few kilobytes
  GET /pictures/heavy.png          9 MiB, with Content-Length
  GET /pictures/endless.png        9 MiB, without Content-Length (ends when the connection closes)
  GET /slow                        answers after 3 s
  GET /pictures/trickle.png        1 MiB at 16 KiB a second; prints "TRICKLE STOPPED" when the
                                   client hangs up before the end
"""
import argparse
import json
import ssl
import struct
import sys
import time
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


def png(width, height, color_type, bit_depth, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    ihdr = struct.pack(">IIBBBBB", width, height, bit_depth, color_type, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


WIDE = png(256, 128, 6, 8, [bytes(v for x in range(256) for v in (x, y, 7, 255)) for y in range(128)])
BOMB = None  # made on first request: compressing 50 MB of zeros takes a moment


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body, content_type="application/json", length=True):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        if length:
            self.send_header("Content-Length", str(len(body)))
        else:
            self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(body)

    def echo(self):
        size = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(size).decode("utf-8", "replace")
        headers = {k.lower(): v for k, v in self.headers.items()}
        self.answer(200, json.dumps({"method": self.command, "headers": headers, "body": body},
                                    ensure_ascii=False).encode())

    def do_POST(self):
        if self.path == "/echo":
            return self.echo()
        if self.path == "/fail":
            self.rfile.read(int(self.headers.get("Content-Length") or 0))
            return self.answer(500, '{"error":"profile not found","code":17}'.encode())
        self.answer(404, b"{}")

    def do_GET(self):
        global BOMB
        if self.path == "/echo":
            return self.echo()
        if self.path == "/pictures/wide.png":
            return self.answer(200, WIDE, "image/png")
        if self.path == "/pictures/bomb.png":
            if BOMB is None:
                row = bytes(2500)
                BOMB = png(20000, 20000, 0, 1, [row] * 20000)
            return self.answer(200, BOMB, "image/png")
        if self.path == "/pictures/heavy.png":
            return self.answer(200, WIDE + bytes(9 << 20), "image/png")
        if self.path == "/pictures/endless.png":
            self.close_connection = True
            return self.answer(200, WIDE + bytes(9 << 20), "image/png", length=False)
        if self.path == "/pictures/trickle.png":
            body = WIDE + bytes((1 << 20) - len(WIDE))
            self.send_response(200)
            self.send_header("Content-Type", "image/png")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            try:
                for at in range(0, len(body), 1024):
                    self.wfile.write(body[at:at + 1024])
                    self.wfile.flush()
                    time.sleep(1 / 16)
            except OSError:
                print("TRICKLE STOPPED", flush=True)
            return
        if self.path == "/slow":
            time.sleep(3)
            return self.answer(200, b"{}")
        self.answer(404, b"<html>not found</html>", "text/html")


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # clients that hang up on an oversized answer do so on purpose


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--tls-cert")
    parser.add_argument("--tls-key")
    args = parser.parse_args()
    server = Server(("127.0.0.1", args.port), Handler)
    if args.tls_cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.tls_cert, args.tls_key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    sys.stdout.write("PORT %d\n" % server.server_address[1])
    sys.stdout.flush()
    server.serve_forever()


if __name__ == "__main__":
    main()
