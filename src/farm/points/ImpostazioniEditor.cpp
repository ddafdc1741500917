#include "farm/points/ImpostazioniEditor.h"

#include "cad/core/Programma.h"

namespace korvine {

namespace {

constexpr const char* SezioneEditor = "EDITAINPUTMANUALE";
constexpr const char* SezioneColori = "COLORA_INPUT_PUNTI";
constexpr int Grassetto = 1;
constexpr int Corsivo = 2;

const std::pair<const char*, bool ImpostazioniEditor::*> Interruttori[] = {
    {"AggDBInfo", &ImpostazioniEditor::AggDBInfo},
    {"ConfCanc", &ImpostazioniEditor::ConfCanc},
    {"NascDesc", &ImpostazioniEditor::NascDesc},
    {"NascNote", &ImpostazioniEditor::NascNote}};

const std::pair<QString, IntervalloColorato ColoriPunti::*> Intervalli[] = {
    {"NORD", &ColoriPunti::Nord}, {"EST", &ColoriPunti::Est}, {"QUOTA", &ColoriPunti::Quota}};

} // namespace

QFont ImpostazioniEditor::Fonte() const
{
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
    for (const auto& [chiave, membro] : Interruttori)
        lette.*membro = ini.LeggiBooleano(SezioneEditor, chiave, lette.*membro);
    lette.NomeFont = ini.LeggiTesto(SezioneEditor, "NomeFont", lette.NomeFont);
    lette.DimFont = ini.LeggiIntero(SezioneEditor, "DimFont", lette.DimFont);
    lette.StileFont = ini.LeggiIntero(SezioneEditor, "StileFont");
    return lette;
}

Esito SalvaImpostazioniEditor(const ImpostazioniEditor& impostazioni)
{
    FileIni ini = IniProgramma();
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

ColoriPunti CaricaColoriPunti()
{
    const FileIni ini = IniProgramma();
    ColoriPunti colori;
    for (const auto& [nome, membro] : Intervalli)
        colori.*membro = {.Attivo = ini.LeggiBooleano(SezioneColori, nome),
                          .Tinta = ini.LeggiIntero(SezioneColori, "COLORE_" + nome, ColorePulsanti),
                          .Da = ini.LeggiReale(SezioneColori, "DA_" + nome),
                          .A = ini.LeggiReale(SezioneColori, "A_" + nome)};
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
