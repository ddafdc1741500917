/*
 * Builds the 256-entry palette at compile time and converts between colours, palette indexes, DXF
 * numbers, names and typed text. Colour to DXF number tries an exact palette match first and works
 * out a near entry from hue and saturation only when there is none. Typed text is tried as a name,
 * in the known translations, before it is read as a number.
 */
#include "cad/core/Colori.h"

#include "cad/core/Traduzioni.h"
#include "platform/Conversioni.h"
#include "platform/Numeri.h"
#include "platform/Traduttore.h"

#include <array>

namespace korvine {
namespace {

constexpr int NumeroTonalita = 24;
constexpr int PrimaTonalita = 10;
constexpr int PrimoGrigio = 250;

/// How much of a channel a hue holds, in quarters. Hues turn from red in steps of 15 degrees.
constexpr int Quarti(int tonalita, int tonalitaDelCanale)
{
    // The distance runs the short way round the wheel. A channel is full within 4 steps of its own
    // hue and empty from 8 on: hue 2 is 2 steps from red and 6 from green, which gives 4 and 2
    // quarters, and no blue.
    const int giro = (tonalita - tonalitaDelCanale + NumeroTonalita) % NumeroTonalita;
    return std::clamp(8 - std::min(giro, NumeroTonalita - giro), 0, 4);
}

/// Each hue has ten indexes: five brightnesses, each full and pale.
constexpr Colore ColoreTonalita(int tonalita, int sfumatura)
{
    constexpr int canali[10][5] = {
        {0, 63, 127, 191, 255}, {170, 191, 212, 234, 255}, {0, 46, 94, 141, 189}, {126, 141, 157, 173, 189},
        {0, 31, 64, 96, 129},   {86, 96, 107, 118, 129},   {0, 25, 52, 78, 104},  {69, 78, 86, 95, 104},
        {0, 19, 39, 59, 79},    {53, 59, 66, 73, 79},
    };
    const auto& canale = canali[sfumatura];
    return ColoreRgb(canale[Quarti(tonalita, 0)], canale[Quarti(tonalita, 8)], canale[Quarti(tonalita, 16)]);
}

constexpr std::array<Colore, 256> Tavolozza = [] {
    std::array<Colore, 256> colori{Nero,     0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00,
                                   0xFF0000, 0xFF00FF, Bianco,   0x414141, 0x808080};
    // Index 57 is thus hue 4 with shade 7; the 240 hue entries end at 249, just before the greys.
    for (int i = 0; i < NumeroTonalita * 10; ++i)
        colori[PrimaTonalita + i] = ColoreTonalita(i / 10, i % 10);
    int indice = PrimoGrigio;
    for (const int grigio : {51, 80, 105, 130, 190, 255})
        colori[indice++] = ColoreRgb(grigio, grigio, grigio);
    return colori;
}();

int IndiceGrigioDXF(int livello)
{
    using Grigio = std::pair<int, int>;
    constexpr Grigio grigi[] = {{0x00, 250}, {0x55, 251}, {0x7F, 8},   {0x88, 252},
                                {0xAA, 253}, {0xBF, 9},   {0xDD, 254}, {0xFF, 7}};
    // Of two equally near levels the first listed wins: 106 lies 21 from both 0x55 and 0x7F and
    // gives 251.
    return std::ranges::min(grigi, {}, [livello](Grigio grigio) { return std::abs(grigio.first - livello); }).second;
}

/// Italian, as files and habits carry them; the user sees and may type them in any language.
constexpr std::array<const char*, 7> NomiColori{Frase("Rosso"), Frase("Giallo"),  Frase("Verde"), Frase("Ciano"),
                                                Frase("Blu"),   Frase("Magenta"), Frase("Bianco")};

std::optional<int> InteroFinoA(const QString& testo, int massimo)
{
    const std::optional<int> numero = LeggiIntero(testo.trimmed());
    return numero && *numero >= 0 && *numero <= massimo ? numero : std::nullopt;
}

} // namespace

Colore ColoreDaIndice(int indice)
{
    return indice >= 0 && indice < std::ssize(Tavolozza) ? Tavolozza[indice] : Nero;
}

std::optional<int> IndiceDaColore(Colore colore)
{
    // Black, entry 0, is skipped, yet the index is still counted from the start of the palette.
    const auto trovato = std::find(Tavolozza.begin() + 1, Tavolozza.end(), colore);
    return trovato != Tavolozza.end() ? std::optional<int>(trovato - Tavolozza.begin()) : std::nullopt;
}

int IndiceColoreDXF(Colore colore)
{
    if (colore == -1)
        return 256;
    if (colore == -2)
        return 0;
    if (const std::optional<int> esatto = IndiceDaColore(colore))
        return *esatto;
    const auto [minimo, massimo] = std::minmax({Rosso(colore), Verde(colore), Blu(colore)});
    const int saturazione = massimo - minimo;
    // A grey has no hue, and going on would divide by zero below.
    if (saturazione == 0)
        return IndiceGrigioDXF(minimo);

    // Stretched to full range, one channel is empty and one is full: that is always one of the hues.
    const auto livello = [&](int canale) {
        // Rounds to the nearest of 0, 63, 127, 191 and 255, the levels of the brightest full hues,
        // so that the search finds an entry. For 200,100,50 the green 100 stretches to 85 and
        // becomes 63.
        const int quarti = (Arrotonda(255.0 * (canale - minimo) / saturazione) + 33) / 64;
        return std::max(quarti * 64 - 1, 0);
    };
    const Colore puro = ColoreRgb(livello(Rosso(colore)), livello(Verde(colore)), livello(Blu(colore)));
    const auto tonalita = std::find(Tavolozza.begin() + PrimaTonalita, Tavolozza.end(), puro) - Tavolozza.begin();
    // For 200,100,50 the pure hue 255,63,0 is entry 20, and its saturation 150 adds 105 / 15 = 7,
    // giving 27. The sum can pass 249, and then it wraps round to the first hues: 250 becomes 10.
    const int indice = static_cast<int>(tonalita) + (255 - saturazione) / 15;
    return indice < PrimoGrigio ? indice : indice - NumeroTonalita * 10;
}

bool DiceNome(const QString& testo, const char* italiano)
{
    const QString pulito = testo.trimmed();
    return std::ranges::any_of(TraduzioniNote(italiano),
                               [&](const QString& nome) { return pulito.compare(nome, Qt::CaseInsensitive) == 0; });
}

QString NomeIndiceColore(int indice)
{
    return indice >= 1 && indice <= std::ssize(NomiColori) ? TraduciPerModulo(NomiColori[indice - 1])
                                                           : QString::number(indice);
}

std::optional<int> IndiceNomeColore(const QString& nome)
{
    for (int i = 0; i < std::ssize(NomiColori); ++i) {
        if (DiceNome(nome, NomiColori[i]))
            return i + 1;
    }
    return std::nullopt;
}

std::optional<int> IndiceDaTesto(const QString& testo)
{
    if (const auto indice = IndiceNomeColore(testo))
        return indice;
    QString numero = testo;
    // "Colore 12" loses its word here, and `InteroFinoA` trims the blank that is left.
    for (const QString& parola : TraduzioniNote("Colore"))
        numero.remove(parola, Qt::CaseInsensitive);
    return InteroFinoA(numero, 256);
}

QString TestoRgb(Colore colore)
{
    return Format("%d,%d,%d", Rosso(colore), Verde(colore), Blu(colore));
}

std::optional<Colore> ColoreDaTestoRgb(const QString& testo)
{
    const QStringList campi = testo.split(',');
    // A missing or extra comma gives nothing, while blanks around each number are trimmed away.
    if (campi.size() != 3)
        return std::nullopt;
    const auto rosso = InteroFinoA(campi[0], 255);
    const auto verde = InteroFinoA(campi[1], 255);
    const auto blu = InteroFinoA(campi[2], 255);
    return rosso && verde && blu ? std::optional(ColoreRgb(*rosso, *verde, *blu)) : std::nullopt;
}

} // namespace korvine
