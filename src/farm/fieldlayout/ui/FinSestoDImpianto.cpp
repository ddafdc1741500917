/*
 * Shows one page for each mode of the planting tools and hands its checked values to
 * CreaElementiSesto. The pages for a point and for multiple points run modally and are gone when
 * the call returns; the others share a single window beside the drawing, held in `aperta`, which
 * hides while a line or the points A and B are picked. Fields write into m_valori and a pick fills
 * m_riferimento; OkPronto decides from them whether OK shows, Conferma checks the page, and Dati
 * then turns the texts into numbers. A window beside the drawing creates its elements from the
 * accepted signal.
 */
#include "farm/fieldlayout/ui/FinSestoDImpianto.h"

#include "cad/core/Comando.h"
#include "cad/core/Coordinate.h"
#include "cad/core/Messaggi.h"
#include "cad/widgets/Dialogo.h"
#include "farm/fieldlayout/ComandiPuntiSesto.h"
#include "farm/fieldlayout/GuideSesto.h"
#include "farm/fieldlayout/ImpostazioniAttrezzi.h"
#include "farm/jobs/FinestreLavoro.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/survey/ScritturaPunti.h"
#include "platform/Conversioni.h"
#include "platform/Testo.h"

#include <QPointer>

namespace korvine {
namespace {

Didascalia TitoloPagina(ModoSesto modo)
{
    switch (modo) {
    case ModoSesto::Limiti: return "Crea limiti sesto d'impianto";
    case ModoSesto::Punto: return "Crea punto";
    case ModoSesto::PuntiMultipli: return "Crea punti multipli";
    case ModoSesto::Parallele: return "Disegna linee parallele multiplo";
    case ModoSesto::PuntiDaAB: return "Crea punti da A-B";
    case ModoSesto::Ortogonali: return "Disegna linee ortogonali multiplo";
    case ModoSesto::Nessuno: break;
    }
    return {};
}

// The mode is fixed at construction and selects the title, the fields, the button names and the
// check, so another mode needs another window.
class TFSestoDImpianto : public Dialogo {
public:
    TFSestoDImpianto(ModoSesto modo, QWidget* padre) : Dialogo("TFSestoDImpianto", TitoloPagina(modo)), m_modo(modo)
    {
        // Set before Componi, so that the name field is built on the proposed name. The extent
        // below is likewise computed once, at opening.
        if (modo == ModoSesto::Punto)
            m_nomePunto = NuovoNomePunto();
        if (modo == ModoSesto::PuntiMultipli)
            m_estensione = CalcolaEstensionePuntiLavoro();
        // As a tool window it stays above its parent without blocking it, which leaves the drawing
        // free for picks. The modal pages pass null and skip this.
        if (padre)
            setParent(padre, Qt::Tool);
        SenzaPulsanteChiusura();
        AllaConferma([this] { return Conferma(); });
        Componi(Pagina(), Pulsanti());
    }

    ModoSesto Modo() const { return m_modo; }
    /// Open, or stepped aside while its line or points are picked.
    bool Aperta() const { return isVisible() || m_inScelta; }

    /// What OK hands over, once the page has been checked.
    const ImpostazioniAttrezzi& Valori() const { return m_valori; }

