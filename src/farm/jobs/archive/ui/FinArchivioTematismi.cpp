/*
 * Shows one colour table in a grid and lets the user edit it in place. Edits go straight into the
 * open table, so cancelling is handled outside the dialog: the function at the end reads the
 * file's bytes before it opens the table, and writes them back if the dialog is not confirmed. The
 * model asks the dialog how to paint the colour column and which colour a new row gets.
 */
#include "farm/jobs/archive/ui/FinArchivioTematismi.h"

#include "cad/core/Messaggi.h"
#include "cad/widgets/Dialogo.h"
#include "cad/widgets/FinColore.h"
#include "cad/widgets/FinFonteGriglia.h"
#include "cad/widgets/GrigliaTabella.h"
#include "cad/widgets/NavigatoreTabella.h"
#include "cad/widgets/Tema.h"
#include "farm/jobs/Tabelle.h"
#include "platform/File.h"

#include <QHeaderView>
#include <QRandomGenerator>

namespace korvine {
namespace {

class TFinArchivioTematismi : public Dialogo {
public:
    // Needs a table with TEMA and COLORE: both fields are dereferenced without a test, which the
    // caller makes first.
    explicit TFinArchivioTematismi(Tabella& temi)
        : Dialogo("FinArchivioTematismi", "Archivio tematismi"), m_temi(temi), m_colore(*temi.TrovaCampo("COLORE")),
          m_modello(*new ModelloTabella(temi, this)), m_griglia(new GrigliaTabella(m_modello))
    {
        SenzaPulsanteChiusura();
        Componi({Controllo("GrigliaTema", {}, m_griglia).Suggerimento("Doppio click per scegliere il colore")},
                {Pulsante("ImpostaButton", "Imposta", [this] { ScegliFonte(); }), PulsanteOk(), PulsanteAnnulla()},
                {PulsanteIcona(
                     "btnAppend", "Appende una riga alla fine", [this] { Accoda(); }, "Giu"),
                 Controllo("NavigatoreTema", {}, new NavigatoreTabella(*m_griglia))});
        ImpostaColonneTemi();
        m_modello.AllInserimento = [this](int record) {
            // bounded() leaves out its upper limit, so the + 1 lets Bianco itself be drawn.
            m_temi.ScriviReale(record, m_colore, QRandomGenerator::global()->bounded(Bianco + 1));
        };
        // Double click is not among the triggers because it opens the colour choice, on whichever
        // column it falls.
        m_griglia->setEditTriggers(QTableView::EditKeyPressed | QTableView::AnyKeyPressed |
                                   QTableView::SelectedClicked);
        connect(m_griglia, &QTableView::doubleClicked, this, [this] { ScegliColoreTema(); });
        AllaConferma([this] {
            // Text still being typed in a cell has to reach the table before the window closes.
            m_griglia->ConcludiScrittura();
            return true;
        });
        resize(sizeHint().width(), fontMetrics().height() * 32);
    }

private:
    void ImpostaColonneTemi()
    {
        m_modello.ImpostaTitolo("TEMA", TraduciPerModulo("Tema"));
        m_modello.ImpostaTitolo("COLORE", TraduciPerModulo("Colore"));
        m_modello.Aspetto = [this](int record, int campo, int ruolo) -> QVariant {
            if (campo == m_colore && ruolo == Qt::DecorationRole)
                return IconaColore(m_temi.Intero(record, campo), m_griglia->iconSize());
            // A valid empty text hides the colour's number beside the swatch; an invalid value
            // leaves the other cells to the model.
            return campo == m_colore && ruolo == Qt::DisplayRole ? QVariant("") : QVariant();
        };
        m_griglia->setIconSize({m_griglia->columnWidth(m_colore) - 8, fontMetrics().height()});
        m_griglia->horizontalHeader()->setSectionResizeMode(*m_temi.TrovaCampo("TEMA"), QHeaderView::Stretch);
        UsaFonte(font());
    }

    void UsaFonte(QFont fonte)
    {
        m_griglia->setFont(fonte);
        m_griglia->verticalHeader()->setDefaultSectionSize(QFontMetrics(fonte).height() + 8);
        fonte.setBold(true);
        m_griglia->horizontalHeader()->setFont(fonte);
    }

    void ScegliFonte()
    {
        QFont fonte = m_griglia->font();
        MostraFonteGriglia(fonte);
        UsaFonte(fonte);
        m_griglia->setFocus();
    }

    void Accoda()
    {
        m_griglia->ConcludiScrittura();
        m_modello.Accoda();
        m_griglia->setFocus();
    }

    void ScegliColoreTema()
    {
        // value() throws when no row is current; the double click that leads here has just made
        // one current.
        const int record = m_modello.RecordCorrente().value();
        if (const std::optional<Colore> colore = ScegliColore(m_temi.Intero(record, m_colore)))
            m_modello.Modifica([&] { m_temi.ScriviReale(record, m_colore, *colore); });
    }

    Tabella& m_temi;
    int m_colore;
    // Must stay declared before m_griglia, which is built from it: members are initialised in the
    // order of declaration.
    ModelloTabella& m_modello;
    GrigliaTabella* m_griglia;
};

} // namespace

void MostraArchivioTematismi(TipoTema tipo)
{
    if (!RiuscitoOAvvisa(CreaArchiviTemiPredefiniti()))
        return;
    // Read after the default table is created, so cancelling on the first use leaves the defaults
    // in place.
    const Risultato<QByteArray> prima = LeggiFile(FileTema(tipo));
    Tabella temi;
    const Esito aperta = prima ? temi.Apri(FileTema(tipo)) : Esito(prima);
    if (!aperta || !temi.HaCampo("TEMA") || !temi.HaCampo("COLORE")) {
        MostraErrore(TraduciStringa("Errore durante l'apertura del file") + u'\n' +
                     (aperta ? FileTema(tipo) : aperta.Motivo()));
        return;
    }
    if (TFinArchivioTematismi(temi).Esegui())
        return;
    // The table must let go of the file before the old bytes replace its contents.
    temi.Chiudi();
    RiuscitoOAvvisa(ScriviFile(FileTema(tipo), *prima));
}

} // namespace korvine
