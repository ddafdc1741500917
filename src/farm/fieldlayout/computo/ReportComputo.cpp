/*
 * Writes a planting count as two text files named after the current job: a tab-separated sheet,
 * and a report with right-aligned labels and its tabs expanded. Both come from
 * CompilaReportComputo, which puts the general figures first and then the lines of TabellaComputo.
 * The table's totals of length and area add up values already rounded to two decimals, so they
 * agree with the printed cells, while the figures above the table come from the unrounded count.
 */
#include "farm/fieldlayout/computo/ReportComputo.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/fieldlayout/ReportSesto.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/Tabulazioni.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/Format.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

constexpr int LarghezzaEtichetta = 20;
constexpr int LarghezzaColonna = 13;

double DueDecimali(double valore)
{
    // Goes through the printed text, so the number kept is the one that Cifre shows: 12.3456
    // becomes 12.35.
    return ConvertiReale(Format("%.2f", valore));
}

QString Cifre(double valore)
{
    return Format("%.2f", valore);
}

// The last cell ends in a tab too.
QString Riga(const QStringList& celle)
{
    QString riga;
    for (const QString& cella : celle)
        riga += cella + '\t';
    return riga;
}

/// The table's lines, with the sums of its rounded values.
class TabellaComputo {
public:
    explicit TabellaComputo(const CCompSesto& computo) : m_computo(computo) {}

    // Fills the sums while it makes the rows, so it must run once per object, and the totals and
    // means must come after the rows.
    QStringList Righe()
    {
        QStringList righe{Riga({TraduciStringa("Filare"), TraduciStringa("Filare"), TraduciStringa("Numero di"),
                                TraduciStringa("Pali"), TraduciStringa("Semi-larg."), TraduciStringa("Semi-larg."),
                                TraduciStringa("Filare")}),
                          Riga({TraduciStringa("numero"), TraduciStringa("lunghezza"), TraduciStringa("piante"),
                                TraduciStringa("(intermedi)"), TraduciStringa("precedente"),
                                TraduciStringa("successiva"), TraduciStringa("Area")})};
        for (std::size_t k = 0; k < m_computo.File.size(); ++k)
            righe << RigaTabellaComputo(k);
        righe << Riga({TraduciStringa("Totale"),
                       Cifre(m_lunghezze),
                       QString::number(m_computo.TotalePiante),
                       QString::number(m_computo.TotalePali),
                       {},
                       {},
                       Cifre(m_aree)});
        return righe << RigaMedie();
    }

private:
    QString RigaTabellaComputo(std::size_t k)
    {
        const CFilaComputo& fila = m_computo.File[k];
        const double l = DueDecimali(fila.Lunghezza);
        const double hp = DueDecimali(fila.DistanzaPrecedente / 2);
        const double hn = DueDecimali(fila.DistanzaSuccessiva / 2);
        // Made from the rounded factors, so the printed cells give it again: a length of 50 with
        // halves 1.65 and 1.5 gives 82.5 + 75 = 157.5. The sum of these can differ in the decimals
        // from AreaTotale.
        const double area = DueDecimali(hp * l + hn * l);
        m_lunghezze += l;
        m_precedenti += hp;
        m_successive += hn;
        m_aree += area;
        return Riga({QString::number(k + 1), Cifre(l), QString::number(fila.Piante.size()),
                     QString::number(fila.ContaPali), Cifre(hp), Cifre(hn), Cifre(area)});
    }

    /// A mean over no row, or over the spaces between a single row, has no value and leaves its cell empty.
    QString RigaMedie() const
    {
        const auto media = [](double somma, std::size_t numero) {
            return numero > 0 ? Cifre(somma / static_cast<double>(numero)) : QString();
        };
        const std::size_t m = m_computo.File.size();
        const std::size_t spazi = m > 0 ? m - 1 : 0;
        // The first row has no previous distance and the last no next one, so the half widths are
        // divided by the spaces: 3 rows 3 apart sum to 0 + 1.5 + 1.5 and give 3 / 2 = 1.50. The
        // mean length comes from the unrounded total, not from the one in the line above.
        return Riga({TraduciStringa("Media1"), media(m_computo.LunghezzaTotale, m), media(m_computo.TotalePiante, m),
                     media(m_computo.TotalePali, m), media(m_precedenti, spazi), media(m_successive, spazi),
                     media(m_aree, m)});
    }

    const CCompSesto& m_computo;
    double m_lunghezze = 0;
    double m_precedenti = 0;
    double m_successive = 0;
    double m_aree = 0;
};

/// Followed by its tab; in the report, right-aligned and cut to a fixed width.
QString EtichettaReportComputo(const char* etichetta, bool allineate)
{
    const QString tradotta = TraduciStringa(etichetta);
    return (allineate ? AllineaADestra(tradotta, LarghezzaEtichetta) : tradotta) + '\t';
}

} // namespace

QStringList CompilaReportComputo(const CCompSesto& computo, bool allineate)
{
    // `allineate` changes only the labels; the table keeps its tabs, and ScriviReportComputo
    // expands them for the report.
    const auto etichetta = [allineate](const char* testo) { return EtichettaReportComputo(testo, allineate); };
    QStringList righe{
        etichetta(Frase("Lavoro")) + Lavoro.LavoroCorrente,
        etichetta(Frase("Area (mq)")) + Format("%10.1f", computo.AreaTotale).trimmed(),
        etichetta(Frase("Perimetro (m)")) + Format("%10.2f", computo.Perimetro).trimmed(),
        etichetta(Frase("Dist. piante (m)")) + Format("%10.2f", computo.DistanzaPiante).trimmed(),
        etichetta(Frase("Piante fra pali")) + QString::number(computo.PianteFraPali),
        etichetta(Frase("Numero file")) + QString::number(computo.File.size()),
        QString(),
    };
    return righe + TabellaComputo(computo).Righe();
}

QString FileFoglioComputo()
{
    // The name is joined without a separator, so the folder must end in one. The path follows the
    // current job and has to be asked for again when the job changes.
    return Programma.CartellaOutTxt + Lavoro.LavoroCorrente + "_EXCEL_PPX.TXT";
}

QString FileReportComputo()
{
    return Programma.CartellaOutTxt + Lavoro.LavoroCorrente + "_REPORT_PPX.TXT";
}

void ScriviReportComputo(const CCompSesto& computo)
{
    if (!EsisteCartella(Programma.CartellaOutTxt)) {
        MostraMessaggioDomanda(TraduciFormato("Directory %s non trovata!", Programma.CartellaOutTxt), Pulsanti::Ok);
        return;
    }
    // The file is replaced whole, so the question comes only when a program holds it and the replacing fails.
    const QStringList foglio = CompilaReportComputo(computo, false);
    // The sheet goes first, and a failure there leaves the report of an earlier count untouched.
    if (!ScriviFoglioExcel(FileFoglioComputo(), foglio))
        return;
    QStringList righe = CompilaReportComputo(computo, true);
    for (QString& riga : righe)
        riga = EspandiTabulazioni(riga, LarghezzaColonna);
    RiuscitoOAvvisa(ScriviRigheFedeli(FileReportComputo(), righe));
}

} // namespace korvine