    DatiSesto Dati() const
    {
        // Riferimento is a plain segment here, so without a pick it is a default one; the optional
        // in Limiti is what can say that there is no line.
        DatiSesto dati{.Modo = m_modo,
                       .NomePunto = TagliaSpazi(m_nomePunto),
                       .DescrizionePunto = DescrizionePuntoSesto(m_valori),
                       .Intersezioni = m_valori.Intersezioni,
                       .FineLinea = m_valori.FineLinea,
                       .EstensionePunti = m_estensione,
                       .Riferimento = m_riferimento.value_or(Segmento{})};
        // The fields took only numbers in their range, and a blank transverse distance is none.
        const auto distanza = [](const QString& testo) { return LeggiMisura(testo).value_or(0); };
        // Filled in every mode, from the stored settings if the page does not show these fields.
        dati.Limiti = {.DistanzaContorno = distanza(m_valori.DistanzaContorno),
                       .DistanzaDestra = distanza(m_valori.DistanzaDestra),
                       .DistanzaOpposta = distanza(m_valori.DistanzaOpposta),
                       .DistanzaSinistra = distanza(m_valori.DistanzaSinistra)};
        // A line picked before the box was unticked is still in m_riferimento, and must not count
        // once selection is off.
        if (m_valori.AbilitaSelezione)
            dati.Limiti.Riferimento = m_riferimento;
        // Three modes have a distance of their own. With Parallele and "3" in its field, Distanza
        // becomes 3; Punto is not in the map, so its Distanza keeps the default.
        const std::map<ModoSesto, QString> distanze{{ModoSesto::Parallele, m_valori.DistanzaParallele},
                                                    {ModoSesto::PuntiDaAB, m_valori.DistanzaPuntiAB},
                                                    {ModoSesto::Ortogonali, m_valori.DistanzaOrtogonali}};
        if (const auto scelta = distanze.find(m_modo); scelta != distanze.end())
            dati.Distanza = distanza(scelta->second);
        return dati;
    }

private:
    Elementi Pagina()
    {
        // Must stay a reference to the member: the visibility tests below run after this function
        // has returned and read the box as it is then. A local copy would be gone.
        const bool& abilita = m_valori.AbilitaSelezione;
        switch (m_modo) {
        case ModoSesto::Limiti:
            return {
                Distanza("CBDistPol", "Distanza dal contorno: m.", m_valori.DistanzaContorno),
                Spunta("CBOffsetSelLin", "Abilita selezione", m_valori.AbilitaSelezione),
                SceltaLinea("BTOffsetSelLin", "Seleziona una linea").VisibileSe([&] { return abilita; }),
                Trasversale("CBDistTrasvSx", "Distanza trasversale (Sx): m.", m_valori.DistanzaSinistra)
                    .VisibileSe([&] { return abilita; }),
                Trasversale("CBDistTrasvDx", "Distanza trasversale (Dx): m.", m_valori.DistanzaDestra).VisibileSe([&] {
                    return abilita;
                }),
                Trasversale("CBDistOpp", "Distanza opposta: m.", m_valori.DistanzaOpposta).VisibileSe([&] {
                    return abilita;
                }),
            };
        case ModoSesto::Punto:
            return {
                CampoTesto("EdInsPtNome", "Nome punto:", m_nomePunto).Larghezza(10).SoloPagina(m_pagina),
                Opzione("RBInsPtPalo", "Palo", m_valori.TipoPunto, TipoPuntoSesto::Palo),
                Opzione("RBInsPtPianta", "Pianta", m_valori.TipoPunto, TipoPuntoSesto::Pianta),
                InLinea({Opzione("RBInsPtAltro", "Altro", m_valori.TipoPunto, TipoPuntoSesto::Altro),
                         CampoTesto("EdInsPtAltroTxt", {}, m_valori.AltraNota, {.Lunghezza = LarghezzaDescrizione()})
                             .Larghezza(16)
                             .SoloPagina(m_pagina)
                             .VisibileSe([this] { return m_valori.TipoPunto == TipoPuntoSesto::Altro; })}),
            };
        case ModoSesto::PuntiMultipli:
            return {
                Spunta("CBCPuntiInters", "Nelle intersezioni", m_valori.Intersezioni),
                Spunta("CBCPuntiFineLin", "Fine linea", m_valori.FineLinea),
            };
        case ModoSesto::Parallele:
            return {Distanza("CbOMLDist", "Distanza: m.", m_valori.DistanzaParallele),
                    SceltaLinea("BTOMLSelLine", "Seleziona una linea")};
        case ModoSesto::PuntiDaAB:
            return {Distanza("CBPtDaABDist", "Distanza fra i punti: m.", m_valori.DistanzaPuntiAB),
                    Pulsante(
                        "BtPtDaABSelPt", "Seleziona inizio (A) e fine (B)", [this] { Scegli(Comando::PuntiDaAB); },
                        "InterrogaDistanza")};
        case ModoSesto::Ortogonali:
            return {Distanza("CBOrtoMDist", "Distanza: m.", m_valori.DistanzaOrtogonali),
                    SceltaLinea("BtOrtoMSelLine", "Seleziona una linea")};
        case ModoSesto::Nessuno: break;
        }
        return {};
    }

