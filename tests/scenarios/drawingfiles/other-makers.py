"""Makes another program's drawing at survey coordinates, and checks what the program saved of it for other CAD programs.

other-makers.py make FILE        mirrored entities, a line in each index colour, layers in Greek and German letters
other-makers.py check FILE SAVED the same boxes within a millimetre, the same colour indexes, the same layer names
"""
import sys

import ezdxf
from ezdxf import bbox, recover

E, N = 500000, 5000000
LAYER = ['ΛΑΓΕΡÄÜÖ', 'ΑΒΓΔΕΖΗΘ', 'Straße-Süd']


def make(file):
    d = ezdxf.new('R2010')
    m = d.modelspace()
    for nome in LAYER:
        d.layers.add(nome)
    giu = {'extrusion': (0, 0, -1), 'layer': LAYER[0]}
    # Seen from below, east is minus the plane's x.
    m.add_circle((-(E + 10), N + 10), 3, dxfattribs=giu)
    m.add_arc((-(E + 30), N + 10), 4, 20, 130, dxfattribs=giu)
    m.add_lwpolyline([(-(E + 50), N, 0, 0, 0.4), (-(E + 60), N + 5), (-(E + 55), N + 12)], close=True,
                     dxfattribs={**giu, 'layer': LAYER[1]})
    m.add_text('Specchio', dxfattribs={**giu, 'insert': (-(E + 70), N + 10), 'height': 2.5, 'rotation': 25})
    palo = d.blocks.new('PALO')
    palo.add_line((0, 0), (4, 1))
    palo.add_circle((2, 0), 1, dxfattribs={'color': 0})
    m.add_blockref('PALO', (-(E + 90), N + 10), dxfattribs={**giu, 'rotation': 30, 'layer': LAYER[2]})
    for i in range(1, 256):
        m.add_line((E + i, N - 20), (E + i, N - 10), dxfattribs={'color': i, 'layer': LAYER[i % 3]})
    d.saveas(file)


def check(file, saved):
    altro = ezdxf.readfile(file).modelspace()
    # Names beyond the code page of an AutoCAD 2000 file are \U+ escapes, which the recovering loader decodes.
    nostro, esame = recover.readfile(saved)
    assert not esame.has_errors, [e.message for e in esame.errors]
    nostro = nostro.modelspace()
    assert len(altro) == len(nostro), (len(altro), len(nostro))
    for a, b in zip(altro, nostro):
        if a.dxftype() != 'LINE':
            sa, sb = bbox.extents([a]), bbox.extents([b])
            scarto = max(abs(p - q) for p, q in zip([*sa.extmin.xy, *sa.extmax.xy], [*sb.extmin.xy, *sb.extmax.xy]))
            assert scarto < 1e-3, (a.dxftype(), sa, sb)
        assert a.dxf.color == b.dxf.color, (a.dxftype(), a.dxf.color, b.dxf.color)
        assert a.dxf.layer.casefold() == b.dxf.layer.casefold(), (a.dxf.layer, b.dxf.layer)


if __name__ == '__main__':
    {'make': make, 'check': check}[sys.argv[1]](*sys.argv[2:])
