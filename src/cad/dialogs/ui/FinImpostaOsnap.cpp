// The dialog of the object snap, and the chooser of cursors that hides in it.
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/dialogs/ComandiImposta.h"
#include "cad/dialogs/SceltaImpostazioni.h"
#include "cad/widgets/Dialogo.h"
#include "cad/widgets/FinColore.h"

#include <QPainter>
#include <QShortcut>
#include <QSlider>

namespace korvine {
namespace {

/// A square of the drawing's background, with a figure painted about its centre.
class Campione : public QWidget {
public:
    // The figure is called at each repaint, so it should read the current choices and not a value
    // saved earlier.
    explicit Campione(std::function<void(QPainter&)> figura, Azione alDoppioClic = {})
        : m_figura(std::move(figura)), m_alDoppioClic(std::move(alDoppioClic))
    {
        setFixedSize(60, 60);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter pittore(this);
        pittore.fillRect(rect(), AQRgb(Impostazioni.ColoreSfondo));
        // The origin moves to the middle, 30 pixels in from each side, so figures use coordinates
        // around (0, 0).
        pittore.translate(width() / 2, height() / 2);
        m_figura(pittore);
    }

    void mouseDoubleClickEvent(QMouseEvent*) override
    {
        // The handler is optional; the marker sample is made without one.
        if (m_alDoppioClic)
            m_alDoppioClic();
    }

private:
    std::function<void(QPainter&)> m_figura;
    Azione m_alDoppioClic;
};

/// Its texts are the same in every language.
void ScegliTipoCursore()
{
    // Without the cursor styles there is nothing to choose, so the user gets a message and no
    // dialog.
    if (!EsistonoStiliCursore()) {
        MostraMessaggio("There are other cursors types!\nReinstall program to obtain new cursors");
        return;
    }
    const QString titolo = "Set Cursor Type";
    const QString richiesta = "Select cursor:";
    const QStringList stili{"Standard", "White background", "Black background"};
    // The choice starts from Standard, whatever cursor is in use.
    StileCursore stile = StileCursore::Standard;
    Dialogo f("FinTipoCursore", titolo);
    f.Componi({f.Tendina("Valore", richiesta, stile, stili)});
    if (!f.Esegui())
        return;
    if (const Esito esito = ApplicaStileCursore(stile); !esito)
        MostraErrore(esito.Motivo());
}

// Edits a copy of the settings, so cancelling leaves Impostazioni as it was. The controls write to
// m_scelte and m_modi while the dialog is open, and ImpostaOsnap calls Applica once it has been
// accepted.
class TFinImpostaOsnap : public Dialogo {
public:
    TFinImpostaOsnap() : Dialogo("FinImpostaOsnap", "Osnap")
    {
        // Fills m_modi before the boxes are made from its entries. A std::map does not move its
        // entries, so a box can stay tied to its own bool.
        ImpostaModi(m_scelte.MascheraOsnap);
        Componi({
            Affiancati({
                Pila({GruppoModi(), Spunta("QuotaReale", "Osnap quota reale", m_scelte.OsnapQuotaReale)}),
                Pila({GruppoApertura(), GruppoDimensione(), GruppoContrassegno()}),
            }),
            GruppoOpzioni("Memorizza", "Memorizza osnap", m_scelte.OsnapPredefinito,
                          {"Usa sempre ultimo osnap impostato", "Osnap di default in cambio disegno"}, 2),
        });
    }

    Esito Applica()
    {
        // The boxes change m_modi and not the mask, so the mask has to be put together here before
        // the settings are handed over.
        m_scelte.MascheraOsnap = Modi();
        return ApplicaImpostazioniOsnap(m_scelte);
    }

private:
    // Joins the modes that are on into one mask, the reverse of ImpostaModi. If only the modes
    // with bits 1 and 4 were on, the result would be 5.
    int Modi() const
    {
        int modi = 0;
        for (const auto& [modo, attivo] : m_modi)
            modi |= attivo ? modo : 0;
        return modi;
    }

    void ImpostaModi(int modi)
    {
        // Each mode is a single bit, so doubling walks from the first to the last, the tangent
        // included. Bits outside this range are ignored, which is why the buttons can pass ~0 or
        // ~Modi().
        for (int modo = OsnapNodo; modo <= OsnapTratteggio; modo *= 2)
            m_modi[modo] = modi & modo;
    }

    /// The tangent has no box, but follows the buttons.
    Elemento GruppoModi()
    {
        return Riquadro("GruppoModi", "Disegno/Selezione:",
                        {
                            Spunta("Nodo", "Nodo e Insert(D)", m_modi[OsnapNodo]),
                            Spunta("Fine", "Fine (D)", m_modi[OsnapFine]),
                            Spunta("Medio", "Medio (D)", m_modi[OsnapMedio]),
                            Spunta("Centro", "Centro (D)", m_modi[OsnapCentro]),
                            Spunta("Intersezione", "Intersezione (D)", m_modi[OsnapIntersezione]),
                            Spunta("Perpendicolare", "Perpendicolare (D)", m_modi[OsnapPerpendicolare]),
                            Spunta("Vicino", "Vicino (D)", m_modi[OsnapVicino]),
                            Spunta("Testo", "Testo (S)", m_modi[OsnapTesto]),
                            Spunta("Tratteggio", "Tratteggio/Area (S)", m_modi[OsnapTratteggio]),
                            InLinea({Pulsante("NessunoButton", "Nessuno", [this] { ImpostaModi(0); }),
                                     Pulsante("TuttiButton", "Tutti", [this] { ImpostaModi(~0); }),
                                     Pulsante("InvertiButton", "Inverti", [this] { ImpostaModi(~Modi()); })}),
                        });
    }

