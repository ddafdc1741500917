/*
 * Connects the planting count with the current job. The typed settings come from the program's ini
 * file, VerificaComputo turns them and the list from EstremiLavoro into checked indices and
 * numbers, and a finished CCompSesto is then drawn as entities or stored among the job's points.
 * The group SestoAutomatico ties these steps together: stored plants and posts carry it,
 * EstremiLavoro leaves it out, and SalvaComputoSesto erases it before adding the new ones, so a
 * repeated count does not take its own plants for row ends.
 */
#include "farm/fieldlayout/computo/ComputoLavoro.h"

#include "cad/core/Programma.h"
#include "cad/entities/Linee.h"
#include "cad/entities/Punti.h"
#include "farm/fieldlayout/computo/ReportComputo.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/SestoLavoro.h"
#include "farm/jobs/plan/EntitaGenerate.h"
#include "farm/jobs/plan/Planimetria.h"
#include "platform/Conversioni.h"
#include "platform/Memoria.h"
#include "platform/ScritturaDisco.h"

#include <array>

namespace korvine {
namespace {

constexpr const char* Sezione = "COMSESTO";
// The order is that of SceltaInizio, and of SceltaFine below: SceltaDa casts the index of a word
// to the enum and SalvaImpostazioniComputo goes back the same way, so words and enumerators must
// change together.
constexpr std::array ParoleInizio{"Primo", "Secondo", "Altro"};
constexpr std::array ParoleFine{"Ultimo", "Penultimo", "Altro"};
constexpr Colore Grigio = 0xC0C0C0;
constexpr Colore ColorePianta = 0x008000;
constexpr Colore ColorePalo = 0xFF00FF;

template <class Scelta, std::size_t N>
Scelta SceltaDa(const QString& parola, const std::array<const char*, N>& parole)
{
    for (std::size_t i = 0; i < N; ++i)
        if (parola.compare(QLatin1StringView(parole[i]), Qt::CaseInsensitive) == 0)
            return static_cast<Scelta>(i);
    // A missing or unknown word gives the enumerator 0, that is Primo or Ultimo.
    return Scelta{};
}

// Ignores case and outer blanks, so " a12 " finds "A12"; of equal names, the first in the list
// wins.
std::optional<int> CercaNome(const std::vector<CPalo>& estremi, const QString& nome)
{
    const QString cercato = nome.trimmed().toUpper();
    for (std::size_t i = 0; i < estremi.size(); ++i)
        if (estremi[i].Nome.trimmed().toUpper() == cercato)
            return static_cast<int>(i);
    return std::nullopt;
}

// Turns a position that a short list does not have into no value: with a single row end, Secondo
// asks for 1 and Penultimo for 0 - 1 = -1, and both fail.
std::optional<int> Indice(int indice, const std::vector<CPalo>& estremi)
{
    return indice >= 0 && indice < static_cast<int>(estremi.size()) ? std::optional(indice) : std::nullopt;
}

/// The descriptions of the points of a count, in the user's language.
struct DescrizioniGenerate {
    QString Palo = TraduciStringa("PALO");
    QString Pianta = TraduciStringa("PIANTA");
};

PuntoLavoro PuntoGenerato(const CPalo& palo, const DescrizioniGenerate& descrizioni)
{
    return {.Nome = palo.Nome,
            .Descrizione = palo.Tipo == TipoPalo::Palo ? descrizioni.Palo : descrizioni.Pianta,
            .Posizione = ConQuota(palo.Punto, 0),
            .Gruppo = GruppoPunto::SestoAutomatico};
}

} // namespace

ImpostazioniComputo LeggiImpostazioniComputo(const QStringList& nomi)
{
    const FileIni ini = IniProgramma();
    // On an empty list `value` gives an empty string for both names rather than failing. The key
    // NumeroPali holds the plants between two posts, not a number of posts.
    return {.Inizio = SceltaDa<SceltaInizio>(ini.LeggiTesto(Sezione, "Primo"), ParoleInizio),
            .Fine = SceltaDa<SceltaFine>(ini.LeggiTesto(Sezione, "Ultimo"), ParoleFine),
            .Punto1 = ini.LeggiTesto(Sezione, "Punto1", nomi.value(0)),
            .Punto2 = ini.LeggiTesto(Sezione, "Punto2", nomi.value(nomi.size() - 1)),
            .DistanzaPiante = ini.LeggiTesto(Sezione, "DistanzaViti", "0"),
            .PianteFraPali = ini.LeggiTesto(Sezione, "NumeroPali", "0")};
}

Esito SalvaImpostazioniComputo(const ImpostazioniComputo& impostazioni)
{
    FileIni ini = IniProgramma();
    return ini.Raggruppa([&] {
        ini.ScriviTesto(Sezione, "Primo", ParoleInizio.at(static_cast<std::size_t>(impostazioni.Inizio)));
        ini.ScriviTesto(Sezione, "Ultimo", ParoleFine.at(static_cast<std::size_t>(impostazioni.Fine)));
        ini.ScriviTesto(Sezione, "Punto1", impostazioni.Punto1);
        ini.ScriviTesto(Sezione, "Punto2", impostazioni.Punto2);
        ini.ScriviTesto(Sezione, "DistanzaViti", impostazioni.DistanzaPiante);
        ini.ScriviTesto(Sezione, "NumeroPali", impostazioni.PianteFraPali);
    });
}

Risultato<std::vector<CPalo>> EstremiLavoro()
{
    const auto punti = PuntiDelLavoro().Leggi();
    if (!punti)
        return Errore(punti.Motivo());
    std::vector<CPalo> estremi;
    // NumeroRecord counts the kept points, not the table's rows: with A, a generated plant and B
    // in the table, B gets 1. It is thus the same index that a RichiestaComputo holds.
    for (const PuntoLavoro& punto : *punti)
        if (punto.Gruppo != GruppoPunto::SestoAutomatico)
            estremi.push_back(
                {.Nome = punto.Nome, .Punto = punto.XY(), .NumeroRecord = static_cast<int>(estremi.size())});
    return estremi;
}

Risultato<RichiestaComputo> VerificaComputo(const ImpostazioniComputo& impostazioni, const std::vector<CPalo>& estremi)
{
    const int ultimo = static_cast<int>(estremi.size()) - 1;
    // Altro is branched off first, so the enum's value serves as an offset from the near end: for
    // 10 row ends, Penultimo gives 9 - 1 = 8. The order of the two points is not checked here.
    const std::optional<int> primo = impostazioni.Inizio == SceltaInizio::Altro
                                         ? CercaNome(estremi, impostazioni.Punto1)
                                         : Indice(static_cast<int>(impostazioni.Inizio), estremi);
    if (!primo)
        return Errore("Primo punto non valido");
    const std::optional<int> fine = impostazioni.Fine == SceltaFine::Altro
                                        ? CercaNome(estremi, impostazioni.Punto2)
                                        : Indice(ultimo - static_cast<int>(impostazioni.Fine), estremi);
    if (!fine)
        return Errore("Secondo punto non valido");
    const std::optional<double> distanza = LeggiReale(impostazioni.DistanzaPiante);
    if (!distanza || *distanza <= 0)
        return Errore("Distanza non valida");
    const std::optional<int> numero = LeggiIntero(impostazioni.PianteFraPali);
    if (!numero || *numero <= 0)
        return Errore("Numero di viti non valido");
    return RichiestaComputo{.Primo = *primo, .Ultimo = *fine, .DistanzaPiante = *distanza, .PianteFraPali = *numero};
}

int PrimoNumeroComputo(const std::vector<CPalo>& estremi)
{
    // Starting from 0 makes names that are no number, and negative ones, count for nothing: "3",
    // "A7" and "12" give 13. Generated points are not in the list, so a new count uses their
    // numbers again.
    int massimo = 0;
    for (const CPalo& estremo : estremi)
        massimo = std::max(massimo, LeggiIntero(estremo.Nome).value_or(0));
    return massimo + 1;
}

void DisegnaComputo(const CCompSesto& computo)
{
    const Attributi fila = AttributiPlanimetria("ROW", Grigio);
    Attributi albero = AttributiPlanimetria("TREE", Grigio);
    for (const CFilaComputo& f : computo.File) {
        CreaEntitaLinea(fila, ConQuota(f.Inizio.Punto, 0), ConQuota(f.Fine.Punto, 0));
        for (const CPalo& pianta : f.Piante) {
            albero.Tinta = pianta.Tipo == TipoPalo::Palo ? ColorePalo : ColorePianta;
            CreaEntitaPunto(albero, ConQuota(pianta.Punto, 0));
        }
    }
}

Esito SalvaComputoSesto(const CCompSesto& computo)
{
    // The old table and plan are freed once the reports too are on the disk.
    const RilascioDifferito rilascio;
    const DescrizioniGenerate descrizioni;
    std::size_t generati = 0;
    for (const CFilaComputo& fila : computo.File)
        generati += fila.Piante.size();
    Risultato<std::vector<PuntoLavoro>> riletti = std::vector<PuntoLavoro>();
    const auto genera = [&](std::vector<PuntoLavoro>& punti) {
        std::erase_if(punti, [](const PuntoLavoro& p) { return p.Gruppo == GruppoPunto::SestoAutomatico; });
        punti.reserve(punti.size() + generati);
        // The pointer is taken after the reserve, which may move the buffer; the reserve follows
        // the erasing, so the room of the old points is used again.
        ProvvediPagine(punti.data() + punti.size(), generati * sizeof(PuntoLavoro));
        for (const CFilaComputo& fila : computo.File)
            for (const CPalo& pianta : fila.Piante)
                punti.push_back(PuntoGenerato(pianta, descrizioni));
    };
    // The settings of a layout describe its points no longer: they go first, so that a kill never leaves them with
    // these.
    if (const Esito esito = EliminaSestoLavoro(); !esito)
        return esito;
    if (const Esito esito = PuntiDelLavoro().Modifica(genera, riletti); !esito)
        return esito;
    DisegnaPlanimetria({.Punti = &riletti});
    // Shows its own failures, so the result returned here speaks only for the settings and the
    // points.
    ScriviReportComputo(computo);
    return {};
}

} // namespace korvine
