#!/usr/bin/python3
"""A python-socketio server (aiohttp) on loopback: a second, independent Socket.IO peer.

    /usr/bin/python3 sio_server.py [--port 0]

Prints "PORT <n>" once listening and "CONNECTION <json query>" per connection. Control events as
in sio_server.js: echo, emitToClient {"event":..,"args":[..]}, disconnectMe.
"""
import argparse
import json
import sys
from urllib.parse import parse_qsl

import socketio
from aiohttp import web

sio = socketio.AsyncServer(async_mode="aiohttp", logger=False, engineio_logger=False)


def say(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


@sio.event
async def connect(sid, environ):
    query = {k: v for k, v in parse_qsl(environ.get("QUERY_STRING", "")) if k not in ("EIO", "transport")}
    say("CONNECTION " + json.dumps(query, ensure_ascii=False, separators=(",", ":")))


@sio.on("echo")
async def echo(sid, *args):
    # One argument goes as itself; a tuple would mean several.
    await sio.emit("echo", args[0] if len(args) == 1 else args, to=sid)


@sio.on("emitToClient")
async def emit_to_client(sid, text):
    order = json.loads(text)
    await sio.emit(order["event"], tuple(order.get("args", [])), to=sid)


@sio.on("disconnectMe")
async def disconnect_me(sid, *args):
    await sio.disconnect(sid)


async def start(port):
    app = web.Application()
    sio.attach(app)
    runner = web.AppRunner(app)
    await runner.setup()
    site = web.TCPSite(runner, "127.0.0.1", port)
    await site.start()
    say("PORT %d" % site._server.sockets[0].getsockname()[1])
    return runner


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=0)
    port = parser.parse_args().port
    import asyncio

    loop = asyncio.new_event_loop()
    loop.run_until_complete(start(port))
    loop.run_forever()


if __name__ == "__main__":
    main()