    // A distance that must be given. The field keeps a reference to `valore`, so pass a member
    // that lives as long as the window.
    Elemento Distanza(const QString& nome, const Didascalia& etichetta, QString& valore)
    {
        return CampoTesto(nome, etichetta, valore).Larghezza(10).Numerico();
    }

    /// A transverse distance may be left blank, for 0.
    Elemento Trasversale(const QString& nome, const Didascalia& etichetta, QString& valore)
    {
        return CampoTesto(nome, etichetta, valore).Larghezza(10).Numerico(true);
    }

    Elemento SceltaLinea(const QString& nome, const Didascalia& didascalia)
    {
        // Orthogonal lines are what remains after the first two modes. The A-B page does not come
        // through here, as it picks points and has its own button.
        const Comando codice = m_modo == ModoSesto::Limiti      ? Comando::OffsetContorno
                               : m_modo == ModoSesto::Parallele ? Comando::OffsetMultiplo
                                                                : Comando::OrtogonaliMultiple;
        return Pulsante(
            nome, didascalia, [this, codice] { Scegli(codice); }, "Linea");
    }

    Elementi Pulsanti()
    {
        static const std::map<ModoSesto, std::pair<const char*, const char*>> nomi{
            {ModoSesto::Limiti, {"SBOffsetOK", "SBOffsetAnnulla"}},
            {ModoSesto::Punto, {"SBInsPtOK", "SBInsPtAnnulla"}},
            {ModoSesto::PuntiMultipli, {"SBCPuntiOk", "SBCPuntiAnnulla"}},
            {ModoSesto::Parallele, {"SbOMLOK", "SbOMLAnnulla"}},
            {ModoSesto::PuntiDaAB, {"SBPtDaABOK", "SBPtDaABAnnulla"}},
            {ModoSesto::Ortogonali, {"SBOrtoMOK", "SbOrtoMAnnulla"}}};
        // Throws for a mode without an entry, so a window must not be built for Nessuno;
        // MostraPannelloSesto returns before that. A new mode needs its pair of names in the map.
        const auto [ok, annulla] = nomi.at(m_modo);
        return {
            Predefinito(Pulsante(ok, "Ok", [this] { accept(); }))
                .Suggerimento("Conferma dati ed esegui.")
                .VisibileSe([this] { return OkPronto(); }),
            Pulsante(annulla, "Annulla", [this] { reject(); }).Suggerimento("Annulla l'operazione"),
        };
    }

    /// The pages that need a pick show OK only after one.
    bool OkPronto() const
    {
        switch (m_modo) {
        // With the box unticked OK shows at once; ticked, it waits for a line.
        case ModoSesto::Limiti: return !m_valori.AbilitaSelezione || m_riferimento.has_value();
        // With neither box ticked there would be no kind of point to create.
        case ModoSesto::PuntiMultipli: return m_valori.Intersezioni || m_valori.FineLinea;
        case ModoSesto::Parallele:
        case ModoSesto::PuntiDaAB:
        case ModoSesto::Ortogonali: return m_riferimento.has_value();
        case ModoSesto::Punto:
        case ModoSesto::Nessuno: break;
        }
        return true;
    }

    /// The window steps aside while the line or the points are picked, and keeps what was picked.
    void Scegli(Comando codice)
    {
        hide();
        // Keeps Aperta true while the window is hidden, so that PaginaSestoAperta goes on naming
        // this page during the pick.
        m_inScelta = true;
        // A change of job can close and delete the window before the pick ends; the pointer is
        // then null and the callback does nothing.
        const QPointer<TFSestoDImpianto> finestra(this);
        const SceltaRiferimento concludi = [finestra](std::optional<Segmento> scelta) {
            if (!finestra)
                return;
            finestra->m_inScelta = false;
            // A pick that was given up brings no segment and leaves the earlier one in place.
            if (scelta)
                finestra->m_riferimento = scelta;
            // OK depends on m_riferimento, so its visibility is worked out again before the window
            // returns.
            finestra->Aggiorna();
            finestra->show();
            finestra->raise();
            finestra->activateWindow();
        };
        if (codice == Comando::PuntiDaAB)
            AvviaSceltaAB(concludi);
        else
            AvviaSceltaLinea(codice, concludi);
    }

