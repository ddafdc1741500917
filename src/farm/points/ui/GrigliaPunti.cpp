/*
 * Specialises the table grid for points. The constructor hands the model two callbacks, one giving
 * the look of a cell and one refusing unsuitable texts, so both rules sit here while the model
 * applies them. Column setup comes in two steps: ImpostaColonneGriglia gives general titles and
 * hides columns, then AggiornaTitoliGriglia puts the job's own labels over them. The order
 * matters, because a later call to the first would bring the general titles back.
 */
#include "farm/points/ui/GrigliaPunti.h"

#include "cad/printing/TabellaReport.h"
#include "farm/jobs/CampiQuota.h"
#include "farm/points/TabellaPunti.h"
#include "platform/Conversioni.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

namespace korvine {

namespace {

// Also a marker: paintEvent recognises an unknown height by finding this very colour in the cell's
// background.
constexpr QColor GrigioSconosciuta(0x80, 0x80, 0x80);

} // namespace

// The model counts rows from zero: row 2 of 42 reads 3/42.
QString LineaCorrente(const ModelloTabella& modello)
{
    return " " + Format(TraduciPerModulo("Lavoro corrente: %s"), Lavoro.LavoroCorrente) + " - " +
           Format(TraduciPerModulo("Linea corrente: %s/%s"), modello.RigaCorrente() + 1, modello.rowCount());
}

GrigliaPunti::GrigliaPunti(ModelloTabella& modello) : GrigliaTabella(modello)
{
    setObjectName("GrigliaPunti");
    setAlternatingRowColors(false);
    ImpostaSfondo(Bianco); // without a style sheet of its own, the grid loses its font to the theme
    // Editing starts by typing or with the edit key, so clicking merely moves through the table.
    setEditTriggers(AnyKeyPressed | EditKeyPressed);
    // The model keeps this callback with a pointer to the grid, so it must not be asked for a look
    // once the grid is gone.
    modello.Aspetto = [this](int record, int campo, int ruolo) { return Aspetto(record, campo, ruolo); };
    // The points report prints the name and the description.
    modello.ReclamoTesto = [&modello](int campo, const QString& testo) {
        // An empty result lets the text through. The column's current title is passed on, so that
        // a complaint can name the column as the user sees it.
        const QString nome = modello.Dati().Campi().at(campo).Nome;
        if (nome != "NUM" && nome != "DESCRIZION")
            return QString();
        return ReclamoSeparatoreReport(testo, modello.headerData(campo, Qt::Horizontal).toString());
    };
}

// Gives an unknown height an empty text on grey. The empty string is a valid QVariant, unlike the
// {} returned where this grid has nothing to say. The edit role is left alone, so code that reads
// it still gets the stored number.
QVariant GrigliaPunti::Aspetto(int record, int campo, int ruolo) const
{
    if (ruolo != Qt::BackgroundRole && ruolo != Qt::DisplayRole)
        return {};
    const Tabella& punti = Modello().Dati();
    if (CellaSconosciuta(punti, record, campo))
        return ruolo == Qt::DisplayRole ? QVariant("") : QVariant(GrigioSconosciuta);
    if (ruolo == Qt::DisplayRole)
        return {};
    // White is stated for cells without a colour; otherwise the view's own background, which
    // ImpostaSfondo may change, would show through them.
    return QColor(AQRgb(ColoreCella(punti, record, campo, m_colori).value_or(Bianco)));
}

void GrigliaPunti::Intitola(int colonna, const QString& titolo)
{
    // The titles are given by position, and there may be more of them than columns: the surplus is
    // ignored.
    if (const std::vector<Campo>& campi = Modello().Dati().Campi(); colonna < std::ssize(campi))
        Modello().ImpostaTitolo(campi[colonna].Nome, titolo);
}

void GrigliaPunti::ImpostaColonneGriglia(const ImpostazioniEditor& impostazioni)
{
    // The font is set first because the row height and the column widths below are computed from
    // it.
    setFont(impostazioni.Fonte());
    horizontalHeader()->setFont(font());
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    for (int colonna = 0; const char* titolo : {Frase("PUNTO"), Frase("DESCRIZIONE"), Frase("EST"), Frase("NORD"),
                                                Frase("QUOTA"), Frase("NOTA")})
        Intitola(colonna++, TraduciPerModulo(titolo));

    // Showing everything before hiding brings back a column whose option has since been switched
    // off.
    MostraTutteLeColonne();
    AdattaColonne();
    // East and north get at least 11 pixels per point of font size plus 10, so 120 pixels at 10
    // points.
    for (const int coordinata : {2, 3})
        setColumnWidth(coordinata, std::max(columnWidth(coordinata), font().pointSize() * 11 + 10));
    NascondiColonne({"ORDINE", "BLOCCO", "TMP", "GR", "DATA", "TEMPO", "PASSATA"});
    if (impostazioni.NascDesc)
        NascondiColonne({"DESCRIZION"});
    if (impostazioni.NascNote)
        NascondiColonnePrefisso("NOTA");
}

void GrigliaPunti::AggiornaTitoliGriglia()
{
    // A height and its note are paired by number, so both bear the same label, the note with its
    // own wording around it.
    for (const QString& campo : ElencaCampiQuota(Modello().Dati())) {
        const QString etichetta = DescrizioneCampoLavoro(Lavoro.LavoroCorrente, campo);
        Modello().ImpostaTitolo(campo, etichetta);
        Modello().ImpostaTitolo(NomeCampoNota(NumeroCampoQuota(campo)), Format(TraduciPerModulo("Nota %s"), etichetta));
    }
    for (int colonna = 0; const char* titolo : {Frase("Punto"), Frase("Descrizione"), Frase("Est"), Frase("Nord")})
        Intitola(colonna++, TraduciPerModulo(titolo));
    // Widths only grow here, so a column that was made wider keeps its width, and hidden columns
    // are left out.
    for (int colonna = 0; colonna < Modello().columnCount(); ++colonna)
        if (!isColumnHidden(colonna))
            setColumnWidth(colonna, std::max(columnWidth(colonna), horizontalHeader()->sectionSizeHint(colonna)));
}

void GrigliaPunti::ImpostaSfondo(Colore colore)
{
    // This replaces the grid's whole style sheet, so any further rule has to go into the same
    // string.
    setStyleSheet("QTableView { background: " + QColor(AQRgb(colore)).name() + "; }");
}

void GrigliaPunti::ImpostaColori(const ColoriPunti& colori)
{
    m_colori = colori;
    // Repainting is enough, since Aspetto works the colours out again whenever a cell is drawn.
    viewport()->update();
}

void GrigliaPunti::RendiSconosciuta()
{
    const QModelIndex cella = currentIndex();
    // The validity test has to come first: an invalid index has column -1, for which at() would
    // throw. Columns other than heights are left untouched.
    if (!cella.isValid() || NumeroCampoQuota(Modello().Dati().Campi().at(cella.column()).Nome) == 0)
        return;
    // An edit still open in the cell is concluded before the value is set, so that its text cannot
    // land on top of it.
    ConcludiScrittura(false);
    Modello().setData(cella, TestoDecimali(QuotaMancante, 3));
    Modello().Memorizza();
}

void GrigliaPunti::keyPressEvent(QKeyEvent* evento)
{
    // F9 counts only without modifiers, while F10 works with them too.
    if (evento->key() == Qt::Key_F9 && evento->modifiers() == Qt::NoModifier)
        RendiSconosciuta();
    else if (evento->key() == Qt::Key_F10)
        MostraTutteLeColonne();
    else
        GrigliaTabella::keyPressEvent(evento);
}

void GrigliaPunti::paintEvent(QPaintEvent* evento)
{
    // The base class paints first, then the grey goes over the current cell. The inset of 2 pixels
    // leaves a rim of the selection visible, so the cell can still be found.
    GrigliaTabella::paintEvent(evento);
    // The selection would hide that the height is unknown.
    if (const QModelIndex cella = currentIndex(); cella.data(Qt::BackgroundRole) == QVariant(GrigioSconosciuta))
        QPainter(viewport()).fillRect(visualRect(cella).adjusted(2, 2, -2, -2), GrigioSconosciuta);
}

} // namespace korvine
