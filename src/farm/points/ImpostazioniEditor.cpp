/*
 * Loads and saves two sections of the program's ini file: the switches and font of the table
 * windows, and the value ranges that the points grid shows in colour. Two tables pair a key with a
 * struct member, and loading and saving both walk them, so a row added there goes both ways. The
 * structs are returned by value and nothing is kept here between calls. Fonte and TintaEffettiva
 * turn the stored numbers into a font and a colour that can be shown.
 */
#include "farm/points/ImpostazioniEditor.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Programma.h"

namespace korvine {

namespace {

constexpr const char* SezioneEditor = "EDITAINPUTMANUALE";
constexpr const char* SezioneColori = "COLORA_INPUT_PUNTI";
// Bits of StileFont, so their sum, 3, is bold italic and the largest valid style.
constexpr int Grassetto = 1;
constexpr int Corsivo = 2;

const std::pair<const char*, bool ImpostazioniEditor::*> Interruttori[] = {
    {"AggDBInfo", &ImpostazioniEditor::AggDBInfo},
    {"ConfCanc", &ImpostazioniEditor::ConfCanc},
    {"NascDesc", &ImpostazioniEditor::NascDesc},
    {"NascNote", &ImpostazioniEditor::NascNote}};

// The names are QString so that "DA_" + nome concatenates: NORD gives the keys NORD, COLORE_NORD,
// DA_NORD and A_NORD.
const std::pair<QString, IntervalloColorato ColoriPunti::*> Intervalli[] = {
    {"NORD", &ColoriPunti::Nord}, {"EST", &ColoriPunti::Est}, {"QUOTA", &ColoriPunti::Quota}};

/// A colour, or the buttons' own.
Colore LeggiTinta(const FileIni& ini, const QString& chiave)
{
    // ColorePulsanti is a marker, not an RGB value, so it is let through before the limits of a
    // colour are applied. It is also the default of both reads.
    const Colore tinta = ini.LeggiIntero(SezioneColori, chiave, ColorePulsanti);
    return tinta == ColorePulsanti
               ? tinta
               : LeggiNelIntervallo(ini, SezioneColori, chiave, ColorePulsanti, Limiti::ValoreColore);
}

} // namespace

QFont ImpostazioniEditor::Fonte() const
{
    // The members are public and may hold values that no load has checked, so the ranges are
    // applied here too: style 7 becomes 0, size 2 becomes 4.
    const int stile = StileFont >= 0 && StileFont <= Grassetto + Corsivo ? StileFont : 0;
    return {NomeFont, std::clamp(DimFont, 4, 72), stile & Grassetto ? QFont::Bold : QFont::Normal,
            bool(stile & Corsivo)};
}

void ImpostazioniEditor::ImpostaFonte(const QFont& fonte)
{
    NomeFont = fonte.family();
    DimFont = fonte.pointSize();
    StileFont = (fonte.bold() ? Grassetto : 0) + (fonte.italic() ? Corsivo : 0);
}

ImpostazioniEditor LeggiImpostazioniEditor()
{
    const FileIni ini = IniProgramma();
    ImpostazioniEditor lette;
    // The member's initial value is passed as the default, so defaults are set in the struct
    // alone.
    for (const auto& [chiave, membro] : Interruttori)
        lette.*membro = ini.LeggiBooleano(SezioneEditor, chiave, lette.*membro);
    lette.NomeFont = ini.LeggiTesto(SezioneEditor, "NomeFont", lette.NomeFont);
    lette.DimFont = LeggiNelIntervallo(ini, SezioneEditor, "DimFont", lette.DimFont, Limiti::PuntiFonte);
    lette.StileFont =
        LeggiNelIntervallo(ini, SezioneEditor, "StileFont", lette.StileFont, Interi(0, Grassetto + Corsivo));
    return lette;
}

Esito SalvaImpostazioniEditor(const ImpostazioniEditor& impostazioni)
{
    FileIni ini = IniProgramma();
    // All the writes of a save run inside one Raggruppa call, whose outcome is the one returned.
    return ini.Raggruppa([&] {
        for (const auto& [chiave, membro] : Interruttori)
            ini.ScriviBooleano(SezioneEditor, chiave, impostazioni.*membro);
        ini.ScriviTesto(SezioneEditor, "NomeFont", impostazioni.NomeFont);
        ini.ScriviIntero(SezioneEditor, "DimFont", impostazioni.DimFont);
        ini.ScriviIntero(SezioneEditor, "StileFont", impostazioni.StileFont);
    });
}

Colore IntervalloColorato::TintaEffettiva() const
{
    // The theme's own button face is about as white as the grid's cells, and would paint nothing to see.
    return Tinta < 0 ? ArgentoPulsanti : Tinta;
}

// Tinta keeps ColorePulsanti as it was read, so saving again writes the marker back and not the
// silver of TintaEffettiva. Where both ends take their default of 0, an active range holds the
// value 0 alone.
ColoriPunti CaricaColoriPunti()
{
    const FileIni ini = IniProgramma();
    ColoriPunti colori;
    for (const auto& [nome, membro] : Intervalli)
        colori.*membro = {.Attivo = ini.LeggiBooleano(SezioneColori, nome),
                          .Tinta = LeggiTinta(ini, "COLORE_" + nome),
                          .Da = LeggiNelIntervallo(ini, SezioneColori, "DA_" + nome, 0.0, QualsiasiNumero),
                          .A = LeggiNelIntervallo(ini, SezioneColori, "A_" + nome, 0.0, QualsiasiNumero)};
    return colori;
}

Esito SalvaColoriPunti(const ColoriPunti& colori)
{
    FileIni ini = IniProgramma();
    return ini.Raggruppa([&] {
        for (const auto& [nome, membro] : Intervalli) {
            const IntervalloColorato& intervallo = colori.*membro;
            ini.ScriviBooleano(SezioneColori, nome, intervallo.Attivo);
            ini.ScriviIntero(SezioneColori, "COLORE_" + nome, intervallo.Tinta);
            ini.ScriviReale(SezioneColori, "DA_" + nome, intervallo.Da);
            ini.ScriviReale(SezioneColori, "A_" + nome, intervallo.A);
        }
    });
}

} // namespace korvine
