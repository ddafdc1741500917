"""receiver.py FOLDER [LOG]: plays a satellite receiver on a pseudo-terminal, in the background, while FOLDER/port exists.

It sends the position in FOLDER/position ("EAST NORTH" in UTM zone 32) twenty times a second, or with LOG the lines
of that receiver's log from one GGA to the next, over and over (a line "# ..." is a comment, and one such as
"#BSLNXYZA,..." a log of the receiver's own); it answers LOG VERSION, and writes each command that
it gets to FOLDER/commands, after its time."""

import functools
import itertools
import operator
import os
import select
import sys
import time
import tty
from pathlib import Path

from pyproj import Transformer

TO_DEGREES = Transformer.from_crs(32632, 4326)
VERSION = b'<VERSION COM1 0 71.5\r\n<     1\r\n<  GPSCARD "L12" "SN7" "BOARD" "3.0" "2.0" "2020/Jan/1" "10:00"\r\n'
SKY = ['GPGSA,A,3,02,05,12,17,24,29,,,,,,,1.8,0.9,1.5', 'GPGST,120000.00,,,,,0.012,0.016,0.03',
       'GPGSV,2,1,06,02,70,040,48,05,35,120,39,12,20,250,22,17,08,310,05', 'GPGSV,2,2,06,24,50,200,45,33,30,170,45',
       'GLGSV,1,1,02,70,45,300,44,81,25,060,38']


def sentence(body):
    return f'${body}*{functools.reduce(operator.xor, body.encode()):02X}\r\n'.encode()


def minutes(degrees):
    return f'{int(degrees):02}{degrees % 1 * 60:010.7f}'


def fix(position):
    if len(position) != 2:
        return 'GPGGA,120000.00,,,,,0,00,,,M,,M,,'
    latitude, longitude = TO_DEGREES.transform(*map(float, position))
    return f'GPGGA,120000.00,{minutes(latitude)},N,0{minutes(longitude)},E,4,12,0.8,100.0,M,47.0,M,1.2,0001'


def epochs(log):
    """The lines of the log, '# ' comments left out, in groups that each begin with a fix."""
    groups = [b'']
    for text in Path(log).read_bytes().splitlines():
        if text.startswith(b'# ') or text.strip() in (b'', b'#'):
            continue
        if b'GGA,' in text and groups[-1]:
            groups.append(b'')
        groups[-1] += text + b'\r\n'
    return itertools.cycle(groups)


def play(folder, line, recording):
    pending, deadline = b'', time.monotonic() + 300
    replay = epochs(recording) if recording else None
    while (folder / 'port').is_symlink() and time.monotonic() < deadline:
        output = b''
        if select.select([line], [], [], 0.05)[0]:
            *commands, pending = (pending + os.read(line, 1024)).split(b'\r\n')
            with open(folder / 'commands', 'a') as log:
                log.writelines(f'{time.monotonic()} {command.decode()}\n' for command in commands)
            output = VERSION * commands.count(b'LOG VERSION')
        try:
            if replay:
                output += next(replay)
            else:
                output += b''.join(map(sentence, SKY + [fix((folder / 'position').read_text().split())]))
            os.write(line, output)
        except BlockingIOError:
            pass  # nobody is listening


folder = Path(sys.argv[1])
master, slave = os.openpty()
tty.setraw(slave)
os.set_blocking(master, False)
(folder / 'position').touch()
(folder / 'port').symlink_to(os.ttyname(slave))
if os.fork() == 0:
    for stream in range(3):
        os.dup2(os.open(os.devnull, os.O_RDWR), stream)
    play(folder, master, sys.argv[2] if len(sys.argv) > 2 else None)
