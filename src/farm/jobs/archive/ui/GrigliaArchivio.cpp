/*
 * Shows the jobs archive as a table whose columns, widths and order are kept in the program's
 * settings. A column's logical number is its field number, so dragging changes only its visual
 * place; sorting changes only which record a row shows, and code that gets a row must ask the
 * model for the record. Marks live in the archive's SELEZIONE field, not in the view's own
 * selection. The order is stored at each header click, the layout only when SalvaColonne is
 * called.
 */
#include "farm/jobs/archive/ui/GrigliaArchivio.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Programma.h"
#include "cad/widgets/FinColore.h"
#include "cad/widgets/Tema.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/DatiGenerali.h"
#include "farm/jobs/Schedario.h"
#include "platform/Conversioni.h"
#include "platform/Testo.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>

namespace korvine {
namespace {

constexpr const char* SezioneColonne = "GESTARCHCOL";
constexpr const char* SezioneOrdine = "GESTIONEARCHIVI";
/// It keeps its place in the layout, but never shows.
constexpr const char* CampoNascosto = "SUP_INCLIN";
constexpr int LarghezzaSeManca = 100;

struct ColonnaArchivio {
    const char* Campo;
    const char* Titolo;
    int Larghezza;
};

// Listed from left to right as the default layout places them. The number of entries also limits
// how many stored columns are read back.
constexpr ColonnaArchivio Colonne[] = {{"SELEZIONE", Frase("SELEZIONE"), 25},
                                       {"NOME", Frase("NOME LAVORO"), 150},
                                       {"SUP_PIANA", Frase("SUP. PIANA"), 90},
                                       {CampoNascosto, Frase("SUP. INCLINATA"), 1},
                                       {"COLTURA", Frase("COLTURA"), 100},
                                       {"LAVORAZION", Frase("LAVORAZIONE"), 120},
                                       {"ATREZZO", Frase("ATTREZZO"), 120},
                                       {"NOMIN_TEC", Frase("TECNICO"), 120},
                                       {"COLORE", Frase("COLORE APPEZZAMENTO"), 100},
                                       {"AZIENDA", Frase("AZIENDA"), 180},
                                       {"INDIR_TEC", Frase("INDIRIZZO"), 120},
                                       {"CAP_TEC", Frase("C.A.P."), 50},
                                       {"COMUNE_TEC", Frase("COMUNE"), 120},
                                       {"TEL_TEC", Frase("TELEFONO"), 100},
                                       {"FAX_TEC", Frase("FAX"), 100},
                                       {"DATA", Frase("DATA"), 70},
                                       {"PERIMETRO", Frase("PERIMETRO"), 90},
                                       {"STRUMENTO", Frase("STRUMENTO"), 120},
                                       {"MATERIALE", Frase("MATERIALE"), 120},
                                       {"CAMPO", Frase("CAMPO"), 120}};

/// Texts that hold a number.
bool Misura(const QString& campo)
{
    return campo == u"SUP_PIANA" || campo == u"SUP_INCLIN" || campo == u"PERIMETRO";
}

} // namespace

GrigliaArchivio::GrigliaArchivio(Tabella& archivio, ModelloTabella& modello)
    : GrigliaTabella(modello), m_archivio(archivio)
{
    modello.Aspetto = [this](int record, int campo, int ruolo) { return Aspetto(record, campo, ruolo); };
    for (const ColonnaArchivio& colonna : Colonne)
        modello.ImpostaTitolo(colonna.Campo, TraduciPerModulo(colonna.Titolo));
    // Cells stay read-only until F10. Marks and colours can still be changed, as ElaboraClic needs
    // no cell editor.
    setEditTriggers(NoEditTriggers);
    horizontalHeader()->setSectionsMovable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int campo) { CambiaOrdine(campo); });
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& cella) { ElaboraClic(cella); });

    const FileIni ini = IniProgramma();
    ImpostaColonneLavori(!ini.LeggiTesto(SezioneColonne, "FieldCol0").isEmpty());
    // Upper case, because Ordina and Misura compare the name with upper-case literals.
    m_campoOrdine = ConvertiMaiuscolo(ini.LeggiTesto(SezioneOrdine, "Colonna"));
    // If the archive lacks the stored field the order stays Naturale, so Ordina does not
    // dereference a field that was not found.
    if (archivio.HaCampo(m_campoOrdine))
        m_ordine = LeggiNelIntervallo(ini, SezioneOrdine, "Ordine", m_ordine, Interi(0, 2));
    Ordina();
    modello.VaiARiga(0);
}

