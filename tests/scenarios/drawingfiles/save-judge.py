"""Opens drawings in the real window and saves each with Save (602): either Save asks first, and the file is left
byte for byte as it was, or ezdxf finds every entity of the source in the saved file with the same attributes, extended
data, layer states and colours. Coordinates may move by the decimals that they are written with; scales, heights,
radii and angles may not, beyond a millionth of their value.

save-judge.py DRIVE FILE...   judges those files (copies of them: the files themselves are never written)
save-judge.py DRIVE           judges a few small drawings that it makes itself, and checks what each one must give
"""
import filecmp
import math
import os
import shutil
import subprocess
import sys
import tempfile

import ezdxf

E, N = 433210, 6123456

# The program's own names of the pseudo linetypes and of the continuous one stand for the usual ones.
LINETYPES = {'DALAYER': 'BYLAYER', 'DABLOCCO': 'BYBLOCK', 'CONTINUA': 'CONTINUOUS'}
GEOMETRY = ['start', 'end', 'center', 'radius', 'start_angle', 'end_angle', 'insert', 'height', 'rotation',
            'major_axis', 'ratio', 'start_param', 'end_param', 'location', 'xscale', 'yscale']
# Written with the digits that bring them back, whatever the coordinates' decimals.
MEASURES = {'radius', 'height', 'xscale', 'yscale', 'zscale', 'width'}
ANGLES = {'start_angle', 'end_angle', 'rotation'}
ATTRIBUTES = ['thickness', 'lineweight', 'ltscale', 'true_color', 'transparency', 'invisible', 'paperspace',
              'oblique', 'width', 'text_generation_flag', 'halign', 'valign', 'const_width', 'elevation', 'flags',
              'attachment_point', 'name', 'tag']


def linetype(name):
    name = (name or 'BYLAYER').upper()
    return LINETYPES.get(name, name)


def same(a, b, name=None):
    # An ellipse's axis is its radius and its turn: a vector measured from the centre, not a point.
    if name == 'major_axis':
        return (ezdxf.math.Vec3(a) - ezdxf.math.Vec3(b)).magnitude <= 1e-6 * ezdxf.math.Vec3(a).magnitude
    if name in MEASURES:
        return math.isclose(float(a), float(b), rel_tol=1e-6, abs_tol=1e-12)
    if name in ANGLES:
        # 360 and 0 are one end.
        turn = (float(a) - float(b) + 180) % 360 - 180
        return abs(turn) <= 1e-6 * max(abs(float(a)), 1e-6)
    if isinstance(a, float) or isinstance(b, float):
        return math.isclose(float(a), float(b), rel_tol=1e-9, abs_tol=2e-3)
    if hasattr(a, '__iter__') and hasattr(b, '__iter__') and not isinstance(a, str):
        a, b = list(a), list(b)
        return len(a) == len(b) and all(same(x, y) for x, y in zip(a, b))
    return a == b


def value(entity, name):
    # A default that one file spells out and the other leaves out is the same value.
    try:
        return entity.dxf.get(name, entity.dxf.get_default(name))
    except ezdxf.DXFAttributeError:
        return None


def xdata(entity):
    if not entity.xdata:
        return {}
    return {app: [tuple(tag) for tag in tags] for app, tags in entity.xdata.data.items()}


def describe(entity):
    """What the saved file must hold of the entity, as comparable values."""
    kind = entity.dxftype()
    fields = {'layer': entity.dxf.layer.upper(), 'color': value(entity, 'color'),
              'linetype': linetype(value(entity, 'linetype')), 'xdata': xdata(entity)}
    for name in GEOMETRY + ATTRIBUTES:
        if entity.dxf.is_supported(name):
            fields[name] = value(entity, name)
    if kind in ('TEXT', 'ATTRIB', 'ATTDEF'):
        fields['text'] = entity.dxf.text
    if kind == 'MTEXT':
        fields['text'] = entity.plain_text()
    if kind == 'LWPOLYLINE':
        fields['points'] = [tuple(p) for p in entity.get_points('xyb')]
        fields['closed'] = entity.closed
    if kind == 'POLYLINE':
        fields['points'] = [tuple(v.dxf.location) + (v.dxf.bulge,) for v in entity.vertices]
    # Our own writer spells closed polylines as lines through a repeated vertex: compare shapes, not forms.
    if kind in ('LWPOLYLINE', 'POLYLINE'):
        points = [p[:2] for p in fields.pop('points')]
        closed = fields.pop('closed', bool(value(entity, 'flags') & 1))
        if closed and len(points) > 1 and same(points[0], points[-1]):
            points.pop()
        fields = {k: v for k, v in fields.items() if k in ('layer', 'color', 'linetype', 'xdata', 'const_width',
                                                            'thickness', 'lineweight', 'ltscale', 'true_color')}
        fields['shape'] = (points, closed)
        kind = 'POLYLINE'
    return kind, fields


