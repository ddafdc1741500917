/*
 * Builds report lines whose fields are parted by "§", and encodes and decodes the texts inside
 * them. The constructor writes the column count and the definitions first, and rows, rules and
 * texts then follow in the order of the calls. The order of the fields and the letters written
 * here must match what `DefinizioneColonna` and `FormatoDellaLinea` read.
 */
#include "cad/printing/TabellaReport.h"

#include "platform/Conversioni.h"
#include "platform/Format.h"
#include "platform/Traduttore.h"

namespace korvine {

namespace {

QChar Lettera(AllineamentoReport allineamento)
{
    // The letters follow the order of the enumerators, so reordering `AllineamentoReport` would
    // change the codes written.
    return u"SCD"[static_cast<int>(allineamento)];
}

QString CampiStile(const StileReport& stile)
{
    return Format("%d§%d§%d§%d", stile.Grassetto, stile.Corsivo, stile.Sottolineato, stile.Barrato);
}

} // namespace

QString CampoReport(const QString& testo)
{
    if (!testo.contains(SeparatoreReport) && !testo.contains(EscapeReport))
        return testo;
    QString campo;
    // "a§b" becomes "a", the escape letter and "sb".
    for (const QChar lettera : testo) {
        if (lettera == SeparatoreReport || lettera == EscapeReport)
            campo += EscapeReport;
        campo += lettera == SeparatoreReport ? u's' : lettera;
    }
    return campo;
}

QString TestoDelCampoReport(const QString& campo)
{
    if (!campo.contains(EscapeReport))
        return campo;
    QString testo;
    for (qsizetype i = 0; i < campo.size(); ++i) {
        if (campo[i] == EscapeReport && i + 1 < campo.size()) {
            // A pair that no writer made (a line typed in the markup by hand) keeps both letters.
            const QChar seguente = campo[i + 1];
            if (seguente == u's' || seguente == EscapeReport) {
                testo += seguente == u's' ? SeparatoreReport : EscapeReport;
                // Skips the second letter of the pair, so that two escape letters and an "s" give
                // back one escape letter and the "s", not a "§".
                ++i;
                continue;
            }
        }
        testo += campo[i];
    }
    return testo;
}

QString ReclamoSeparatoreReport(const QString& testo, const QString& campo)
{
    if (!testo.contains(SeparatoreReport))
        return {};
    // A form's caption names the field without its colon.
    QString nome = campo.trimmed();
    // Trimming again after each colon turns "Nome :" into "Nome".
    while (nome.endsWith(u':') || nome.endsWith(u'\uFF1A'))
        nome = nome.chopped(1).trimmed();
    return TraduciFormato("Il segno \"§\" non è ammesso in %s: nei report separa i campi", nome);
}

TabellaReport::TabellaReport(const std::vector<ColonnaReport>& colonne) : m_linee{Format("§S§%d", colonne.size())}
{
    // The size of the list before each append serves as the column's index. It is 1 for the first
    // column, which matches `Riga`, where field 0 is the empty one before the leading "§".
    // `Decimali` overrides the alignment with a code such as "R2".
    for (const ColonnaReport& colonna : colonne)
        m_linee << Format("§%s§%d§%s§%s§%s§%s§", colonna.Nascosta ? 'X' : 'C', m_linee.size(),
                          CampoReport(colonna.Nome), TestoReale(colonna.Larghezza),
                          colonna.Decimali ? Format("R%d", *colonna.Decimali) : Lettera(colonna.Allineamento),
                          CampiStile(colonna.Stile));
}

void TabellaReport::Riga(const QStringList& valori)
{
    QString linea(SeparatoreReport);
    for (const QString& valore : valori)
        linea += CampoReport(valore) + SeparatoreReport;
    m_linee << linea;
}

void TabellaReport::Testo(const QString& testo, const FormatoTestoReport& formato)
{
    // Fields after a text of fewer than two characters would read as a row or a rule.
    const QString campi =
        Format("§%s§%s§%s§", Lettera(formato.Allineamento), CampiStile(formato.Stile), TestoReale(formato.Scala));
    // An empty text loses its format as well. "A" is padded to "A ", which puts the "§" third and
    // not second, where `RigaDiFiletto` looks for it.
    m_linee << (testo.isEmpty() ? QString(" ") : CampoReport(testo).leftJustified(2) + campi);
}

} // namespace korvine
