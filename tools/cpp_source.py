"""Just enough reading of C++ for the tools that check the sources."""

import re
from pathlib import Path
from typing import NamedTuple

ROOT = Path(__file__).resolve().parent.parent

TOKEN = re.compile(r'''
    (?P<skip>//[^\n]*|/\*.*?\*/)
  | (?P<include>\#[ \t]*include[ \t]*[<"][^\n>"]*[>"])
  | (?P<raw>R"(?P<fence>\w*)\(.*?\)(?P=fence)")
  | (?P<string>(?:u8?)?"(?:\\.|[^"\\\n])*")
  | (?P<name>[A-Za-z_]\w*)
  | (?P<other>\d[\w.']*|'(?:\\.|[^'\\\n])+'|::|->|[=!+]=|\S)''', re.S | re.X)
ESCAPE = re.compile(r'\\(u[0-9a-fA-F]{4}|.)', re.S)


class Token(NamedTuple):
    kind: str  # include, string, name or other
    text: str
    line: int


def unescape(match):
    code = match[1]
    return chr(int(code[1:], 16)) if len(code) > 1 else {'n': '\n', 'r': '\r', 't': '\t'}.get(code, code)


def tokens(path):
    """The tokens of a file. A string holds its value, with adjacent literals joined; an include holds its path."""
    source = path.read_text(encoding='utf-8')
    found, line, position = [], 1, 0
    for match in TOKEN.finditer(source):
        line += source.count('\n', position, match.start())
        position = match.start()
        kind, text = match.lastgroup, match[0]
        if kind == 'include':
            text = re.split('[<">]', text)[1]
        elif kind == 'raw':
            kind, text = 'string', text[text.index('(') + 1:text.rindex(')')]
        elif kind == 'string':
            text = ESCAPE.sub(unescape, text[text.index('"') + 1:-1])
        if kind == 'string' and found and found[-1].kind == 'string':
            found[-1] = found[-1]._replace(text=found[-1].text + text)
        elif kind != 'skip':
            found.append(Token(kind, text, line))
    return found


def sources(folder):
    return sorted(path for path in folder.rglob('*') if path.suffix in ('.cpp', '.h'))
