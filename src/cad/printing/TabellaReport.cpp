#include "cad/printing/TabellaReport.h"

#include "platform/Conversioni.h"
#include "platform/Format.h"
#include "platform/Traduttore.h"

namespace korvine {

namespace {

QString Campo(QString testo)
{
    return testo.replace(SeparatoreReport, u' ');
}

QChar Lettera(AllineamentoReport allineamento)
{
    return u"SCD"[static_cast<int>(allineamento)];
}

QString CampiStile(const StileReport& stile)
{
    return Format("%d§%d§%d§%d", stile.Grassetto, stile.Corsivo, stile.Sottolineato, stile.Barrato);
}

} // namespace

QString ReclamoSeparatoreReport(const QString& testo, const QString& campo)
{
    if (!testo.contains(SeparatoreReport))
        return {};
    // A form's caption names the field without its colon.
    QString nome = campo.trimmed();
    while (nome.endsWith(u':') || nome.endsWith(u'\uFF1A'))
        nome = nome.chopped(1).trimmed();
    return TraduciFormato("Il segno \"§\" non è ammesso in %s: nei report separa i campi", nome);
}

TabellaReport::TabellaReport(const std::vector<ColonnaReport>& colonne) : m_linee{Format("§S§%d", colonne.size())}
{
    for (const ColonnaReport& colonna : colonne)
        m_linee << Format("§%s§%d§%s§%s§%s§%s§", colonna.Nascosta ? 'X' : 'C', m_linee.size(), Campo(colonna.Nome),
                          TestoReale(colonna.Larghezza),
                          colonna.Decimali ? Format("R%d", *colonna.Decimali) : Lettera(colonna.Allineamento),
                          CampiStile(colonna.Stile));
}

void TabellaReport::Riga(const QStringList& valori)
{
    QString linea(SeparatoreReport);
    for (const QString& valore : valori)
        linea += Campo(valore) + SeparatoreReport;
    m_linee << linea;
}

void TabellaReport::Testo(const QString& testo, const FormatoTestoReport& formato)
{
    // Fields after a text of fewer than two characters would read as a row or a rule.
    const QString campi =
        Format("§%s§%s§%s§", Lettera(formato.Allineamento), CampiStile(formato.Stile), TestoReale(formato.Scala));
    m_linee << (testo.isEmpty() ? QString(" ") : Campo(testo).leftJustified(2) + campi);
}

} // namespace korvine
