#include "cad/core/Traduzioni.h"

#include "platform/Percorsi.h"

#include <algorithm>
#include <array>

namespace korvine {
namespace {

struct Lingua {
    const char* Codice;
    const char* Nome;
};

constexpr std::array<Lingua, UltimoIndiceLingua + 1> Lingue{{
    {"ITA", "Italian"},    {"ENG", "English"}, {"GER", "German"},    {"FRE", "French"},    {"SPA", "Spanish"},
    {"POR", "Portuguese"}, {"CZE", "Czech"},   {"SLO", "Slovak"},    {"BUL", "Bulgarian"}, {"JAP", "Japanese"},
    {"RUS", "Russian"},    {"POL", "Polish"},  {"HUN", "Hungarian"}, {"TUR", "Turkish"},   {"ROM", "Romanian"},
    {"UKR", "Ukrainian"},  {"FIN", "Finnish"}, {"EST", "Estonian"},  {"SER", "Serbian"},   {"CHN", "Chinese"},
}};

struct Traduzioni {
    int Corrente = LinguaItaliana;
    Frasario Inglese;
    Frasario Cinese;
} traduzioni;

int CercaLingua(const char* Lingua::*campo, const QString& testo)
{
    const auto trovata = std::ranges::find_if(
        Lingue, [&](const Lingua& lingua) { return testo.trimmed().compare(lingua.*campo, Qt::CaseInsensitive) == 0; });
    return trovata == Lingue.end() ? LinguaInglese : static_cast<int>(trovata - Lingue.begin());
}

void ApplicaFrasari()
{
    if (traduzioni.Corrente == LinguaInglese)
        UsaFrasari(traduzioni.Inglese, traduzioni.Inglese);
    else
        UsaFrasari({}, traduzioni.Corrente == LinguaCinese ? traduzioni.Cinese : Frasario());
}

} // namespace

QString OttieniCodiceLingua(int indice)
{
    return Lingue[indice >= 0 && indice <= UltimoIndiceLingua ? indice : LinguaInglese].Codice;
}

int OttieniIndiceLingua(const QString& codice)
{
    return CercaLingua(&Lingua::Codice, codice);
}

QString OttieniNomeLingua(const QString& codice)
{
    return Lingue[OttieniIndiceLingua(codice)].Nome;
}

QString NormalizzaCodiceLingua(const QString& nome)
{
    return Lingue[CercaLingua(&Lingua::Nome, nome)].Codice;
}

void CaricaTraduzioni(const QString& cartella)
{
    traduzioni.Inglese = Frasario::DaFile(BarraFinale(cartella) + "traduzioni_ENG.LAN");
    traduzioni.Cinese = Frasario::DaFile(BarraFinale(cartella) + "traduzioni_CHN.LAN");
    ApplicaFrasari();
}

int LinguaCorrente()
{
    return traduzioni.Corrente;
}

QStringList TraduzioniNote(const QString& testo)
{
    QStringList note{testo};
    for (const Frasario* frasario : {&traduzioni.Inglese, &traduzioni.Cinese}) {
        if (const QString tradotto = frasario->Traduci(testo); !note.contains(tradotto))
            note.append(tradotto);
    }
    return note;
}

void ImpostaLingua(int indice)
{
    traduzioni.Corrente = indice;
    ApplicaFrasari();
    UsaCatalogoQt(indice == LinguaInglese ? "en" : indice == LinguaCinese ? "zh_CN" : "it");
    UsaFonteCinese(indice == LinguaCinese);
}

} // namespace korvine
