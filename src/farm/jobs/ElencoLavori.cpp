#include "farm/jobs/ElencoLavori.h"

#include "farm/jobs/DatiGenerali.h"
#include "farm/jobs/ImpostazioniLavori.h"
#include "farm/jobs/Schedario.h"
#include "platform/Conversioni.h"
#include "platform/Testo.h"

#include <QCollator>

namespace korvine {
namespace {

struct ColonnaElenco {
    const char* Titolo;
    QString SchedaLavoro::*Campo;
    bool Numerica = false;
    bool Percentuale = false; ///< "87%": sorted by its value, but shown as it is.
};

/// From column 3 on: the first ones are not plain fields of the record.
constexpr ColonnaElenco ColonneDati[] = {
    {Frase("AZIENDA"), &SchedaLavoro::Azienda},
    {Frase("ATTREZZO"), &SchedaLavoro::Attrezzo},
    {Frase("LAVORAZIONE"), &SchedaLavoro::Lavorazione},
    {Frase("COLTURA"), &SchedaLavoro::Coltura},
    {Frase("DATA"), &SchedaLavoro::Data},
    {Frase("PERIMETRO"), &SchedaLavoro::Perimetro, true},
    {Frase("AREA"), &SchedaLavoro::SuperficiePiana, true},
    {Frase("AREA INCLINATA"), &SchedaLavoro::SuperficieInclinata, true},
    {Frase("IMPORT"), &SchedaLavoro::TipoImport},
    {Frase("DATA INIZIO LAVORO"), &SchedaLavoro::DataInizio},
    {Frase("ORARIO INIZIO LAVORO"), &SchedaLavoro::OraInizio},
    {Frase("DATA FINE LAVORO"), &SchedaLavoro::DataFine},
    {Frase("ORARIO FINE LAVORO"), &SchedaLavoro::OraFine},
    {Frase("RENDIMENTO"), &SchedaLavoro::Resa},
    {Frase("AREA TOTALE"), &SchedaLavoro::SuperficieTotale, true},
    {Frase("AREA PASSATA"), &SchedaLavoro::SuperficieLavorata, true},
    {Frase("RAPPORTO AREE"), &SchedaLavoro::PercentualeLavorata, false, true},
};

QStringList RigaDi(const SchedaLavoro& scheda)
{
    QStringList riga{{}, NormalizzaNomeLavoro(scheda.Nome), scheda.Tecnico.Nominativo};
    for (const ColonnaElenco& colonna : ColonneDati)
        riga << (colonna.Numerica ? FormattaSuperficie(scheda.*colonna.Campo, 0) : scheda.*colonna.Campo);
    return riga;
}

double ValoreCella(QString testo)
{
    testo = TagliaSpazi(testo);
    if (testo.endsWith(u'%'))
        testo.chop(1);
    return ConvertiReale(testo);
}

/// Equal cells keep their order. What is no date comes before every date, and what is no number counts as 0.
void Ordina(RigheLavori& righe, int colonna, bool decrescente)
{
    QCollator alfabeto;
    alfabeto.setCaseSensitivity(Qt::CaseInsensitive);
    // As text, a field of 9000 m² would come after one of 10000, and 9% after 87%.
    const bool perValore =
        ColonnaNumerica(colonna) || (colonna >= ColonnaAzienda && ColonneDati[colonna - ColonnaAzienda].Percentuale);
    const auto precede = [&](const QString& a, const QString& b) {
        if (perValore)
            return ValoreCella(a) < ValoreCella(b);
        return colonna == ColonnaData ? LeggiData(a) < LeggiData(b) : alfabeto.compare(a, b) < 0;
    };
    std::ranges::stable_sort(righe, [&](const QStringList& a, const QStringList& b) {
        return decrescente ? precede(b[colonna], a[colonna]) : precede(a[colonna], b[colonna]);
    });
}

} // namespace

QStringList TitoliElencoLavori()
{
    QStringList titoli{{}, TraduciPerModulo("NOME").toUpper(), TraduciPerModulo("TECNICO").toUpper()};
    for (const ColonnaElenco& colonna : ColonneDati)
        titoli << TraduciPerModulo(colonna.Titolo).toUpper();
    return titoli;
}

bool ColonnaNumerica(int colonna)
{
    return colonna >= ColonnaAzienda && ColonneDati[colonna - ColonnaAzienda].Numerica;
}

RigheLavori LeggiElencoLavori()
{
    RigheLavori righe;
    for (const SchedaLavoro& scheda : ArchivioLavori().LeggiOAvvisa())
        righe.push_back(RigaDi(scheda));
    // The modes have the numbers of their columns.
    const int colonna = static_cast<int>(ImpostazioniLavori.ModoOrdinamentoLavori);
    if (colonna >= ColonnaNome && colonna <= ColonnaAzienda)
        Ordina(righe, colonna, ImpostazioniLavori.OrdinamentoDecrescenteLavori);
    return righe;
}

QStringList NomiDeiLavori(const RigheLavori& righe)
{
    QStringList nomi;
    for (const QStringList& riga : righe)
        nomi << riga[ColonnaNome];
    return nomi;
}

void MarcaLavoroCorrente(RigheLavori& righe)
{
    for (QStringList& riga : righe)
        riga[ColonnaMarcatore] = riga[ColonnaNome] == Lavoro.LavoroCorrente ? ">>>" : " ";
}

void OrdinaElencoLavori(RigheLavori& righe, int colonna)
{
    static bool decrescente = false;
    Ordina(righe, colonna, std::exchange(decrescente, !decrescente));
}

} // namespace korvine
