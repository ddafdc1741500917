/*
 * Keeps the pivots of a job in section PIVOT of its settings file, one value for each, and finds
 * names for new ones. ValorePivot and AnalizzaValorePivot are the two directions of one format, so
 * the order of the fields must change in both together. ScriviPivot rewrites the section whole: to
 * add a pivot, AggiungiPivotLavoro reads the list, extends it and writes it all back, then brings
 * the open manager up to date.
 */
#include "farm/fieldlayout/pivot/Pivot.h"

#include "cad/core/LimitiImpostazioni.h"
#include "farm/jobs/AttributiLavoro.h"
#include "platform/CampiDelimitati.h"
#include "platform/Format.h"

#include <numbers>

namespace korvine {
namespace {

constexpr const char* Sezione = "PIVOT";
constexpr QChar Separatore = u'\u00A7';

/// A line of the settings file holds no line break; a separator or a quote is kept, quoted.
QString TestoMemorizzabile(QString testo)
{
    for (QChar& carattere : testo)
        if (carattere == u'\n' || carattere == u'\r')
            carattere = u' ';
    return CampoTraVirgolette(testo, QStringView(&Separatore, 1));
}

// Names are compared in this form alone, so " a1" and "A1" count as the same; what is stored keeps
// its own spelling.
QString NomeNormalizzato(const QString& nome)
{
    return nome.trimmed().toUpper();
}

} // namespace

QString ValorePivot(const ElPivot& pivot)
{
    const QStringList campi{Format("%.2f", pivot.Centro.X), Format("%.2f", pivot.Centro.Y),
                            Format("%.2f", pivot.Centro.Z), Format("%.2f", pivot.Raggio),
                            TestoMemorizzabile(pivot.Nome), TestoMemorizzabile(pivot.Nota)};
    QString valore;
    // The last field is followed by a separator too: 100.00§200.00§0.00§50.00§A§B§. Coordinates
    // and radius are rounded to centimetres.
    for (const QString& campo : campi)
        valore += campo + Separatore;
    return valore;
}

std::optional<ElPivot> AnalizzaValorePivot(const QString& valore)
{
    if (!valore.contains(Separatore))
        return std::nullopt;
    const QStringList campi = DividiCampiDelimitati(valore, Separatore);
    // Counted from 1. A missing field reads as empty, so a value without name or note is still
    // accepted, while a missing number is not.
    const auto campo = [&](int numero) { return campi.value(numero - 1); };
    std::array<double, 4> numeri{};
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> numero = LeggiMisura(campo(i + 1));
        // Index 3 is the radius, which must be positive; the coordinates may have any sign.
        if (!numero || (i == 3 && !Limiti::Positivo.Ammette(*numero)))
            return std::nullopt;
        numeri[i] = *numero;
    }
    return ElPivot{
        .Nome = campo(5), .Nota = campo(6), .Centro = {numeri[0], numeri[1], numeri[2]}, .Raggio = numeri[3]};
}

CPivot LeggiPivot(const QString& lavoro)
{
    const FileIni ini = IniLavoro(lavoro);
    CPivot lista;
    // Values that cannot be read are passed over without a word; PivotIlleggibili gives their
    // keys.
    for (const QString& chiave : ini.Chiavi(Sezione))
        if (auto pivot = AnalizzaValorePivot(ini.LeggiTesto(Sezione, chiave)))
            lista.push_back(std::move(*pivot));
    return lista;
}

QStringList PivotIlleggibili(const QString& lavoro)
{
    const FileIni ini = IniLavoro(lavoro);
    QStringList chiavi = ini.Chiavi(Sezione);
    // The optional counts as true when it holds a pivot, so the readable keys are removed and the
    // others remain.
    chiavi.removeIf([&](const QString& chiave) { return AnalizzaValorePivot(ini.LeggiTesto(Sezione, chiave)); });
    return chiavi;
}

Esito ScriviPivot(const CPivot& lista, const QString& lavoro, PivotIlleggibiliScritti illeggibili)
{
    FileIni ini = IniLavoro(lavoro);
    if (lista.empty() && !ini.EsisteSezione(Sezione))
        return {};
    QStringList conservati;
    // Collected before the section is deleted below, which would take them with it.
    if (illeggibili == PivotIlleggibiliScritti::Conservati)
        for (const QString& chiave : PivotIlleggibili(lavoro))
            conservati.append(ini.LeggiTesto(Sezione, chiave));
    return ini.Raggruppa([&] {
        ini.EliminaSezione(Sezione);
        qsizetype numero = 0;
        for (const ElPivot& pivot : lista)
            ini.ScriviTesto(Sezione, "P" + QString::number(numero++), ValorePivot(pivot));
        // The numbering goes on from the pivots: two of them and one unreadable value become P0,
        // P1 and P2. Keys are thus not stable from one writing to the next.
        for (const QString& valore : conservati)
            ini.ScriviTesto(Sezione, "P" + QString::number(numero++), valore);
    });
}

int AggiungiPivot(CPivot& lista, ElPivot pivot)
{
    lista.push_back(std::move(pivot));
    return static_cast<int>(lista.size()) - 1;
}

bool NomePivotInUso(const CPivot& lista, const QString& nome, std::optional<std::size_t> escluso)
{
    const QString cercato = NomeNormalizzato(nome);
    // Without `escluso` the comparison with the index is never equal, so no pivot is skipped.
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (i != escluso && NomeNormalizzato(lista[i].Nome) == cercato)
            return true;
    return false;
}

QString NomePivotLibero(const CPivot& lista)
{
    // Ends because the list is finite: n pivots can take at most n numbers.
    for (int numero = 1;; ++numero)
        if (const QString candidato = QString::number(numero); !NomePivotInUso(lista, candidato))
            return candidato;
}

double SommaAreePivot(const CPivot& lista)
{
    double somma = 0;
    // Each circle counts in full, so ground shared by two is counted twice.
    for (const ElPivot& pivot : lista)
        somma += std::numbers::pi * pivot.Raggio * pivot.Raggio;
    return somma;
}

Esito AggiungiPivotLavoro(const QString& nome, const Punto3D& centro, double raggio)
{
    CPivot lista = LeggiPivot();
    ElPivot pivot{.Nome = nome, .Centro = centro, .Raggio = raggio};
    if (NomeNormalizzato(nome) == NomePivotAutomatico) {
        // A copy, so that the manager's pivots help to choose a free name without being written to
        // the job.
        CPivot inUso = lista;
        if (GestioneAperta.Lista)
            inUso.insert(inUso.end(), GestioneAperta.Lista().begin(), GestioneAperta.Lista().end());
        pivot.Nome = NomePivotLibero(inUso);
    }
    AggiungiPivot(lista, pivot);
    if (const Esito esito = ScriviPivot(lista); !esito)
        return esito;
    // Reached only once the file is written: after a failure the manager's list stays as it was.
    if (GestioneAperta.Lista) {
        AggiungiPivot(GestioneAperta.Lista(), pivot);
        GestioneAperta.Aggiornata();
    }
    return {};
}

Esito EliminaTuttiPivot()
{
    // Unreadable values go too, so the section is left out of the file altogether.
    return ScriviPivot({}, Lavoro.LavoroCorrente, PivotIlleggibiliScritti::Eliminati);
}

} // namespace korvine