def layer_state(layer):
    return {'color': abs(layer.dxf.color), 'on': layer.is_on(), 'frozen': layer.is_frozen(),
            'locked': layer.is_locked(), 'linetype': linetype(layer.dxf.linetype), 'true_color':
            layer.dxf.get('true_color'), 'xdata': xdata(layer)}


def judge(source, saved):
    """The differences between the two files, as lines of text; none when the saved file holds all of the source."""
    a, b = ezdxf.readfile(source), ezdxf.readfile(saved)
    faults = []
    layers = {layer.dxf.name.upper(): layer for layer in b.layers}
    for layer in a.layers:
        other = layers.get(layer.dxf.name.upper())
        if other is None:
            faults.append(f'layer {layer.dxf.name}: missing')
        elif layer_state(layer) != layer_state(other):
            faults.append(f'layer {layer.dxf.name}: {layer_state(layer)} became {layer_state(other)}')
    left = [describe(e) for e in b.modelspace()]
    for entity in a.modelspace():
        kind, fields = describe(entity)
        match = next((i for i, (k, f) in enumerate(left) if k == kind and f.keys() == fields.keys() and
                      all(same(fields[n], f[n], n) for n in fields)), None)
        if match is None:
            near = next((f for k, f in left if k == kind), None)
            faults.append(f'{kind} {entity.dxf.handle}: {fields} not found; nearest {near}')
        else:
            left.pop(match)
    return faults


def play(drive, folder, file):
    """Opens the file and saves it with Save, answering Annulla to a question. True when the question came. Boxes that
    the opening shows, as of fonts not found, are closed first."""
    boxes = 0
    while True:
        script = os.path.join(folder, 'save.drive')
        with open(script, 'w', encoding='utf-8') as out:
            out.write(f'open {file}\n' + 'press OkButton\n' * boxes + 'command 602\npress AnnullaButton\n')
        done = subprocess.run([drive, script], cwd=folder, capture_output=True, text=True, timeout=600)
        said = done.stdout + done.stderr
        if done.returncode == 0:
            return True
        if f'line {boxes + 2}: command 602: a modal window' in said and 'OkButton' in said and boxes < 5:
            boxes += 1
        elif f'line {boxes + 3}:' in said:
            return False
        else:
            raise RuntimeError(f'{file}: {said}')


def save_as(drive, source, folder):
    """Opens the file and saves it with Save as in the profile for outside programs; the judge's faults."""
    script = os.path.join(folder, 'save-as.drive')
    saved = os.path.join(folder, 'altri.dxf')
    with open(script, 'w', encoding='utf-8') as out:
        out.write(f'open {source}\nsave {saved}\n')
    done = subprocess.run([drive, script], cwd=folder, capture_output=True, text=True, timeout=600)
    if done.returncode != 0:
        raise RuntimeError(f'{source}: {done.stdout + done.stderr}')
    return judge(source, saved)


def try_file(drive, path):
    """'asked', 'kept' (saved, and the judge found all) or the judge's faults."""
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, 'disegno.dxf')
        shutil.copy(path, copy)
        if play(drive, folder, copy):
            if not filecmp.cmp(path, copy, shallow=False):
                return ['Save asked, yet the file changed']
            return 'asked'
        return judge(path, copy) or 'kept'


def senza_testata(d, file):
    """Saves the drawing without its header, as some programs write tables and entities alone: no version, and no
    settings that the program would not keep."""
    d.saveas(file)
    with open(file, encoding='cp1252') as testo:
        righe = testo.read().split('\n')
    inizio = righe.index('HEADER') - 3
    fine = righe.index('ENDSEC', inizio) + 1
    righe = righe[:inizio] + righe[fine:]
    # Nor the note of the library that made it, which ezdxf writes as extended data of the model's block.
    while any(righe[i:i + 2] == ['1001', 'EZDXF'] for i in range(len(righe))):
        marca = next(i for i in range(len(righe)) if righe[i:i + 2] == ['1001', 'EZDXF'])
        fine = next(i for i in range(marca, len(righe), 2) if righe[i].strip() == '0')
        del righe[marca:fine]
    with open(file, 'w', encoding='cp1252') as testo:
        testo.write('\n'.join(righe))