    // Makes a slider that writes straight into valore. The reference is kept by the handler, so it
    // must live as long as the slider; the callers pass fields of m_scelte.
    QSlider* Cursore(int& valore, int minimo, int massimo, int passo)
    {
        auto* cursore = new QSlider(Qt::Horizontal);
        cursore->setRange(minimo, massimo);
        cursore->setPageStep(passo);
        cursore->setTickInterval(passo);
        cursore->setTickPosition(QSlider::TicksBelow);
        cursore->setMinimumWidth(200);
        cursore->setValue(valore);
        // setValue limits the value to the range, and reading it back stores the limited one: an
        // aperture of 5 with range 0 to 2 becomes 2 even if the slider is never moved.
        valore = cursore->value();
        connect(cursore, &QSlider::valueChanged, this, [this, &valore](int nuovo) {
            valore = nuovo;
            // Repaints the dialog with its children, so the samples follow the slider as it moves.
            update();
        });
        return cursore;
    }

    Elemento GruppoApertura()
    {
        QSlider* cursore = Cursore(m_scelte.ApertureOsnap, 0, 2, 1);
        // Works only while the slider has the keyboard focus; a double click on the sample opens
        // the same chooser.
        new QShortcut(Qt::Key_F10, cursore, ScegliTipoCursore, Qt::WidgetShortcut);
        const auto figura = [this](QPainter& pittore) {
            // Apertures 0, 1 and 2 give half sides of 3, 6 and 9, so the square is 6, 12 or 18
            // wide. The four lines run from its edge to 15 from the centre.
            const int mezzo = 3 * (m_scelte.ApertureOsnap + 1);
            // White on a dark background and black on a light one, so that the figure stays
            // visible.
            pittore.setPen(qGray(AQRgb(Impostazioni.ColoreSfondo)) < 128 ? Qt::white : Qt::black);
            pittore.drawRect(-mezzo, -mezzo, 2 * mezzo, 2 * mezzo);
            for (const QPoint verso : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                pittore.drawLine(verso * mezzo, verso * 15);
        };
        return Riquadro("GruppoApertura", "Dimensione area di ricerca:",
                        {InLinea({Controllo("Apertura", {}, cursore),
                                  Controllo("CampioneApertura", {}, new Campione(figura, ScegliTipoCursore))})});
    }

    Elemento GruppoDimensione()
    {
        const auto figura = [this](QPainter& pittore) {
            const int lato = m_scelte.DimensioneContrassegno;
            pittore.setPen(
                QPen(QColor(AQRgb(m_scelte.ColoreContrassegno)), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            // The square is centred on the origin: a side of 10 runs from -5 to 5.
            pittore.drawRect(-lato / 2, -lato / 2, lato, lato);
        };
        return Riquadro(
            "GruppoDimensione", "Dimensione contrassegno:",
            {InLinea({Controllo("Dimensione", {},
                                Cursore(m_scelte.DimensioneContrassegno, Limiti::DimensioneContrassegno.MinimoIntero(),
                                        Limiti::DimensioneContrassegno.MassimoIntero(), 2)),
                      Controllo("CampioneContrassegno", {}, new Campione(figura))})});
    }

    Elemento GruppoContrassegno()
    {
        // A reference to the member, not to a local copy, so the handler below can still use it
        // after this method has returned.
        Colore& colore = m_scelte.ColoreContrassegno;
        return Riquadro(
            "GruppoContrassegno", "Contrassegno",
            {
                Spunta("UsaContrassegno", "Contrassegno", m_scelte.ContrassegnoOsnap),
                Spunta("Calamita", "Visualizza coordinate del contrassegno ", m_scelte.CoordinateContrassegno),
                Spunta("Descriz", "Descrizione tipo contrassegno - osnap", m_scelte.DescrizioneContrassegno),
                CampoColore("ColoreCont", "Colore contrassegno osnap:", colore,
                            [this, &colore] {
                                // Cancelling the chooser gives no value, and the present colour is
                                // kept.
                                colore = ScegliColore(colore).value_or(colore);
                                update();
                            }),
            });
    }

    ImpostazioniCAD m_scelte = Impostazioni;
    std::map<int, bool> m_modi; ///< By `ModoOsnap`.
};

} // namespace

void ImpostaOsnap()
{
    // The dialog is a named object because its choices are still needed after it closes, when
    // Applica reads them.
    TFinImpostaOsnap finestra;
    if (!finestra.Esegui())
        return;
    if (const Esito esito = finestra.Applica(); !esito)
        MostraErrore(esito.Motivo());
}

} // namespace korvine
