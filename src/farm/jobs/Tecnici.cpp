/*
 * Keeps a numbered list of technicians in Personal.ini, under keys N1 up to the count in MaxNum,
 * each entry being one delimited text. Reading and saving both follow the field order of
 * `CampiTecnico`; completing and saving both use `Cerca`, so they agree on which entry a typed
 * name means.
 */
#include "farm/jobs/Tecnici.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Programma.h"
#include "platform/CampiDelimitati.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

constexpr const char* Sezione = "TECNICI";
constexpr QChar Separatore = u'§';

FileIni IniPersonale()
{
    return FileIni(Programma.CartellaProgramma + "Personal.ini");
}

DatiTecnico Scomponi(const QString& voce)
{
    const QStringList campi = DividiCampiDelimitati(voce, Separatore);
    DatiTecnico tecnico;
    // `value` gives an empty string past the end, so a short entry leaves its last fields blank.
    for (int i = 0; i < std::ssize(CampiTecnico); ++i)
        tecnico.*CampiTecnico[i] = TagliaSpazi(campi.value(i));
    return tecnico;
}

std::vector<DatiTecnico> LeggiTecnici(const FileIni& ini)
{
    std::vector<DatiTecnico> tecnici;
    // A garbled count must not make the list endless.
    const int quanti = LeggiNelIntervallo(ini, Sezione, "MaxNum", 0, Interi(0, 10000));
    // Blank entries are kept, because position i - 1 in the list must stand for key N followed by
    // i when an entry is saved.
    for (int i = 1; i <= quanti; ++i)
        tecnici.push_back(Scomponi(ini.LeggiTesto(Sezione, Format("N%d", i))));
    return tecnici;
}

/// The entry that bears the whole typed name, else the longest part of it that ends before a comma: a name may hold
/// commas of its own.
auto Cerca(const std::vector<DatiTecnico>& tecnici, const QString& digitato)
{
    const auto chiamato = [&](const QString& nome) {
        return std::ranges::find_if(tecnici,
                                    [&](const DatiTecnico& voce) { return UgualiSenzaCaso(voce.Nominativo, nome); });
    };
    auto trovato = chiamato(TagliaSpazi(digitato));
    // For "alfa, beta, gamma" this tries the whole, then "alfa, beta", then "alfa". A comma at 0
    // ends the search, since `lastIndexOf` from -1 would start again at the end of the text.
    for (qsizetype virgola = digitato.lastIndexOf(u','); trovato == tecnici.end() && virgola >= 0;
         virgola = virgola ? digitato.lastIndexOf(u',', virgola - 1) : -1)
        trovato = chiamato(TagliaSpazi(digitato.left(virgola)));
    return trovato;
}

} // namespace

QStringList NomiTecnici()
{
    QStringList nomi;
    for (const DatiTecnico& tecnico : LeggiTecnici(IniPersonale()))
        nomi << tecnico.Nominativo;
    return nomi;
}

std::optional<DatiTecnico> CompletaTecnico(const QString& testo)
{
    if (!testo.contains(','))
        return {};
    const std::vector<DatiTecnico> tecnici = LeggiTecnici(IniPersonale());
    if (const auto trovato = Cerca(tecnici, testo); trovato != tecnici.end())
        return *trovato;
    // Text that matches no entry but holds the separator is read as an entry itself.
    return testo.contains(Separatore) ? std::optional(Scomponi(testo)) : std::nullopt;
}

Esito SalvaTecnico(const DatiTecnico& tecnico)
{
    QStringList campi;
    // Quoting keeps a separator inside a field from splitting it when the entry is read back.
    for (const auto campo : CampiTecnico)
        campi << CampoTraVirgolette(TagliaSpazi(tecnico.*campo), QStringView(&Separatore, 1));

    FileIni ini = IniPersonale();
    return ini.Raggruppa([&] {
        const std::vector<DatiTecnico> tecnici = LeggiTecnici(ini);
        // No match gives the end of the list, hence the next free number: with 3 entries, N4 is
        // written and MaxNum becomes 4. A match on the second rewrites N2 and leaves the count.
        const auto numero = Cerca(tecnici, tecnico.Nominativo) - tecnici.begin() + 1;
        ini.ScriviTesto(Sezione, Format("N%d", numero), campi.join(Separatore));
        if (numero > std::ssize(tecnici))
            ini.ScriviIntero(Sezione, "MaxNum", numero);
    });
}

} // namespace korvine
