#!/usr/bin/env python3
"""delay_proxy.py TARGET_PORT DELAY_MS: a TCP proxy on 127.0.0.1 that hands on
what either side sends DELAY_MS later, in order, as a distant server's
network would. Prints the port it listens on, then serves until killed."""
import asyncio
import sys

target, delay = int(sys.argv[1]), float(sys.argv[2]) / 1000


async def carry(reader, writer):
    loop = asyncio.get_running_loop()
    queue = asyncio.Queue()

    async def deliver():
        while True:
            due, data = await queue.get()
            await asyncio.sleep(max(0.0, due - loop.time()))
            if not data:
                writer.close()
                return
            writer.write(data)
            await writer.drain()

    delivery = asyncio.create_task(deliver())
    try:
        while data := await reader.read(65536):
            queue.put_nowait((loop.time() + delay, data))
    except ConnectionError:
        pass
    queue.put_nowait((loop.time() + delay, b""))
    await delivery


async def serve(client_reader, client_writer):
    try:
        server_reader, server_writer = await asyncio.open_connection("127.0.0.1", target)
    except ConnectionError:
        # No server there, as while it restarts: the client is refused too.
        client_writer.close()
        return
    await asyncio.gather(carry(client_reader, server_writer), carry(server_reader, client_writer),
                         return_exceptions=True)


async def main():
    server = await asyncio.start_server(serve, "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()

asyncio.run(main())
