"""drive_test.py DRIVE: a script that goes wrong must fail and name its line, or every scenario would pass."""

import re
import subprocess
import sys
import tempfile

# The script, the line that fails (None when none does), a text of the output, and the program's own arguments.
CASES = [
    ('# nothing\n\ntime start\n', None, 'start '),
    ('ini CAD.INI INTERNAZIONALE Lingua 1\nexpect Loading\nclose\npython print(6 * 7)\n', None, '42'),
    ('expect Build\npress &OK...\ntype 1,2\n', None, '', '/SHOWVER'),
    ('expect Build\n', 1, 'left unanswered', '/SHOWVER'),
    ('type 1,2\n', 1, 'OkButton', '/SHOWVER'),
    ('press Forse\n', 1, 'no such button', '/SHOWVER'),
    ('close\nkey Esc\n', 2, 'closed'),
    # As for a user, a window without a close button in its frame cannot be closed by it.
    ('menu RilieviEditaMisure\nclose\n', 2, 'no close button'),
    ('\njump\n', 2, 'no such step'),
    ('menu Nothing > At all\n', 1, 'no such menu item'),
    ('command 9999\n', 1, 'not registered'),
    ('click 1;2\n', 1, 'not a number'),
    ('file a.dxf\n', 1, 'no file dialog'),
    ('expect never said\n', 1, 'not shown'),
    ('absent Korvine\n', 1, 'is shown'),
    ('gone Korvine\n', 1, 'still shown'),
    # A check that holds only at its third try.
    ('until\nimport os\ntries = os.path.getsize("tries") if os.path.exists("tries") else 0\n'
     'open("tries", "a").write("x")\nassert tries == 2\nend\npython import os; assert os.path.getsize("tries") == 3\n', None, ''),
    ('key 5\nvalue Comando 5\nvalue Comando 6\n', 3, 'holds "5"'),
    ('move 500000,5000000\nwheel 2\nexpect 5000000.0\npython\nassert False\nend\n', 4, 'line 5'),
]

# A script that waits in vain for a text takes the drive's patience, and the start before it is slowed as much as the
# checks are: the bound is a multiple of that patience, which the drive tells.
HELP = subprocess.run([sys.argv[1], '--help'], text=True, stdout=subprocess.PIPE, check=True).stdout
PATIENCE = int(re.search(r'wait up to (\d+) s', HELP)[1])
TIMEOUT = 6 * PATIENCE

for script, line, text, *arguments in CASES:
    with tempfile.TemporaryDirectory() as folder:
        run = subprocess.run([sys.argv[1], '--', *arguments], input=script, text=True, cwd=folder, timeout=TIMEOUT,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    as_expected = run.returncode == 1 and f'line {line}:' in run.stdout if line else run.returncode == 0
    assert as_expected and text in run.stdout, f'{script}gave {run.returncode}:\n{run.stdout}'
