#include "cad/drawingfiles/Compatibilita.h"
#include "cad/drawingfiles/LetturaDXF.h"
#include "cad/drawingfiles/ScritturaDXF.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

class EstrusioneDXF : public ProvaDisegno {};

// Mirroring leaves circles, arcs, light polylines, texts and references drawn from below; a plane seen aslant flattens
// to the plan. Each entity must come back out where the other program put it, and the text's mirror image is named.
TEST_F(EstrusioneDXF, EntitiesOfOtherPlanesLandWhereOtherProgramsShowThem)
{
    const QString altro = cartella.Percorso("altro.dxf");
    const QString nostro = cartella.Percorso("nostro.dxf");
    EseguiPython(R"(
import ezdxf, sys
from ezdxf.math import OCS
d = ezdxf.new('R2010'); m = d.modelspace()
blocco = d.blocks.new('PALO'); blocco.add_line((0, 0), (4, 1)); blocco.add_circle((2, 0), 1)
for n, estrusione in enumerate([(0, 0, -1), (0.3, -0.4, 0.866), (0.9, 0.1, -0.2)]):
    ocs = OCS(estrusione)
    def qui(e, n_):
        return ocs.from_wcs((500000 + 40 * n + e, 5000000 + n_, 3)).xy
    a = {'extrusion': estrusione}
    m.add_circle(qui(10, 10), 3, dxfattribs=a)
    m.add_arc(qui(30, 10), 4, 20, 130, dxfattribs=a)
    m.add_arc(qui(30, 20), 4, 300, 40, dxfattribs=a)
    p = m.add_lwpolyline([(*qui(0, 30), 0, 0, 0.4), (*qui(10, 35), 0, 0, -0.7), (*qui(5, 42), 0, 0, 0)], close=True,
                         dxfattribs=a)
    p.dxf.elevation = ocs.from_wcs((500000, 5000000, 3)).z
    # Its vertices at 0, its elevation in its head.
    m.add_polyline2d([qui(0, 50), qui(10, 55), qui(5, 62)], dxfattribs={**a, 'elevation': (0, 0, p.dxf.elevation)})
    if n == 0:
        m.add_text('Specchio', dxfattribs={**a, 'insert': qui(50, 10), 'height': 2.5, 'rotation': 25})
        m.add_blockref('PALO', qui(70, 10), dxfattribs={**a, 'rotation': 30, 'xscale': 1.5, 'yscale': 2})
        m.add_ellipse((500110, 5000010), major_axis=(5, 2, 0), ratio=0.4, start_param=0.3, end_param=2.5,
                      dxfattribs=a)
d.saveas(sys.argv[1]))",
                 {altro});
    ASSERT_TRUE(LeggiDXF(altro));
    // The text drawn from below keeps its place, but no longer reads as a mirror image: that is named.
    EXPECT_THAT(utente.Righe.join('\n').toStdString(), testing::HasSubstr("1 testo speculare"));
    ASSERT_TRUE(ScriviDXF(nostro, {.Formato = LeggiConfigurazione(1)}));
    EXPECT_EQ(EseguiPython(R"(
import ezdxf, sys
from ezdxf import bbox
def scatole(file):
    return [(e.dxftype(), bbox.extents([e])) for e in ezdxf.readfile(file).modelspace()]
altre, nostre = scatole(sys.argv[1]), scatole(sys.argv[2])
assert len(altre) == len(nostre), (len(altre), len(nostre))
for (tipo, a), (_, b) in zip(altre, nostre):
    scarto = max(abs(p - q) for p, q in zip([*a.extmin.xy, *a.extmax.xy], [*b.extmin.xy, *b.extmax.xy]))
    assert scarto < 1e-3, (tipo, a, b)
print(len(altre)))",
                           {altro, nostro}),
              "18");
}

} // namespace
} // namespace korvine