def make(folder):
    """Small drawings of another program and of this one, with what each must give."""
    made = {}
    # Another program's R2000 survey: its version alone makes Save ask.
    d = ezdxf.new('R2000')
    d.appids.new('RILIEVO')
    line = d.modelspace().add_line((E, N), (E + 30, N + 40), dxfattribs={'lineweight': 50, 'ltscale': 2.0})
    line.set_xdata('RILIEVO', [(1000, 'P1042'), (1040, 12.5)])
    made['r2000.dxf'] = 'asked'
    d.saveas(os.path.join(folder, 'r2000.dxf'))

    # A file of the old kind, that declares no version, with all that the program keeps: Save writes it, and the
    # judge finds each entity, colour and frozen layer again.
    d = ezdxf.new('R12')
    for i, nome in enumerate(['CONFINE', 'POZZI', 'STRADE', 'TESTI'], start=1):
        d.layers.add(nome, color=i)
    d.layers.get('STRADE').freeze()
    m = d.modelspace()
    m.add_line((E, N), (E + 30, N + 40), dxfattribs={'layer': 'CONFINE'})
    m.add_line((E, N), (E - 5, N + 7), dxfattribs={'layer': 'CONFINE', 'color': 5})
    m.add_circle((E + 10, N - 10), 2.5, dxfattribs={'layer': 'POZZI'})
    m.add_arc((E + 20, N - 10), 4, 20, 130, dxfattribs={'layer': 'STRADE'})
    m.add_text('Pozzo 3', dxfattribs={'layer': 'TESTI', 'insert': (E + 12, N - 8), 'height': 1.5, 'rotation': 30})
    m.add_polyline2d([(E, N), (E + 5, N), (E + 5, N + 5)], close=True, dxfattribs={'layer': 'CONFINE'})
    senza_testata(d, os.path.join(folder, 'r12.dxf'))
    made['r12.dxf'] = 'kept'

    # The same old kind with what the program does not keep: a text obliqued, a layer off and locked.
    d = ezdxf.new('R12')
    spento = d.layers.add('SPENTO', color=3)
    spento.off()
    spento.lock()
    d.modelspace().add_text('Inclinato', dxfattribs={'layer': 'SPENTO', 'insert': (E, N), 'oblique': 15})
    senza_testata(d, os.path.join(folder, 'stati.dxf'))
    made['stati.dxf'] = 'asked'

    # Measures far finer than the coordinates' millimetres, and an arc whose ends lie far from its centre.
    d = ezdxf.new('R12')
    m = d.modelspace()
    d.blocks.new('PALO').add_line((0, 0), (1, 1))
    m.add_blockref('PALO', (E + 3, N + 3), dxfattribs={'xscale': 0.0625, 'yscale': 0.0004, 'rotation': 33.3333, 'color': 3})
    m.add_text('0.4 mm', dxfattribs={'insert': (E, N), 'height': 0.0004, 'rotation': 12.345678, 'width': 0.37})
    m.add_circle((E + 1, N + 1), 0.0004)
    m.add_arc((E - 800, N + 200), 830.123456, 12.3456789, 200.9876543)
    # A reference without a colour is by layer, in a file of tables and entities alone too.
    m.add_blockref('PALO', (E + 5, N + 5))
    senza_testata(d, os.path.join(folder, 'misure.dxf'))
    made['misure.dxf'] = 'kept'

    # The ellipse of a field's headland, 830 m long and turned by an odd angle, and a small one.
    d = ezdxf.new('R2000')
    d.modelspace().add_ellipse((E + 400, N - 300), (-168.31234567, 812.75512345, 0), 0.37, 0.17, 1.74)
    d.modelspace().add_ellipse((E + 4, N - 3), (-0.66912345, 3.23112345, 0), 0.7954734808549)
    d.saveas(os.path.join(folder, 'ellissi.dxf'))
    made['ellissi.dxf'] = 'asked'
    return made


def main():
    drive, files = sys.argv[1], sys.argv[2:]
    if not files:
        # The judge itself must see a loss: a saved file with a layer thawed and a colour changed.
        folder = tempfile.mkdtemp()
        try:
            made = make(folder)
            d = ezdxf.readfile(os.path.join(folder, 'r12.dxf'))
            d.layers.get('STRADE').thaw()
            d.modelspace().query('CIRCLE').first.dxf.color = 3
            d.saveas(os.path.join(folder, 'guasto.dxf'))
            faults = judge(os.path.join(folder, 'r12.dxf'), os.path.join(folder, 'guasto.dxf'))
            assert len(faults) == 2, faults
            for name, expected in made.items():
                got = try_file(drive, os.path.join(folder, name))
                assert got == expected, (name, got)
                print(name, got)
            # The same measures in the profile for outside programs.
            for name in 'misure.dxf', 'ellissi.dxf':
                with tempfile.TemporaryDirectory() as other:
                    faults = save_as(drive, os.path.join(folder, name), other)
                    assert not faults, faults
                    print(name + ', outside programs: kept')
        finally:
            shutil.rmtree(folder)
        return
    counts = {}
    for path in files:
        got = try_file(drive, path)
        outcome = got if isinstance(got, str) else 'faults'
        counts[outcome] = counts.get(outcome, 0) + 1
        print(os.path.basename(path), outcome, *([] if isinstance(got, str) else got[:5]), sep='\n  ' if
              not isinstance(got, str) else ' ')
    print(counts)
    sys.exit(1 if counts.get('faults') else 0)


if __name__ == '__main__':
    main()