QVariant GrigliaArchivio::Aspetto(int record, int campo, int ruolo) const
{
    const QString& nome = m_archivio.Campi()[campo].Nome;
    switch (ruolo) {
    case Qt::BackgroundRole: return QColor(AQRgb(ColoreTipoImport(m_archivio.Testo(record, "TIPOIMPORT"))));
    case Qt::ForegroundRole: return QColor(Qt::black);
    case Qt::TextAlignmentRole: return int(Qt::AlignVCenter | (Misura(nome) ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::CheckStateRole:
        return nome == u"SELEZIONE" ? QVariant(Selezionato(record) ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::DecorationRole: return nome == u"COLORE" ? IconaColore(m_archivio.Intero(record, campo)) : QVariant();
    case Qt::DisplayRole:
        if (nome == u"COLORE")
            return NomeColore(m_archivio.Intero(record, campo));
        if (Misura(nome))
            return FormattaSuperficie(m_archivio.Testo(record, campo), 0);
        // The valid empty text keeps "Si" from showing beside the check box; the invalid value
        // leaves the other texts to the model.
        return nome == u"SELEZIONE" ? QVariant("") : QVariant();
    default: return {};
    }
}

void GrigliaArchivio::ImpostaColonneLavori(bool memorizzate)
{
    const FileIni ini = IniProgramma();
    // AggiungiColonnaLavori only shows columns and takes the size of m_colonne as the next free
    // place, so both must start from nothing.
    NascondiTutteLeColonne();
    m_colonne.clear();
    for (int i = 0; i < std::ssize(Colonne); ++i) {
        if (memorizzate) {
            // A missing entry is read as NOME. With five stored entries the other fifteen reads
            // all give NOME, which is added if it was not there yet and otherwise dropped as a
            // duplicate.
            AggiungiColonnaLavori(ini.LeggiTesto(SezioneColonne, Format("FieldCol%d", i), "NOME"),
                                  LeggiNelIntervallo(ini, SezioneColonne, Format("DimCol%d", i), LarghezzaSeManca,
                                                     Limiti::LarghezzaColonna));
        } else if (const std::optional<int> campo = m_archivio.TrovaCampo(Colonne[i].Campo)) {
            AggiungiColonnaLavori(Colonne[i].Campo, 0);
            // Fitted first, then widened to the listed value if narrower: NOME fitted at 60
            // becomes 150, at 210 it stays 210.
            setColumnWidth(*campo, std::max(columnWidth(*campo), Colonne[i].Larghezza));
        }
    }
}

/// A width of 0 fits the title and the values.
void GrigliaArchivio::AggiungiColonnaLavori(const QString& nome, int larghezza)
{
    const std::optional<int> campo = m_archivio.TrovaCampo(nome);
    if (!campo || std::ranges::count(m_colonne, *campo) > 0)
        return;
    // The columns placed so far fill the visual places from 0 to size - 1, so this one goes to
    // size.
    horizontalHeader()->moveSection(horizontalHeader()->visualIndex(*campo), int(m_colonne.size()));
    m_colonne.push_back(*campo);
    // Leaves only after the field was placed and listed, so it is saved with the layout while it
    // stays hidden.
    if (UgualiSenzaCaso(nome, CampoNascosto))
        return;
    showColumn(*campo);
    if (larghezza > 0)
        setColumnWidth(*campo, larghezza);
    else
        resizeColumnToContents(*campo);
}

Esito GrigliaArchivio::SalvaColonne() const
{
    // The field names come from the open archive. With the archive closed, the stored layout is
    // left as it was and this counts as success.
    if (!m_archivio.Aperta())
        return {};
    std::vector<int> campi = m_colonne;
    // m_colonne keeps the order of setup, while dragging moves only the header. If it holds 4, 7,
    // 2 and field 2 was dragged to the front, FieldCol0 names field 2, FieldCol1 field 4 and
    // FieldCol2 field 7.
    std::ranges::sort(campi, {}, [this](int campo) { return horizontalHeader()->visualIndex(campo); });
    FileIni ini = IniProgramma();
    return ini.Raggruppa([&] {
        for (int i = 0; i < std::ssize(campi); ++i) {
            ini.ScriviTesto(SezioneColonne, Format("FieldCol%d", i), m_archivio.Campi()[campi[i]].Nome);
            // A hidden column reports a width of 0, which AggiungiColonnaLavori would take as a
            // request to fit the contents; 1 is written instead.
            ini.ScriviIntero(SezioneColonne, Format("DimCol%d", i), std::max(1, columnWidth(campi[i])));
        }
    });
}

void GrigliaArchivio::CambiaOrdine(int campo)
{
    m_campoOrdine = m_archivio.Campi().at(campo).Nome;
    // Steps from Naturale to Crescente to Decrescente and round again, also when another column is
    // clicked: after Crescente on NOME, a click on DATA gives Decrescente on DATA.
    m_ordine = Ordine{(static_cast<int>(m_ordine) + 1) % 3};
    Ordina();
    FileIni ini = IniProgramma();
    ini.ScriviTesto(SezioneOrdine, "Colonna", m_campoOrdine);
    ini.ScriviIntero(SezioneOrdine, "Ordine", static_cast<int>(m_ordine));
}

void GrigliaArchivio::Ordina()
{
    const int campo = m_ordine == Ordine::Naturale ? -1 : *m_archivio.TrovaCampo(m_campoOrdine);
    const Qt::SortOrder verso = m_ordine == Ordine::Decrescente ? Qt::DescendingOrder : Qt::AscendingOrder;
    // As text, "120" would come before "95", so measures are compared as numbers, and DATA by the
    // value that LeggiData reads.
    if (campo >= 0 && Misura(m_campoOrdine))
        Modello().OrdinaPer([this, campo](int record) { return ConvertiReale(m_archivio.Testo(record, campo)); },
                            verso);
    else if (campo >= 0 && m_campoOrdine == u"DATA")
        Modello().OrdinaPer([this, campo](int record) { return LeggiData(m_archivio.Testo(record, campo)); }, verso);
    else
        Modello().sort(campo, verso);
}

QString GrigliaArchivio::DescriviOrdine() const
{
    const std::optional<int> campo = m_archivio.TrovaCampo(m_campoOrdine);
    if (m_ordine == Ordine::Naturale || !campo)
        return TraduciPerModulo("Lista non ordinata");
    return Format(TraduciPerModulo(m_ordine == Ordine::Crescente ? Frase("Ordine crescente su %s")
                                                                 : Frase("Ordine discendente su %s")),
                  Modello().headerData(*campo, Qt::Horizontal).toString());
}

bool GrigliaArchivio::Selezionato(int record) const
{
    // Only the exact text "Si" marks a job; Marca writes an empty text to take the mark off.
    return m_archivio.Testo(record, "SELEZIONE") == u"Si";
}

int GrigliaArchivio::NumeroLavoriSelezionati() const
{
    int numero = 0;
    for (int record = 0; record < m_archivio.NumeroRecord(); ++record)
        numero += Selezionato(record);
    return numero;
}

std::vector<SchedaLavoro> GrigliaArchivio::LavoriSelezionati() const
{
    const Schedario<SchedaLavoro> schede(m_archivio);
    std::vector<SchedaLavoro> lavori;
    // Righe() gives the records as they are sorted on screen, and the operations receive the jobs
    // in that order. A card that cannot be read is left out, so the list can be shorter than
    // NumeroLavoriSelezionati says.
    for (const int record : Modello().Righe())
        if (const std::optional<SchedaLavoro> scheda = Selezionato(record) ? schede.Leggi(record) : std::nullopt)
            lavori.push_back(*scheda);
    return lavori;
}

void GrigliaArchivio::Marca(std::span<const int> record, bool selezionati)
{
    Modello().Modifica([&] {
        for (const int uno : record)
            m_archivio.ScriviTesto(uno, "SELEZIONE", selezionati ? "Si" : "");
    });
}

void GrigliaArchivio::ElaboraClic(const QModelIndex& cella)
{
    const int record = Modello().RecordDellaRiga(cella.row());
    const QString& nome = m_archivio.Campi()[cella.column()].Nome;
    if (nome == u"SELEZIONE") {
        Marca({&record, 1}, !Selezionato(record));
    } else if (nome == u"COLORE") {
        if (const std::optional<Colore> colore = ScegliColore(m_archivio.Intero(record, nome)))
            Modello().Modifica([&] { m_archivio.ScriviReale(record, nome, *colore); });
    }
}

void GrigliaArchivio::FineSelezione()
{
    // Includes the current row: if that is row 5, these are the six records of rows 0 to 5.
    const std::span<const int> finoAQui = std::span(Modello().Righe()).first(Modello().RigaCorrente() + 1);
    const auto inizio = std::ranges::find_if(
        finoAQui, [this](int record) { return m_archivio.Testo(record, "NOME") == m_inizioSelezione; });
    // With the start in row 2 and the current row 5, rows 2 to 5 are marked and other marks stay.
    // If the start was deleted or now lies below the current row, find_if has returned the end and
    // nothing is marked.
    Marca({inizio, finoAQui.end()}, true);
}

void GrigliaArchivio::contextMenuEvent(QContextMenuEvent* evento)
{
    auto* menu = new QMenu(this);
    menu->setObjectName("PopupMenuRapido");
    // popup() returns at once, so the menu has to outlive this method and deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const std::optional<int> record = Modello().RecordCorrente();
    // Dereferences the record, hence the action is enabled only when there is a current one.
    const auto inizia = [this, record] { m_inizioSelezione = m_archivio.Testo(*record, "NOME"); };
    menu->addAction(TraduciDizionario("Inizio Selezione"), inizia)->setEnabled(record.has_value());
    menu->addAction(TraduciDizionario("Fine Selezione"), [this] { FineSelezione(); })
        ->setEnabled(m_inizioSelezione.has_value());
    menu->addAction(TraduciDizionario("Deseleziona Tutto"), [this] { Marca(Modello().Righe(), false); });
    menu->addSeparator();
    menu->addAction(TraduciDizionario("Reimposta colonne"), [this] { ImpostaColonneLavori(false); });
    menu->popup(evento->globalPos());
}

void GrigliaArchivio::keyPressEvent(QKeyEvent* evento)
{
    // Nothing in this class turns editing off again, so it lasts as long as the grid. Double click
    // then edits a cell too.
    if (evento->key() == Qt::Key_F10)
        setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    else
        GrigliaTabella::keyPressEvent(evento);
}

} // namespace korvine
