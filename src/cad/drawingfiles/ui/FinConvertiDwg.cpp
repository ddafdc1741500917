/*
 * Asks for the options of a DWG conversion and, separately, polls for the F10 key. The poll puts a
 * filter on the whole application for one pass of the event loop, so queued input is examined and
 * dropped while painting goes on.
 */
#include "cad/drawingfiles/ui/FinConvertiDwg.h"

#include "cad/widgets/Dialogo.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace korvine {
namespace {

class FiltroF10 : public QObject {
public:
    bool Premuto = false;

    bool eventFilter(QObject*, QEvent* evento) override
    {
        // Qt may offer a key as a possible shortcut before its press, so both events are examined.
        // Once seen, the key stays noted.
        if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::ShortcutOverride)
            Premuto |= static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F10;
        // Swallowing the event is not enough: a close event starts out accepted, and the window
        // would still close.
        if (evento->type() == QEvent::Close)
            evento->ignore();
        // True stops the delivery; painting and timers pass.
        return evento->isInputEvent() || evento->type() == QEvent::Shortcut || evento->type() == QEvent::Close;
    }
};

QStringList NomiVersioni()
{
    return {std::begin(VersioniDwg), std::end(VersioniDwg)};
}

} // namespace

bool ChiediOpzioniDwg(OpzioniDwg& opzioni)
{
    // Read on each call, so the ASCII options follow the chosen format.
    const auto ascii = [&] { return opzioni.TipoDxf == OpzioniDwg::Formato::Ascii; };
    Dialogo f("FinConvertiDwg", "Converti dwg");
    f.Componi(
        {
            f.Riquadro("gbOpzioni", "Opzioni generali",
                       {f.Spunta("cbConvPol", "converti polilinee", opzioni.ConvPol),
                        f.Tendina("cbVerAcad", "versione", opzioni.VerAcad).VociDa(NomiVersioni),
                        f.Contatore("seAttConv", "attesa conversione (secondi)", opzioni.Attesa, 0, MaxAttesaDwg)}),
            f.GruppoOpzioni("rgTipoDxf", "Formato del file dxf", opzioni.TipoDxf, {"binario", "ASCII"}, 2),
            f.Riquadro(
                "gbOpzAscii", "Opzioni formato ASCII",
                {f.Spunta("cbAzzQuote", "azzera quote", opzioni.AzzQuote).AttivoSe(ascii),
                 f.Spunta("cbAzzQuoteNeg", "trasforma quote in zero negativo", opzioni.AzzQuoteNeg).AttivoSe(ascii),
                 f.Spunta("cbHeader", "crea header di AutoCAD R12", opzioni.Header).AttivoSe(ascii),
                 f.Contatore("sePrecisione", "precisione decimali", opzioni.Precisione, 0, MaxPrecisioneDwg)
                     .Suggerimento("Precisione nei decimali (per coordinate,distanze,angoli)")
                     .AttivoSe(ascii)}),
        },
        {f.PulsanteOk("btOk", "&Ok"), f.PulsanteAnnulla("btAnnulla", "&Annulla")});
    f.Attiva("btOk");
    return f.Esegui();
}

bool PremutoF10()
{
    FiltroF10 filtro;
    // The filter lives for this call alone; Qt forgets it when it is destroyed.
    QCoreApplication::instance()->installEventFilter(&filtro);
    QCoreApplication::processEvents();
    return filtro.Premuto;
}

} // namespace korvine
