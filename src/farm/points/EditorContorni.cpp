/*
 * Runs an editing session on a job's contours and constraints without touching the job's table
 * until the end. Apri holds that table open and copies it to a temporary folder; additions,
 * deletions and checks then work on the copy and bring the drawn lines up to date. Conferma writes
 * the copy back together with the measures and settings, while Annulla drops it, and both finish
 * in Chiudi. The lines in the drawing carry no record number, so a picked line is matched to its
 * segment by its two ends.
 */
#include "farm/points/EditorContorni.h"

#include "cad/core/Database.h"
#include "cad/core/FileProvvisori.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Interfacce.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/core/Programma.h"
#include "cad/entities/Estensioni.h"
#include "cad/entities/PittoreTela.h"
#include "cad/entities/Punti.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/CampiQuota.h"
#include "farm/jobs/CartelleLavoro.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/ImpostazioniLavori.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/EntitaGenerate.h"
#include "farm/jobs/plan/Planimetria.h"
#include "farm/jobs/survey/Controlli.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/FileIni.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"
#include "platform/Testo.h"

#include <QSet>

namespace korvine {

namespace {

/// Pixels, as the size of a point symbol.
constexpr double DimensionePuntoControllo = 7;

// Paints straight on the view's canvas and adds no entity, so there is nothing to remove from the
// drawing afterwards. Without a view it does nothing.
void SegnaSegmento(Punto2D a, Punto2D b)
{
    if (!Utente.Vista)
        return;
    // Painted whole first: the inverting pen would take away the mark of a second zoom that leaves the view as it was.
    Utente.Vista->Invalida();
    Tela& tela = Utente.Vista->TelaDisegno();
    PittoreTela inverso(tela, Vista, ModoPenna::Inverti);
    inverso.Stile = StilePenna::Punteggiato;
    inverso.Linea(a, b);
    PittoreTela estremi(tela);
    estremi.Tinta = Impostazioni.ColorePuntoControllo;
    for (const Punto2D estremo : {b, a})
        estremi.Simbolo(estremo, SimboloCerchio + SimboloNessuno, DimensionePuntoControllo);
}

// For messages, rounded to the decimals of the settings: with two decimals, 1.231 and 1.232 both
// read 1.23, though the search for a point tells them apart.
QString Coordinate(const Punto3D& punto)
{
    const int decimali = Impostazioni.DecimaliCoordinate;
    return "(" + TestoDecimali(punto.X, decimali) + "," + TestoDecimali(punto.Y, decimali) + "," +
           TestoDecimali(punto.Z, decimali) + ")";
}

// Compares the ends in the order given; a caller that does not know the direction of a line has to
// try both.
bool StessiEstremi(const SegmentoLavoro& segmento, const Punto3D& a, const Punto3D& b)
{
    return segmento.A.Posizione == a && segmento.B.Posizione == b;
}

} // namespace

Risultato<std::unique_ptr<EditorContorni>> EditorContorni::Apri()
{
    // The constructor is private, so std::make_unique could not reach it. An early return destroys
    // the half-opened editor.
    std::unique_ptr<EditorContorni> editor(new EditorContorni);
    editor->m_lavoro = Lavoro.LavoroCorrente;
    editor->m_cartella = Programma.CartellaLavori;
    // Held first: another program's editor on the job, which works on a copy of the same name, is then refused here.
    if (const Esito aperta = editor->m_originale.Apri(FileLavoro(FileDi::Contorni, editor->m_lavoro)); !aperta)
        return Errore(aperta.Motivo());
    const Esito copiata = Tenta([&] {
        const Risultato<QString> cartella = CartellaProvvisoria();
        Esigi(cartella);
        editor->m_cartellaCopie = *cartella;
        Esigi(CopiaFile(editor->m_originale.Percorso(), editor->FileCopia(".krc")));
        // The texts of the copy are read in the page of the job's tables.
        const QString pagina = FileLavoro(FileDi::Contorni, editor->m_lavoro).chopped(4) + ".cpg";
        // Without a code page of the job, one left by an earlier copy of the same name must go, or
        // the texts would be read in the wrong page. This comes before the copy is opened.
        Esigi(EsisteFile(pagina) ? CopiaFile(pagina, editor->FileCopia(".cpg"))
                                 : EliminaFile(editor->FileCopia(".cpg")));
        Esigi(editor->m_contorni.Apri(editor->FileCopia(".krc")));
    });
    if (!copiata)
        return Errore(copiata.Motivo());
    // New segments belong to the first survey listed; with none, the label is empty.
    editor->m_rilievo = ElencaDescrizioniQuote(editor->m_lavoro).value(0);
    editor->m_campoQuota = CampoQuotaDaDescrizione(editor->m_lavoro, editor->m_rilievo);
    return editor;
}

void EditorContorni::Cambiato()
{
    DisegnaLinee();
    if (AlCambio)
        AlCambio();
}

void EditorContorni::DisegnaLinee()
{
    // The earlier lines go before the table is read, so an unreadable table leaves no outdated
    // ones in the drawing.
    EliminaEntitaMarcate(MarcaEditorContorni);
    const Risultato<std::vector<SegmentoLavoro>> segmenti = Schedario<SegmentoLavoro>(m_contorni).Leggi();
    if (!segmenti)
        return;
    for (const SegmentoLavoro& segmento : *segmenti) {
        // A damaged record may hold any letter.
        const char tipo = char(std::toupper(static_cast<unsigned char>(segmento.Tipo)));
        // Other letters get no line, so such records cannot be picked in the drawing, but they
        // stay in the table.
        if (tipo != 'C' && tipo != 'D')
            continue;
        AggiungiLineaEDisegna(tipo == 'C' ? ImpostazioniLavori.ColoreContorni : ImpostazioniLavori.ColoreVincoli,
                              LineaContinua, segmento.A.Posizione, segmento.B.Posizione);
    }
}

void EditorContorni::ZoomSegmento(int record)
{
    const Punto2D a{m_contorni.Reale(record, "XA"), m_contorni.Reale(record, "YA")};
    const Punto2D b{m_contorni.Reale(record, "XB"), m_contorni.Reale(record, "YB")};
    const Rettangolo segmento = Rettangolo::DaAngoli(a, b);
    // Centred, with half its longer side all round: a segment along a grid line has no height, and a window without
    // one would leave it on the edge of the view.
    const double margine = std::max(segmento.Larghezza(), segmento.Altezza()) / 2;
    const Punto2D semiLati{segmento.Larghezza() / 2 + margine, segmento.Altezza() / 2 + margine};
    // At least one pixel, since a view without a size would divide by zero below.
    const double larghezza = std::max(Vista.LarghezzaVista, 1), altezza = std::max(Vista.AltezzaVista, 1);
    // The larger scale wins, so that both sides fit. A segment 100 long and 0 high has margin 50
    // and half sides 100 and 50; in a view of 800 by 600 the scale is the larger of 0.125 and
    // 0.083, and the half window becomes 100 by 75.
    const double scala = std::max(semiLati.X / larghezza, semiLati.Y / altezza);
    const Punto2D semiVista{scala * larghezza, scala * altezza};
    SalvaVista();
    ImpostaVistaFinestra(segmento.Centro() - semiVista, segmento.Centro() + semiVista);
    // Last, because the mark belongs to the view just set.
    SegnaSegmento(a, b);
}

// The check leaves its marks in the copy, so the change is announced whatever number of faults it
// gives.
int EditorContorni::Controlla(bool completo, QStringList& messaggi)
{
    const int difetti = ControllaContorniVincoli(m_lavoro, m_contorni, completo, messaggi, EscPremuto, m_cartella);
    Cambiato();
    return difetti;
}

Esito EditorContorni::AggiungiSegmento(const Punto3D& primo, const Punto3D& secondo)
{
    const Risultato<std::vector<PuntoLavoro>> punti = PuntiDelLavoro(m_lavoro, m_cartella).Leggi();
    if (!punti)
        return Errore(TraduciStringa("Attenzione: impossibile accedere all'archivio dei punti"));
    const int numero = NumeroCampoQuota(m_campoQuota);
    // Gives the name of the point at the place, by exactly equal X and Y. The first point found
    // there decides: if its height is unknown the search ends in the error, even if another point
    // lies at the same place. A height field without a positive number makes the search fail too.
    const auto trova = [&](const Punto3D& dove, const char* messaggio) -> Risultato<QString> {
        for (const PuntoLavoro& punto : *punti)
            if (punto.Posizione.X == dove.X && punto.Posizione.Y == dove.Y) {
                if (numero > 0 && QuotaNota(punto.Quota(numero)))
                    return TagliaSpazi(punto.Nome);
                break;
            }
        return Errore(TraduciStringa(messaggio) + "\n" + Coordinate(dove) + TraduciStringa(" sul rilievo ") +
                      m_rilievo);
    };
    const Risultato<QString> a = trova(primo, Frase("Attenzione: impossibile trovare il primo punto"));
    if (!a)
        return a;
    const Risultato<QString> b = trova(secondo, Frase("Attenzione: impossibile trovare il secondo punto"));
    if (!b)
        return b;

    // Segments added by clicks are contours, not constraints. Their ends take the picked
    // positions, heights included, and the names of the points found.
    const SegmentoLavoro segmento{
        .A = {*a, primo}, .B = {*b, secondo}, .Tipo = TipoSegmento::Contorno, .CampoQuota = m_campoQuota};
    if (const Esito scritto = Schedario<SegmentoLavoro>(m_contorni).Aggiungi(segmento); !scritto)
        return Errore(TraduciStringa("Attenzione: si e' verificato un errore durante il salvataggio del "
                                     "contorno/vincolo") +
                      "\n(" + scritto.Motivo() + ")");
    // One new line does not need the full redraw of Cambiato, so the callback is called here
    // directly.
    AggiungiLineaEDisegna(ImpostazioniLavori.ColoreContorni, LineaContinua, primo, secondo);
    if (AlCambio)
        AlCambio();
    return {};
}

Risultato<QStringList> EditorContorni::EliminaLineeMarcate()
{
    Risultato<std::vector<SegmentoLavoro>> segmenti = Schedario<SegmentoLavoro>(m_contorni).Leggi();
    if (!segmenti)
        return Errore(segmenti.Motivo());

    // First every marked line is matched, and only then are the records deleted, at once.
    QSet<int> daEliminare;
    QStringList estranee;
    std::vector<InfoEntita>& record = Database.ListaEntita.ModificaTutto();
    for (InfoEntita& linea : record) {
        if (!linea.Testa() || linea.TipoEntita != Genere::Linea || linea.StatoSelezione != MarcaLineeDaEliminare)
            continue;
        // A line may run either way along its segment. Records already taken are skipped, so that
        // two equal lines over equal records 4 and 9 delete both instead of finding 4 twice.
        const auto trovato = std::ranges::find_if(*segmenti, [&](const SegmentoLavoro& s) {
            return !daEliminare.contains(s.Record) &&
                   (StessiEstremi(s, linea.P1, linea.P2) || StessiEstremi(s, linea.P2, linea.P1));
        });
        // A marked line that is no segment is reported and stays in the drawing; the others are
        // still deleted.
        if (trovato == segmenti->end()) {
            linea.StatoSelezione = NonSelezionato;
            estranee << TraduciStringa("Attenzione: contorno/vincolo non trovato") + "\n" + Coordinate(linea.P1) + "-" +
                            Coordinate(linea.P2);
            continue;
        }
        daEliminare.insert(trovato->Record);
    }
    // The marks come off before the table is changed, so a failed deletion leaves none behind.
    for (InfoEntita& linea : record)
        if (linea.StatoSelezione == MarcaLineeDaEliminare)
            linea.StatoSelezione = NonSelezionato;

    // Compacting comes last because it shifts the numbers: with record 4 gone, record 5 would
    // become 4 and the numbers gathered above would point to the wrong segments.
    const Esito eliminati = m_contorni.Modifica([&] {
        for (const int r : daEliminare)
            m_contorni.Cancella(r);
        m_contorni.Compatta();
    });
    if (!eliminati)
        return Errore(eliminati.Motivo());
    AggiornaStatoOggetti();
    // The deleted segments' lines leave the drawing through this redraw, not one by one.
    Cambiato();
    return estranee;
}

// Redraws after a failure too, so that the lines show what the table really holds.
Esito EditorContorni::EliminaTutti()
{
    const Esito svuotata = m_contorni.Modifica([&] { m_contorni.Svuota(); });
    Cambiato();
    return svuotata;
}

// The folder counts as well as the name, since two jobs folders may hold jobs of the same name.
bool EditorContorni::DelLavoroCorrente() const
{
    return m_lavoro == Lavoro.LavoroCorrente && StessaCartella(m_cartella, Programma.CartellaLavori);
}

// Slashes in the job's name become underscores, so that a copy needs no subfolder: a/b gives
// a_b_CONTORNI.krc.
QString EditorContorni::FileCopia(const char* estensione) const
{
    // A name that no earlier version gave its copies, which a message of theirs may name.
    return m_cartellaCopie + NormalizzaPercorso(m_lavoro).replace(u'/', u'_') + "_CONTORNI" + estensione;
}

void EditorContorni::Chiudi()
{
    m_contorni.Chiudi();
    m_originale.Chiudi();
    EliminaEntitaMarcate(MarcaEditorContorni);
    // Without a folder the names would be relative and point into the working directory. A copy
    // that cannot be deleted is no failure, as Apri replaces it next time.
    if (!m_cartellaCopie.isEmpty()) {
        std::ignore = EliminaFile(FileCopia(".krc"));
        std::ignore = EliminaFile(FileCopia(".cpg"));
    }
}

// Reads the segments and both paths while the tables are open, then closes them so that the copy
// can be put over the job's file. The measures are computed from the segments read here.
Esito EditorContorni::Conferma(const std::function<Esito()>& impostazioni)
{
    const Risultato<std::vector<SegmentoLavoro>> segmenti = Schedario<SegmentoLavoro>(m_contorni).Leggi();
    if (!segmenti)
        return Errore(segmenti.Motivo());
    const QString tabella = m_originale.Percorso();
    const QString copia = m_contorni.Percorso();
    m_contorni.Chiudi();
    m_originale.Chiudi();
    const bool corrente = DelLavoroCorrente();
    const auto scrivi = [&] {
        return Tenta([&] {
            Esigi(CopiaFile(copia, tabella));
            // The guidance system's jobs keep the measures that it gave them, as the plan does.
            if (!corrente || !LavoroDaGuida())
                Esigi(ScriviSuperficiLavoro(*segmenti, m_lavoro, m_cartella));
            Esigi(impostazioni());
        });
    };
    // What the change may write: the job's table, the archive with the measures, and the program's
    // settings. They have to be listed here to be put back together on failure.
    const QStringList file{tabella, FileArchivioLavori(m_cartella), IniProgramma().Percorso()};
    // The plan shows the current job: of another, it is drawn when that one is next.
    const Esito esito = corrente ? ModificaConPlanimetria(file, scrivi) : TuttoONiente(file, scrivi);
    // The copy was merely read from, so the edits are still in it. The job's table was free for a
    // moment and may not open again; then both reasons are given.
    if (!esito) {
        // Open again as it was, so that the user may try once more or give up.
        if (const Esito riaperta = m_originale.Apri(tabella); !riaperta)
            return Errore(esito.Motivo() + u'\n' + riaperta.Motivo());
        if (const Esito riaperta = m_contorni.Apri(copia); !riaperta)
            return Errore(esito.Motivo() + u'\n' + riaperta.Motivo());
        return esito;
    }
    Chiudi();
    return {};
}

void EditorContorni::Annulla()
{
    Chiudi();
}

// Compares texts field by field and skips TMP, which the check fills. Order counts: a segment
// deleted and added again at the end may show as a change.
bool EditorContorni::Modificato() const
{
    const auto vivi = [](const Tabella& tabella) {
        std::vector<int> record;
        for (int r = 0; r < tabella.NumeroRecord(); ++r)
            if (!tabella.Cancellato(r))
                record.push_back(r);
        return record;
    };
    // Pairs live records by rank, not by number, since the copy may have been compacted: if the
    // job's record 1 is marked deleted, its record 2 is compared with record 1 of the copy.
    const std::vector<int> copia = vivi(m_contorni), originale = vivi(m_originale);
    if (copia.size() != originale.size())
        return true;
    const std::vector<Campo>& campi = m_contorni.Campi();
    for (std::size_t i = 0; i < copia.size(); ++i)
        for (int campo = 0; campo < int(campi.size()); ++campo)
            if (campi[campo].Nome != u"TMP" &&
                m_contorni.Testo(copia[i], campo) != m_originale.Testo(originale[i], campi[campo].Nome))
                return true;
    return false;
}

} // namespace korvine