    // Run through AllaConferma when OK is pressed. Dati relies on this check having passed, since
    // it turns a text it cannot read into 0 without a message.
    bool Conferma()
    {
        if (const std::optional<QString> errore = VerificaPaginaSesto(m_modo, m_valori, m_nomePunto)) {
            MostraMessaggio(*errore);
            return false;
        }
        return true;
    }

    ModoSesto m_modo;
    // Read anew for each window, so a page starts from the stored settings and not from what a
    // cancelled one held.
    ImpostazioniAttrezzi m_valori = LeggiImpostazioniAttrezzi();
    QString m_nomePunto;
    /// Of the points table, which stores a point's name and note.
    const PaginaCodici m_pagina = PaginaDellaTabella(FileLavoro(FileDi::Punti));

    /// The note of a point of another kind is its description: the table would cut a longer one without a word.
    static int LarghezzaDescrizione()
    {
        // Gives 0 when the table cannot be read or has no such field; otherwise the field's width,
        // so a width of 30 gives 30.
        const std::optional<std::vector<Campo>> campi = Tabella::LeggiCampi(FileLavoro(FileDi::Punti));
        const std::optional<int> campo = campi ? TrovaCampo(*campi, "DESCRIZION") : std::nullopt;
        return campo ? (*campi)[*campo].Larghezza : 0;
    }
    // Computed for multiple points only; the other pages hand over this zero rectangle.
    Rettangolo m_estensione{{0, 0}, {0, 0}};
    // The line picked, or the segment from A to B; empty until a first pick succeeds.
    std::optional<Segmento> m_riferimento;
    bool m_inScelta = false;
};

// Becomes null by itself when the window is deleted, which is how MostraPannelloSesto knows that
// it may build another.
QPointer<TFSestoDImpianto> aperta;

} // namespace

ModoSesto PaginaSestoAperta()
{
    // The second test matters for a window that is already hidden but not yet deleted: it no
    // longer counts as open.
    return aperta && aperta->Aperta() ? aperta->Modo() : ModoSesto::Nessuno;
}

void MostraPannelloSesto(ModoSesto modo)
{
    // Comes before the test for Nessuno, so an existing window is raised whatever mode is asked
    // for, and its page does not change.
    if (aperta) {
        aperta->show();
        aperta->raise();
        aperta->activateWindow();
        return;
    }
    if (modo == ModoSesto::Nessuno)
        return;
    if (modo == ModoSesto::Punto || modo == ModoSesto::PuntiMultipli) {
        // Not stored in `aperta`: PaginaSestoAperta does not report the modal pages.
        TFSestoDImpianto finestra(modo, nullptr);
        if (finestra.Esegui())
            CreaElementiSesto(finestra.Dati(), finestra.Valori());
        return;
    }
    aperta = new TFSestoDImpianto(modo, FinestraInPrimoPiano());
    // Nothing here deletes the window explicitly: closing it does, on OK and Annulla as well,
    // since QDialog::done honours this attribute.
    aperta->setAttribute(Qt::WA_DeleteOnClose);
    // Its page acts on the job that was current when it opened: a change of job closes it, also while it is stepped
    // aside for a pick.
    RegistraFinestraDelLavoro(*aperta, [finestra = aperta.data()] {
        // Rejecting does not emit accepted, so nothing of the old page is created in the job that
        // comes next.
        finestra->reject();
        finestra->close();
        return true;
    });
    // Runs while the window still exists, as Qt defers its deletion, so Dati and Valori can be
    // read from it. The window is also the context object, so the connection ends with it.
    QObject::connect(aperta, &QDialog::accepted, aperta,
                     [finestra = aperta.data()] { CreaElementiSesto(finestra->Dati(), finestra->Valori()); });
    aperta->Aggiorna();
    aperta->show();
    aperta->raise();
    aperta->activateWindow();
}

} // namespace korvine
